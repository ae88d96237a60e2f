/*
 * Gives the scenes built on it their regular work: update moves the popup queue on and fills the
 * random pool each frame, while a timer runs the purchase poll. Popups wait in arrival order, held
 * by RefPtr, and one becomes a child only when the one before has left this scene. The pool and
 * the frame time are static, so they carry over from scene to scene.
 */
#include "store/SceneBase.h"

#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/base/Clock.h"
#include "engine/input/NotificationCenter.h"
#include "store/LayerCoinStore.h"

namespace {

constexpr const char* kCoinsStoreNotice = "show_coins_store";
constexpr const char* kPollKey = "SceneBase::onTimerTick";
// The pool fills in 0.05 s slices, four to a 0.2 s period, during the first two of them.
constexpr float kSlicesPerSecond = 20.0f;
constexpr int kSlicesPerPeriod = 4;
constexpr int kFillingSlices = 2;

} // namespace

engine::Scene* SceneBase::createScene()
{
    return SceneBase::create();
}

bool SceneBase::init()
{
    if (!engine::Scene::init()) {
        return false;
    }
    addChild(VideoAdBridge::create());
    engine::NotificationCenter::getInstance()->addObserver(
        this, kCoinsStoreNotice, [this](engine::Ref* object) { onTriggerCoinsStore(object); });
    scheduleUpdate();
    schedule([this](float dt) { onTimerTick(dt); }, kPollInterval, kPollKey);
    return true;
}

SceneBase::~SceneBase()
{
    // The observer's callback captures this, so it must be gone before the scene is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kPollKey);
}

void SceneBase::showPurchasePopup(engine::Node* popup, int z, const std::string& name)
{
    if (popup == nullptr) {
        return;
    }
    _waitingPopups.push_back({engine::RefPtr<engine::Node>(popup), z, name});
    showNextPurchasePopup();
}

void SceneBase::showNextPurchasePopup()
{
    // The parent tells whether the popup is still up; the RefPtr keeps a removed popup alive long
    // enough to be asked.
    if (_purchasePopup && _purchasePopup->getParent() == this) {
        return;
    }
    _purchasePopup = nullptr;
    if (_waitingPopups.empty()) {
        return;
    }
    WaitingPopup next = std::move(_waitingPopups.front());
    _waitingPopups.pop_front();
    addChild(next.popup.get(), next.z, next.name);
    _purchasePopup = next.popup;
}

void SceneBase::update(float dt)
{
    showNextPurchasePopup();
    elapsedFrameTime += dt;
    // At 0.27 s the product is 5.4, so slice 5 % 4 = 1 and the pool fills; at 0.13 s slice 2
    // skips.
    const int slice = static_cast<int>(elapsedFrameTime * kSlicesPerSecond) % kSlicesPerPeriod;
    std::vector<int>& pool = LayerBubbleBoard::rands;
    if (slice >= kFillingSlices || pool.size() >= static_cast<std::size_t>(kRandomPoolSize)) {
        return;
    }
    std::srand(static_cast<unsigned>(engine::Clock::processorTime()));
    const int value = std::rand();
    // An empty pool counts as 1 to avoid a modulo by zero.
    const int at = std::rand() % static_cast<int>(pool.empty() ? 1 : pool.size());
    pool.insert(pool.begin() + at, value);
}

void SceneBase::onTimerTick(float /*dt*/)
{
    grantPurchases();
}

void SceneBase::onTriggerCoinsStore(engine::Ref* /*object*/)
{
    addChild(LayerCoinStore::create(), kCoinsStoreZOrder, stringTableEntry(kCoinsStoreNameEntry));
}
