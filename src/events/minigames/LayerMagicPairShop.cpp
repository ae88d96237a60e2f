/*
 * Builds the shared ticket shop with the magic pair as the event its bundles are bought for, then
 * sets the title.
 */
#include "events/minigames/LayerMagicPairShop.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2071;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitleText = 499;

} // namespace

bool LayerMagicPairShop::init()
{
    if (!initShop(kLayoutEntry, LayerMonkeyRunBuyComplete::kMagicPair)) {
        return false;
    }
    // The label is looked up inside content(), so this has to wait until initShop has succeeded.
    setLabelTextById(childByEntry<engine::ui::Text*>(content(), kTitleLabelEntry), kTitleText);
    return true;
}
