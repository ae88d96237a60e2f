/*
 * Delivers a ticket bundle and shows its goods. A shop press records the event for a product
 * through routeBundle; the later delivery looks the bundle up, and setCounts turns the recorded
 * route into the static type. That shared value then picks both the ticket icon and the event that
 * receives the tickets, so it must be settled before either step. Both buttons only close the
 * popup, because the goods are paid by the delivery itself.
 */
#include "events/minigames/LayerMonkeyRunBuyComplete.h"

#include <string>

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2197;
constexpr int kOpenTo = 35;
constexpr int kCloseEntry = 4;
constexpr int kClaimEntry = 212;
constexpr int kTitleEntry = 9;
constexpr int kGoodsEntry = 20;
constexpr int kBoosterSlotEntry = 323;
constexpr int kCoinsSlotEntry = 2209;
constexpr int kTicketsSlotEntry = 2210;
constexpr int kClaimText = 3;
constexpr int kTitleText = 17;
constexpr int kZOrder = 10;
constexpr const char* kRouteKeyPrefix = "ticket_bundle_route";
constexpr int kNoRoute = -1;

struct Bundle {
    int product;
    GameItem booster;
    int boosterCount;
    int coins;
    int tickets;
};

// The ticket amounts must differ from each other, because setCounts recognises a bundle by its
// tickets alone.
constexpr Bundle kBundles[] = {
    {26, kItemExtraMoves, 3, 20000, 75},
    {27, kItemLevelBooster, 4, 30000, 150},
    {28, kItemLevelBooster, 6, 40000, 240},
};

const Bundle* bundleOfProduct(int product)
{
    for (const Bundle& bundle : kBundles) {
        if (bundle.product == product) {
            return &bundle;
        }
    }
    return nullptr;
}

// One key for each product: 26 gives "ticket_bundle_route26".
std::string routeKey(int product)
{
    return kRouteKeyPrefix + std::to_string(product);
}

} // namespace

int LayerMonkeyRunBuyComplete::type = LayerMonkeyRunBuyComplete::kMagicPair;

void LayerMonkeyRunBuyComplete::routeBundle(int product, int eventType)
{
    // Set for any product, while the saved route below is written only for products in the table.
    type = eventType;
    if (bundleOfProduct(product) != nullptr) {
        setSavedInt(routeKey(product).c_str(), eventType);
    }
}

int LayerMonkeyRunBuyComplete::routeOf(int product)
{
    const int route = getSavedInt(routeKey(product).c_str(), kNoRoute);
    // Only the two known events count as a route. The default of -1, or any other stored number,
    // falls back to type.
    return route == kMonkeyRun || route == kMagicPair ? route : type;
}

LayerMonkeyRunBuyComplete* LayerMonkeyRunBuyComplete::deliverBundle(int product, engine::Node* scene)
{
    const Bundle* bundle = bundleOfProduct(product);
    if (bundle == nullptr) {
        return nullptr;
    }
    LayerMonkeyRunBuyComplete* popup = create();
    addToHolder(scene, popup);
    popup->setLocalZOrder(kZOrder);
    ItemInventory::addItem(bundle->booster, bundle->boosterCount);
    // Must come before the lines below: it stores the counts that setRewardItems reads and sets
    // type, which chooses the ticket icon here and the receiving event further down.
    popup->setCounts(bundle->boosterCount, bundle->coins, bundle->tickets);
    popup->setRewardItems(bundle->booster, kItemCoins, type == kMonkeyRun ? kItemMonkeyTicket : kItemMagicPairTicket);
    ItemCoins::addCoins(bundle->coins);
    if (type == kMonkeyRun) {
        LayerMonkeyRun::addTickets(bundle->tickets);
    } else {
        LayerMagicPair::addTickets(bundle->tickets);
    }
    return popup;
}

bool LayerMonkeyRunBuyComplete::init()
{
    if (!initEventPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }
    // The close and claim buttons have different tags, but onButtonReleased treats them alike.
    bindButton(panel(), kCloseEntry, 0);
    setLabelTextById(textLabelOf(bindButton(panel(), kClaimEntry, 1)), kClaimText);
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), kTitleText);
    return true;
}

void LayerMonkeyRunBuyComplete::setCounts(int boosterCount, int coins, int tickets)
{
    _boosterCount = boosterCount;
    _coins = coins;
    _tickets = tickets;
    // With 150 tickets the match is product 27, so type becomes the route of 27. An amount that
    // matches no bundle leaves type as it was.
    for (const Bundle& bundle : kBundles) {
        if (bundle.tickets == tickets) {
            type = routeOf(bundle.product);
        }
    }
}

// Uses the counts stored by setCounts; called earlier, it would pass zeros for all three goods.
void LayerMonkeyRunBuyComplete::setRewardItems(GameItem booster, GameItem coins, GameItem tickets)
{
    engine::Node* goods = childByEntry(panel(), kGoodsEntry);
    const struct {
        GameItem kind;
        int count;
        int slot;
    } shown[] = {{booster, _boosterCount, kBoosterSlotEntry}, {coins, _coins, kCoinsSlotEntry}, {tickets, _tickets, kTicketsSlotEntry}};
    for (const auto& good : shown) {
        engine::Node* slot = childByEntry(goods, good.slot);
        // A kind without an icon node leaves its slot as the layout has it.
        if (engine::Node* icon = ItemInventory::itemEffectNode(good.kind, good.count, 0, true)) {
            addToHolder(slot, icon);
        }
    }
}

void LayerMonkeyRunBuyComplete::onButtonReleased(int /*tag*/)
{
    close();
}
