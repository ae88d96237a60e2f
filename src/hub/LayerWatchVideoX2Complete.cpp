/*
 * Pays a fixed coin reward from a popup whose two buttons do the same thing. A release closes the
 * popup and then flies the coins on the popup's parent, so the flight does not hang on the closing
 * popup.
 */
#include "hub/LayerWatchVideoX2Complete.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "hub/HubPopups.h"
#include "hub/RewardFlight.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 206;
constexpr int kCloseEntry = 4;
constexpr int kTitleEntry = 9;
constexpr int kOkEntry = 212;
constexpr int kRewardEntry = 215;
constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kTitleRow = 20;
constexpr int kRewardRow = 21;
constexpr int kOkRow = 22;
const engine::Vec2 kFlightStart(360.0f, 640.0f);
const engine::Vec2 kTallFlightStart(360.0f, 720.0f);

} // namespace

bool LayerWatchVideoX2Complete::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    setLabelText(textLabelOf(childByEntry(panel(), kTitleEntry)), TextTable::getString(kTexts, kTitleRow));
    // Both buttons carry tag 0, as the handler makes no difference between them.
    engine::ui::Widget* ok = bindPanelButton(kOkEntry, 0);
    setLabelText(textLabelOf(ok), TextTable::getString(kTexts, kOkRow));
    bindPanelButton(kCloseEntry, 0);
    setLabelText(childByEntry<engine::ui::Text*>(panel(), kRewardEntry), TextTable::getString(kTexts, kRewardRow));
    return true;
}

void LayerWatchVideoX2Complete::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Either button pays, once: a second press while the popup closes finds it closing.
    if (releasedButtonTag(*this, sender, type) < 0) {
        return;
    }
    close();
    engine::Node* holder = getParent();
    // Tall screens start the flight 80 units further up.
    const engine::Vec2 start = isTallScreen() ? kTallFlightStart : kFlightStart;
    // endPos is taken as a world position and turned into the holder's space, in which the flight
    // runs; without a holder it is used as it is.
    const engine::Vec2 target = holder != nullptr ? holder->convertToNodeSpace(ItemCoins::endPos) : ItemCoins::endPos;
    payCoinsAndFly(holder, start, target, kRewardCoins);
}
