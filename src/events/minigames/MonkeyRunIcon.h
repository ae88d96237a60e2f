#pragma once

#include "events/minigames/NodeEventIcon.h"

// The monkey run on the home map: its countdown, and a badge with the steps the held tickets pay
// for.
class MonkeyRunIcon : public NodeEventIcon {
public:
    ENGINE_CREATE_FUNC(MonkeyRunIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    MonkeyRunIcon() = default;
    int secondsLeft() const override;
    void refreshBadge() override;
    void openEvent() override;
};
