/*
 * Hosts the level editor layer and answers the notifications that concern it. Building the scene
 * places a background and the editor layer, clears static popup flags, then registers three
 * observers and a purchase timer whose callbacks capture the scene. From then on notices drive it:
 * one swaps in the home scene, one adds the lose layer, and one turns a watched video into a shot
 * count for the editor layer.
 */
#include "editor/SceneLevelEditor.h"

#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "editor/LevelEditorLayer.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeMonkeyRunTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemLevelQuest.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr const char* kBackground = "nearly/deaf/background.png";
constexpr const char* kLeaveNotice = "go_to_level";
constexpr const char* kLoseNotice = "show_lose";
constexpr const char* kLoseName = "LayerLose";
constexpr const char* kPollKey = "SceneLevelEditor::grantPurchases";
constexpr int kVideoOfferNameEntry = 3107;
constexpr int kThreeShots = 3;
constexpr int kFiveShots = 5;

constexpr int kShortcutScore = 100000;
constexpr int kShortcutMergeTickets = 13;
constexpr int kShortcutEventTickets = 15;
constexpr int kShortcutQuestCount = 90;

} // namespace

engine::Scene* SceneLevelEditor::createScene()
{
    return SceneLevelEditor::create();
}

bool SceneLevelEditor::init()
{
    if (!SceneBase::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::create(kBackground);
    background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    // Only the height is fitted: a picture 1000 high on a visible height of 1200 gets a vertical
    // scale of 1.2 and keeps its width. The check avoids dividing by zero.
    const float pictureHeight = background->getContentSize().height;
    if (pictureHeight > 0.0f) {
        background->setScaleY(visible.height / pictureHeight);
    }
    addChild(background);

    editorLayer = LevelEditorLayer::create();
    if (editorLayer == nullptr) {
        return false;
    }
    addChild(editorLayer);

    // These flags are static and outlive a scene, so values left by an earlier level would carry
    // into this one without the reset.
    LayerOutOfMoves::purchaseCount = 0;
    LayerOutOfMoves::reopenOnCancel = false;
    LayerQuitLevelVideoOffer::hasShowAdd3 = false;
    LayerQuitLevel::hasShot = false;

    // The base scene already opens the coin store on "show_coins_store": one store a notice.
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, kLeaveNotice, [this](engine::Ref* sender) { onGoToLevel(sender); });
    notices->addObserver(this, kLoseNotice, [this](engine::Ref* sender) { onShowLose(sender); });
    addChild(VideoAdBridge::create());
    notices->addObserver(this, VideoAdBridge::kWatchedNotification,
                         [this](engine::Ref* sender) { onVideoWatched(sender); });
    // A second purchase poll beside the base scene's own: what the host app reports bought is
    // delivered while the editor runs.
    schedule([this](float) { grantPurchases(); }, kPollInterval, kPollKey);
    return true;
}

// The observers hold the raw scene pointer, so they must go with the scene; a later notice would
// otherwise call into a destroyed object.
SceneLevelEditor::~SceneLevelEditor()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The home scene is built first and the switch happens only if that worked, so a failure leaves
// the editor on screen.
void SceneLevelEditor::onGoToLevel(engine::Ref* /*sender*/)
{
    if (engine::Scene* home = SceneHome::createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kLeaveFadeSeconds, home));
    }
}

void SceneLevelEditor::onShowLose(engine::Ref* /*sender*/)
{
    addChild(LayerLevelLose::create(), 0, kLoseName);
}

// The kind of video comes from the bridge's static field, not from the sender. Other kinds return
// early, so the choice below is only between 3 and 5 shots.
void SceneLevelEditor::onVideoWatched(engine::Ref* /*sender*/)
{
    const int type = VideoAdBridge::type;
    if (type != kVideoThreeBubbles && type != kVideoFiveBubbles) {
        return;
    }
    // The cast yields null when no child has this name or the child is of another type; the shots
    // are still given then.
    if (auto* offer = dynamic_cast<LayerQuitLevelVideoOffer*>(getChildByName(stringTableEntry(kVideoOfferNameEntry)))) {
        offer->close();
    }
    if (editorLayer != nullptr) {
        editorLayer->showAddBubbles(type == kVideoThreeBubbles ? kThreeShots : kFiveShots);
    }
}

// The ticket counts are plain overwrites, so calling this twice still leaves 13 merge tickets and
// 15 for each event. The quest count changes only while a quest is open, and the piggy bank check
// runs after the counts are in place.
void SceneLevelEditor::onDeveloperShortcut(engine::Ref* /*sender*/)
{
    StarProgressBar::addScore(kShortcutScore);
    NodeMergeTicketCounter::count = kShortcutMergeTickets;
    NodeMagicPairTickets::count = kShortcutEventTickets;
    NodeMonkeyRunTickets::count = kShortcutEventTickets;
    NodeTreasureExpressTicket::count = kShortcutEventTickets;
    NodeWishWheelTicketCounter::count = kShortcutEventTickets;
    if (ItemLevelQuest::isQuestOpen()) {
        ItemLevelQuest::tempCount = kShortcutQuestCount;
    }
    if (LevelEditorLayer::instance != nullptr) {
        LevelEditorLayer::instance->checkPiggyBank();
    }
}
