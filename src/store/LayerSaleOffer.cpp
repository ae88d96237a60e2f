/*
 * Builds a sale popup from a Look, the table of entries, frames, texts and request that a subclass
 * passes in. initWithLook() binds the buttons and fills the labels; onButtonReleased() later reads
 * the request and closing frames from the same Look.
 */
#include "store/LayerSaleOffer.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kCloseEntry = 4;
constexpr int kBuyEntry = 212;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;

enum Tag { kClose = 0, kBuy = 1 };

} // namespace

bool LayerSaleOffer::initWithLook(const Look& look)
{
    // Just the address is kept and it is read again on a button press, so the Look must outlive
    // the popup. The subclasses pass static ones.
    _look = &look;
    if (!initWithLayout(look.layoutEntry, look.openingEndFrame)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    bindButton(childByEntry(panel, kCloseEntry), kClose);
    bindButton(childByEntry(panel, kBuyEntry), kBuy);
    engine::Node* titleHolder = look.titleHolderEntry != 0 ? childByEntry(panel, look.titleHolderEntry) : panel;
    showTitle(childByEntry(titleHolder, kTitlePictureEntry),
              childByEntry<engine::ui::Text*>(titleHolder, kTitleLabelEntry),
              TextTable::getString(kTextTable, look.titleRow));
    for (int i = 0; i < look.textCount; ++i) {
        const Text& text = look.texts[i];
        engine::Node* holder = childByEntry(panel, text.entry);
        // With a child entry of 0 the holder is itself the label; otherwise the label is looked up
        // inside it.
        auto* label = dynamic_cast<engine::ui::Text*>(text.childEntry != 0 ? childByEntry(holder, text.childEntry) : holder);
        const std::string row = TextTable::getString(kTextTable, text.row);
        if (text.lines > 0) {
            setLabelTextLinesFromString(label, row, text.lines);
        } else {
            setLabelText(label, row);
        }
    }
    return true;
}

void LayerSaleOffer::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == kBuy) {
        playSound("tf_win_pet");
        // Buying sends the request and leaves the popup open.
        sendPlatformMessage(_look->request);
    } else if (tag == kClose) {
        closeWithFrames(_look->closingFrames[0], _look->closingFrames[1], kChainNotice);
    }
}
