/*
 * Shows the running sale's picture and countdown on the home map. Binding first lets SalesOffer
 * start a sale that is due, and each refresh then reads the type and the time left anew.
 */
#include "store/NodeSalesIcon.h"

#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "store/SalesOffer.h"
#include "stores/LayoutLookup.h"

namespace {

// The picture of each sale type; types 1 and 2 share one. Any other saved type shows 1722.
constexpr int kPictureEntries[] = {1722, 1723, 1724, 1725};
// Indexed by sale type: type 0 shows 1725, type 4 shows 1724.
constexpr int kPictureOfType[kSaleTypeCount] = {1725, 1723, 1723, 1722, 1724};
constexpr int kUnknownTypePicture = 1722;

} // namespace

void NodeSalesIcon::bindRootNode(engine::Node* layoutNode, engine::Node* holder)
{
    if (layoutNode != nullptr && holder != nullptr) {
        // Comes before bind, whose first refresh already reads the sale's type and time.
        SalesOffer::checkNewSale();
    }
    bind(layoutNode, holder, {"SalesIcon", 1720, 0, false});
}

void NodeSalesIcon::refresh()
{
    const int type = SalesOffer::currentType();
    const int picture = type >= 0 && type < kSaleTypeCount ? kPictureOfType[type] : kUnknownTypePicture;
    // Goes through every picture, so that the one of an earlier type is hidden.
    for (int entry : kPictureEntries) {
        setVisibleIf(childByEntry(button(), entry), entry == picture);
    }
    const int left = SalesOffer::secondsLeft();
    showWhileRunning(left, formatCountdownShort(left));
}

void NodeSalesIcon::onReleased()
{
    playSound("tf_win_pet");
    SalesOffer::openSaleLayer();
}
