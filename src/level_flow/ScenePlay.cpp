#include "level_flow/ScenePlay.h"

#include <algorithm>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "hub/LayerSettings.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"

namespace {

constexpr const char* kLeaveNotice = "go_to_level";
constexpr const char* kLoseNotice = "show_lose";
constexpr const char* kLoseName = "LayerLose";
constexpr int kVideoOfferNameEntry = 3107;
constexpr int kVideoShots = 3;
constexpr const char* kPollKey = "ScenePlay::grantPurchases";

} // namespace

engine::Scene* ScenePlay::createScene()
{
    return ScenePlay::create();
}

std::string ScenePlay::backgroundPicture(int level)
{
    const int background = (level / kLevelsPerBackground) % kBackgrounds;
    return "reach/boldtype" + std::to_string(background) + ".jpg";
}

bool ScenePlay::init()
{
    if (!SceneBase::init()) {
        return false;
    }
    LayerSettings::tryPlayBackgroundMusic();

    // Drawn at half brightness.
    engine::Sprite* picture = engine::Sprite::create(backgroundPicture(LevelData::currentLevel()));
    picture->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture->setColor(engine::Color3B(128, 128, 128));
    addChild(picture);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    picture->setPosition(visible.width / 2.0f, visible.height);
    // The pictures are painted for the 1280-point screen: on a taller one the picture grows from
    // its top edge until it reaches the bottom, so no band of the screen is left bare.
    const engine::Size painted = picture->getContentSize();
    if (painted.width > 0.0f && painted.height > 0.0f &&
        (visible.width > painted.width || visible.height > painted.height)) {
        picture->setScale(std::max(visible.width / painted.width, visible.height / painted.height));
    }

    _playLayer = LayerBubbleBoard::create();
    addChild(_playLayer);

    LayerOutOfMoves::purchaseCount = 0;
    LayerOutOfMoves::reopenOnCancel = false;
    LayerQuitLevelVideoOffer::hasShowAdd3 = false;
    LayerQuitLevel::hasShot = false;

    // The base scene already opens the coin store on "show_coins_store": one store a notice.
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, kLeaveNotice, [this](engine::Ref*) { onGoToLevel(); });
    notices->addObserver(this, kLoseNotice, [this](engine::Ref*) { onShowLose(); });
    addChild(VideoAdBridge::create());
    notices->addObserver(this, VideoAdBridge::kWatchedNotification, [this](engine::Ref*) { onVideoWatched(); });
    // Coins bought during a level are paid here too.
    schedule([this](float) { grantPurchases(); }, kPollInterval, kPollKey);
    return true;
}

ScenePlay::~ScenePlay()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ScenePlay::onGoToLevel()
{
    if (engine::Scene* home = SceneHome::createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kLeaveFadeSeconds, home));
    }
}

void ScenePlay::onShowLose()
{
    // One level-lost screen for the level: a second notice must not open another (each screen
    // takes a life).
    if (getChildByName(kLoseName) != nullptr) {
        return;
    }
    addChild(LayerLevelLose::create(), 0, kLoseName);
}

void ScenePlay::onVideoWatched()
{
    if (VideoAdBridge::type != kVideoThreeBubbles) {
        return;
    }
    if (auto* offer = dynamic_cast<LayerQuitLevelVideoOffer*>(getChildByName(stringTableEntry(kVideoOfferNameEntry)))) {
        offer->closeAfterVideo();
    }
    if (_playLayer != nullptr) {
        _playLayer->showAddBubbles(kVideoShots);
    }
}
