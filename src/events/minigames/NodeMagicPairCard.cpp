/*
 * Binds one card to a slot of the board's layout and shows its states as frame ranges of a single
 * timeline. attachToLayout has to run first, because it looks up the timeline, button and face
 * that the other methods work on. A released touch is only passed to the board's flipCard; the
 * card does not turn itself. The methods that start a range set faceUp at once, so the flag runs
 * ahead of the picture.
 */
#include "events/minigames/NodeMagicPairCard.h"

#include <string>

#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "events/minigames/LayerMagicPairBoard.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kCardTimelineEntry = 2027;
constexpr int kButtonEntry = 50;
// The face picture: child 88 of child 111 of child 88 of the button.
constexpr int kFaceOuterEntry = 88;
constexpr int kFaceHolderEntry = 111;
constexpr int kFaceEntry = 88;
constexpr float kFlyWait = 0.6333f;
constexpr float kFlySeconds = 0.8f;
constexpr float kFlySideways = 200.0f;
constexpr float kFlyLandY = -200.0f;
constexpr float kFlyHeight = 500.0f;
constexpr std::uint8_t kFlyOpacity = 128;

} // namespace

void NodeMagicPairCard::attachToLayout(engine::Node* slot, LayerMagicPairBoard* board)
{
    _slot = slot;
    _board = board;
    _timeline = playLayoutTimeline(_slot, kCardTimelineEntry, kRestFrame, kRestFrame, false);
    // The card becomes a child of the board, not of the slot, so the slot can leave the layout
    // while this node stays.
    board->addChild(this);
    _button = bindTouch(childByEntry(_slot, kButtonEntry), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    _face = dynamic_cast<engine::Sprite*>(childByEntries(_button, {kFaceOuterEntry, kFaceHolderEntry, kFaceEntry}));
    faceUp = false;
    refresh();
}

void NodeMagicPairCard::refresh()
{
    // File names count from 1, so kind 0 shows item1 and kind 14 shows item15. Other kinds, or a
    // missing face, keep the current picture. Call this again after changing kind.
    if (_face != nullptr && kind >= 0 && kind <= kLastKind) {
        _face->setSpriteFrame("scheme/coach/item" + std::to_string(kind + 1) + ".png");
    }
}

void NodeMagicPairCard::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A locked board takes no touch at all, not even the press look.
    if (_board == nullptr || _board->isLocked()) {
        return;
    }
    if (buttonTouchReleased(sender, type)) {
        _board->flipCard(this);
    }
}

void NodeMagicPairCard::dealIn()
{
    playRange(_timeline.get(), kRestFrame, kDealTo, false);
    faceUp = false;
}

void NodeMagicPairCard::flipUp()
{
    playRange(_timeline.get(), kDealTo, kTurnUpTo, false);
    faceUp = true;
}

void NodeMagicPairCard::flipDown()
{
    playRange(_timeline.get(), kTurnDownFrom, kTurnDownTo, false);
    faceUp = false;
}

void NodeMagicPairCard::flyAway(int direction)
{
    faceUp = false;
    playRange(_timeline.get(), kMatchFrom, kMatchTo, false);
    // The card goes with its slot: no touch may reach it on the way out.
    if (_button != nullptr) {
        _button->setTouchEnabled(false);
    }
    if (_slot == nullptr) {
        return;
    }
    const float side = static_cast<float>(direction);
    // With the slot at x 300 and direction -1 the landing is x 100, y -200, and the card spins by
    // -360 degrees.
    const engine::Vec2 landing(_slot->getPositionX() + kFlySideways * side, kFlyLandY);
    // The steps run in order: the wait, the sound as the flight starts, then jump, spin and fade
    // together. RemoveSelf comes last and acts on the slot, about 1.43 seconds after the call.
    _slot->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlyWait), engine::CallFunc::create([] { playSound("tf_sev_protocol"); }),
        engine::Spawn::create(engine::JumpTo::create(kFlySeconds, landing, kFlyHeight, 1),
                              engine::RotateBy::create(kFlySeconds, 360.0f * side),
                              engine::FadeTo::create(kFlySeconds, kFlyOpacity), nullptr),
        engine::RemoveSelf::create(), nullptr));
}
