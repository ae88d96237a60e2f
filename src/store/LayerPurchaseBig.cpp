/*
 * Confirms a delivered sale pack with a title and an OK button, in a layout picked by the static
 * sale type. That type is read once in init(), so it must be set before the popup is created.
 */
#include "store/LayerPurchaseBig.h"

#include <algorithm>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "engine/ui/Text.h"
#include "store/SalesOffer.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutOfType[kSaleTypeCount] = {1704, 1706, 1708, 1710, 1712};
constexpr int kOkEntry = 212;
constexpr int kOkText = 3;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitleText = 17;

} // namespace

bool LayerPurchaseBig::init()
{
    // The type indexes the layout table, so it is kept in range: -1 shows the first layout.
    const int shown = std::clamp(type, 0, kSaleTypeCount - 1);
    if (!initWithLayout(kLayoutOfType[shown], 20)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    setLabelTextById(textLabelOf(bindButton(childByEntry(panel, kOkEntry), 0)), kOkText);
    showTitle(childByEntry(panel, kTitlePictureEntry), childByEntry<engine::ui::Text*>(panel, kTitleLabelEntry),
              getStringById(kTitleText));
    return true;
}

void LayerPurchaseBig::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 0) {
        closeWithFrames(80, 100);
    }
}
