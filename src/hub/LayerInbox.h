#pragma once

#include "engine/scene/Layer.h"

// The inbox of the home map. Its mails are saved under "inbox_mails", four numbers a mail; it
// posts "mail_changed" whenever they change.
class LayerInbox : public engine::Layer {
public:
    // The number of mails in the inbox.
    static int mailCount();
};
