#include "store/SceneBase.h"

#include <cstdlib>
#include <ctime>

#include "board/LayerBubbleBoard.h"
#include "common/VideoAdBridge.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr const char* kPollKey = "SceneBase::onTimerTick";
constexpr float kPollInterval = 1.0f;
// The pool grows in the first two of every four 0.05 s slices, one number a frame.
constexpr float kSlicesPerSecond = 20.0f;
constexpr int kSlicesPerPeriod = 4;
constexpr int kFillingSlices = 2;

} // namespace

float SceneBase::poolClock = 0.0f;

SceneBase::~SceneBase()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kPollKey);
}

bool SceneBase::init()
{
    if (!engine::Scene::init()) {
        return false;
    }
    addChild(VideoAdBridge::create());
    scheduleUpdate();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kPollInterval, kPollKey);
    return true;
}

void SceneBase::update(float dt)
{
    poolClock += dt;
    const int slice = static_cast<int>(poolClock * kSlicesPerSecond) % kSlicesPerPeriod;
    std::vector<int>& pool = LayerBubbleBoard::rands;
    if (slice >= kFillingSlices || pool.size() >= kRandomPoolSize) {
        return;
    }
    std::srand(static_cast<unsigned>(std::clock()));
    const int value = std::rand();
    const std::size_t at = static_cast<std::size_t>(std::rand()) % (pool.empty() ? 1 : pool.size());
    pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(at), value);
}

void SceneBase::onTimerTick(float /*elapsed*/)
{
    grantPurchases();
}

void SceneBase::grantPurchases()
{
    // The purchase ledger and the deliveries come with the coin store.
}
