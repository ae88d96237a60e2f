#pragma once

#include <deque>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {
class Ref;
}

// The scene the home map, the play scene and the level editor's scene derive from. It adds the
// rewarded-video bridge, opens the coin store on "show_coins_store", keeps the bubble board's
// pool of random numbers filled, and once a second delivers what the host app reported as bought
// (grantPurchases). Derived scenes call SceneBase::init first in their own init.
class SceneBase : public engine::Scene {
public:
    // A bare base scene; no flow of the game runs one.
    static engine::Scene* createScene();

    // Tops up the random pool: at most one number a frame, in the first two of every four
    // twentieths of a second, up to kRandomPoolSize numbers.
    void update(float dt) override;
    void onTimerTick(float dt);
    void onTriggerCoinsStore(engine::Ref* object);
    // The purchase poll: each reported purchase is consumed and paid in one saved step with its
    // popup. Coin packs, ticket packs and merge packs deliver one of their group a poll; every
    // other id once a poll while it is pending. Ids no poll knows are never consumed.
    void grantPurchases();
    // Shows a popup that a delivered purchase opens. Purchases reported together are paid
    // together, but their popups come one at a time: the next is added when the one before has
    // gone, so that a row of purchases never stacks dims until the screen is black. A popup that
    // waits has been built (and has paid what it pays) already.
    void showPurchasePopup(engine::Node* popup, int z, const std::string& name = "");
    // Popups of purchases waiting behind the one shown.
    std::size_t waitingPurchasePopups() const { return _waitingPopups.size(); }

    static constexpr int kRandomPoolSize = 500;
    // Frame time summed over every base scene of the run: the pool's slices follow it.
    inline static float elapsedFrameTime = 0.0f;
    static constexpr float kPollInterval = 1.0f;
    static constexpr int kCoinsStoreZOrder = 1;
    static constexpr int kCoinsStoreNameEntry = 3431;

protected:
    SceneBase() = default;
    ~SceneBase() override;
    bool init() override;

private:
    ENGINE_CREATE_FUNC(SceneBase)

    // The steps of the poll, in its order.
    void deliverCoinPack();
    void deliverTicketPack();
    void deliverMergePack();
    void deliverPasses();
    void deliverPiggyBank();
    void deliverSalePacks();
    void deliverTreasureWheel();
    void deliverEventPacks();
    void deliverMagicalSale();
    void deliverDreamPacks();
    void deliverFlowerBundles();
    void deliverEventShops();
    void deliverDealsStep();

    // A child by the name of a string-table entry; null for an entry without a text.
    engine::Node* childNamed(int entry) const;
    void removeChildNamed(int entry);
    void showNextPurchasePopup();

    struct WaitingPopup {
        engine::RefPtr<engine::Node> popup;
        int z = 0;
        std::string name;
    };
    std::deque<WaitingPopup> _waitingPopups;
    engine::RefPtr<engine::Node> _purchasePopup;
};
