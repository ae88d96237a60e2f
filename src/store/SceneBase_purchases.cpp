#include "store/SceneBase.h"

#include <string>

#include "common/LayerMessage.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "store/LayerCoinStore.h"
#include "store/PurchaseLedger.h"
#include "stores/ItemCoins.h"

namespace {

constexpr const char* kCoinMessageLayout = "tftf_batt_winter.csb";
constexpr int kCoinMessageTitle = 17;
constexpr int kCoinMessageBody = 0;
constexpr int kCoinMessageButton = 3;
constexpr int kMessageZOrder = 10;

// One unit of `id` is consumed and `pay` runs in one saved step: a kill of the app in the middle
// leaves the purchase pending with nothing paid, never paid twice or consumed unpaid.
template <typename Pay>
void deliver(int id, Pay pay)
{
    engine::UserDefault::Batch batch;
    LayerCoinStore::recordPurchase(id, false);
    pay();
}

} // namespace

void SceneBase::grantPurchases()
{
    PurchaseLedger::foldReports();
    deliverCoinPack();
}

void SceneBase::deliverCoinPack()
{
    for (int pack = 1; pack <= LayerCoinStore::kPackCount; ++pack) {
        if (!LayerCoinStore::hasPendingPurchase(pack)) {
            continue;
        }
        const int coins = LayerCoinStore::productCoins[pack - 1];
        deliver(pack, [this, coins] {
            ItemCoins::addCoins(coins);
            if (auto* store = dynamic_cast<LayerCoinStore*>(getChildByName(stringTableEntry(kCoinsStoreNameEntry)))) {
                store->refreshCoins();
            }
            LayerMessage* message = LayerMessage::create();
            addChild(message, kMessageZOrder);
            message->init(kCoinMessageLayout, kCoinMessageTitle, kCoinMessageBody, kCoinMessageButton, 1);
            if (engine::ui::Text* body = message->getMessageLabel()) {
                body->setString(std::to_string(coins));
                body->setScale(1.0f);
            }
        });
        return;
    }
}
