/*
 * Builds the popup from its layout: it binds the close and OK buttons, then fills in the message,
 * the OK label and the title. It keeps no state, and touches are handled by PopupLayer.
 */
#include "stores/LayerDoubleCoins.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 983;
constexpr int kCloseButtonEntry = 4;
constexpr int kOkButtonEntry = 212;
constexpr int kMessageEntry = 989;
constexpr int kTitleEntry = 9;
constexpr int kMessageTextId = 42;
constexpr int kOkTextId = 3;
constexpr int kTitleTextId = 41;

} // namespace

bool LayerDoubleCoins::init()
{
    // The layout has to load first, because the lookups below search its panel; a failed load ends
    // init before any of them.
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    engine::ui::Widget* ok = bindPanelButton(kOkButtonEntry, 1);
    setLabelTextLines(dynamic_cast<engine::ui::Text*>(childByEntry(panel(), kMessageEntry)), kMessageTextId, 2);
    setLabelTextById(textLabelOf(ok), kOkTextId);
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), kTitleTextId);
    return true;
}
