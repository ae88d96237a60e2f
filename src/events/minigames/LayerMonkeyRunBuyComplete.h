#pragma once

#include "events/minigames/LayerEventPopup.h"
#include "stores/GameItem.h"

// The popup that shows a delivered ticket bundle of the monkey run or the magic pair: its booster,
// coins and tickets. It only shows the goods; the delivery pays them.
//
// Which event gets the tickets is recorded when a shop button is pressed, for each bundle
// product: saved ("ticket_bundle_route" + product), so that a delivery that comes after a restart
// of the app, or after the other event's shop was used for another bundle, still reaches the event
// whose shop asked for it.
class LayerMonkeyRunBuyComplete : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunBuyComplete)

    static constexpr int kMonkeyRun = 1;
    static constexpr int kMagicPair = 0;
    static constexpr int kFirstProduct = 26;
    static constexpr int kLastProduct = 28;
    // A bundle's request number is its product number + 50.
    static constexpr int kRequestToProduct = 50;

    // The event of the last bundle request: 1 the monkey run, 0 the magic pair.
    static int type;

    // Records at a shop press that `product` is bought for `eventType`.
    static void routeBundle(int product, int eventType);
    // The event a delivery of `product` goes to: its recorded route, else `type`.
    static int routeOf(int product);

    // The whole delivery of bundle `product` (26..28): the popup on `scene` at z-order 10 (without
    // a scene the popup is left to the caller to show, its z-order set), the booster and coins
    // paid, the tickets given to the event the bundle was bought for. Nothing for another
    // product. Returns the popup, or null.
    static LayerMonkeyRunBuyComplete* deliverBundle(int product, engine::Node* scene);

    // The counts shown; the tickets also name the bundle, whose recorded route becomes `type`
    // for the rest of the delivery.
    void setCounts(int boosterCount, int coins, int tickets);
    // The three goods shown, with the counts set before.
    void setRewardItems(GameItem booster, GameItem coins, GameItem tickets);

    int boosterCount() const { return _boosterCount; }
    int coins() const { return _coins; }
    int tickets() const { return _tickets; }

protected:
    LayerMonkeyRunBuyComplete() = default;
    bool init() override;
    void onButtonReleased(int tag) override;

private:
    int _boosterCount = 0;
    int _coins = 0;
    int _tickets = 0;
};
