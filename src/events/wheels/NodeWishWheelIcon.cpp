/*
 * Polls the wish wheel once a second and shapes its home map icon from the seconds left, the saved
 * ticket count and the language. attachToLayout finds the widgets, draws once and starts the tick;
 * each tick runs the whole refresh, which therefore must not restart a running animation. The
 * seconds decide whether the layout shows, the tickets whether badge and movement do. Opening the
 * wheel adds its layer to this icon's own parent, so a detached icon opens nothing.
 */
#include "events/wheels/NodeWishWheelIcon.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerWishWheel.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 3281;
constexpr int kButtonEntry = 50;
constexpr int kTimerEntry = 25;
constexpr int kBadgeEntry = 346;
constexpr int kBannerEntry = 88;
constexpr int kBannerTextEntry = 3286;
constexpr int kBannerImageEntry = 3287;
constexpr int kScreenNameEntry = 3446;
constexpr int kBusyFrom = 1;
constexpr int kBusyTo = 120;
// schedule and unschedule must use the same key, or the tick would not be found and stopped.
constexpr const char* kTickKey = "NodeWishWheelIcon::onTimerTick";

} // namespace

bool NodeWishWheelIcon::init()
{
    return engine::Node::init();
}

NodeWishWheelIcon::~NodeWishWheelIcon()
{
    unschedule(kTickKey);
}

void NodeWishWheelIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    setVisibleIf(layoutNode, LayerWishWheel::secondsLeft() > 0);
    _timeline = playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false);
    if (holder != nullptr) {
        holder->addChild(this, 0, kNodeName);
    }
    engine::Node* button = childByEntry(layoutNode, kButtonEntry);
    bindTouch(button, [this](engine::Ref* sender, auto type) { onButton(sender, type); });
    _countdown = textLabelOf(childByEntry(button, kTimerEntry));
    _badge = childByEntry(button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    engine::Node* banner = childByEntry(button, kBannerEntry);
    _bannerText = childByEntry(banner, kBannerTextEntry);
    _bannerImage = childByEntry(banner, kBannerImageEntry);
    setLabelText(dynamic_cast<engine::ui::Text*>(_bannerText), TextTable::getString(LayerWishWheel::kSalesTable, 13));
    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, 1.0f, kTickKey);
}

void NodeWishWheelIcon::refresh()
{
    // Language 0 gets the banner as an image, the others as text.
    const bool firstLanguage = getLanguage() == 0;
    setVisibleIf(_bannerText, !firstLanguage);
    setVisibleIf(_bannerImage, firstLanguage);
    const int left = LayerWishWheel::secondsLeft();
    setVisibleIf(_layoutNode, left > 0);
    if (left > 0) {
        setLabelText(_countdown, formatCountdown(left));
    }
    // With nothing saved the default equals one spin's price, so the badge reads 1.
    const int tickets = getSavedInt("wwt", LayerWishWheel::kSpinPrice);
    if (tickets < LayerWishWheel::kSpinPrice) {
        setVisibleIf(_badge, false);
        setVisibleIf(_bannerText, false);
        if (_timeline != nullptr && _timeline->getCurrentFrame() != 0) {
            playRange(_timeline.get(), 0, 0, false);
        }
        return;
    }
    setVisibleIf(_badge, true);
    // Whole spins only: at a price of 10, 25 tickets would give 2.
    setLabelText(_badgeLabel, std::to_string(std::max(tickets, 0) / LayerWishWheel::kSpinPrice));
    // The loop runs from frame 1, so frame 0 means at rest; without this test the tick would
    // restart the loop each second.
    if (_timeline != nullptr && _timeline->getCurrentFrame() == 0) {
        playRange(_timeline.get(), kBusyFrom, kBusyTo, true);
    }
}

void NodeWishWheelIcon::onTimerTick(float /*elapsed*/)
{
    refresh();
}

void NodeWishWheelIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    if (getParent() != nullptr) {
        getParent()->addChild(LayerWishWheel::create(), 0, stringTableEntry(kScreenNameEntry));
    }
}
