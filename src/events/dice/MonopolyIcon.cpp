/*
 * Drives the monopoly's icon on a layout node that belongs to someone else. attachToLayout finds
 * the parts, binds the button and starts a one-second refresh, which reads the dice and the time
 * left from LayerMonopoly afresh. A tap adds the board as a sibling of the icon, under a fixed
 * name that also serves to detect a board already open.
 */
#include "events/dice/MonopolyIcon.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopoly.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kButtonEntry = 50;
constexpr int kCountdownGroupEntry = 493;
constexpr int kCountdownEntry = 354;
constexpr int kBadgeEntry = 346;
constexpr const char* kIconName = "LayerMonopolyIcon";
constexpr const char* kRefreshKey = "monopoly_icon_refresh";
constexpr float kRefreshSeconds = 1.0f;

} // namespace

void MonopolyIcon::attachToLayout(engine::Node* holder, engine::Node* scene)
{
    _holder = holder;
    setVisibleIf(holder, LayerMonopoly::secondsLeft() > 0);
    playLayoutTimeline(holder, kTimelineEntry, 0, 0, false);
    // The scene becomes the icon's parent, and onButton needs that parent to open the board.
    if (scene != nullptr) {
        scene->addChild(this, 0, kIconName);
    }
    // The home layout is not the icon's and may outlive it: the handler holds the icon.
    _button = bindTouch(childByEntry(holder, kButtonEntry),
                        holding(this, [](MonopolyIcon* self, engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                            self->onButton(sender, type);
                        }));
    // The countdown and the badge sit inside the button, so they are looked up from it and not
    // from the holder.
    _countdownLabel = childByEntry<engine::ui::Text*>(childByEntry(_button, kCountdownGroupEntry), kCountdownEntry);
    _badge = childByEntry(_button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    // Fills the labels at once; the first scheduled refresh comes a second later.
    refresh();
    schedule([this](float) { refresh(); }, kRefreshSeconds, kRefreshKey);
}

void MonopolyIcon::refresh()
{
    const int dice = LayerMonopoly::readyDice();
    setVisibleIf(_badge, dice > 0);
    setLabelText(_badgeLabel, std::to_string(dice));
    const int left = LayerMonopoly::secondsLeft();
    setVisibleIf(_holder, left > 0);
    // A run that is over counts as 0, so the label does not get a negative time.
    setLabelText(_countdownLabel, formatCountdown(std::max(left, 0)));
}

void MonopolyIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Without a parent there is nowhere to put the board, so the tap is dropped before the sound.
    if (!buttonTouchReleased(sender, type) || getParent() == nullptr) {
        return;
    }
    playSound("tf_win_pet");
    // One board at a time: a second tap while it opens finds it.
    if (getParent()->getChildByName(kBoardName) == nullptr) {
        if (LayerMonopoly* board = LayerMonopoly::create()) {
            getParent()->addChild(board, 0, kBoardName);
        }
    }
}
