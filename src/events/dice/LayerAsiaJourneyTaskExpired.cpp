/*
 * Fills the shared dice popup frame with the texts of the expired-task notice and binds its two
 * buttons alike. It changes no journey state: closing it only plays a sound.
 */
#include "events/dice/LayerAsiaJourneyTaskExpired.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr DicePopupFrame kFrame{1322, "tf_flo_map", 250, 0, 20, 120, 140};
constexpr int kTitleEntry = 60;
constexpr int kPictureEntry = 9;
constexpr int kOkEntry = 212;
constexpr int kTextEntry = 1330;
constexpr int kInfoEntry = 1331;
constexpr int kRootEntry = 2;
constexpr int kCloseEntry = 4;

} // namespace

bool LayerAsiaJourneyTaskExpired::init()
{
    // Without the frame there is no panel to fill, so init() fails before panel() is asked for.
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    setLabelText(childByEntry<engine::ui::Text*>(content, kTitleEntry), TextTable::getString(kTexts, 0));
    (void)childByEntry(content, kPictureEntry);
    setLabelText(textLabelOf(bindButton(childByEntry(content, kOkEntry), 0)), TextTable::getString(kTexts, 63));
    setLabelText(childByEntry<engine::ui::Text*>(content, kTextEntry), TextTable::getString(kTexts, 22));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, kInfoEntry), TextTable::getString(kTexts, 23), 2);
    // The close button is looked up from the layout's root, not under panel() like the entries
    // above.
    bindButton(childByEntries(layoutNode(), {kRootEntry, kCloseEntry}), 0);
    return true;
}

void LayerAsiaJourneyTaskExpired::onClosed()
{
    playSound("tf_int_table");
}
