/*
 * Builds a popup from a stored layout, wires its two buttons, fills its texts and shows the
 * picture and coin amount for one of two chest kinds. The static `type` is read once, during init,
 * so changing it later leaves an open popup as it was.
 */
#include "merge/LayerMergeStoreComplete.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3553;
constexpr int kCloseEntry = 4;
constexpr int kConfirmEntry = 212;
constexpr int kMessageEntry = 9;
constexpr int kMessageText = 444;
constexpr int kConfirmText = 445;
constexpr int kKindOneEntry = 3497;
constexpr int kKindTwoEntry = 3496;
constexpr int kCoinsLabelEntry = 2247;

} // namespace

LayerMergeStoreComplete::~LayerMergeStoreComplete() = default;

bool LayerMergeStoreComplete::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseEntry, 0);
    engine::ui::Widget* confirm = bindPanelButton(kConfirmEntry, 0);
    setLabelTextById(textLabelOf(childByEntry(panel(), kMessageEntry)), kMessageText);
    setLabelTextById(textLabelOf(confirm), kConfirmText);
    // With a value other than 1 or 2 both pictures stay hidden and the label reads 50,000.
    setVisibleIf(childByEntry(panel(), kKindOneEntry), type == 1);
    setVisibleIf(childByEntry(panel(), kKindTwoEntry), type == 2);
    setLabelText(childByEntry<engine::ui::Text*>(panel(), kCoinsLabelEntry), type == 1 ? "20,000" : "50,000");
    return true;
}
