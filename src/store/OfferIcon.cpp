/*
 * Ties an icon to a layout node that stays in the map's own tree. Binding plays the layout's
 * timeline, finds the button and label, and starts a schedule that calls the derived refresh;
 * touches on the button end in the derived onReleased. The destructor undoes the schedule and the
 * button's listener.
 */
#include "store/OfferIcon.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kButtonEntry = 50;
constexpr int kTimerGroupEntry = 25;
constexpr const char* kTimerKey = "OfferIcon::onTimerTick";

} // namespace

bool OfferIcon::init()
{
    return engine::Node::init();
}

OfferIcon::~OfferIcon()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTimerKey);
    // The layout stays on the map without the icon: its button must not call back into it.
    if (_button != nullptr) {
        _button->addTouchEventListener(nullptr);
    }
}

bool OfferIcon::bind(engine::Node* layoutNode, engine::Node* holder, const Binding& binding)
{
    if (layoutNode == nullptr || holder == nullptr) {
        return false;
    }
    _layoutNode = layoutNode;
    playLayoutTimeline(layoutNode, binding.timelineEntry, 0, binding.lastFrame, binding.loop);
    holder->addChild(this, 0, binding.name);
    _button = bindButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _countdownLabel = textLabelOf(childByEntry(_button, kTimerGroupEntry));
    // The derived refresh runs before bind returns, so the button and label are set above, and
    // fields of the derived class that it reads should be set before bind is called.
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, binding.interval, kTimerKey);
    return true;
}

void OfferIcon::onTimerTick(float /*dt*/)
{
    refresh();
}

void OfferIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        onReleased();
    }
}

// With 1 second left the layout is still shown; at 0 or below it is hidden and the label keeps its
// last text.
void OfferIcon::showWhileRunning(int secondsLeft, const std::string& countdownText)
{
    setVisibleIf(_layoutNode.get(), secondsLeft >= 1);
    if (secondsLeft >= 1) {
        setLabelText(_countdownLabel, countdownText);
    }
}
