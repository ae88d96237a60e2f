/*
 * Animates a ticket bar from a starting count up by one. init() looks up the widgets, fixes that
 * count and schedules update(), which on each frame moves a shared progress value towards 1 and
 * redraws the bar through showBar(). The starting count does not change after init(), while the
 * number of free drops is read anew on each frame.
 */
#include "events/wheels/LayerJackpotTicket.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/GameJackpot.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 771;
constexpr int kPanelEntry = 339;
constexpr int kTitleEntry = 340;
constexpr int kTicketLabelEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kBadgeLabelEntry = 77;
constexpr int kMarkerTrackEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr int kOpeningEndFrame = 275;
constexpr int kShowEndFrame = 35;
constexpr int kTitleText = 319;

} // namespace

bool LayerJackpotTicket::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _layout = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_layout);
    _timeline = playLayoutTimeline(_layout, kLayoutEntry, 0, kOpeningEndFrame, false);
    engine::Node* panel = childByEntry(_layout, kPanelEntry);
    _title = childByEntry<engine::ui::Text*>(panel, kTitleEntry);
    _ticketLabel = childByEntry<engine::ui::Text*>(panel, kTicketLabelEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(panel, kBarEntry);
    _badge = childByEntry(panel, kBadgeEntry);
    _badgeLabel = childByEntry<engine::ui::Text*>(_badge, kBadgeLabelEntry);
    _marker = childByEntry(childByEntry(panel, kMarkerTrackEntry), kMarkerEntry);
    // The level's ticket is in already: the count before it is one less, and a full count was
    // four before.
    const int held = std::max(GameJackpot::tickets(), 0);
    // With a maximum of five, 3 held gives 2, 0 stays 0 instead of going to -1, and 5 or more
    // gives 4.
    _ticketsBefore = held < GameJackpot::kMaxTickets ? std::max(held - 1, 0) : GameJackpot::kMaxTickets - 1;
    // Must come after _ticketsBefore is set, because showBar() adds the fill to it.
    refreshTexts();
    _fillProgress = 0.0f;
    scheduleUpdate();
    return true;
}

void LayerJackpotTicket::refreshTexts()
{
    setLabelTextById(_title, kTitleText);
    setVisibleIf(_badge, GameJackpot::freeDrops() > 0);
    showBar(0.0f);
}

void LayerJackpotTicket::showBar(float filled)
{
    const float shown = static_cast<float>(_ticketsBefore) + filled;
    // The cast drops the fraction, so the number changes only when the fill is complete: from 2
    // tickets the label stays at "2/5" until filled is 1, then shows "3/5". The bar and the marker
    // do use the fraction: half way they stand at 2.5 of 5, which is 50 percent and marker x 111.
    setLabelText(_ticketLabel, std::to_string(_ticketsBefore + static_cast<int>(filled)) + "/5");
    const float percent = shown / static_cast<float>(GameJackpot::kMaxTickets) * 100.0f;
    if (_bar != nullptr) {
        _bar->setPercent(percent);
    }
    if (_marker != nullptr) {
        _marker->setPositionX(percent / 100.0f * kMarkerTravel);
    }
}

void LayerJackpotTicket::update(float delta)
{
    _fillProgress += delta * kFillPerSecond;
    if (_fillProgress > 1.0f) {
        _fillProgress = 1.0f;
        // The clamp keeps the bar from running past the one new ticket. A later direct update(0)
        // leaves the progress at 1 and just redraws the badge and the bar.
        unscheduleUpdate();
    }
    const int drops = GameJackpot::freeDrops();
    setLabelText(_badgeLabel, std::to_string(drops));
    setVisibleIf(_badge, drops > 0);
    showBar(_fillProgress);
}

void LayerJackpotTicket::show()
{
    setVisible(true);
    // Replays the start of the timeline that init() ran up to frame 275, this time only up to
    // frame 35.
    playRange(_timeline.get(), 0, kShowEndFrame, false);
}
