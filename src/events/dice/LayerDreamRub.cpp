#include "events/dice/LayerDreamRub.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/SetBarAnimation.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 337;
constexpr int kPanelEntry = 3;
constexpr int kTitleEntry = 340;
constexpr int kCounterEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kBadgeCountEntry = 77;
constexpr int kMarkerTrackEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr int kOpenEnd = 275;
constexpr int kShowEnd = 35;
constexpr float kMarkerTravel = 222.0f;
constexpr float kRunAfter = 0.78f;

float setPercent(int tickets)
{
    return static_cast<float>(std::max(tickets, 0) % LayerDreamDash::kTicketsPerSet) /
           static_cast<float>(LayerDreamDash::kTicketsPerSet) * 100.0f;
}

} // namespace

int LayerDreamRub::startCount = 0;

bool LayerDreamRub::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _layout = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_layout);
    playLayoutTimeline(_layout, kLayoutEntry, 0, kOpenEnd, false);
    refreshTexts();
    refreshCounts();

    engine::Node* panel = childByEntry(_layout, kPanelEntry);
    auto* bar = childByEntry<engine::ui::LoadingBar*>(panel, kBarEntry);
    engine::Node* marker = childByEntries(panel, {kMarkerTrackEntry, kMarkerEntry});
    const float before = setPercent(LayerDreamDash::ticket());
    if (bar != nullptr) {
        bar->setPercent(before);
    }
    if (marker != nullptr) {
        marker->setPositionX(before / 100.0f * kMarkerTravel);
    }
    // The tickets are saved before anything moves: leaving the screen early loses none.
    setSavedInt("dream_ticket", saturatingAdd(std::max(LayerDreamDash::ticket(), 0), startCount));
    const float after = setPercent(LayerDreamDash::ticket());
    runSetBar(bar, marker, kMarkerTravel, before, after, kRunAfter, [this] { refreshCounts(); });
    return true;
}

void LayerDreamRub::refreshCounts()
{
    engine::Node* panel = childByEntry(_layout, kPanelEntry);
    const int tickets = std::max(LayerDreamDash::ticket(), 0);
    const int dice = LayerDreamDash::throwableDice();
    engine::Node* badge = childByEntry(panel, kBadgeEntry);
    setVisibleIf(badge, dice > 0);
    setLabelText(childByEntry<engine::ui::Text*>(badge, kBadgeCountEntry), std::to_string(dice));
    setLabelText(childByEntry<engine::ui::Text*>(panel, kCounterEntry),
                 std::to_string(tickets % LayerDreamDash::kTicketsPerSet) + "/" +
                     std::to_string(LayerDreamDash::kTicketsPerSet));
}

void LayerDreamRub::show()
{
    setVisible(true);
    playLayoutTimeline(_layout, kLayoutEntry, 0, kShowEnd, false);
}

void LayerDreamRub::refreshTexts()
{
    setLabelTextById(childByEntry<engine::ui::Text*>(childByEntry(_layout, kPanelEntry), kTitleEntry), 303);
}
