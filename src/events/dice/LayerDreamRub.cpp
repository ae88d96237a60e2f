/*
 * Pays the tickets of a won level and animates the bar from the old share of a set to the new one.
 * The payment happens in init, not in show, so startCount has to be set before creation. The bar
 * and the counts are both derived from the saved ticket total.
 */
#include "events/dice/LayerDreamRub.h"

#include <algorithm>

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "engine/layout/ActionTimeline.h"
#include "events/dice/LayerDreamDash.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 337;
constexpr int kOpenEnd = 275;
constexpr int kShowEnd = 35;
constexpr float kRunAfter = 0.78f;

int ticketsInSet()
{
    return std::max(LayerDreamDash::ticket(), 0) % LayerDreamDash::kTicketsPerSet;
}

// A total of whole sets gives 0, not 100, so a payment that completes a set can end on a lower
// percentage than it began.
float setPercent()
{
    return static_cast<float>(ticketsInSet()) / static_cast<float>(LayerDreamDash::kTicketsPerSet) * 100.0f;
}

} // namespace

int LayerDreamRub::startCount = 0;

bool LayerDreamRub::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _panel = SetBarPanel::load(this, kLayoutEntry, kOpenEnd);
    refreshTexts();
    refreshCounts();
    // Must be read before the save below, which changes what setPercent returns. The counts drawn
    // above likewise stay on the old total until the callback redraws them.
    const float before = setPercent();
    _panel.place(before);
    // The tickets are saved before anything moves: leaving the screen early loses none.
    setSavedInt("dream_ticket", saturatingAdd(std::max(LayerDreamDash::ticket(), 0), startCount));
    runSetBar(_panel.bar, _panel.marker, SetBarPanel::kMarkerTravel, before, setPercent(), kRunAfter,
              [this] { refreshCounts(); });
    return true;
}

void LayerDreamRub::refreshCounts()
{
    _panel.showCounts(LayerDreamDash::throwableDice(), ticketsInSet(), LayerDreamDash::kTicketsPerSet);
}

void LayerDreamRub::show()
{
    setVisible(true);
    playLayoutTimeline(_panel.layout, kLayoutEntry, 0, kShowEnd, false);
}

void LayerDreamRub::refreshTexts()
{
    setLabelTextById(_panel.title, 303);
}
