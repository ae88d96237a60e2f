/*
 * Shows the restart popup and, on a release, closes it, resets the path and redraws the main
 * popup. initRestart must run first, since it stores the name entry by which onButtonReleased
 * later finds that main popup.
 */
#include "events/minigames/LayerTicketPathRestart.h"

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerTicketPath.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2061;
constexpr int kCloseEntry = 4;
constexpr int kRestartEntry = 212;
constexpr int kMessageEntry = 989;
constexpr int kTitleEntry = 9;
constexpr int kMessageLines = 3;

} // namespace

bool LayerTicketPathRestart::initRestart(const Setup& setup)
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    _mainPopupEntry = setup.mainPopupEntry;
    bindButton(panel(), kCloseEntry, 0);
    setLabelTextById(textLabelOf(bindButton(panel(), kRestartEntry, 1)), setup.buttonText);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel(), kMessageEntry), setup.messageText, kMessageLines);
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), setup.titleText);
    return true;
}

void LayerTicketPathRestart::onButtonReleased(int /*tag*/)
{
    // A release during closing is dropped, so it cannot restart the path a second time.
    if (isClosing()) {
        return;
    }
    close();
    ticket_path::restart(keys());
    onRestart();
    // The main popup is a sibling looked up by name; it is refreshed last so that it shows the
    // restarted path.
    if (getParent() != nullptr) {
        auto* main = dynamic_cast<LayerTicketPath*>(getParent()->getChildByName(stringTableEntry(_mainPopupEntry)));
        if (main != nullptr) {
            main->refresh();
        }
    }
}
