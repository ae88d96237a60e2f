/*
 * Fills a help popup with three texts and a title, and closes it when its button is released. A
 * derived page passes its layout entry and a Texts value to initHelp, which leaves the opening,
 * the button binding and the closing to LayerEventPopup.
 */
#include "events/minigames/LayerEventHelp.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kOpenTo = 108;
constexpr int kCloseFrom = 120;
constexpr int kCloseTo = 140;
constexpr int kDimOpacity = 250;
constexpr int kContentEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kTextEntries[3] = {363, 364, 365};
constexpr int kTitleLabelEntry = 60;
constexpr int kTitlePictureEntry = 361;

constexpr int kPathTexts[3] = {504, 505, 506};
// Matched by index with the texts above: the first is laid out on two lines, the others on one.
constexpr int kPathTextLines[3] = {2, 1, 1};
constexpr int kPathTitleText = 503;

} // namespace

LayerEventHelp::Texts LayerEventHelp::ticketPathTexts()
{
    Texts texts;
    for (int i = 0; i < 3; ++i) {
        texts.lines[i] = getStringById(kPathTexts[i]);
        texts.lineCounts[i] = kPathTextLines[i];
    }
    texts.title = getStringById(kPathTitleText);
    return texts;
}

bool LayerEventHelp::initHelp(int layoutEntry, const Texts& texts)
{
    // Has to come first, since the lookups below start from layoutNode().
    if (!initEventPopup(layoutEntry, kOpenTo)) {
        return false;
    }
    setDimOpacity(kDimOpacity);
    engine::Node* content = childByEntry(layoutNode(), kContentEntry);
    // This is the one button bound here, so onButtonReleased can ignore the tag.
    bindButton(content, kCloseEntry, 0);
    for (int i = 0; i < 3; ++i) {
        setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, kTextEntries[i]), texts.lines[i],
                                    texts.lineCounts[i]);
    }
    showEventTitle(childByEntry(content, kTitlePictureEntry), childByEntry<engine::ui::Text*>(content, kTitleLabelEntry),
                   texts.title);
    return true;
}

void LayerEventHelp::onButtonReleased(int /*tag*/)
{
    // Frames 120 to 140 are the closing part of the same timeline that opened the page up to 108.
    closeWith(kCloseFrom, kCloseTo);
}
