#include "events/dice/LayerAsiaJourneyWin.h"

#include <string>

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/SetBarAnimation.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 1408;
constexpr int kOpenEnd = 275;
constexpr float kCounterStepSeconds = 0.04761905f;

float setPercent(int stars)
{
    return static_cast<float>(stars % LayerAsiaJourney::kStarsPerSet) /
           static_cast<float>(LayerAsiaJourney::kStarsPerSet) * 100.0f;
}

std::string counterText(int count)
{
    return std::to_string(count) + "/" + std::to_string(LayerAsiaJourney::kStarsPerSet);
}

} // namespace

bool LayerAsiaJourneyWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const SetBarPanel panel = SetBarPanel::load(this, kLayoutEntry, kOpenEnd);
    _marker = panel.marker;
    const int oldStars = LayerAsiaJourney::stars();
    panel.showCounts(LayerAsiaJourney::throwableDice(), oldStars % LayerAsiaJourney::kStarsPerSet,
                     LayerAsiaJourney::kStarsPerSet);
    const float before = setPercent(oldStars);
    panel.place(before);

    // The stars are saved before anything moves: leaving the screen early loses none.
    LayerAsiaJourney::changeCount(StarProgressBar::starsReached());
    const float after = setPercent(LayerAsiaJourney::stars());
    engine::ui::Text* counter = panel.counter;
    if (before != after && counter != nullptr) {
        // Twenty steps of the counter toward the new share, or toward a full set when it wraps.
        const float end = before < after ? after : 100.0f;
        counter->setTag(0);
        counter->runAction(engine::Sequence::create(
            engine::DelayTime::create(kRunAfter),
            engine::Repeat::create(
                engine::Sequence::create(
                    engine::DelayTime::create(kCounterStepSeconds), engine::CallFunc::create([counter, before, end] {
                        const int k = counter->getTag() + 1;
                        counter->setTag(k);
                        const float share = before / 100.0f + (end - before) / 100.0f * static_cast<float>(k) /
                                                                  static_cast<float>(kCounterSteps);
                        setLabelText(counter, counterText(static_cast<int>(
                                                  share * static_cast<float>(LayerAsiaJourney::kStarsPerSet))));
                    }),
                    nullptr),
                kCounterSteps),
            nullptr));
    }
    runSetBar(panel.bar, panel.marker, SetBarPanel::kMarkerTravel, before, after, kRunAfter, [panel] {
        const int stars = LayerAsiaJourney::stars();
        panel.showCounts(LayerAsiaJourney::throwableDice(), stars % LayerAsiaJourney::kStarsPerSet,
                         LayerAsiaJourney::kStarsPerSet);
    });
    setLabelText(panel.title, TextTable::getString("europe_asia_journey.csv", 0));
    return true;
}
