// Setting the play layer up from the level, the level's start and the routing of touches.

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/BossRoutes.h"
#include "board/LayerBubbleBoard.h"
#include "board/LayerBubbleGuide.h"
#include "board/StartBoosters.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
#include "common/GameClock.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/GameItem.h"
#include "stores/ItemBoosterSelect.h"

namespace {

// String-table entries.
constexpr int kPlayLayoutEntry = 1450;
constexpr int kControlLayoutEntry = 1427;
constexpr int kTouchBlockerEntry = 11;
constexpr int kRingEntry = 1453;
constexpr int kParkTopBarEntry = 1471;
constexpr int kParkPandaNameEntry = 1487;
constexpr int kParkCloudNameEntry = 1488;
constexpr int kVillainHolderEntry = 1454;
constexpr int kCaptiveNameEntry = 2990;

constexpr int kControlZ = 2;
constexpr int kGuideZ = 1;
// From here to kEffectLayerZ the values order the children of boardRoot, as do kTopBarZ and
// kVillainZ: -100 lies at the back, then 0, 10, the villain at 11 and effects at 12. The two
// values above order children of the layer itself.
constexpr int kUnderLayerZ = -100;
constexpr int kBottomRootZ = 0;
constexpr int kTopRootZ = 10;
constexpr int kEffectLayerZ = 12;
constexpr int kTopBarZ = 10;
constexpr int kVillainZ = 11;

constexpr int kModePath = 1;
constexpr int kModeCaptive = 3;
constexpr int kModeBoss = 4;
constexpr int kModeRotating = 6;
constexpr int kModeVillain = 7;

// A field the board can hold: the rows of its row summaries are 64 bits wide, and a corrupt size
// must not make it build more nodes than any level has.
constexpr int kMinColumns = 2;
constexpr int kMaxColumns = 64;
// Caps the whole grid at 64000 cells. The limit on rows follows from the width: 11 columns allow
// 5818 rows.
constexpr int kMaxCells = 64 * 1000;
// What an unreadable level shows while the scene goes back to the map: one empty row.
constexpr int kFallbackColumns = 11;

constexpr float kSlideDelay = 0.3f;
constexpr float kSlideSeconds = 1.2f;
constexpr float kFirstLevelStart = 0.5f;
constexpr float kLevelStart = 1.5f;
constexpr float kBossStart = 1.5f;
// Serves twice: it is handed to villainTurn as the step time and multiplied by the number of steps
// that call returns.
constexpr float kVillainTurnStep = 0.15f;
constexpr float kPlayStateSlack = 0.1f;
constexpr float kBossEntranceSeconds = 2.6666667f;
constexpr float kBossEntranceTail = 1.0f;
constexpr float kVillainDrop = 1000.0f;
constexpr float kVillainShowDelay = 1.5f;
constexpr float kVillainJumpSeconds = 0.3f;
constexpr float kVillainJumpHeight = 250.0f;
constexpr float kVillainLoopDelay = 0.41666666f;
constexpr float kParkFilterX = 360.0f;
constexpr float kParkFilterY = 480.0f;
constexpr float kParkFilterYTall = 602.0f;
constexpr float kParkFilterYEleven = 437.0f;
constexpr float kParkFilterYElevenTall = 544.0f;
constexpr int kNoAnalyticsFromLevel = 500;
constexpr int kAnalyticsLevelBand = 50;


constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kLeaveNotice = "go_to_level";

// What the readers of one level leave behind is the whole definition: a file that fails to read
// must not leave the level before it in its place.
void clearLevelDefinition()
{
    // levelSource is not among the values reset here; it says how the definition is read, not what
    // is in it.
    LevelData::mode = 0;
    LevelData::cx = 0;
    LevelData::cy = 0;
    LevelData::startLine = 0;
    LevelData::difficulty = 0;
    LevelData::moveLimit = 0;
    LevelData::colorLimited = 0;
    LevelData::starScores.clear();
    LevelData::boosterFills.clear();
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::bubbleDatas.clear();
    LevelData::bubbleConfigDatas.clear();
    LevelData::randomColors.clear();
    LevelData::orderColors.clear();
    LevelData::tmpColors.clear();
    // The lists are emptied one by one, which keeps the number of lists as it is.
    for (std::vector<int>& colours : LevelData::lumoTapRandomColors) {
        colours.clear();
    }
    LevelData::lumoTapRandomIsGlobal.fill(false);
    LevelData::randomIds.clear();
    LevelData::defeatData = DefeatData{};
    LevelData::defeatThrowData = DefeatThrowData{};
}

// Empties the old definition and fills it from one source. If the source is unknown or its reader
// adds nothing, the size stays 0 by 0 and levelShape turns the level down.
void readLevel(int level)
{
    clearLevelDefinition();
    int source = LevelData::chooseLevelSource();
    if (LayerBubbleBoard::nextLevelSource >= 0) {
        // A forced source holds for a single level: exchange hands it over and puts -1 back, so
        // the next level goes by chooseLevelSource again.
        source = std::exchange(LayerBubbleBoard::nextLevelSource, -1);
        // Has to be stored, because levelShape and buildCells branch on levelSource and must
        // follow the same format as the reader.
        LevelData::levelSource = source;
    }
    switch (source) {
    case LevelData::kSourceLine:
        LevelData::readLineFormatLevel(level);
        break;
    case LevelData::kSourceKeyword:
        LevelData::readKeywordFormatLevel(level);
        break;
    case LevelData::kSourceLineAlt:
        LevelData::readLineFormatLevelAlt(level);
        break;
    case LevelData::kSourceJson:
        LevelData::readJsonLevel(level);
        break;
    case LevelData::kSourceXml:
        LevelData::readXmlLevel(level);
        break;
    default:
        break;
    }
}

// The field's size as the level gives it, checked: false when no field can be built from it.
struct LevelShape {
    int columns = 0;
    int rows = 0;
    // False goes together with the fallback size, so a grid can be built even for a level that
    // will not start.
    bool usable = false;
};

LevelShape levelShape()
{
    LevelShape shape;
    if (LevelData::levelSource == LevelData::kSourceKeyword) {
        // Capped while still a size_t, so that the narrowing to int cannot overflow. The keyword
        // format carries no size of its own here: rows are counted, and the first row gives the
        // width.
        shape.rows = static_cast<int>(std::min<std::size_t>(LevelData::bubbles.size(), kMaxCells));
        shape.columns = LevelData::bubbles.empty()
                            ? 0
                            : static_cast<int>(std::min<std::size_t>(LevelData::bubbles.front().size(), kMaxCells));
    } else {
        shape.columns = LevelData::cx;
        shape.rows = LevelData::cy;
    }
    // Too many rows do not make a level unusable; they are cut further down. Width has no such way
    // out, and 65 columns are refused.
    shape.usable = shape.columns >= kMinColumns && shape.columns <= kMaxColumns && shape.rows >= 1;
    if (!shape.usable) {
        engine::log("level %d gives no field (%d x %d): it does not start", LevelData::currentLevel(), shape.columns,
                    shape.rows);
        // One row of 11 cells still comes back, so buildGrid can set up a valid field for the
        // short time the scene remains.
        shape.columns = kFallbackColumns;
        shape.rows = 1;
        return shape;
    }
    // Compared by division, as multiplying two unchecked sizes could overflow. With 11 columns,
    // 6000 rows are cut to 5818.
    if (shape.rows > kMaxCells / shape.columns) {
        engine::log("level %d: %d rows cut to %d", LevelData::currentLevel(), shape.rows, kMaxCells / shape.columns);
        shape.rows = kMaxCells / shape.columns;
    }
    return shape;
}

engine::Node* addNodeTo(engine::Node* parent, int z)
{
    engine::Node* node = engine::Node::create();
    parent->addChild(node, z);
    return node;
}

} // namespace

// Reads the level, builds the screen and board from it, and then starts the intro. The level must
// be read before buildGrid, and the HUD must exist before its ticket counters are taken. Touches
// stay held back from here until finishLevelStart.
bool LayerBubbleBoard::init()
{
    if (!Layer::init()) {
        return false;
    }
    instance = this;
    startTime = gameClockSeconds();
    level = LevelData::currentLevel();
    NodeBubble::bubbleSet = 1;
    readLevel(level);
    levelWon = false;
    outOfMoves = false;
    comboCount = 0;
    // Counts the present play too, so the first play gives 1, the value playModeIntro tests for
    // the boss entrance. The new count is not saved here.
    levelPlayTimes = getSavedInt(kPlayTimesKey, 0) + 1;

    playLayout = engine::CSLoader::createNode(stringTableEntry(kPlayLayoutEntry));
    addChild(playLayout);
    controlLayout = engine::CSLoader::createNode(stringTableEntry(kControlLayoutEntry));
    addChild(controlLayout, kControlZ);
    touchBlocker = dynamic_cast<engine::ui::Widget*>(controlLayout->getChildByName(stringTableEntry(kTouchBlockerEntry)));
    if (touchBlocker == nullptr) {
        // Without its layout the screen still needs the blocker that holds touches back while a
        // move runs.
        touchBlocker = engine::ui::Widget::create();
        touchBlocker->setContentSize(engine::Director::getInstance()->getVisibleSize());
        touchBlocker->setAnchorPoint(engine::Vec2());
        controlLayout->addChild(touchBlocker);
    }
    touchBlocker->setTouchEnabled(true);
    // Enabled means that touches are blocked. It stays so through the slide, the entrance and the
    // start boosters.
    touchBlocker->setEnabled(true);

    shotsCounter = NodeBottomRingCounter::create();
    shotsCounter->attachToLayout(playLayout->getChildByName(stringTableEntry(kRingEntry)), this);

    buildGrid();
    setUpPathMode();
    buildAimLine();
    initShooterBalls();

    hud = LayerBubbleHud::create();
    addChild(hud);
    ticketCounters = {hud->mergeTickets(), hud->magicPairTickets(), hud->wishWheelTickets(),
                      hud->treasureExpressTickets()};
    shooter = NodeShooterBall::create();
    addChild(shooter);
    boosterBar = LayerBoosterBar::create();
    addChild(boosterBar);
    guideOverlay = LayerBubbleGuide::create();
    addChild(guideOverlay);
    addChild(LayerGuide::create(), kGuideZ);
    updateShooterColors();

    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);

    // Runs after buildGrid has filled the whole board, because each toggle looks at its
    // neighbours. The cast passes over all other kinds.
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (auto* toggle = dynamic_cast<NodeBubbleKind30*>(nodeAt({column, row}))) {
                toggle->checkNeighbour(effectLayer);
            }
        }
    }
    refreshRotatorsAndLooks();
    updateRotatingBoard();
    updateFanWinds();

    // An unreadable level gets no intro, no target display and no analytics event, just the way
    // back to the map.
    if (_levelUnreadable) {
        leaveUnreadableLevel();
    } else {
        playModeIntro();
        showTargetDisplay();
        if (level < kNoAnalyticsFromLevel) {
            char parameters[32];
            std::snprintf(parameters, sizeof parameters, "%03d@%d", level, levelPlayTimes);
            // Levels are grouped in bands of 50: level 120 on its third play sends "120@3" under
            // the name ending in 2, and level 7 sends "007@" and its play count under 0. Two ints,
            // the sign and the terminator fit well within the 32 characters.
            sendAnalyticsEvent("a_enter_play_times" + std::to_string(level / kAnalyticsLevelBand), parameters);
        }
    }
    scheduleUpdate();
    return true;
}

PlateIdx LayerBubbleBoard::bossCell()
{
    return BossRoutes::cellOf(LevelData::defeatData.bossPosition);
}

void LayerBubbleBoard::leaveUnreadableLevel()
{
    // Nothing to play: the level is over before it starts, and the scene goes back to the map
    // with nothing spent.
    levelWon = true;
    // Posted from an action and not directly, because this runs inside init and the layer is not
    // yet finished. fromType is set first so that whoever receives the notice can already read it.
    runAction(engine::CallFunc::create([] {
        SceneHome::fromType = kEnterAfterLeavingLevel;
        engine::NotificationCenter::getInstance()->postNotification(kLeaveNotice);
    }));
}

// Sets up the field, creates the layers the bubbles hang on, places the level's bubbles and fills
// the gaps. The later steps rely on each cell holding a node, so fillEmptySlots has to come before
// anything that walks the board without null checks.
void LayerBubbleBoard::buildGrid()
{
    const LevelShape shape = levelShape();
    // Kept for init, which decides by it between the intro and leaving the level.
    _levelUnreadable = !shape.usable;
    BoardGrid::Shape gridShape;
    gridShape.columns = shape.columns;
    gridShape.rows = shape.rows;
    // The rows above the start line are never shown; a start line outside the field shows its
    // first or its last row.
    gridShape.startLine = std::clamp(LevelData::startLine, 0, shape.rows - 1);
    gridShape.mode = LevelData::mode;
    gridShape.visibleSize = engine::Director::getInstance()->getVisibleSize();
    gridShape.tallScreen = isTallScreen();
    field.setUp(gridShape);
    centreBubble = nullptr;

    // Every slot starts as null. buildCells fills those the level mentions, and null is how
    // fillEmptySlots recognises the rest.
    grid.assign(static_cast<std::size_t>(rowCount), std::vector<NodeBubble*>(static_cast<std::size_t>(columnCount), nullptr));
    boardRoot = engine::Node::create();
    addChild(boardRoot);
    underLayer = addNodeTo(boardRoot, kUnderLayerZ);
    NodeBubble::nodeBottomRoot = addNodeTo(boardRoot, kBottomRootZ);
    NodeBubble::nodeTopRoot = addNodeTo(boardRoot, kTopRootZ);
    effectLayer = addNodeTo(boardRoot, kEffectLayerZ);

    if (level != 1) {
        const float height = visibleSize.height;
        // The board starts below its place by its own height plus one screen, but at most two
        // screens down. With a height of 1000 and a pitch of 60, 10 rows start at -1600, while 40
        // rows would give -3400 and are held at -2000.
        const float start = std::max(-2.0f * height, -(cellPitch * static_cast<float>(rowCount)) - height);
        boardRoot->setPosition(0.0f, start);
        boardRoot->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSlideDelay),
            engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, 0.0f)))));
    }

    // Must be zeroed before buildCells, since placeBuiltNode adds to it and subtracts from it.
    LayerLevelLose::totalBubbleCount = 0;
    if (!_levelUnreadable) {
        buildCells();
    }
    fillEmptySlots();
    // A rotating board needs its pivot; without one the field stands still.
    if (field.mode == kModeRotating && centreBubble == nullptr) {
        // Changes the field's mode alone; LevelData::mode keeps the level's value. The check
        // follows fillEmptySlots because that call may drop a pivot whose cell was taken over.
        field.mode = 0;
    }
    const auto holdsHead = [](const std::vector<NodeBubble*>& row) {
        return std::any_of(row.begin(), row.end(),
                           [](const NodeBubble* node) { return node != nullptr && node->type == BubbleSalesgirlRpcKill; });
    };
    // Remembers a captive level in which no cell holds a head; in other modes the flag is false.
    _captiveWithoutHead = LevelData::mode == kModeCaptive && std::none_of(grid.begin(), grid.end(), holdsHead);
    buildTopBar();
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            // placeBuiltNode and fillEmptySlots set no positions, so all nodes get theirs here in
            // one pass, after the field's mode is settled.
            nodeAt({column, row})->setPosition(cellPosition({column, row}));
        }
    }
    if (LevelData::mode != kModeBoss) {
        placeEventTickets();
    }
    // The list starts empty, so nothing noted while the board was being built counts as a change
    // made in play.
    changedCells.clear();
    easeRandomColours();
}

void LayerBubbleBoard::placeBuiltNode(NodeBubble* node, const PlateIdx& cell)
{
    if (node == nullptr) {
        return;
    }
    // Must come before the slot is looked up: a column or row of -1 cast to size_t would become a
    // huge index. A node outside the field is logged and never added to the board.
    if (!field.inGrid(cell)) {
        engine::log("level %d: a cell at (%d, %d) lies outside its field", level, cell.column, cell.row);
        return;
    }
    // A reference, so the assignment further down writes into the grid itself.
    NodeBubble*& slot = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    if (slot != nullptr) {
        // A second record for one cell: the later one stands.
        LayerLevelLose::totalBubbleCount -= slot->isEmpty() ? 0 : 1;
        slot->removeFromParent();
    }
    node->setScale(bubbleScale);
    node->column = cell.column;
    node->row = cell.row;
    boardRoot->addChild(node);
    node->refresh();
    slot = node;
    // Facts are read once column, row and refresh are done, so that the field records the node in
    // its finished state.
    field.setFacts(field.indexOf(cell), readCellFacts(*node));
    // Empties do not count. When an empty record replaces a bubble, the total goes down by one
    // above and up by none here, which leaves it right.
    LayerLevelLose::totalBubbleCount += node->isEmpty() ? 0 : 1;
}

// Each format brings its cells in its own shape: a table of codes, records that name their own
// cell, or records counted from the bottom. All of them end in placeBuiltNode, which does the
// bounds check and settles duplicates.
void LayerBubbleBoard::buildCells()
{
    switch (LevelData::levelSource) {
    case LevelData::kSourceKeyword:
        for (int row = 0; row < rowCount; ++row) {
            // The index holds because levelShape took the row count from this same table and can
            // have cut it, never raised it.
            const std::vector<int>& codes = LevelData::bubbles[static_cast<std::size_t>(row)];
            // The table of extras may have fewer rows than the codes, or shorter ones; a missing
            // entry counts as 0.
            const std::vector<int>* extras = static_cast<std::size_t>(row) < LevelData::bubbleExtras.size()
                                                 ? &LevelData::bubbleExtras[static_cast<std::size_t>(row)]
                                                 : nullptr;
            // A row may be shorter than the first: the set-up reads only the cells it has.
            const int columns = std::min(columnCount, static_cast<int>(codes.size()));
            // Cells past the end of a short row stay null and become empties in fillEmptySlots.
            for (int column = 0; column < columns; ++column) {
                const int extra = extras != nullptr && static_cast<std::size_t>(column) < extras->size()
                                      ? (*extras)[static_cast<std::size_t>(column)]
                                      : 0;
                placeBuiltNode(NodeBubble::createByCode(codes[static_cast<std::size_t>(column)], extra, column, row),
                               {column, row});
            }
        }
        break;
    case LevelData::kSourceJson:
    case LevelData::kSourceXml:
        for (const BubbleConfigData& record : LevelData::bubbleConfigDatas) {
            NodeBubble* node = NodeBubble::createFromConfig(record);
            if (node == nullptr) {
                continue;
            }
            const PlateIdx cell{node->column, node->row};
            placeBuiltNode(node, cell);
            // The second test makes sure the node really got its slot, since placeBuiltNode may
            // have refused it. If several centres are placed, the last one becomes the pivot.
            if (node->type == BubbleRotationCenter && nodeAt(cell) == node) {
                boardAngle = 0.0f;
                boardTurnLeft = 0.0f;
                boardTargetAngle = 0.0f;
                centreBubble = node;
                centreCell = cell;
                node->setPosition(cellPositionUnrotated(cell));
            }
        }
        break;
    default:
        for (const BubbleData& record : LevelData::bubbleDatas) {
            // The line formats count rows from the bottom of the field.
            const PlateIdx cell{record.gridX, rowCount - 1 - record.gridY};
            // With 10 rows, gridY 0 lands in row 9 and gridY 9 in row 0. A gridY of 10 gives row
            // -1, which placeBuiltNode logs and leaves out.
            placeBuiltNode(NodeBubble::createFromFields(record.typeID, record.normalBubbleSubType, record.dataValue,
                                                        record.overlays, record.randomBubbleId, cell.column, cell.row),
                           cell);
        }
        break;
    }
}

// Gives every slot still null an empty node, so that later code can use nodeAt for cells of the
// field without meeting null. These nodes do not enter totalBubbleCount.
void LayerBubbleBoard::fillEmptySlots()
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble*& slot = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (slot != nullptr) {
                continue;
            }
            NodeBubble* empty = NodeBubbleEmpty::create();
            empty->setScale(bubbleScale);
            empty->column = column;
            empty->row = row;
            boardRoot->addChild(empty);
            slot = empty;
            field.setFacts(field.indexOf({column, row}), readCellFacts(*empty));
        }
    }
    // A centre bubble that a later record replaced is no pivot.
    if (centreBubble != nullptr && nodeAt(centreCell) != centreBubble) {
        centreBubble = nullptr;
        // Cleared together with the pointer so that the two never name different pivots; buildGrid
        // then turns rotation off.
        centreCell = {-1, -1};
    }
}

void LayerBubbleBoard::buildTopBar()
{
    if (LevelData::mode == kModePath) {
        topBar = engine::CSLoader::createNode(stringTableEntry(kParkTopBarEntry));
        engine::SkeletonAnimation* cloud = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_constrained/ParkCloud.skel", "les_checked/les_constrained/ParkCloud.atlas");
        cloud->setAnimation(0, "cloud_idle", true);
        cloud->setPosition(0.0f, 0.0f);
        // Both figures are added under a name from the string table, by which they can be found
        // again as children of the bar.
        topBar->addChild(cloud, 0, stringTableEntry(kParkCloudNameEntry));
        engine::SkeletonAnimation* panda = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_constrained/ParkPanda.skel", "les_checked/les_constrained/ParkPanda.atlas");
        panda->setAnimation(0, "bigpanda_idle", true);
        panda->setPosition(0.0f, 70.0f);
        topBar->addChild(panda, 0, stringTableEntry(kParkPandaNameEntry));
        engine::Sprite* filter = engine::Sprite::createWithSpriteFrameName("nearly/deaf/eart_filter.png");
        const bool tall = isTallScreen();
        float y = tall ? kParkFilterYTall : kParkFilterY;
        // A width of 11 overrides the height chosen above, with its own pair for tall and normal
        // screens: 544 or 437 instead of 602 or 480.
        if (columnCount == 11) {
            y = tall ? kParkFilterYElevenTall : kParkFilterYEleven;
        }
        // The filter goes onto boardRoot, not onto the bar, so it moves with the board but is not
        // a child of topBar.
        filter->setPosition(kParkFilterX, y);
        boardRoot->addChild(filter);
    } else {
        topBar = engine::Sprite::createWithSpriteFrameName(columnCount == 12 ? "nearly/deaf/can_board.png"
                                                                              : "nearly/deaf/can_drop.png");
    }
    boardRoot->addChild(topBar, kTopBarZ);
}

// Each level takes exactly one of three ways to startLevelActions: after the boss entrance, after
// the villain's landing, or straight away.
void LayerBubbleBoard::playModeIntro()
{
    if (LevelData::mode == kModeCaptive && !objectHeads.empty()) {
        NodeBubble* head = objectHeads.front();
        captiveSkeleton = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_hamburger/racoon.skel",
                                                                          "les_checked/les_hamburger/racoon.atlas");
        captiveSkeleton->setAnimation(0, "Wait", true);
        auto* core = dynamic_cast<NodeSalesgirlRpcKill*>(head);
        // Without a holder of its own the head itself carries the captive, so the figure is shown
        // either way.
        engine::Node* holder = core != nullptr && core->holderNode != nullptr ? core->holderNode : head;
        holder->addChild(captiveSkeleton, 0, stringTableEntry(kCaptiveNameEntry));
        head->refresh();
    }
    // The boss entrance is shown on the first play of the level. On later plays a boss level falls
    // through to startLevelActions directly.
    if (LevelData::mode == kModeBoss && levelPlayTimes == 1) {
        playBossEntrance();
    } else if (LevelData::mode == kModeVillain) {
        playVillainEntrance();
    } else {
        startLevelActions();
    }
}

void LayerBubbleBoard::playBossEntrance()
{
    engine::SkeletonAnimation* entrance = engine::SkeletonAnimation::createWithBinaryFile(
        "les_checked/les_song/villain_start.skel", "les_checked/les_song/villain_start.atlas");
    entrance->setAnimation(0, "animation", false);
    entrance->setPosition(360.0f, 0.0f);
    addChild(entrance);
    // The level starts at about 2.67 s while the entrance is still on screen, and the entrance
    // removes itself one second later. The start hangs on this node's action, so removing the node
    // early would mean the level never begins.
    entrance->runAction(engine::Sequence::create(engine::DelayTime::create(kBossEntranceSeconds),
                                                 engine::CallFunc::create([this] { startLevelActions(); }),
                                                 engine::DelayTime::create(kBossEntranceTail),
                                                 engine::RemoveSelf::create()));
}

void LayerBubbleBoard::playVillainEntrance()
{
    const std::string holderPath = stringTableEntry(kVillainHolderEntry);
    villainHolder = engine::CSLoader::createNode(holderPath);
    boardRoot->addChild(villainHolder, kVillainZ);
    villainHolder->setScale(bubbleScale);
    villainHolder->setVisible(false);
    villainHolderTimeline = engine::CSLoader::createTimeline(holderPath);
    villainHolder->runAction(villainHolderTimeline);
    villainHolderTimeline->gotoFrameAndPause(0);
    villainState = LevelData::defeatThrowData;
    // No cell yet. moveVillain has to choose one before the landing position is worked out from
    // villainCell below.
    villainCell = {-1, -1};
    villainSkeleton = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_face/octopus_villain.skel",
                                                                      "les_checked/les_face/octopus_villain.atlas");
    villainSkeleton->setAnimation(0, "idle_1", true);
    villainHolder->addChild(villainSkeleton);
    moveVillain(0.0f);
    const engine::Vec2 standing = cellPosition(villainCell);
    // Waits 1000 units above its landing place, hidden. It appears at 1.5 s, lands at 1.8 s, and
    // goes over to the looping frames at about 2.2 s.
    villainHolder->setPosition(standing.x, standing.y + kVillainDrop);
    // The level start runs once, when the villain has landed.
    villainHolder->runAction(engine::Sequence::create(
        engine::DelayTime::create(kVillainShowDelay), engine::Show::create(),
        engine::JumpTo::create(kVillainJumpSeconds, standing, kVillainJumpHeight, 1), engine::CallFunc::create([this] {
            playSound("tf_bea_face");
            villainHolderTimeline->gotoFrameAndPlay(0, 20, false);
            startLevelActions();
        }),
        engine::DelayTime::create(kVillainLoopDelay),
        engine::CallFunc::create([this] { villainHolderTimeline->gotoFrameAndPlay(23, 77, true); })));
}

// Brings up the shooter's bubbles after a delay that depends on the level and starts the booster
// chain with that same delay. A boss level first lets the boss produce its ball and take its turn.
void LayerBubbleBoard::startLevelActions()
{
    if (LevelData::mode == kModeBoss) {
        engine::Node* step = engine::Node::create();
        addChild(step);
        step->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBossStart), engine::CallFunc::create([this] {
                // The boss is looked up when the wait is over, not when it begins. If there is
                // none in the cell, the ball is left out and the rest of the start still runs.
                if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
                    boss->generateBall();
                }
                // The steps are turned into time so that the bubbles come after the turn: 4 steps
                // of 0.15 s give a delay of 0.6 s.
                const float delay = static_cast<float>(villainTurn(kVillainTurnStep, false)) * kVillainTurnStep;
                showBottomBubbles(delay, true);
                checkPlayState(delay);
            }),
            engine::RemoveSelf::create()));
        return;
    }
    const float delay = level == 1 ? kFirstLevelStart : kLevelStart;
    showBottomBubbles(delay, true);
    checkPlayState(delay);
}

// Schedules the next pass of applyStartBoosters a tenth of a second after the given delay. That
// method calls back here, and the two take turns until nothing is left to apply.
void LayerBubbleBoard::checkPlayState(float delay)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(delay + kPlayStateSlack),
                                       engine::CallFunc::create([this] { applyStartBoosters(); })));
}

// Applies one booster per pass, schedules another pass after that booster's wait, and returns.
// When none is picked any more the video reward is looked at, and when that is gone too the level
// opens for play.
void LayerBubbleBoard::applyStartBoosters()
{
    for (const StartBooster& booster : kStartBoosters) {
        // A reference to the shared pick, so clearing it below is what keeps the next pass from
        // applying the same booster again.
        bool& picked = LayerLevelStart::boosterPicked[booster.pick];
        if (!picked) {
            continue;
        }
        picked = false;
        // A booster a video won is the player's reward: it costs none of the owned ones.
        if (_videoPick == booster.pick) {
            _videoPick = -1;
        } else {
            ItemBoosterSelect::useItem(booster.item);
        }
        switch (booster.pick) {
        case 3:
            addThreeSpecialBubbles();
            break;
        case 2:
            showAddGlowworms(kStartBoosterCount);
            break;
        case 1:
            showAddBubbles(kStartBoosterCount);
            break;
        // Any pick other than 1, 2 and 3 ends here, which includes pick 0.
        default:
            showLightning(kStartBoosterCount);
            break;
        }
        checkPlayState(booster.wait);
        return;
    }
    if (!applyVideoBooster()) {
        finishLevelStart();
    }
}

// Turns a booster won by video into an ordinary pick for the next pass. True means that a pass has
// been scheduled and the start is not finished yet.
bool LayerBubbleBoard::applyVideoBooster()
{
    const int won = LayerLevelStart::videoBooster;
    if (won == -1) {
        return false;
    }
    const int pick = won - LayerLevelStart::kFirstPickedKind;
    // A reward outside the range picks nothing, but it is used up all the same; the next pass then
    // finds neither a pick nor a reward and finishes the start.
    if (pick >= 0 && pick < LayerLevelStart::kPickedCount) {
        LayerLevelStart::boosterPicked[pick] = true;
        _videoPick = pick;
    }
    // The pass runs later, from an action, so the reward is already cleared by the time it is
    // looked at again.
    checkPlayState(0.0f);
    LayerLevelStart::videoBooster = -1;
    return true;
}

void LayerBubbleBoard::finishLevelStart()
{
    showLevel1Guide();
    showLevel4Guide();
    showLevel7Guide();
    hud->tryShowBoosterGuide();
    if (LevelData::levelSource == LevelData::kSourceKeyword && level == 20 && LayerGuide::instance != nullptr) {
        LayerGuide::instance->HerselfShowBubbleSuunyBallMatrixGuide(firstNodeOfKind(BubbleKind3));
    }
    // The first moment of the level at which the player can aim; until here the blocker has been
    // enabled since init.
    touchBlocker->setEnabled(false);
}

void LayerBubbleBoard::update(float dt)
{
    // The rotating parts are refreshed just in the frames in which turnBoard reports a change.
    if (field.turnBoard(dt)) {
        updateRotatingBoard();
    }
}

void LayerBubbleBoard::allowTouches(bool allow)
{
    // The flag is turned round because an enabled blocker is what stops touches.
    touchBlocker->setEnabled(!allow);
}

bool LayerBubbleBoard::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (levelWon) {
        // The touch is accepted even when the level is over, but nothing is aimed; the move and
        // end handlers return early in that state.
        return true;
    }
    hideLevel1Guide();
    hideLevel7Guide();
    guideOverlay->setVisible(false);
    // Reach and shooter colours are brought up to date before the aim line is drawn, once per
    // touch. Moving the finger redraws the line without repeating this work.
    markReachableCells();
    updateShooterColors();
    // The aim is a vector from the first bottom bubble's place to the finger: with the bubble at
    // (360, 200), a touch at (400, 500) gives (40, 300).
    updateAimLine(touch->getLocation() - bottomBubblePoses[0]);
    return true;
}

void LayerBubbleBoard::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (levelWon) {
        return;
    }
    hideLevel1Guide();
    hideLevel7Guide();
    updateAimLine(touch->getLocation() - bottomBubblePoses[0]);
}

void LayerBubbleBoard::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // The aim is taken away, not released: nothing is fired, and nothing of it stays drawn.
    hideAim();
    if (LevelData::mode == kModePath && walkerSkeleton != nullptr) {
        // Full opacity comes back here as well as in onTouchEnded, so the walker does not stay
        // dimmed whichever way the touch ends.
        walkerSkeleton->setOpacity(255);
    }
}

void LayerBubbleBoard::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    if (levelWon) {
        return;
    }
    // The release point goes to tapBottomBubble before fireShot runs, and both are called on every
    // release while the level is in play.
    tapBottomBubble(touch->getLocation() - bottomBubblePoses[0]);
    fireShot();
    if (LevelData::mode == kModePath && walkerSkeleton != nullptr) {
        walkerSkeleton->setOpacity(255);
    }
}
