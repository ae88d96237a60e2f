/*
 * Builds the shared ticket shop with the monkey run as the event its bundles are bought for, then
 * sets the title.
 */
#include "events/minigames/LayerMonkeyRunShop.h"

#include "common/Language.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2153;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitleText = 349;

} // namespace

bool LayerMonkeyRunShop::init()
{
    if (!initShop(kLayoutEntry, LayerMonkeyRunBuyComplete::kMonkeyRun)) {
        return false;
    }
    // Both the title picture and the title label are handed over with the text. They are looked up
    // inside content(), so initShop has to succeed first.
    showEventTitle(childByEntry(content(), kTitlePictureEntry),
                   childByEntry<engine::ui::Text*>(content(), kTitleLabelEntry), getStringById(kTitleText));
    return true;
}
