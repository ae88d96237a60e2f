/*
 * Fills a notice from the text table and binds both of its buttons with tag 0. It saves nothing
 * and adds no dice, so showing it twice changes nothing for the player.
 */
#include "events/dice/LayerAsiaJourneyShopCompleteDice.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr DicePopupFrame kFrame{1353, "tf_alt_document", 200, 0, 20, 80, 100};
constexpr int kTitleEntry = 60;
constexpr int kOkEntry = 212;
constexpr int kDicePictureEntry = 1114;
constexpr int kBodyEntry = 202;
constexpr int kDecoEntry = 1362;
constexpr int kCloseEntry = 4;
constexpr const char* kSuperDiePicture = "searching/browser/advanced/than_dbms.png";

} // namespace

bool LayerAsiaJourneyShopCompleteDice::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    setLabelText(childByEntry<engine::ui::Text*>(content, kTitleEntry), TextTable::getString(kTexts, 62));
    setLabelTextById(textLabelOf(bindButton(childByEntry(content, kOkEntry), 0)), 48);
    // The picture is chosen once, at opening: with super dice time left it becomes the super die,
    // otherwise the layout's own picture stays. A boost that runs out while the popup is open
    // doesn't change it back.
    if (auto* picture = childByEntry<engine::Sprite*>(content, kDicePictureEntry);
        picture != nullptr && LayerAsiaJourney::superDiceSecondsLeft() > 0) {
        picture->setSpriteFrame(kSuperDiePicture);
    }
    setLabelText(childByEntry<engine::ui::Text*>(content, kBodyEntry), TextTable::getString(kTexts, 32));
    (void)childByEntry(content, kDecoEntry);
    bindButton(childByEntry(content, kCloseEntry), 0);
    return true;
}
