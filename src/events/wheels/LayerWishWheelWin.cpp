/*
 * Moves the level's tickets into the saved count and animates the bar from the old share of a spin
 * to the new one. init reads the count before and after the deposit, and both the bar and the
 * counting label work from those two readings. The deposit is made before the animation starts, so
 * it doesn't depend on the animation finishing.
 */
#include "events/wheels/LayerWishWheelWin.h"

#include <string>

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3267;
constexpr int kOpenTo = 275;
constexpr int kPerSpin = LayerWishWheel::kSpinPrice;
constexpr const char* kCountKey = "LayerWishWheelWin::count";

float shareOfSpin(int tickets)
{
    // Only the tickets past the last full spin count: 23 tickets leave 3 of 10, so 30 percent.
    return static_cast<float>(tickets % kPerSpin) / static_cast<float>(kPerSpin) * 100.0f;
}

} // namespace

bool LayerWishWheelWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _panel = SetBarPanel::load(this, kLayoutEntry, kOpenTo);
    setLabelText(_panel.title, TextTable::getString(LayerWishWheel::kSalesTable, 13));
    const int before = LayerWishWheel::ticket();
    showTickets(before);
    _before = shareOfSpin(before);
    _panel.place(_before);

    LayerWishWheel::addTickets(NodeWishWheelTicketCounter::count);
    NodeWishWheelTicketCounter::count = 0;
    const int after = LayerWishWheel::ticket();
    _after = shareOfSpin(after);
    if (_before == _after) {
        return true;
    }
    const float from = _before;
    // A lower share afterwards means a full spin was reached, so the label counts up to 10/10
    // first: from 8 to 13 tickets the shares are 80 and 30, and the span is 20. The bar's callback
    // then writes 3/10.
    const float span = _before < _after ? _after - _before : 100.0f - _before;
    engine::ui::Text* counter = _panel.counter;
    if (counter != nullptr) {
        // The label's tag serves as the step counter, so it has to start from zero.
        counter->setTag(0);
        schedule(
            [counter, from, span](float) {
                const int step = counter->getTag() + 1;
                counter->setTag(step);
                const float shown = (from / 100.0f + span / 100.0f * static_cast<float>(step) / kCountSteps) * 10.0f;
                setLabelText(counter, std::to_string(static_cast<int>(shown)) + "/10");
            },
            kCountInterval, kCountSteps - 1, kStartAfter, kCountKey);
    }
    runSetBar(_panel.bar, _panel.marker, SetBarPanel::kMarkerTravel, _before, _after, kStartAfter,
              [this, after] { showTickets(after); });
    return true;
}

void LayerWishWheelWin::showTickets(int tickets)
{
    setVisibleIf(_panel.badge, tickets > kPerSpin - 1);
    setLabelText(_panel.badgeCount, std::to_string(tickets / kPerSpin));
    setLabelText(_panel.counter, std::to_string(tickets % kPerSpin) + "/10");
}
