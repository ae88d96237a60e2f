// The editor layer's set-up, its input and the level start.

#include "editor/LevelEditorLayer.h"

#include <cstdio>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/LayerBubbleGuide.h"
#include "board/StartBoosters.h"
#include "board/nodes/NodeBubble.h"
#include "common/GameClock.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NumberText.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/GameItem.h"
#include "stores/ItemBoosterSelect.h"

namespace {

// String-table entries.
constexpr int kPlayLayoutEntry = 1450;
constexpr int kTopLayoutEntry = 1427;
constexpr int kTopChildEntry = 11;
constexpr int kRingEntry = 1453;
constexpr int kShooterEntry = 1512;
constexpr int kAimMarkerEntry = 1514;
constexpr int kBounceMarkerEntry = 1524;
constexpr int kSlotsEntry = 1530;
constexpr int kTargetRingEntry = 1531;

constexpr int kTopLayoutZ = 2;
constexpr int kGuideZ = 1;
constexpr int kShooterEffectZ = 6;
constexpr int kTouchPriority = 1;

constexpr float kShooterScale = 0.75f;
// Each marker is 0.6 times as wide as the one before it (1, 0.6, 0.36, 0.216). The table is
// indexed together with aimMarkers, so it needs an entry for each of that array's four slots; the
// bounce table below steps by 0.7 and follows the same rule.
constexpr float kAimMarkerScales[] = {1.0f, 0.6f, 0.36f, 0.216f};
constexpr float kBounceMarkerScales[] = {1.0f, 0.7f, 0.49f, 0.343f};
constexpr int kAimMarkerLoopEnd = 121;
constexpr int kBounceMarkerLoopEnd = 120;
constexpr int kTargetRingLoopEnd = 90;

// Seconds before the booster chain first runs. checkPlayState adds kPlayStateSlack on top, so
// level 1 waits 0.7 s and the other levels 1.6 s.
constexpr float kFirstLevelCheck = 0.6f;
constexpr float kLevelCheck = 1.5f;
constexpr float kPlayStateSlack = 0.1f;
constexpr int kLastAnalyticsLevel = 499;
constexpr int kAnalyticsLevelBand = 50;
constexpr const char* kPlayTimesKey = "level_play_times";


// The node and its timeline are loaded from the same path, and the timeline runs as an action of
// that node. Playback starts at frame 0 and repeats up to loopEnd. The caller places, scales and
// parents the returned node.
engine::Node* loopingLayout(const std::string& path, int loopEnd)
{
    engine::Node* node = engine::CSLoader::createNode(path);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, loopEnd, true);
    return node;
}

} // namespace

LevelEditorLayer::~LevelEditorLayer()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The touch listener has a fixed priority and no node: it goes with the layer by hand.
    if (_touchListener) {
        dispatcher->removeEventListener(_touchListener.get());
    }
    // Another editor layer may have put itself into `instance` during its init; clearing the
    // pointer without this test would cut that one off.
    if (instance == this) {
        instance = nullptr;
    }
}

bool LevelEditorLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    clipboard = BubbleData();
    // -2 differs from kEmptyCellCode (-1), so a clipboard that holds nothing cannot be mistaken
    // for one that holds an empty cell.
    clipboard.typeID = kNothingCopied;
    selectedCell = {-1, -1};
    instance = this;
    LayerBubbleBoard::startTime = gameClockSeconds();

    // The editor reads the line format for every level number.
    levelNumber = LevelData::currentLevel();
    LevelData::readLineFormatLevel(levelNumber);
    levelDone = false;
    shooting = false;
    outOfMoves = false;
    // A saved count at the top of the int range stays there rather than wrapping round.
    playCount = engine::saturatingInt(static_cast<long long>(getSavedInt(kPlayTimesKey, 0)) + 1);
    visibleSize = engine::Director::getInstance()->getVisibleSize();

    playLayout = engine::CSLoader::createNode(stringTableEntry(kPlayLayoutEntry));
    addChild(playLayout);
    topLayout = engine::CSLoader::createNode(stringTableEntry(kTopLayoutEntry));
    addChild(topLayout, kTopLayoutZ);
    // The cast gives null when the child is absent or is not a widget, so topLayoutChild has to be
    // tested before use.
    topLayoutChild = dynamic_cast<engine::ui::Widget*>(topLayout->getChildByName(stringTableEntry(kTopChildEntry)));

    bottomRing = NodeBottomRingCounter::create();
    bottomRing->attachToLayout(playLayout->getChildByName(stringTableEntry(kRingEntry)), this);
    if (bottomRing->layoutRoot() != nullptr) {
        bottomRing->layoutRoot()->setVisible(false);
    }
    bottomRing->setVisible(false);

    // The order matters: buildShooterEffects hangs a node on boardNode and scales a marker by
    // bubbleScale, and nothing earlier in init sets either of them.
    buildBoard();
    buildShooterEffects();
    createShooterQueue();

    // These screens are never drawn at the start but must exist: the touch handler hides
    // guideLayer through its pointer, and the last step of checkPlayState calls into hud.
    hud = LayerBubbleHud::create();
    hud->setVisible(false);
    addChild(hud);
    shooterDisplay = NodeShooterBall::create();
    shooterDisplay->setVisible(false);
    addChild(shooterDisplay);
    boosterBar = LayerBoosterBar::create();
    boosterBar->setVisible(false);
    addChild(boosterBar);
    guideLayer = LayerBubbleGuide::create();
    guideLayer->setVisible(false);
    addChild(guideLayer);
    addChild(LayerGuide::create(), kGuideZ);

    updateShooterColors();

    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // The callbacks capture a bare `this`, so the listener must not stay registered after the
    // layer is gone; the destructor takes it out for that reason.
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    dispatcher->addEventListenerWithFixedPriority(_touchListener.get(), kTouchPriority);
    _keyListener = engine::EventListenerKeyboard::create();
    _keyListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    // This listener is registered with the layer as its node, unlike the touch listener, and so
    // the destructor has no line for it.
    dispatcher->addEventListenerWithSceneGraphPriority(_keyListener, this);

    refreshAllCells();
    refreshEmptyCells();
    showTargetDisplay();
    checkPlayState(levelNumber == 1 ? kFirstLevelCheck : kLevelCheck);

    if (levelNumber <= kLastAnalyticsLevel) {
        // The text is the level padded to three digits and the play count: level 7 on its third
        // play gives "007@3". Even two ints of full width with sign, the @ and the terminator need
        // 24 characters, so 32 hold any pair.
        char parameters[32];
        std::snprintf(parameters, sizeof parameters, "%03d@%d", levelNumber, playCount);
        // Integer division groups fifty levels under one event name: levels up to 49 end in 0,
        // level 120 ends in 2, and level 499 ends in 9.
        sendAnalyticsEvent("a_enter_play_times" + std::to_string(levelNumber / kAnalyticsLevelBand), parameters);
    }
    scheduleUpdate();
    return true;
}

void LevelEditorLayer::update(float /*dt*/)
{
    // The editor's field never turns: there is no board work between frames.
}

// Builds the shooter's pictures and the aim markers once, from init. Markers under aimHolder stay
// unseen until both the holder and the marker itself are made visible.
void LevelEditorLayer::buildShooterEffects()
{
    const engine::Vec2 origin = bottomBubblePoses[0];
    engine::Node* shooter = engine::CSLoader::createNode(stringTableEntry(kShooterEntry));
    shooter->setPosition(origin);
    shooter->setScale(kShooterScale);
    addChild(shooter);

    aimHolder = engine::Node::create();
    aimHolder->setVisible(false);
    addChild(aimHolder);
    for (std::size_t i = 0; i < aimMarkers.size(); ++i) {
        aimMarkers[i] = loopingLayout(stringTableEntry(kAimMarkerEntry), kAimMarkerLoopEnd);
        // Only the width shrinks here, while the bounce markers below shrink in both directions.
        aimMarkers[i]->setScaleX(kAimMarkerScales[i]);
        aimMarkers[i]->setVisible(false);
        aimHolder->addChild(aimMarkers[i]);
        bounceMarkers[i] = loopingLayout(stringTableEntry(kBounceMarkerEntry), kBounceMarkerLoopEnd);
        bounceMarkers[i]->setScale(kBounceMarkerScales[i]);
        bounceMarkers[i]->setVisible(false);
        aimHolder->addChild(bounceMarkers[i]);
    }
    aimMarkers[0]->setPosition(origin);

    bottomSlotsNode = engine::CSLoader::createNode(stringTableEntry(kSlotsEntry));
    bottomSlotsNode->setPosition(origin);
    bottomSlotsNode->setScale(kShooterScale);
    addChild(bottomSlotsNode);

    colorTargetMarker = engine::Sprite::createWithSpriteFrameName("nearly/active/evid_calendar.png");
    colorTargetMarker->setScale(bubbleScale);
    colorTargetMarker->setVisible(false);
    aimHolder->addChild(colorTargetMarker);

    shooterEffectHolder = engine::Node::create();
    shooterEffectHolder->setVisible(false);
    // The holder hangs on the board node rather than on the layer, so the target ring is placed in
    // board points and moves with the field when it scrolls.
    boardNode->addChild(shooterEffectHolder, kShooterEffectZ);
    targetRing = loopingLayout(stringTableEntry(kTargetRingEntry), kTargetRingLoopEnd);
    shooterEffectHolder->addChild(targetRing);
}

bool LevelEditorLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (levelDone) {
        // Returning true still claims the touch, so its later events arrive as well; onTouchMoved
        // therefore makes its own levelDone test.
        return true;
    }
    hidePartGuide();
    closeLevelGuide();
    // Clears the marks of the whole field, so that afterwards the touched cell is the only one
    // marked. The loop relies on the grid having a node in every slot.
    for (const std::vector<NodeBubble*>& line : grid) {
        for (NodeBubble* node : line) {
            node->markDelay = -1.0f;
            node->markType = 0;
        }
    }
    guideLayer->setVisible(false);

    // The touch in the board node's points: wherever the scroll view stands on the screen and
    // however far it is scrolled.
    const PlateIdx cell = cellAtPosition(boardNode->convertToNodeSpace(touch->getLocation()));
    // Stored before the range test, so a touch outside the field replaces the earlier selection
    // too. Code that reads selectedCell has to check the range itself.
    selectedCell = cell;
    // Odd rows are one cell shorter: with 11 columns, row 4 accepts columns 0 to 10 and row 5 only
    // 0 to 9, although the grid has a node in the last slot there as well. Rows above startLine
    // are not shown and cannot be marked. The tests must come before the casts, which would turn a
    // negative index into a huge one.
    if (cell.column >= 0 && cell.row >= LevelData::startLine && cell.row < rows &&
        cell.column < ((cell.row & 1) == 0 ? columns : columns - 1)) {
        NodeBubble* node = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
        node->markDelay = 0.0f;
        node->refresh();
    }
    updateGearBubbles();
    return true;
}

// A drag closes the guides but leaves selectedCell as onTouchBegan set it.
void LevelEditorLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (levelDone) {
        return;
    }
    hidePartGuide();
    closeLevelGuide();
}

void LevelEditorLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void LevelEditorLayer::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/)
{
    using Key = engine::EventKeyboard::KeyCode;
    // Keys act on release, so holding one down does not repeat the action. Modifier keys are not
    // looked at: C alone copies.
    switch (key) {
    case Key::KEY_C:
        copySelectedCell();
        break;
    case Key::KEY_V:
        pasteOntoSelectedCell();
        break;
    case Key::KEY_S:
        saveLevel();
        break;
    default:
        break;
    }
}

// Works through the picked boosters one per pass. A pass uses the first picked one, schedules the
// next pass after that booster's wait and returns. With two picked there are three passes, and
// only the last, finding none left, goes on to the video booster and the guides.
void LevelEditorLayer::checkPlayState(float delay)
{
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay + kPlayStateSlack), engine::CallFunc::create([this] {
            for (const StartBooster& booster : kStartBoosters) {
                // A reference, so that clearing it below changes the shared pick list. On a copy
                // the flag would stay set and each pass would use the same booster again.
                bool& picked = LayerLevelStart::boosterPicked[booster.pick];
                if (!picked) {
                    continue;
                }
                picked = false;
                ItemBoosterSelect::useItem(booster.item);
                switch (booster.pick) {
                case 3:
                    addThreeBoosters();
                    break;
                case 2:
                    showAddElves(kStartBoosterCount);
                    break;
                case 1:
                    showAddBubbles(kStartBoosterCount);
                    break;
                // Any pick other than 1, 2 or 3 ends up here, so a new start booster needs its own
                // case.
                default:
                    showLightning(kStartBoosterCount);
                    break;
                }
                checkPlayState(booster.wait);
                // Without this return the loop would start the remaining boosters at once, over
                // the effect of this one.
                return;
            }
            // When this returns true the pass ends here, before the guides and before touches are
            // unblocked.
            if (applyVideoBooster()) {
                return;
            }
            showLevel1Guide();
            showLevel4Guide();
            showLevelGuide();
            hud->tryShowBoosterGuide();
            // Comes last, so that this pass lets touches through only once the boosters are used
            // up and the guides have been offered.
            blockTouches(false);
        })));
}
