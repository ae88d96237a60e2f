/*
 * Builds a one-button notice from its layout; releasing the button plays the closing frames, and
 * no sale state is touched here.
 */
#include "store/LayerMagicalSaleComplete.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "stores/LayoutLookup.h"

bool LayerMagicalSaleComplete::init()
{
    if (!initWithLayout(3341, 20)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    // The button's own label takes its text from the sale's table.
    setLabelText(textLabelOf(bindButton(childByEntry(panel, 212), 0)), TextTable::getString("europe_sales.csv", 3));
    return true;
}

void LayerMagicalSaleComplete::onButtonReleased(int /*tag*/, engine::Node* /*button*/)
{
    closeWithFrames(80, 100);
}
