/*
 * Picks one prompt for leaving a level, fills the wording that two confirmations share, and brings
 * back the out-of-moves popup on cancel. The name a prompt is added under is what stops
 * duplicates, so it must stay the same between calls.
 */
#include "level_flow/QuitPrompts.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/scene/Node.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kVideoOfferNameEntry = 3107;
constexpr int kTitleEntry = 9;
constexpr int kMessageEntry = 1988;
constexpr int kStayEntry = 2086;
constexpr int kQuitEntry = 1840;
constexpr int kTextStay = 88;
constexpr int kTextQuit = 87;

template <typename Prompt>
void openOnce(engine::Node* parent, const std::string& name)
{
    // The name is checked before create(), so a repeated request builds nothing; a null parent is
    // ignored.
    if (parent != nullptr && parent->getChildByName(name) == nullptr) {
        parent->addChild(Prompt::create(), 0, name);
    }
}

} // namespace

void openQuitPrompt(engine::Node* parent, bool offerVideo)
{
    if (offerVideo && (LayerQuitLevelVideoOffer::canOfferVideoThisRun() || LayerQuitLevelVideoOffer::canOfferVideo())) {
        // ScenePlay finds this prompt by the same table entry to close it after the video, so both
        // must use one name.
        openOnce<LayerQuitLevelVideoOffer>(parent, stringTableEntry(kVideoOfferNameEntry));
    } else if (LayerGiveUpConfirm::show()) {
        openOnce<LayerGiveUpConfirm>(parent, "LayerConfirmQuitLevel");
    } else {
        openOnce<LayerQuitLevel>(parent, "LayerQuitLevel");
    }
}

void fillQuitConfirmTexts(engine::Node* panel, int titleRow, int messageRow)
{
    setLabelTextById(textLabelOf(childByEntry(panel, kTitleEntry)), titleRow);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel, kMessageEntry), messageRow, 2);
    setLabelTextById(textLabelOf(childByEntry(panel, kStayEntry)), kTextStay);
    setLabelTextById(textLabelOf(childByEntry(panel, kQuitEntry)), kTextQuit);
}

void reopenOutOfMovesOnCancel(engine::Node* parent)
{
    // ScenePlay clears this flag when it is set up, so a level starts with it false.
    if (LayerOutOfMoves::reopenOnCancel) {
        LayerOutOfMoves::openOn(parent);
    }
}
