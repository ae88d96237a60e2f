/*
 * Adds the stars just reached to the saved tickets and animates a bar from the old share of the
 * set to the new one. The old count has to be read before the save, since both ends of the
 * animation come from the same stored value.
 */
#include "events/dice/LayerMonopolyIntro.h"

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "events/dice/LayerMonopoly.h"
#include "stores/SaturatingMath.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 2556;
constexpr int kContentEntry = 339;
constexpr int kOpenEnd = 275;
constexpr int kTitleText = 303;

float setPercent(int tickets)
{
    // Full sets drop out: 18 tickets leave 6 of 12, which is 50 percent.
    return static_cast<float>(tickets % LayerMonopoly::kTicketsPerSet) /
           static_cast<float>(LayerMonopoly::kTicketsPerSet) * 100.0f;
}

} // namespace

bool LayerMonopolyIntro::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _panel = SetBarPanel::load(this, kLayoutEntry, kOpenEnd, kContentEntry);
    const int before = LayerMonopoly::ticket();
    _panel.showCounts(LayerMonopoly::readyDice(), before % LayerMonopoly::kTicketsPerSet, LayerMonopoly::kTicketsPerSet);
    const float from = setPercent(before);
    _panel.place(from);

    // The tickets are saved before anything moves: leaving the screen early loses none.
    setSavedInt("monopoly_ticket", saturatingAdd(before, StarProgressBar::starsReached()));
    // The end can lie below the start: going from 10 tickets to 15 runs from about 83 to 25.
    const float to = setPercent(LayerMonopoly::ticket());
    runSetCounter(_panel.counter, LayerMonopoly::kTicketsPerSet, from, to, kSetBarDelay);
    // The callback captures its own copy of the panel, so it doesn't reach through the layer.
    const SetBarPanel panel = _panel;
    runSetBar(_panel.bar, _panel.marker, SetBarPanel::kMarkerTravel, from, to, kSetBarDelay, [panel] {
        const int tickets = LayerMonopoly::ticket();
        panel.showCounts(LayerMonopoly::readyDice(), tickets % LayerMonopoly::kTicketsPerSet,
                         LayerMonopoly::kTicketsPerSet);
    });
    setLabelTextById(_panel.title, kTitleText);
    return true;
}
