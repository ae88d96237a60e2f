/*
 * Builds the help popup on the shared dice popup frame, filling its title and three text labels
 * from the jigsaw text table, and posts the notification for the 3D die once it has closed.
 */
#include "events/dice/LayerJigsawHelp.h"

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{1900, "tf_flo_map", 200, 0, 108, 120, 140};
constexpr int kCloseEntry = 4;
constexpr int kFirstLineEntry = 363;
constexpr int kFirstLineRow = 15;
constexpr int kTitleRow = 14;

} // namespace

bool LayerJigsawHelp::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    bindButton(childByEntry(content, kCloseEntry), 0);
    // Layout entries and text rows advance together: entries 363, 364 and 365 take rows 15, 16 and
    // 17.
    for (int i = 0; i < 3; ++i) {
        setLabelText(childByEntry<engine::ui::Text*>(content, kFirstLineEntry + i),
                     TextTable::getString(kJigsawTextTable, kFirstLineRow + i));
    }
    showJigsawTitle(content, kTitleRow);
    return true;
}

void LayerJigsawHelp::onClosed()
{
    LayerJigsawEvent::show3dDie();
}
