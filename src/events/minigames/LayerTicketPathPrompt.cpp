/*
 * Builds the two-button prompt and turns each button release into either staying or leaving. init
 * gives every button one of two tags, and onButtonReleased acts on the tag alone: leaving is
 * handed to the event's own onLeave, staying closes the popup.
 */
#include "events/minigames/LayerTicketPathPrompt.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2079;
constexpr int kCloseEntry = 4;
constexpr int kStayEntry = 2086;
constexpr int kLeaveEntry = 1840;
constexpr int kMessageEntry = 1988;
constexpr int kTitleEntry = 9;
constexpr int kStayTag = 0;
constexpr int kLeaveTag = 1;
constexpr int kTitleText = 511;
constexpr int kMessageText = 512;
constexpr int kMessageLines = 2;
constexpr int kLeaveText = 513;
constexpr int kStayText = 514;

} // namespace

bool LayerTicketPathPrompt::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    // The close button shares the stay tag, so dismissing the prompt never counts as leaving.
    bindButton(panel(), kCloseEntry, kStayTag);
    setLabelTextById(textLabelOf(bindButton(panel(), kStayEntry, kStayTag)), kStayText);
    setLabelTextById(textLabelOf(bindButton(panel(), kLeaveEntry, kLeaveTag)), kLeaveText);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel(), kMessageEntry), kMessageText, kMessageLines);
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), kTitleText);
    return true;
}

void LayerTicketPathPrompt::onButtonReleased(int tag)
{
    if (isClosingDown()) {
        return;
    }
    // This path does not close the popup; whatever closing a leave needs is up to onLeave.
    if (tag == kLeaveTag) {
        onLeave();
        return;
    }
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
}
