/*
 * Credits the stars just won as tickets and animates the set bar from the old share to the new
 * one. The panel first shows the old counts, then the tickets are saved, and the counts are
 * redrawn through the callback given to runSetBar().
 */
#include "events/dice/LayerJigsawWin.h"

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 1954;
constexpr int kOpenEnd = 275;
constexpr int kTitleRow = 6;

// Only the unfinished set counts: with ten tickets to a set, 23 tickets give 30 percent.
float setPercent(int tickets)
{
    return static_cast<float>(tickets % LayerJigsawEvent::kTicketsPerSet) /
           static_cast<float>(LayerJigsawEvent::kTicketsPerSet) * 100.0f;
}

void showCounts(const SetBarPanel& panel)
{
    const int tickets = LayerJigsawEvent::ticket();
    panel.showCounts(LayerJigsawEvent::readyDice(), tickets % LayerJigsawEvent::kTicketsPerSet,
                     LayerJigsawEvent::kTicketsPerSet);
}

} // namespace

bool LayerJigsawWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _panel = SetBarPanel::load(this, kLayoutEntry, kOpenEnd);
    showCounts(_panel);
    // Has to be read before addTickets(); afterwards both ends of the animation would be the same.
    const float from = setPercent(LayerJigsawEvent::ticket());
    _panel.place(from);

    // The tickets are saved before anything moves: leaving the screen early loses none.
    LayerJigsawEvent::addTickets(StarProgressBar::starsReached());
    const float to = setPercent(LayerJigsawEvent::ticket());
    runSetCounter(_panel.counter, LayerJigsawEvent::kTicketsPerSet, from, to, kSetBarDelay);
    // The callback holds its own copy of the panel, so it does not reach back into this layer.
    const SetBarPanel panel = _panel;
    runSetBar(_panel.bar, _panel.marker, SetBarPanel::kMarkerTravel, from, to, kSetBarDelay,
              [panel] { showCounts(panel); });
    setLabelText(_panel.title, TextTable::getString(kJigsawTextTable, kTitleRow));
    return true;
}
