/*
 * Announces the new journey and brings the board back to its start when it closes. init() binds
 * both buttons with the same tag 0, so nothing here tells them apart, and the work waits for
 * onClosed().
 */
#include "events/dice/LayerAsiaJourneyRestart.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr DicePopupFrame kFrame{1381, "tf_alt_document", 200, 0, 20, 80, 100};

} // namespace

bool LayerAsiaJourneyRestart::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    setLabelText(childByEntry<engine::ui::Text*>(content, 60), TextTable::getString(kTexts, 0));
    setLabelText(textLabelOf(bindButton(childByEntry(content, 212), 0)), TextTable::getString(kTexts, 63));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, 202), TextTable::getString(kTexts, 16), 2);
    bindButton(childByEntries(layoutNode(), {2, 4}), 0);
    return true;
}

// The landmark check keeps a journey that was already reset from being reset again. The board is
// looked up beside this popup, under the same parent; its labels are updated last, so they show
// the state after any reset.
void LayerAsiaJourneyRestart::onClosed()
{
    // The collect of the journey's end started the new journey already; a journey that still
    // stands complete here starts over now.
    if (LayerAsiaJourney::buildingProgress(LayerAsiaJourney::kLandmarkIndex) >= LayerAsiaJourney::kLandmarkFull) {
        LayerAsiaJourney::reset();
    }
    auto* screen = getParent() != nullptr ? childByEntry<LayerAsiaJourney*>(getParent(), LayerAsiaJourney::kNodeNameEntry)
                                          : nullptr;
    if (screen != nullptr) {
        if (engine::ui::ScrollView* board = screen->boardView()) {
            board->scrollToPercentVertical(0.0f, 0.0f, false);
        }
        screen->updateLabels();
    }
}
