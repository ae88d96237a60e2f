/*
 * Hands out extra shots as an animation. The layout opens with both slot groups hidden;
 * playAddAnimation then picks a group by the count and, after a short wait, creates the bubbles
 * together, each with its own delay. The shots are added in the arrival callbacks and not up
 * front, so the counter rises one by one. The last arrival plays the closing frames and removes
 * the overlay.
 */
#include "board/LayerExtraBubblesAdded.h"

#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/PopupSupport.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kLayout = 2639;
constexpr int kCountLabel = 77;
constexpr int kGroupPanel = 111;
constexpr int kSlotHolder = 2645;
constexpr int kSlotName = 2646;
constexpr int kShowFrames = 50;
constexpr int kLeaveFrom = 60;
constexpr int kLeaveTo = 100;
constexpr int kSmallGroupSlots = 3;

constexpr float kFirstWait = 5.0f / 60.0f;
constexpr float kBubbleGap = 10.0f / 60.0f;
constexpr float kBubbleWait = 50.0f / 60.0f;
constexpr float kFlightSeconds = 1.0f / 3.0f;
constexpr float kLeaveSeconds = 2.0f / 3.0f;

std::string plusCount(int count)
{
    return "+" + std::to_string(count);
}

} // namespace

bool LayerExtraBubblesAdded::init()
{
    if (!Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    const std::string& path = CellStrings::entry(kLayout);
    _root = addPopupLayout(this, path, kShowFrames, timeline);
    _root->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    threeSlotGroup = _root->getChildByName("Node3");
    fiveSlotGroup = _root->getChildByName("Node5");
    for (engine::Node* group : {threeSlotGroup, fiveSlotGroup}) {
        if (group != nullptr) {
            group->setVisible(false);
        }
    }
    return true;
}

void LayerExtraBubblesAdded::playAddAnimation(int count)
{
    // With nothing to add the overlay still stays 2/3 s, and no group is shown.
    if (count <= 0) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveSeconds), engine::RemoveSelf::create()));
        return;
    }
    const bool five = count > kSmallGroupSlots;
    const int slotCount = five ? kMostSlots : kSmallGroupSlots;
    engine::Node* group = five ? fiveSlotGroup : threeSlotGroup;
    engine::Node* panel = group != nullptr ? group->getChildByName(CellStrings::entry(kGroupPanel)) : nullptr;
    engine::Node* holder = panel != nullptr ? panel->getChildByName(CellStrings::entry(kSlotHolder)) : nullptr;
    countLabel = panel != nullptr ? panel->getChildByName<engine::ui::Text*>(CellStrings::entry(kCountLabel)) : nullptr;
    // All five entries are written, so with the three-slot group entries 3 and 4 become null
    // instead of keeping an older value.
    for (int k = 0; k < kMostSlots; ++k) {
        slots[static_cast<std::size_t>(k)] =
            holder != nullptr && k < slotCount ? holder->getChildByName(CellStrings::indexed(kSlotName, k)) : nullptr;
    }
    if (group != nullptr) {
        group->setVisible(true);
    }
    if (countLabel != nullptr) {
        setLabelText(countLabel, plusCount(count));
        countLabel->setLocalZOrder(1);
    }
    // The moves are the player's whatever the layout holds: without its slots the bubbles start
    // from the overlay itself.
    engine::Node* from = holder != nullptr ? holder : this;
    // The action runs on the overlay, so removing the overlay also stops the callback that uses it
    // and `from`.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstWait),
                                       engine::CallFunc::create([this, from, count, slotCount] {
                                           for (int i = 0; i < count; ++i) {
                                               flyBubble(from, i, count, slotCount);
                                           }
                                       })));
}

void LayerExtraBubblesAdded::flyBubble(engine::Node* holder, int index, int count, int slotCount)
{
    // With 7 bubbles on five slots the indices run 0, 1, 2, 3, 4, 0, 1, and create gets 1 to 5,
    // then 1 and 2.
    const int slotIndex = index % slotCount;
    NodeBubble* bubble = NodeBubbleColored::create(slotIndex + 1);
    if (bubble == nullptr) {
        return;
    }
    if (const engine::Node* slot = slots[static_cast<std::size_t>(slotIndex)]) {
        bubble->setPosition(slot->getPosition());
        bubble->setScale(slot->getScale());
    }
    holder->addChild(bubble);
    playSound("tf_eas_active");
    // MoveTo works in the parent's space, so the target is needed in the holder's space, like the
    // slot positions.
    engine::Vec2 target = holder->convertToNodeSpace(LayerBubbleBoard::bottomBubblePoses[0]);
    if (isTallScreen()) {
        target.y -= kTallScreenPopupLift;
    }
    const bool last = index == count - 1;
    const int left = count - index - 1;
    // The delays alone space the bubbles 1/6 s apart. Index 2 waits 20/60 + 50/60 s and flies for
    // 1/3 s, so it arrives 1.5 s after its creation.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBubbleGap * static_cast<float>(index) + kBubbleWait),
        engine::CallFunc::create([] { playSound("tf_con_mexico"); }), engine::MoveTo::create(kFlightSeconds, target),
        engine::CallFunc::create([this, last, left] {
            // The board is looked up on arrival, not captured at launch, so the flight can end
            // normally without one. The counter goes up first, so the bottom bubbles are updated
            // after the new shot is counted.
            if (LayerBubbleBoard* board = LayerBubbleBoard::instance) {
                if (board->shotsCounter != nullptr) {
                    board->shotsCounter->addToCount(1, false);
                }
                board->updateBottomBubblePositions();
            }
            // For three bubbles the label goes from +3 to +2 and +1; the +0 of the last is hidden
            // in the same call.
            if (countLabel != nullptr) {
                setLabelText(countLabel, plusCount(left));
            }
            if (!last) {
                return;
            }
            if (countLabel != nullptr) {
                countLabel->setVisible(false);
            }
            // The 40 frames from 60 to 100 take 2/3 s at 60 frames a second, which is the wait
            // before removal below.
            timeline->gotoFrameAndPlay(kLeaveFrom, kLeaveTo, false);
            playSound("tf_ema_pattern");
            runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveSeconds), engine::RemoveSelf::create()));
        }),
        engine::RemoveSelf::create()));
}
