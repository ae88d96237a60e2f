#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/AimTrace.h"
#include "board/AreaEffects.h"
#include "board/BoardGrid.h"
#include "board/BubbleColors.h"
#include "board/BestShot.h"
#include "board/BoardScan.h"
#include "board/ColorFlood.h"
#include "board/ColorSet.h"
#include "board/PlateIdx.h"
#include "board/SupportSearch.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/DefeatThrowData.h"

namespace engine {
class ActionTimeline;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Sprite;
class Touch;
class Event;
namespace ui {
class Widget;
}
}

class LayerBoosterBar;
class LayerBubbleGuide;
class LayerBubbleHud;
class NodeBottomRingCounter;
class NodeBubble;
class NodeBubbleCannon;
class NodeMagicPairTickets;
class NodeMergeTicketCounter;
class NodeShooterBall;
class NodeTreasureExpressTicket;
class NodeWishWheelTicketCounter;

// The play layer of the level in play: the hexagonal field of cell nodes built from the level,
// aiming with its traced line, the shot's flight, landing and snapping, matching, support and the
// drop of what no longer hangs, and popping by kind.
//
// The field's model and its looks stay apart. `field` is the plain model that every rule reads
// and writes (cells, positions, neighbours, marks, support); `grid` holds the cell nodes, one in
// every slot, kept in step with it: whenever a node goes into a cell or changes, the layer reads
// its facts into the model (placeBubble and syncCell do). Marks live in the model and reach the
// nodes when their looks are rebuilt (rebuildAllLooks) or a pop batch runs.
//
// Member functions spread over topic files: _grid (geometry and cells), _setup (init and the
// level start), _aim, _fire, _landing, _match (matching, support, dropping), _pop, and the
// topic files of the turn, the special cells and the modes (_turn, _boosters, _goals, ...).
class LayerBubbleBoard : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleBoard)

    // ---- statics shared with the rest of the game
    // The board of the level in play (one at a time); null between levels.
    inline static LayerBubbleBoard* instance = nullptr;
    // How often the current level has been entered, this entry included; set by init.
    inline static int levelPlayTimes = 0;
    // Game-clock seconds when the level started.
    inline static int startTime = 0;
    // Shooter balls left when the level was won.
    inline static int bottomLeftBubble = 0;
    // Pre-drawn random numbers; randomPoolIndex takes them from the back.
    inline static std::vector<int> rands;
    // The loaded ball (0, the origin of every shot and aim ray), the next ball and a third slot;
    // published by the moves counter when it binds to its layout.
    inline static std::array<engine::Vec2, 3> bottomBubblePoses{};

    // ---- random numbers
    // The last number of the pool, which it removes; with the pool empty, the C generator reseeded
    // from the time of day (seconds x 1000 + microseconds) and its next number.
    static int randomPoolIndex();
    // The same draw from another pool (the level editor keeps its own).
    static int drawFromPool(std::vector<int>& pool);
    // The help chance in percent for a level and the attempt at it.
    static int helpChance(int level, int playTimes);
    // A colour of the level's pool of random colours (red when it has none); one pool draw. What a
    // cell takes without a board.
    static BubbleColors randomLevelColor();

    // ---- effects
    // Loads a layout, adds it to `parent` at `position`, plays its timeline from frame 0 to `frames`
    // once and removes it after frames / 60 s. Returns the node (null only without a parent).
    static engine::Node* playCsbEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                       int frames);
    static engine::Node* playCsbEffect(engine::Node* parent, const std::string& path, int frames, float x, float y);
    // A one-shot skeletal animation at the position on the effect layer, at the board's scale,
    // removed after `duration` seconds; null without an effect layer.
    engine::SkeletonAnimation* playSkeletonEffect(const std::string& skeleton, const std::string& atlas,
                                                  const std::string& animation, float duration,
                                                  const engine::Vec2& position);

    // ==== the field (LayerBubbleBoard_grid.cpp) ====================================================
    BoardGrid field;
    // One node in every slot, rows of `columnCount` (an empty cell holds a kind-0 node). The nodes
    // are children of `boardRoot`; the grid only points at them.
    std::vector<std::vector<NodeBubble*>> grid;
    // The field's shape under the names the board's parts use.
    int& columnCount = field.columnCount;
    int& rowCount = field.rowCount;
    int& usedRows = field.usedRows;
    int& visibleRowLimit = field.visibleRowLimit;
    float& cellPitch = field.cellPitch;
    float& bubbleScale = field.bubbleScale;
    engine::Size& visibleSize = field.visibleSize;
    float& boardAngle = field.boardAngle;
    float& boardTurnLeft = field.boardTurnLeft;
    float& boardTargetAngle = field.boardTargetAngle;
    PlateIdx& centreCell = field.centreCell;
    std::array<bool, kBubbleTypeCount>& kindOnBoard = field.kindOnBoard;
    NodeBubble* centreBubble = nullptr;
    int level = 0;
    // Holds every cell node and the board's layers; the slide-in moves it as a whole.
    engine::Node* boardRoot = nullptr;
    // The name the cells know the same node by.
    engine::Node*& cellLayer = boardRoot;
    // Below the cells (z-order -100) and above them (z-order 12).
    engine::Node* underLayer = nullptr;
    engine::Node* effectLayer = nullptr;
    engine::Node* topBar = nullptr;
    // The shooter's balls: 0 the loaded ball, 1 the next one.
    std::vector<NodeBubble*> shooterQueue;
    // The level is over: touches and the turn's steps do nothing from then on.
    bool levelWon = false;

    engine::Vec2 cellPositionUnrotated(const PlateIdx& cell) const { return field.cellPositionUnrotated(cell); }
    engine::Vec2 cellPosition(const PlateIdx& cell) const { return field.cellPosition(cell); }
    PlateIdx cellAtPositionUnrotated(const engine::Vec2& point) const { return field.cellAtPositionUnrotated(point); }
    PlateIdx cellAtPosition(const engine::Vec2& point) const { return field.cellAtPosition(point); }
    bool isValidCell(const PlateIdx& cell) const { return field.isValidCell(cell); }
    NeighbourCells neighbourCells(const PlateIdx& cell) const { return field.neighbourCells(cell); }
    engine::Vec2 topLinePosition() const { return field.topLinePosition(); }
    int countUsedRows() const { return field.countUsedRows(); }
    // The node of a cell inside the grid, else null.
    NodeBubble* nodeAt(const PlateIdx& cell) const;
    // The nodes of neighbourCells, same order.
    std::vector<NodeBubble*> neighbourNodes(const PlateIdx& cell) const;
    // Nodes whose centre lies in ring n around the cell (ring 0 the cell, 1 its neighbours, ...).
    std::vector<NodeBubble*> nodesAtDistance(const PlateIdx& cell, int ring) const;
    // The first node of the kind, rows from the last used one up; null when none.
    NodeBubble* firstNodeOfKind(int kind) const;
    // Every cell node to its position; in mode 6 turned against the board; the top bar too.
    void updateRotatingBoard();
    // A new empty cell node put into the cell (placeBubble with `removeOld`).
    NodeBubble* putEmptyCell(const PlateIdx& cell, bool removeOld);
    // Exchanges the nodes of two cells.
    void swapCells(const PlateIdx& a, const PlateIdx& b);
    void clearMarks();
    void clearMarksWithDelay(float delay);
    // Every cell's look from its marks, rows from the last to the first.
    void rebuildAllLooks();
    int loadedBallKind() const;
    int loadedBallColor() const;
    // Reads the facts of the cell's node into the model again (after a change of the node).
    void syncCell(const PlateIdx& cell);
    void syncAllCells();
    // Marks a cell in the model (the node shows it at its next look).
    void markCell(const PlateIdx& cell, float delay, int type);
    // What the model knows of a node.
    static BoardCell readCellFacts(const NodeBubble& node);

    // ==== set-up (LayerBubbleBoard_setup.cpp) ======================================================
    engine::Node* playLayout = nullptr;
    engine::Node* controlLayout = nullptr;
    // While enabled it takes the touches before the layer.
    engine::ui::Widget* touchBlocker = nullptr;
    NodeBottomRingCounter* shotsCounter = nullptr;
    LayerBubbleHud* hud = nullptr;
    NodeShooterBall* shooter = nullptr;
    LayerBoosterBar* boosterBar = nullptr;
    LayerBubbleGuide* guideOverlay = nullptr;
    engine::Node* villainHolder = nullptr;
    engine::ActionTimeline* villainHolderTimeline = nullptr;
    engine::SkeletonAnimation* villainSkeleton = nullptr;
    PlateIdx villainCell{-1, -1};
    DefeatThrowData villainState;
    engine::SkeletonAnimation* captiveSkeleton = nullptr;

    bool init() override;
    void update(float dt) override;
    void buildGrid();
    void startLevelActions();
    void checkPlayState(float delay);
    void applyStartBoosters();
    bool applyVideoBooster();
    void allowTouches(bool allow);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The aim line and the marks of the bubbles it would take go, as a shot leaves or an aim ends.
    void hideAim();

    // ==== aiming (LayerBubbleBoard_aim.cpp) ========================================================
    AimResult aimResult;
    PlateIdx& landingCell = aimResult.landingCell;
    PlateIdx& leafCell = aimResult.leafCell;
    std::vector<engine::Vec2>& shotPath = aimResult.shotPath;
    std::vector<engine::Vec2>& leafPath = aimResult.leafPath;
    engine::Vec2& aimEndPoint = aimResult.aimEndPoint;
    bool& shotOffBoard = aimResult.shotOffBoard;
    engine::Node* aimRoot = nullptr;
    engine::Node* aimArrow = nullptr;
    engine::Sprite* arrowImage = nullptr;
    std::array<engine::Node*, 4> aimSegments{};
    std::array<engine::Sprite*, 4> segmentDotSprites{};
    std::array<std::array<engine::Sprite*, 2>, 4> segmentSprites{};
    std::array<engine::Node*, 4> aimBounceMarkers{};
    std::array<std::array<engine::Sprite*, 2>, 4> markerSprites{};
    engine::Node* colourGlowHolder = nullptr;
    engine::Sprite* colourTargetMarker = nullptr;
    engine::Node* fireTargetMarker = nullptr;

    int updateAimLine(const engine::Vec2& aim);
    void traceAim(const engine::Vec2& aim);
    void addAimPoint(const engine::Vec2& point);
    void updateShooterColors();
    void buildAimLine();
    void markReachableCells();
    std::vector<NodeBubble*> reachableEmptyCells();
    std::vector<NodeBubble*> findHittableBubbles();

    // ==== firing (LayerBubbleBoard_fire.cpp) =======================================================
    int shotPathIndex = 0;
    bool lastShotWasKind65 = false;
    engine::Node* shooterAttachment = nullptr;
    // Shots fired since the level started: a ball given by the field that is fired while it
    // still flies to the launcher was used on the way.
    int shotsFired = 0;
    // The armed ball has been fired and waits for its disarming: it is not fired a second time.
    bool firedBallArmed = false;

    void fireShot();
    void addPathSparkles(const engine::Vec2& from, const engine::Vec2& to);
    // The glowing trail of a flying piece: a motion streak and two particle systems added to
    // `parent` at `position`, each running `action` (the particles a copy). The map's star flights
    // use it too, without a board.
    static void addFlightTrail(engine::Node* parent, const engine::Vec2& position, engine::FiniteTimeAction* action);

    // ==== landing (LayerBubbleBoard_landing.cpp) ===================================================
    int comboCount = 0;
    int popBatches = 0;
    int lastBoardCount = 0;

    void resolveShot(NodeBubble* ball);
    void placeBubble(const PlateIdx& cell, NodeBubble* node, bool removeOld);
    void shakeAround(const PlateIdx& cell);

    // ==== matching, support and dropping (LayerBubbleBoard_match.cpp) ==============================
    // Unsupported top movers, handed to the top movers' flight.
    std::vector<NodeBubble*> moverQueue;

    int collectColorGroup(const PlateIdx& start, int colour, int minimum, int firstWave, bool strict);
    int collectSameColorGroup(const PlateIdx& start, NodeBubble* model, int minimum, int firstWave, bool strict);
    int markConnectedToTop();
    void dropUnconnectedBubbles();
    void dropBubble(NodeBubble* node);
    // Pops every marked cell at its delay and returns the latest end, in seconds from now. After a
    // shot the batch also drops what no longer hangs and then ends the shot; it counts for the
    // combo (and the first batch of a shot pays its coins) unless the shot was a miss.
    float popMarkedBubbles(bool afterShot, bool countsForCombo = true);
    NodeBubble* markBubble(NodeBubble* part, float delay, int type);
    bool isShielded(NodeBubble* node) const;
    int markRings(const PlateIdx& cell, int rings, int type);

    // ==== popping (LayerBubbleBoard_pop.cpp) =======================================================
    // Where a marked rocket flies when it pops, and how long it takes (set by the rocket's mark).
    std::unordered_map<const NodeBubble*, std::pair<engine::Vec2, float>> rocketFlights;

    void popBubble(NodeBubble* node, float delay);
    // The layout (a path, or a string-table entry when `path` is null) and sound a kind's pop
    // plays; null for the kinds without one.
    struct PopLook {
        int kind;
        const char* sound;
        const char* path;
        int entry;
        int frames;
        float seconds;
    };
    static const PopLook* popLookOf(int kind);

    // ==== the shooter's colours and the board scan (LayerBubbleBoard_colors.cpp) ===================
    // What the last scan found: the colours 1..8 on the field, the plain bubbles (the goal of mode
    // 0), the gems, the countdown bubbles and object heads in scan order, hoppers and top movers.
    ColorSet boardColors;
    int plainBubbleCount = 0;
    int gemCount = 0;
    std::vector<NodeBubble*> countdownBubbles;
    std::vector<NodeBubble*> objectHeads;
    bool hoppersPresent = false;
    bool hasTopMovers = false;

    // A random colour of the field (red when none is left); one pool draw.
    BubbleColors randomColor();
    // The colour of the shooter's next ball: the level's fixed order first, then, with the help
    // chance of the level and the attempt, a colour the help search finds, else a random colour
    // of the field.
    BubbleColors pickBottomBubbleColor();
    // The best colour to shoot now, then the second best (0 to 2 colours).
    std::vector<int> findBestShot();
    // The board scan; the levels won by clearing something are won here.
    void countBoardColors();
    // Queued plain balls whose colour left the field take one that is still there.
    void recolorQueueToBoard();
    int majorityColor(const std::vector<PlateIdx>& cells) const;
    int countColorGroups();

    // ==== the shooter's balls (LayerBubbleBoard_shooter.cpp) =======================================
    // The launcher's base under the loaded ball, and the marker riding on the loaded ball.
    engine::Node* shooterBase = nullptr;
    engine::ActionTimeline* shooterBaseTimeline = nullptr;
    engine::Node*& loadedBallMarker = shooterAttachment;

    void initShooterBalls();
    void showBottomBubbles(float delay, bool recolour);
    void refillBottomBubbles(float delay);
    // Refills the launcher's placeholder that a turn ending with a ball armed left behind.
    void refillLeftPlaceholder();
    void tapBottomBubble(const engine::Vec2& offset);
    void addBottomBubble(NodeBubble* node);
    void updateBottomBubblePositions();
    // Arms a ball booster for the next shot. A reward ball (a full meter, a goal bubble, a prize)
    // is the player's for free; any other is paid for when it is fired.
    void useBooster(int slot, bool reward = false);
    // The HUD's cancel button: the armed ball goes back.
    void useHudBooster();

    // ==== the turn between shots (LayerBubbleBoard_turn.cpp) =======================================
    // Set at a move end with no shot left; the out-of-moves popup is open while it is set.
    bool outOfMoves = false;

    void finishShot(bool afterShot);
    void advanceAfterShot();
    void onMoveEnd(bool fromTurn);
    void moveVillain(float delay);
    void ensureEmptyBottomRows();
    // The field slides to where its rows in use put it; the seconds the slide takes.
    float moveBubblesToWaitPositions();

    // The turn's steps that the board's effects carry out; each answers whether it acted.
    // Bubbles that change colour this turn and match again (LayerBubbleBoard::changedCells).
    bool matchAfterColorChange();
    bool moveHoppers();
    bool turnRotators();
    bool moveWorms(float delay);
    void checkSpreadingBubbles();
    void flyToShooter(float delay);
    void fireGlowworms();
    bool villainNeedsBubbles() const;
    bool checkPathWalker();
    void removeRowsBelowVillain();
    // Helper creatures released this turn, in release order (held until they fly), and nodes on
    // their way to the shooter.
    std::vector<engine::RefPtr<engine::SkeletonAnimation>> releasedHelpers;
    std::vector<NodeBubble*> shooterFlights;

    // ==== the level's end on the board (LayerBubbleBoard_win.cpp) ==================================
    void jumpOffRemainingBubbles();
    void winBonus(int shotsLeft);
    void playConfetti();
    // A shot left of the end bonus bursts where it flew: points, and a coin that flies home.
    void burstBonusBall(const engine::Vec2& at);
    void checkPiggyBank();
    // The level-won screen, once; winScreenShown once it was asked for.
    void showWinScreen();
    bool winScreenShown = false;

    // ==== the steps special cells add to a landing, a pop and a turn
    std::vector<PlateIdx> changedCells;

    void placeEventTickets();

    int touchNeighbours(NodeBubble* ball, const PlateIdx& cell, bool landed);
    bool tickCountdownBubbles();
    bool fireCannons();
    bool pourCauldrons();
    bool recolourTouchBubbles(const PlateIdx& cell, int colour);
    bool countDownCounterBubbles();
    void uncoverNeighbours(const PlateIdx& cell);
    void openNeighbourCovers(const PlateIdx& cell);
    void releaseRope(NodeBubble* node);
    void changeNeighbourColors(NodeBubble* node);
    void releaseChains(NodeBubble* node);
    void clearIsolatedNets();
    void breakPassThroughCells(const engine::Vec2& from, const engine::Vec2& to, float flightTime);
    void markFireBallArea(const PlateIdx& cell, float delay);
    void markMagicBallColor(const PlateIdx& cell);
    void markRainbowBallArea(const PlateIdx& cell, float delay);
    void markWaterBallArea(const PlateIdx& cell, float delay);
    void markGreenBallColumn(const PlateIdx& cell, float delay);
    void markBirdBallRows();
    void markRemoveThree(const PlateIdx& cell, float delay);
    int markCannonLine(float degrees);
    void markFireworksTargets(const PlateIdx& cell, float delay);
    void triggerVolcanoesAround(NodeBubble* node);
    void playVolcanoEruption(NodeBubble* node);
    void openBigPrize(const engine::Vec2& point);
    void paintAround(const PlateIdx& cell);
    void renewAround(const PlateIdx& cell);
    // The boss's turn; its result counts the steps it takes.
    int villainTurn(float step, bool fromTurn);
    void throwVillainBubbles();
    void checkCrownChange(int rows);
    void refreshRotatorsAndLooks();
    void updateGearBubbles();
    void easeRandomColours();

    // ==== special cells' effects: area effects (LayerBubbleBoard_areas.cpp), landing reactions
    // (_reactions), colour changes and spreading (_spread), obstacles (_obstacles) and moving
    // cells (_movers). The rules are plain functions of `field` (AreaEffects, FieldSearches,
    // SpreadRules, ObstacleRules, MoverRules); these members carry them out on the nodes.
    // The aim line is looking at a shot: the effects mark, and change nothing else.
    bool previewingShot = false;
    // Move ends since the level started (each refreshes every look once).
    int turnEnds = 0;
    // Open-space cells the current shot collected, flown to the shooter at the turn's end.
    std::vector<NodeBubble*> colorCarriers;
    // Mode 1: the walker's node on the field (null in other modes).
    engine::Node* pathWalker = nullptr;

    void markBySpecialKind(const PlateIdx& cell);
    void markBallNeighbours(const PlateIdx& cell, float delay);
    void markArrowLine(const PlateIdx& cell, float delay);
    void markBottleBubbles(const PlateIdx& cell, float delay, int shotColour = 0);
    void markGlassCluster(const PlateIdx& cell, int delay);
    void markRocketLine(const PlateIdx& cell, float delay);
    void markVolcanoNeighbours(const PlateIdx& cell, int delay);
    void markBeeTarget(const PlateIdx& cell, float delay);
    void markBroomBubbles(const PlateIdx& cell, float delay);
    std::vector<NodeBubble*> markColorBubbles(const PlateIdx& cell, int colour);
    NodeBubble* pickRandomTarget(bool nearBottom);
    NodeBubble* pickRandomPlainBubble(bool nearBottom);
    std::vector<NodeBubble*> emptyCellsNextToColor(int colour);
    void spreadParkableReach(const PlateIdx& cell);
    void spreadTopReach(const PlateIdx& cell);
    NodeBubble* cellAt(const PlateIdx& cell) const { return nodeAt(cell); }
    bool fireCannon(NodeBubbleCannon* cannon);
    bool crackBamboo(NodeBubble* segment);
    // Opens a gift box: a bomb, water-ball, green-ball or fire-ball bubble takes its cell.
    NodeBubble* openGiftBox(NodeBubble* box);
    void updateClams(const PlateIdx& landing);
    void spreadFrogIce(const PlateIdx& cell);
    void moveOctopus(const PlateIdx& cell);
    void spawnAroundCollapse(NodeBubble* head);
    void changeCrystalColors(const PlateIdx& cell, int colour);
    void finishWalkerMove(float delay, bool fromTurn);

    // ==== in-level boosters and power-ups (LayerBubbleBoard_boosters.cpp) ==========================
    // The charge a popped bubble gives the shooter's meters, and the flight of a popped top mover
    // off the field; true when a full-charge bubble filled its meter.
    bool checkTopFillBooster(NodeBubble* node);
    // A fire-ball, a water-ball and a green-ball bubble fly onto the field and take the places of
    // three random plain bubbles near the bottom.
    void addThreeSpecialBubbles();
    // `count` more moves: one as each of `count` bubbles reaches the shooter.
    void showAddBubbles(int count);
    // `count` lightning strikes, each popping the colour group of a random plain bubble near the
    // bottom, one every 20 frames; the last strike's pop ends a turn as a shot does.
    void showLightning(int count);
    // A piece flown 1 s from `start` to `target` inside an overlay behind a glowing streak, scaling
    // to `endScale`, and a burst where it lands; without a piece only the streak flies. The
    // pre-level boosters' overlays fly their specials and creatures with it.
    static void flyOverlayPiece(engine::Node* overlay, engine::Node* piece, const engine::Vec2& start,
                                const engine::Vec2& target, float endScale);

    // ==== the level's goal and the collectibles (LayerBubbleBoard_goals.cpp) =======================
    // The HUD's goal counter for the level's mode.
    void showTargetDisplay();
    // The mode whose goal the level plays for: the level's own, or clearing the field when the
    // field lacks what that mode's goal needs.
    int goalMode() const;
    // A popped or dropped bubble's gem flies to the HUD's goal icon; true when it carried one. The
    // bubble goes on to the event tickets either way.
    bool checkCollectGoal(NodeBubble* node);
    // Move marks: the counter changes at once (never below 0), the pictures only show it arriving.
    // True when the bubble carried a mark of that sign.
    bool checkMovesPenalty(NodeBubble* node);
    bool checkMovesBonus(NodeBubble* node);
    // `moves` pictures from a cell to the move counter, each adding (or taking) one move at once.
    void flyMoveMarks(const engine::Vec2& cell, int moves, bool bonus);
    // A popped goal bubble gives a free ball booster for the next shot, or a reward coin.
    void openRewardBubble(NodeBubble* node);
    // One coin from a point of the field (the cells' coordinates) to the HUD's coin counter: 10
    // coins, the level's from the moment it sets off, so that a layer that goes mid-flight loses
    // none and the level-won screen counts it once.
    void addRewardCoins(const engine::Vec2& point);
    // The rainbow prize: a free rainbow ball flies into the shooter.
    void openRainbowPrize(NodeBubble* node);
    // The flights of a popped bottle's drops and a popped fireworks' rockets to their targets.
    void throwBottleDrops(NodeBubble* node);
    void throwFireworks(NodeBubble* node);
    // The fans' winds through the empty cells, and each fan's reach on its look.
    void updateFanWinds();
    // A coin spinning on the layer at `at` (the layer's coordinates), and its flight to the HUD's
    // coin icon; the reward coins and the end bonus's coins both fly so.
    engine::Node* addSpinningCoin(const engine::Vec2& at);
    void flyCoinHome(engine::Node* coin, float seconds);
    // A point of the field (the cells' coordinates) in the layer's own.
    engine::Vec2 fieldToLayer(const engine::Vec2& point) const;
    // Whether the node is still one of the field's nodes (a popped one stays until its pop ends).
    // Compared, never read: a list that holds no reference may name a node that has gone.
    bool isOnBoard(const NodeBubble* node) const;

    // ==== the villain of mode 7 and the captive of mode 3 (LayerBubbleBoard_villain.cpp) ===========
    bool villainHitThisTurn = false;
    // Runs a move of the villain's holder, which ends the holder's move before it; the holder's
    // timeline, which runs on the same node, plays on.
    void moveVillainHolder(engine::Action* move);
    void hitObjectHead(NodeBubble* head, float delay);
    void captiveLeaves(float delay);
    void villainHitReaction(float delay, int side);

    // ==== helper creatures (LayerBubbleBoard_helpers.cpp) ==========================================
    // A creature comes out at a point of the field and hovers there until the turn's end.
    void releaseHelper(const engine::Vec2& point);
    // The pre-level booster: `count` creatures fly in from an overlay and each settles on a random
    // plain bubble, which carries it from then on.
    void showAddGlowworms(int count);
    // The creature's hit after its flight: the colour groups of the cells it reached pop, or, in
    // the boss levels, the turn goes on or the beaten boss ends the level.
    void helpersHit(const std::vector<PlateIdx>& targets);
    // Where a released creature flies at the turn's end; null when it finds nothing.
    NodeBubble* helperTarget();
    // The boss levels come in the JSON format, which no level band reads: the reader (a
    // LevelData source) that the next level entered takes instead of its band's; -1 its band's.
    // The next init reads the level with it and sets it back to -1.
    inline static int nextLevelSource = -1;

    // ==== path mode, top movers and the hopping alien (LayerBubbleBoard_path.cpp) ==================
    // Mode 1: the highest cell the walker can reach, its goal; (-1, -1) before the first search.
    PlateIdx parkingCell{-1, -1};
    // Mode 1: the walker's animation, a child of `pathWalker`.
    engine::SkeletonAnimation* walkerSkeleton = nullptr;
    void setUpPathMode();
    // Mode 1, rows from `seedRow` up: visit state 1 for every cell the walker can reach, from the
    // seed row or from the cell it stands in, 0 for the rest; `parkingCell` the highest of them.
    void markWalkerReach(int seedRow);
    // The way through cells of visit state 1, `from` first: see FieldSearches::findWalkPath. Only
    // [from] when `from` is no cell of the field. A top mover's way ends in `to` alone; the
    // walker's in any cell of the top row as well.
    std::vector<PlateIdx> findWalkPath(const PlateIdx& from, const PlateIdx& to, bool topRowEnds = true) const;
    // The walker walks cell by cell along the queue; at its end the move ends, or the level is won
    // when the walker stands in the top row.
    void movePathWalker(std::vector<PlateIdx> queue);
    // After a shot with top movers: each flies to the highest free cell above it that it can reach.
    // Ends in the drop and the turn; the seconds the flights take.
    float moveTopWings();
    void markTopMoverReach(int seedRow);
    void flyTopMover(NodeBubble* node, const std::vector<PlateIdx>& queue);
    // The alien beside a landing: with its charge it hops onto a plain bubble up to six rows
    // higher, without it blasts away. Always 1.
    int hopAlien(NodeBubble* node);
    // Rows of empty cells appended at the bottom of the field.
    void appendEmptyRows(int count);
    // Every mark's delay back to -1, its type kept.
    void unmarkDelays();
    // Rebuilds the look of a node still in its cell, and the model's facts of it.
    void refreshIfOnField(NodeBubble* node);

    // ==== guides of the first levels (LayerBubbleBoard_guides.cpp) =================================
    void showLevel1Guide();
    void showLevel4Guide();
    void showLevel7Guide();
    void hideLevel1Guide();
    void hideLevel7Guide();
    // The level that shows the angle guide for a level source.
    static int angleGuideLevel(int levelSource);
    // The node the running hand guide turns (named by entry 1508), or null when none runs.
    engine::Node* guideSweepNode() const;
    struct HandGuide;
    static const HandGuide kAimGuide;
    static const HandGuide kAngleGuide;
    // One frame of a hand guide: places the hand, aims the line at it and asks for the next frame.
    void runHandGuide(const HandGuide& guide);
    void endHandGuide();

    // ==== event tickets on the field (LayerBubbleBoard_tickets.cpp). The counters are the level
    // HUD's; a ticket whose counter is not set (a board without its HUD) still counts for its event.
    struct EventTicketCounters {
        NodeMergeTicketCounter* merge = nullptr;
        NodeMagicPairTickets* magicPair = nullptr;
        NodeWishWheelTicketCounter* wishWheel = nullptr;
        NodeTreasureExpressTicket* treasureExpress = nullptr;
    };
    EventTicketCounters ticketCounters;
    // A popped plain bubble sends its tickets to their counters.
    void checkEventTickets(NodeBubble* node);

    // ==== the boss's routes (LayerBubbleBoard_boss.cpp)
    // The bubble the boss throws next, by the level's weights; a plain one when none is drawn.
    NodeBubble* createRouteBubble();

protected:
    LayerBubbleBoard() = default;
    ~LayerBubbleBoard() override;

private:
    // Builds the nodes of the level's cells into `grid`; sizes come from the checked level.
    void buildCells();
    void placeBuiltNode(NodeBubble* node, const PlateIdx& cell);
    void fillEmptySlots();
    void buildTopBar();
    void playModeIntro();
    void playBossEntrance();
    void playVillainEntrance();
    void finishLevelStart();
    void leaveUnreadableLevel();
    // Copies the model's marks to the nodes that changed.
    void showMarksOnNodes();
    // The ball's arrival: the common part of every landing.
    void landBall(NodeBubble* ball);
    void landPlainBall(NodeBubble* ball, bool countdownRanOut, bool poured);
    // A layout effect on the effect layer: its timeline over frames 0..frames once, removed after
    // `seconds`.
    void playTimedEffect(const std::string& path, const engine::Vec2& position, int frames, float seconds,
                         float scaleX);
    // The boss's cell in the level's villain data.
    static PlateIdx bossCell();
    void landPowerUpBall(NodeBubble* ball);
    void throwAtVillain();
    void flyBallTo(NodeBubble* ball, const engine::Vec2& target);
    void popNow(NodeBubble* node);
    // A standing rim takes a blow in its bubble's place and is struck.
    void strikeRim(NodeBubble* node);
    void playPopEffect(NodeBubble* node);
    void flyMovesPictures(NodeBubble* node);
    void playMarkTypePop(NodeBubble* node);
    void flyElf(NodeBubble* node);
    void flyBee(NodeBubble* node);
    AimConditions aimConditions() const;
    // The area effects on the field with the layer's draws, and what their notes ask of the nodes.
    AreaEffects areaEffects();
    void applyAreaNotes();
    AreaEffects::Notes _areaNotes;

    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    // The level gave no field to build: it does not start.
    bool _levelUnreadable = false;
    // A captive level whose field has no object head to hold the captive: it would be won before
    // the first shot, so it is cleared like any other field.
    bool _captiveWithoutHead = false;
    // The pre-level pick a video won, which costs no owned booster; -1 none.
    int _videoPick = -1;
    ColorFlood _flood;
    SupportSearch _support;
    BestShot _bestShot;
    BoardScanResult _scan;
    std::vector<int> _dropScratch;
};
