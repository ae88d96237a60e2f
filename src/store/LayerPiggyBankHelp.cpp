/*
 * Fills a help popup with a title and three paragraphs from the text table, using the layout
 * handling of OfferPopup. The close button is bound once in init(), and its release plays the
 * closing frames.
 */
#include "store/LayerPiggyBankHelp.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kLayoutEntry = 2273;
constexpr int kOpeningEndFrame = 108;
constexpr int kHelpDimOpacity = 250;
constexpr int kPanelEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitlePictureEntry = 361;
constexpr int kTitleText = 585;

// One paragraph: the label's entry under the panel, the text id, and the number of lines to break
// the text into. A new paragraph needs just another row in the table below.
struct Paragraph {
    int entry;
    int text;
    int lines;
};
constexpr Paragraph kParagraphs[] = {{363, 586, 1}, {364, 587, 2}, {365, 588, 2}};

} // namespace

bool LayerPiggyBankHelp::init()
{
    if (!initWithLayout(kLayoutEntry, kOpeningEndFrame, "tf_alt_document", kHelpDimOpacity)) {
        return false;
    }
    engine::Node* panel = childByEntry(layoutNode(), kPanelEntry);
    bindButton(childByEntry(panel, kCloseEntry), 0);
    for (const Paragraph& paragraph : kParagraphs) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(panel, paragraph.entry), paragraph.text, paragraph.lines);
    }
    showTitle(childByEntry(panel, kTitlePictureEntry), childByEntry<engine::ui::Text*>(panel, kTitleLabelEntry),
              getStringById(kTitleText));
    return true;
}

void LayerPiggyBankHelp::onButtonReleased(int /*tag*/, engine::Node* /*button*/)
{
    // The tag is ignored, so a further button bound in init() would close the popup too.
    closeWithFrames(120, 140);
}
