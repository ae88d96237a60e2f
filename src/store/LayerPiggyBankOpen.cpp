/*
 * Shows the coins of the piggy bank as it is broken open, with a sound timed to the opening
 * animation. The amount is read from the bank once in init() and kept for the coin flight that the
 * button starts before the popup closes.
 */
#include "store/LayerPiggyBankOpen.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "store/LayerPiggyBank.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2283;
constexpr int kOpeningEndFrame = 180;
constexpr int kPanelEntry = 2;
constexpr int kButtonEntry = 2287;
constexpr int kButtonText = 580;
constexpr int kCoinsGroupEntry = 440;
constexpr int kCoinsLabelEntry = 216;
constexpr float kBreakSoundDelay = 7.0f / 6.0f;
const engine::Vec2 kFlyStart(360.0f, 640.0f);
const engine::Vec2 kTallFlyStart(440.0f, 640.0f);
constexpr float kTallCounterLift = 160.0f;

} // namespace

bool LayerPiggyBankOpen::init()
{
    if (!initWithLayout(kLayoutEntry, kOpeningEndFrame)) {
        return false;
    }
    // Kept in the popup so that the label and the later flight show the same number, even if the
    // bank is emptied in between.
    _amount = LayerPiggyBank::coins();
    engine::Node* panel = childByEntry(layoutNode(), kPanelEntry);
    engine::ui::Widget* button = bindButton(childByEntry(panel, kButtonEntry), 0);
    setLabelTextLines(textLabelOf(button), kButtonText, 1);
    setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(panel, {kCoinsGroupEntry, kCoinsLabelEntry})),
                 TextTable::formatThousands(_amount));
    // The sound comes about 1.17 s after opening.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBreakSoundDelay),
                                       engine::CallFunc::create([] { playSound("tf_dre_large"); }), nullptr));
    return true;
}

void LayerPiggyBankOpen::onButtonReleased(int /*tag*/, engine::Node* /*button*/)
{
    // A second press during the closing frames would send the coins flying again.
    if (isClosing()) {
        return;
    }
    // The coins fly over the scene the popup stands in, to the coin counter on it.
    if (engine::Node* scene = getParent()) {
        // A copy, so the lift for tall screens below does not move the shared end position.
        engine::Vec2 target = ItemCoins::endPos;
        if (isTallScreen()) {
            target.y += kTallCounterLift;
        }
        ItemCoins::showCoinsFlyEffect(scene, isTallScreen() ? kTallFlyStart : kFlyStart, target, _amount, false);
    }
    closeWithFrames(200, 220);
}
