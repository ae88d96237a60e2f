/*
 * Fills a rules popup from a record that names its layout, its three text rows and the line count
 * of each.
 */
#include "events/dice/AsiaJourneyHelpPopup.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kPanelEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kFirstBodyEntry = 363;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleEntry = 60;
constexpr int kTitleRow = 1;

} // namespace

// The frame has to be built first, since the lookups below start from its layout node; a failure
// there leaves the texts untouched.
bool AsiaJourneyHelpPopup::initRules(const Rules& rules)
{
    if (!initWithFrame({rules.layoutEntry, "tf_flo_map", 250, 0, 108, 120, 140})) {
        return false;
    }
    engine::Node* content = childByEntry(layoutNode(), kPanelEntry);
    bindButton(childByEntry(content, kCloseEntry), 0);
    // The body labels have consecutive entries, 363 to 365, so the label for row 2 is found at
    // 365.
    for (int i = 0; i < 3; ++i) {
        setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, kFirstBodyEntry + i),
                                    TextTable::getString(kTexts, rules.rows[i]), rules.lines[i]);
    }
    // Language 0 shows the title as a picture and others as a text label, so just one of the two
    // is visible.
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(childByEntry(content, kTitlePictureEntry), pictureTitle);
    auto* title = childByEntry<engine::ui::Text*>(content, kTitleEntry);
    setVisibleIf(title, !pictureTitle);
    setLabelText(title, TextTable::getString(kTexts, kTitleRow));
    return true;
}
