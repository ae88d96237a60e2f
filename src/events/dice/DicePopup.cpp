/*
 * Runs the opening and closing that the dice-board popups share. A derived popup calls
 * initWithFrame first, then finds its content through panel() and binds its buttons; a released
 * button leads to close() unless the popup overrides the touch. The frame is kept from opening to
 * closing, because close() takes its frames, sound and delay from it.
 */
#include "events/dice/DicePopup.h"

#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kDimEntry = 11;
constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;

} // namespace

bool DicePopup::initWithFrame(const DicePopupFrame& frame)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _frame = frame;
    playSound(frame.openingSound);
    const std::string file = stringTableEntry(frame.layoutEntry);
    // The node tree and the timeline come from the same layout file, so the frame numbers in the
    // popup's frame belong to that layout.
    _layout = engine::CSLoader::createNode(file);
    addChild(_layout);
    if (isTallScreen()) {
        _layout->setPositionY(kTallScreenPopupLift);
    }
    coverDimArea(childByEntry(_layout, kDimEntry), engine::Color4B(0, 0, 0, frame.backdropAlpha), -1);
    _timeline = engine::CSLoader::createTimeline(file);
    _layout->runAction(_timeline.get());
    _timeline->gotoFrameAndPlay(frame.openFrom, frame.openTo, false);
    return true;
}

engine::Node* DicePopup::panel() const
{
    return childByEntries(_layout, {kRootEntry, kPanelEntry});
}

engine::ui::Widget* DicePopup::bindButton(engine::Node* node, int tag)
{
    engine::ui::Widget* button = bindButtonTouch(node, this);
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}

void DicePopup::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        close();
    }
}

void DicePopup::close()
{
    if (_closing) {
        return;
    }
    _closing = true;
    _timeline->gotoFrameAndPlay(_frame.closeFrom, _frame.closeTo, false);
    playSound(_frame.closingSound);
    // The order matters: the wait lets the closing frames play, onClosed runs while the popup
    // still has its parent, and RemoveSelf comes last because it may destroy the popup.
    runAction(engine::Sequence::create(engine::DelayTime::create(_frame.removeAfter),
                                       engine::CallFunc::create([this] { onClosed(); }), engine::RemoveSelf::create(),
                                       nullptr));
}
