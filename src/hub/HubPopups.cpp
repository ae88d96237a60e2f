/*
 * Plays a popup's opening once and then loops its end part through a delayed action on the popup,
 * and reduces a button's touch callback to the tag of the button released, or -1.
 */
#include "hub/HubPopups.h"

#include "common/NodeUtilities.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "stores/PopupLayer.h"

void playOpeningThenLoop(engine::Node* popup, engine::ActionTimeline* timeline, int openingTo, int loopFrom)
{
    if (popup == nullptr || timeline == nullptr) {
        return;
    }
    timeline->gotoFrameAndPlay(0, openingTo, false);
    // The callback holds its own reference, so the timeline still exists when the delay runs out.
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    popup->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(openingTo) / kTimelineFramesPerSecond),
        engine::CallFunc::create([held, loopFrom, openingTo] { held->gotoFrameAndPlay(loopFrom, openingTo, true); }),
        nullptr));
}

int releasedButtonTag(const PopupLayer& popup, engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The touch test comes first because it also applies the press look, which a closing popup
    // would otherwise skip.
    if (!buttonTouchReleased(sender, type) || popup.isClosing()) {
        return -1;
    }
    auto* button = dynamic_cast<engine::Node*>(sender);
    return button != nullptr ? button->getTag() : -1;
}
