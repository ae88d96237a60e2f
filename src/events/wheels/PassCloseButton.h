#pragma once

#include <functional>

#include "engine/ui/Widget.h"

// The second close handler both pass screens offer: the press look, then tag 0 closes the screen
// and any other tag only sounds.
void onPassCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::function<void()>& close);
