/*
 * Adds the won level's stars to the saved journey as the panel is built, then runs the set bar
 * from the old share to the new one. The counts show the old total first and are read again from
 * the saved one when the bar's run ends.
 */
#include "events/dice/LayerAsiaJourneyWin.h"

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/SetBarAnimation.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 1408;
constexpr int kOpenEnd = 275;

// Share of the current set: with sets of 12, 17 stars give 5 / 12, about 41.7, and exactly 12 give
// 0.
float setPercent(int stars)
{
    return static_cast<float>(stars % LayerAsiaJourney::kStarsPerSet) /
           static_cast<float>(LayerAsiaJourney::kStarsPerSet) * 100.0f;
}

} // namespace

bool LayerAsiaJourneyWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const SetBarPanel panel = SetBarPanel::load(this, kLayoutEntry, kOpenEnd);
    _marker = panel.marker;
    // Read before changeCount() below, or the bar would have no old share to start from.
    const int oldStars = LayerAsiaJourney::stars();
    panel.showCounts(LayerAsiaJourney::throwableDice(), oldStars % LayerAsiaJourney::kStarsPerSet,
                     LayerAsiaJourney::kStarsPerSet);
    const float before = setPercent(oldStars);
    panel.place(before);

    // The stars are saved before anything moves: leaving the screen early loses none.
    LayerAsiaJourney::changeCount(StarProgressBar::starsReached());
    const float after = setPercent(LayerAsiaJourney::stars());
    runSetCounter(panel.counter, LayerAsiaJourney::kStarsPerSet, before, after, kRunAfter);
    runSetBar(panel.bar, panel.marker, SetBarPanel::kMarkerTravel, before, after, kRunAfter, [panel] {
        const int stars = LayerAsiaJourney::stars();
        panel.showCounts(LayerAsiaJourney::throwableDice(), stars % LayerAsiaJourney::kStarsPerSet,
                         LayerAsiaJourney::kStarsPerSet);
    });
    setLabelText(panel.title, TextTable::getString("europe_asia_journey.csv", 0));
    return true;
}
