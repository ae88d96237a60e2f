#include "events/wheels/GameJackpot.h"

#include <algorithm>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kFreeDropsKey = "dropFreeCount";
constexpr const char* kTicketsKey = "jackpot_ticket";
constexpr const char* kShownKey = "last_jack_showtime";
const engine::Vec2 kGravity(0.0f, -500.0f);
// The ball keeps 88 % of its speed off a peg; below this closing speed a touch no longer
// bounces, so a drop settles in a few seconds instead of hopping among the pegs for many.
constexpr float kBounceThreshold = 224.0f;

} // namespace

int GameJackpot::endTime = -1;

int GameJackpot::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

int GameJackpot::freeDrops()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that drops added to it count.
    return std::max(getSavedInt(kFreeDropsKey, 0), 0);
}

void GameJackpot::addFreeDrops(int n)
{
    setSavedInt(kFreeDropsKey, std::max(saturatingAdd(freeDrops(), n), 0));
}

int GameJackpot::tickets()
{
    return std::min(getSavedInt(kTicketsKey, 0), kMaxTickets);
}

void GameJackpot::addTickets(int n)
{
    setSavedInt(kTicketsKey, saturatingAdd(tickets(), n));
}

void GameJackpot::exchangeTickets()
{
    if (getSavedInt(kTicketsKey, 0) >= kMaxTickets) {
        // The drop and the spent tickets are saved together: five tickets pay once.
        engine::UserDefault::Batch batch;
        addFreeDrops(1);
        addTickets(-tickets());
    }
}

bool GameJackpot::shouldShow()
{
    const int shownAt = getSavedInt(kShownKey, 0);
    if (secondsLeft() <= 0 || getSavedInt(kFreeDropsKey, 0) <= 1) {
        return false;
    }
    return shownAt == 0 || gameClockSeconds() - shownAt > kShowIntervalSeconds;
}

void GameJackpot::markShown()
{
    setSavedInt(kShownKey, gameClockSeconds());
}

engine::Scene* GameJackpot::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    engine::PhysicsWorld* world = engine::PhysicsWorld::create(kGravity);
    GameJackpot* board = GameJackpot::create();
    if (scene == nullptr || world == nullptr || board == nullptr) {
        return scene;
    }
    world->setRestitutionThreshold(kBounceThreshold);
    scene->addChild(world);
    board->attachWorld(world, engine::Camera::getDefaultCamera(scene));
    scene->addChild(board);
    return scene;
}

void GameJackpot::attachWorld(engine::PhysicsWorld* world, engine::Camera* camera)
{
    _world = world;
    _camera = camera;
    if (_camera != nullptr) {
        _savedCameraPosition = _camera->getPosition3D();
    }
    if (_world != nullptr) {
        for (const auto& [node, body] : _bodies) {
            _world->addBody(node, body.get());
        }
    }
}

GameJackpot::~GameJackpot()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (_world != nullptr) {
        for (const auto& held : _bodies) {
            _world->removeBody(held.second.get());
        }
    }
}
