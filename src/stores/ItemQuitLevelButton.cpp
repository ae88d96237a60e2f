/*
 * Plays separate frame ranges of one layout timeline to bring a button in and out, and on release
 * picks one of three popups to add to the holder. attachToLayout() must run first, since it sets
 * the timeline, button and holder the other methods use.
 */
#include "stores/ItemQuitLevelButton.h"

#include "common/LabelText.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 613;
constexpr int kPanelEntry = 2;
constexpr int kButtonEntry = 73;
constexpr int kLabelTextId = 16;
constexpr int kVideoOfferNameEntry = 3107;
constexpr int kShowTo = 30;
constexpr int kHideFrom = 50;
constexpr int kHideTo = 65;

} // namespace

void ItemQuitLevelButton::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _timeline = playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    addToHolder(holder, this);
    _button = bindLayoutButtonTouch(childByEntries(layoutNode, {kPanelEntry, kButtonEntry}), this);
    _buttonLabel = textLabelOf(_button);
    refresh();
}

void ItemQuitLevelButton::refresh()
{
    setLabelTextLines(_buttonLabel, kLabelTextId, 2);
}

void ItemQuitLevelButton::show()
{
    // A button that is already visible is left alone, so repeated calls do not restart the range;
    // hide() mirrors this for a hidden one.
    if (_button != nullptr && !_button->isVisible()) {
        refresh();
        playRange(_timeline.get(), 0, kShowTo, false);
    }
}

void ItemQuitLevelButton::hide()
{
    if (_button != nullptr && _button->isVisible()) {
        playRange(_timeline.get(), kHideFrom, kHideTo, false);
    }
}

void ItemQuitLevelButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _holder == nullptr) {
        return;
    }
    // The order sets the priority: the give-up check is asked only when both video checks decline,
    // and the sound belongs to the last branch alone.
    if (LayerQuitLevelVideoOffer::canOfferVideoThisRun() || LayerQuitLevelVideoOffer::canOfferVideo()) {
        _holder->addChild(LayerQuitLevelVideoOffer::create(), 0, stringTableEntry(kVideoOfferNameEntry));
    } else if (LayerGiveUpConfirm::show()) {
        _holder->addChild(LayerGiveUpConfirm::create(), 0, "LayerConfirmQuitLevel");
    } else {
        playSound("tf_win_pet");
        _holder->addChild(LayerQuitLevel::create(), 0, "LayerQuitLevel");
    }
}
