/*
 * Shows the time left of the kind 18 buff. Nothing is counted down here: refresh asks
 * ItemInventory for the seconds left each time, so time added while the buff runs appears at the
 * next tick.
 */
#include "stores/ItemDoubleCoins.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Sound.h"
#include "engine/ui/Text.h"
#include "stores/ItemInventory.h"
#include "stores/LayerDoubleCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 657;
constexpr int kButtonEntry = 50;
constexpr int kRootEntry = 2;
constexpr int kTimerGroupEntry = 25;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 110;
constexpr const char* kWidgetName = "ItemLevelCoin100Per";
constexpr const char* kTickKey = "ItemDoubleCoins.tick";

} // namespace

ItemDoubleCoins::~ItemDoubleCoins()
{
    // The scheduled lambda captures this, so it must not outlive the widget.
    unschedule(kTickKey);
}

void ItemDoubleCoins::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    playLayoutTimeline(layoutNode, kLayoutEntry, kLoopFrom, kLoopTo, true);
    if (holder != nullptr) {
        holder->addChild(this, 0, kWidgetName);
    }
    engine::ui::Widget* button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _timerLabel = textLabelOf(childByEntries(button, {kRootEntry, kTimerGroupEntry}));
    // Draws once now, so the layout is right before the first tick arrives.
    refresh();
    schedule([this](float elapsed) { tick(elapsed); }, 1.0f, kTickKey);
}

void ItemDoubleCoins::refresh()
{
    const int secondsLeft = ItemInventory::unlimitedSecondsLeft(kItemDoubleCoins);
    if (secondsLeft < 1) {
        // Only the layout is hidden. The widget stays in its holder with its schedule, so a buff
        // won later brings the layout back at a following tick.
        setVisibleIf(_layoutNode, false);
        return;
    }
    setVisibleIf(_layoutNode, true);
    setLabelText(_timerLabel, formatCountdownShort(secondsLeft));
}

void ItemDoubleCoins::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The popup is added to the widget's parent, beside the widget, and without a parent the tap
    // opens nothing.
    if (getParent() != nullptr) {
        getParent()->addChild(LayerDoubleCoins::create());
    }
}
