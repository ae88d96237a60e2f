/*
 * Fills the help popup's layout with its texts and chooses between a picture and a text title by
 * language; it keeps no state of its own, and init does all the work.
 */
#include "events/dice/LayerMonopolyHelp.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{2602, "tf_flo_map", 250, 0, 125, 155, 175};
constexpr int kRootEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kFirstLineEntry = 363;
constexpr int kLineTexts[] = {314, 315, 316};
constexpr int kLineCount = 3;
constexpr int kTitlePictureEntry = 361;
constexpr int kTitleTextEntry = 60;
constexpr int kTitleRow = 14;

} // namespace

bool LayerMonopolyHelp::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* root = childByEntry(layoutNode(), kRootEntry);
    bindButton(childByEntry(root, kCloseEntry), 0);
    // The labels sit at consecutive entries: 363, 364 and 365 take texts 314, 315 and 316.
    for (int i = 0; i < 3; ++i) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(root, kFirstLineEntry + i), kLineTexts[i], kLineCount);
    }
    // The two titles exclude each other: language 0 shows the picture, the others the text.
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(childByEntry(root, kTitlePictureEntry), pictureTitle);
    auto* title = childByEntry<engine::ui::Text*>(root, kTitleTextEntry);
    setVisibleIf(title, !pictureTitle);
    setLabelText(title, TextTable::getString("europe_flower_sale.csv", kTitleRow));
    return true;
}
