/*
 * Tells the player that a piece rolled on a full jigsaw has turned into coins, and plays the coin
 * flight when the button is released. No coins are added here. Closing the popup brings the event
 * screen's 3D die back.
 */
#include "events/dice/LayerJigsawConvert.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "hub/SceneHome.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{1935, "tf_alt_document", 200, 0, 20, 80, 100};
constexpr int kTextEntry = 202;
constexpr int kButtonEntry = 4;
constexpr int kTitleRow = 6;
constexpr int kTextRow = 20;
constexpr int kButtonRow = 10;

} // namespace

bool LayerJigsawConvert::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    showJigsawTitle(content, kTitleRow);
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, kTextEntry),
                                TextTable::getString(kJigsawTextTable, kTextRow), 2);
    if (engine::ui::Widget* button = bindButton(childByEntry(content, kButtonEntry), 0)) {
        setLabelText(textLabelOf(button), TextTable::getString(kJigsawTextTable, kButtonRow));
    }
    return true;
}

void LayerJigsawConvert::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The flag lets one touch through, so repeated taps during the closing cannot start a second
    // flight.
    if (!buttonTouchReleased(sender, type) || _claimed) {
        return;
    }
    _claimed = true;
    close();
    // Without a home scene the flight is skipped, which costs the player nothing.
    if (SceneHome* home = SceneHome::instance) {
        // The flight starts higher on tall screens, at 720 instead of 640.
        const engine::Vec2 from(360.0f, isTallScreen() ? 720.0f : 640.0f);
        // Pieces of no value: the coins came with the popup.
        ItemCoins::showCoinsFlyEffect(home, from, home->convertToNodeSpace(ItemCoins::endPos), 0);
    }
}

void LayerJigsawConvert::onClosed()
{
    // The roll swapped the die for its flat picture before opening this popup; this notice undoes
    // that swap.
    LayerJigsawEvent::show3dDie();
}
