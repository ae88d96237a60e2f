/*
 * Shows a jigsaw popup's title either as a picture or as a label, depending on the language, and
 * sets the label's text from its row even while the label is hidden.
 */
#include "events/dice/JigsawPopupTitle.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTitlePictureEntry = 9;
constexpr int kTitleTextEntry = 60;

} // namespace

void showJigsawTitle(engine::Node* content, int row)
{
    const bool picture = getLanguage() == 0;
    setVisibleIf(childByEntry(content, kTitlePictureEntry), picture);
    auto* title = childByEntry<engine::ui::Text*>(content, kTitleTextEntry);
    setVisibleIf(title, !picture);
    setLabelText(title, TextTable::getString(kJigsawTextTable, row));
}
