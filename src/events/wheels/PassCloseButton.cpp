/*
 * Waits for buttonTouchReleased to accept the touch, then branches on the sender's tag; the
 * unchecked cast needs sender to be an engine::Node.
 */
#include "events/wheels/PassCloseButton.h"

#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/scene/Node.h"

void onPassCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::function<void()>& close)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    if (static_cast<engine::Node*>(sender)->getTag() == 0) {
        close();
    } else {
        playSound("tf_win_pet");
    }
}
