#pragma once

#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/BubbleData.h"
#include "board/PlateIdx.h"
#include "board/nodes/BubbleTypes.h"
#include "editor/EditorFieldGeometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class FiniteTimeAction;
class SkeletonAnimation;
class Sprite;
class Touch;
namespace ui {
class ScrollView;
class Widget;
}
}

class LayerBoosterBar;
class LayerBubbleGuide;
class LayerBubbleHud;
class NodeBottomRingCounter;
class NodeBubble;
class NodeShooterBall;

// The level designers' tool: one line-format level laid out on a field that scrolls, a cell
// selected by touch, copied (C), pasted (V) and the whole field saved (S) as a plain-text level
// file. The field plays by the editor's own copy of the board's rules, which differ from the play
// layer's in the places the designers' older board did; where a rule is the play layer's own,
// the editor calls it.
//
// The cell nodes are the state: marks (markDelay, markType), support labels (visitState) and
// tags live on them, and `grid` holds one node in every slot (an empty cell holds a kind-0
// node). The nodes are children of `boardNode`; the grid only points at them.
//
// Member functions spread over topic files: _board (laying out, geometry and cells), _edit (the
// keys and the level file), _colors, _aim, _shot (flight and landing), _shooter (the shooter's
// balls), _match (groups, pops and drops), _marks (what specials mark), _turn (the end of a move
// and the specials between moves), _effects (what a pop does by kind) and _win.
class LevelEditorLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LevelEditorLayer)

    // ---- statics
    inline static LevelEditorLayer* instance = nullptr;
    // The editor's own pool of random numbers, drawn from the back. Nothing fills it: every draw
    // reseeds the C generator from the time of day.
    inline static std::vector<int> rands;
    // The loaded ball, the next ball and the third place of the editor's shooter.
    inline static const std::array<engine::Vec2, 3> bottomBubblePoses{
        engine::Vec2(360.0f, 200.0f), engine::Vec2(420.0f, 100.0f), engine::Vec2(300.0f, 100.0f)};

    static constexpr int kNothingCopied = -2;
    static constexpr int kEmptyCellCode = -1;
    static constexpr const char* kLevelFolder = "RararoDuzoraRorOdevuz/level";

    // ==== set-up and input (LevelEditorLayer.cpp) ===============================================
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void buildShooterEffects();
    // The pre-level booster chain, then the guides, after delay + 0.1 s.
    void checkPlayState(float delay);

    // ==== the field (LevelEditorLayer_board.cpp) ==================================================
    int rows = 0;
    int columns = 0;
    float cellWidth = 0.0f;
    float bubbleScale = 0.0f;
    int lineCount = 0;
    int visibleLines = 0;
    int levelNumber = 0;
    int playCount = 0;
    bool levelDone = false;
    engine::Size visibleSize;
    EditorFieldGeometry geometry;
    // grid[row][column]; rows of `columns` nodes, none null once the field is laid out.
    std::vector<std::vector<NodeBubble*>> grid;
    engine::ui::ScrollView* scrollView = nullptr;
    engine::Node* boardNode = nullptr;
    engine::Node* rotatorArmHolder = nullptr;
    engine::Node* effectHolder = nullptr;
    engine::Node* shooterEffectHolder = nullptr;
    // The board frame doubles as the marker above the first shown row.
    engine::Sprite* boardFrame = nullptr;

    void buildBoard();
    engine::Vec2 cellPosition(const PlateIdx& cell) const { return geometry.cellPosition(cell); }
    PlateIdx cellAtPosition(const engine::Vec2& point) const { return geometry.cellAtPosition(point); }
    engine::Vec2 topLinePosition() const { return geometry.topLinePosition(bubbleScale); }
    NeighbourCells neighbourCells(const PlateIdx& cell) const { return geometry.neighbourCells(cell); }
    bool isValidCell(const PlateIdx& cell) const { return geometry.isValidCell(cell); }
    bool inGrid(const PlateIdx& cell) const { return geometry.inGrid(cell); }
    // The node of a cell inside the grid, else null.
    NodeBubble* bubbleAt(const PlateIdx& cell) const;
    std::vector<NodeBubble*> neighbourBubbles(const PlateIdx& cell) const;
    // Puts the node into the cell (inside the grid only): with `removeOld` the node there leaves
    // the board; the new one moves to the cell, rebuilds its look and takes the bubble scale.
    void placeBubble(const PlateIdx& cell, NodeBubble* node, bool removeOld);
    // A new empty cell node added to the board node and placed into the cell.
    NodeBubble* putEmptyCell(const PlateIdx& cell, bool removeOld);
    void refreshAllCells();
    void ensureLandingRoom() {}
    void updateGearBubbles();
    // Every cell node to its place and the frame with them; nothing turns in the editor.
    void updateRotatingBoard();
    // Rows in use: down to the lowest row with a cell other than empty and open space, or an
    // empty cell beside a rotator.
    int usedRowCount() const;
    NodeBubble* firstCellOfKind(int kind) const;
    // The tickets of the running events on random plain bubbles.
    void placeEventTickets();

    // ==== editing (LevelEditorLayer_edit.cpp) ======================================================
    BubbleData clipboard;
    // Column -1 while nothing is selected; may name a cell outside the field.
    PlateIdx selectedCell{-1, -1};

    void copySelectedCell();
    void pasteOntoSelectedCell();
    // Writes the field to levelFilePath(); false (and a log line) when it could not be written.
    bool saveLevel();
    // What saveLevel writes.
    std::string levelFileText() const;
    std::string levelFilePath() const;
    // The record a cell node is saved with: its own, at its cell, or one made from what it is.
    // False when the node is an empty cell or says nothing a level file could hold.
    bool savedRecord(const NodeBubble& node, const PlateIdx& cell, BubbleData* record) const;

    // ==== colours and random choice (LevelEditorLayer_colors.cpp) ===============================
    std::set<int> colorSet;
    std::array<bool, kBubbleTypeCount> kindFlags{};
    int coloredTotal = 0;
    int gemCount = 0;

    static int randomPoolIndex();
    int randomColor() const;
    int pickBottomBubbleColor();
    NodeBubble* randomTicketableBubble(bool nearBottom);
    void countBoardColors();
    void checkCrownChange(int rowsToCheck);
    int currentBallKind() const;
    int currentBallColor() const;
    int mostFrequentColor(const std::vector<PlateIdx>& cells) const;
    int countColorBlocks();
    void rebuildColorSet();
    // The chance and passes of the replay colour help; its candidate flag is set nowhere, so it
    // recolours nothing. Returns the number of passes it would run.
    int assistReplayColors();
    std::vector<int> findBestShot();

    // ==== aiming (LevelEditorLayer_aim.cpp) =========================================================
    std::vector<engine::Vec2> aimPoints;
    std::vector<engine::Vec2> passPath;
    PlateIdx landingCell{-1, -1};
    PlateIdx previousLandingCell{-1, -1};
    PlateIdx firstPassCell{-1, -1};
    engine::Vec2 lastAimPoint{-1000.0f, -100.0f};
    bool exitFlag = false;
    engine::Node* aimHolder = nullptr;
    std::array<engine::Node*, 4> aimMarkers{};
    std::array<engine::Node*, 4> bounceMarkers{};
    engine::Node* bottomSlotsNode = nullptr;
    engine::Node* targetRing = nullptr;
    engine::Sprite* colorTargetMarker = nullptr;

    // Result: 0, or what the landing preview marked.
    int updateAimLine(const engine::Vec2& aim);
    // True when a bounce, an arrow cell or the cannon ended the trace.
    bool traceAimPath(const engine::Vec2& aim);
    bool findBounceHit(NodeBubble* node, const PlateIdx& cell, engine::Vec2& point, engine::Vec2& step);
    bool followArrowCells(NodeBubble* node, const PlateIdx& cell);
    bool clampCannonAim(engine::Vec2& point);
    void addAimPoint(const engine::Vec2& point);
    void hideAimLine();
    std::vector<NodeBubble*> findTouchableBubbles();
    // Sweeps the aim across the field, keeps the aim whose landing pops most and fires it.
    // False when no aim lands anywhere.
    bool autoShoot();
    void markReachableCells();

    // ==== the shot (LevelEditorLayer_shot.cpp) ====================================================
    int flightSegment = 0;
    bool shooting = false;
    int shotStartColoredTotal = 0;
    int shotStartLineCount = 0;

    void fireShot();
    void resolveShot(NodeBubble* ball);
    void addFlightSparkles(const engine::Vec2& from, const engine::Vec2& to);
    void clearLeavesAlongPath(const engine::Vec2& from, const engine::Vec2& to, float duration);

    // ==== the shooter's balls (LevelEditorLayer_shooter.cpp) =====================================
    // 0 the loaded ball, 1 the next ball, 2 an optional third.
    std::vector<NodeBubble*> shooterBalls;
    // Rides on the loaded ball; held, so that it outlives a ball taken off the shooter.
    engine::RefPtr<engine::Node> currentBallMarker;
    // Open-space cells the flight picked up, flying to the shooter at the end of the move.
    std::vector<NodeBubble*> shooterFlyers;
    // Leaves the flight sent away.
    std::vector<NodeBubble*> leafFlyers;

    void createShooterQueue();
    void refillBottomBubbles(float delay);
    void tapBottomBubble(const engine::Vec2& offset);
    void layoutQueueBalls();
    void updateShooterColors();
    void recolorShooterQueue();
    void showBottomBubbles() {}
    void useHudBooster();
    void useBooster(int booster);
    void flyToShooter(float delay);
    void playBottomWaveParticles();

    // ==== groups, pops and drops (LevelEditorLayer_match.cpp) ====================================
    int dropCounter = 0;
    std::vector<PlateIdx> changedCells;

    int collectSameColorGroup(const PlateIdx& start, NodeBubble* model, int minimum, int firstWave, bool strict);
    int collectColorGroup(const PlateIdx& start, int colour, int minimum, int firstWave, bool strict);
    int markRings(const PlateIdx& cell, int rings, int type);
    bool matchAfterColorChange();
    float popMarkedBubbles(bool endMove);
    void popBubble(NodeBubble* node, float delay);
    void dropUnconnectedBubbles();
    bool isShieldedCell(const NodeBubble* node) const;
    void clearMarks();
    void clearMarksWithDelay(float delay);
    bool removeNet(NodeBubble* node);
    void removeLooseNets();
    int markConnectedToTop();
    void floodConnected(const PlateIdx& cell);

    // ==== what specials mark (LevelEditorLayer_marks.cpp) =========================================
    int reactNeighbours(NodeBubble* hitter, const PlateIdx& cell, bool hit);
    bool recolorKind34Neighbours(const PlateIdx& cell, int colour);
    void markBySpecialKind(const PlateIdx& cell);
    void markBallNeighbours(const PlateIdx& cell, float delay);
    void markAdultBallNeighbours(const PlateIdx& cell, float delay);
    void markCellColor(const PlateIdx& cell);
    void markWaterBallArea(const PlateIdx& cell, float delay);
    void markGreenBallArea(const PlateIdx& cell, float delay);
    void markBirdBallRows();
    void markSixArrows(const PlateIdx& cell, float delay);
    void markBottleBubbles(const PlateIdx& cell, float delay);
    void markGlassNeighbours(const PlateIdx& cell, float delay);
    void markRocketLine(const PlateIdx& cell, float delay);
    void markVolcanoNeighbours(const PlateIdx& cell, int delay);
    // Where a marked rocket's flight ends and how long it takes, read by its pop.
    std::unordered_map<const NodeBubble*, std::pair<engine::Vec2, float>> rocketFlights;
    int markCannonLine(float degrees);
    int floodSameColor(const PlateIdx& cell, int colour, int type);

    // ==== the end of a move and the specials between moves (LevelEditorLayer_turn.cpp) ===========
    bool outOfMoves = false;
    std::vector<engine::SkeletonAnimation*> elves;

    void advanceAfterShot();
    // Worms spit into the first empty cell of their row; true when one did.
    bool advanceWorms();
    // The field's cells move to their places after a move; returns the settle time.
    float relayField(float settle, bool wormsSpat);
    bool checkSpreadingBubbles();
    bool spawnFromCounters();
    void turnGearBubbles();
    void endMove();
    void refreshEmptyCells();
    void uncoverNeighbours(const PlateIdx& cell);
    void shakeAround(const PlateIdx& cell);
    void fireElves();
    void placeElf(const engine::Vec2& point);
    void showAddElves(int count);
    bool cannonPlaceBubble(NodeBubble* cannon);

    // ==== what a pop does (LevelEditorLayer_effects.cpp) ==========================================
    void changeNeighbourColors(NodeBubble* node);
    void crystalRecolorRings(const PlateIdx& cell, int value);
    void breakMultiStageSpecial(NodeBubble* node);
    void markVolcanoesAround(NodeBubble* node) {}
    bool checkCollectGoal(NodeBubble* node);
    void checkEventTickets(NodeBubble* node);
    bool checkTopFillBooster(NodeBubble* node);
    // The moves marks of a popped bubble: two moves taken or given, with their pictures flying to
    // the shooter. True when the bubble carried the mark.
    bool releaseBeeItems(NodeBubble* node, const engine::Vec2& point);
    bool releasePlusTwoItems(NodeBubble* node, const engine::Vec2& point);
    void pinkRecolorAround(const PlateIdx& cell, int colour);
    void removeVolcanoMirror(NodeBubble* mirror);
    void burstBottle(NodeBubble* bottle);
    void crackBamboo(NodeBubble* segment);
    void addQuestCount(int count);
    void addCoinsAt(const engine::Vec2& point);
    void addFlightTrail(engine::Node* parent, const engine::Vec2& start, engine::FiniteTimeAction* action);
    void setTopChildLocked(bool locked);
    bool isPastGift(NodeBubble* /*node*/) const { return false; }
    void refresh() {}

    // ==== the level's end and the guides (LevelEditorLayer_win.cpp) =============================
    bool winScreenShown = false;

    void showTargetDisplay();
    void jumpOffRemainingBubbles();
    void popRemainingShooterBubbles(int shotsLeft);
    void checkPiggyBank();
    void showWinScreen();
    void showAddBubbles(int count);
    void showLightning(int count);
    void addThreeBoosters();
    bool applyVideoBooster();
    void showLevel1Guide();
    void showLevel2Guide();
    void showLevel4Guide();
    void showLevelGuide();
    void hidePartGuide();
    void closeLevelGuide();
    static engine::Node* playCsbEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                       int frames);

    // ---- the hidden level screens the rules talk to
    engine::Node* playLayout = nullptr;
    engine::Node* topLayout = nullptr;
    engine::ui::Widget* topLayoutChild = nullptr;
    NodeBottomRingCounter* bottomRing = nullptr;
    LayerBubbleHud* hud = nullptr;
    NodeShooterBall* shooterDisplay = nullptr;
    LayerBoosterBar* boosterBar = nullptr;
    LayerBubbleGuide* guideLayer = nullptr;

protected:
    LevelEditorLayer() = default;
    ~LevelEditorLayer() override;

private:
    // Marks a cell as the editor's area marks do: every cell that random effects may pick, marked
    // or not, object parts like any other. True when the cell took the mark.
    bool markCell(const PlateIdx& cell, float delay, int type);
    // Runs markBySpecialKind on the listed cells that react to neighbours; each cell only once
    // while one special's area is being marked, so that two specials in each other's area end.
    void chainSpecials(const std::vector<PlateIdx>& cells);
    // A layout effect on the effect holder at the bubble scale, removed after `seconds`.
    engine::Node* playEffect(const std::string& path, const engine::Vec2& position, int frames, float seconds);
    void landBall(NodeBubble* ball);
    void landPlainBall(NodeBubble* ball);
    void landSpecialBall(NodeBubble* ball);
    void runPopStep(NodeBubble* node, const PlateIdx& cell);
    void playKindPopEffect(NodeBubble* node, const PlateIdx& cell);
    void dropFallingBubble(NodeBubble* node);
    void rotateThreeBalls();
    void onLevelComplete();
    void runEndOfMoveSteps(float settle, bool spreading);
    // The node at the bubble's cell keeps the record the editor gave it.
    void keepRecord(NodeBubble* node, const BubbleData& record, const PlateIdx& cell);
    void layOutCells();
    void blockTouches(bool block);
    void runHandGuide(int level, float lowest, float highest, float degreesPerSecond, float startAngle, int startTurn);
    void endHandGuide(int level);
    void flyMovePictures(const engine::Vec2& point, int moves, int pictures, const char* arrivalEffect);
    void fillEmptySlots();

    // Held: an engine reset may drop the listener before the layer goes.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::EventListenerKeyboard* _keyListener = nullptr;
    // Records of the level that lie outside the field: kept and written back as they were read.
    std::vector<BubbleData> _offFieldRecords;
    // The nodes that carry a record of the level file (loaded or pasted), held so that their
    // addresses stay theirs.
    std::unordered_map<const NodeBubble*, engine::RefPtr<engine::Node>> _recordedNodes;
    // Cells whose specials already ran while the current area is being marked.
    std::set<std::uint64_t> _chained;
    int _chainDepth = 0;
    int _lastBeeSoundTime = 0;
    // The turning node of a running hand guide (its hand sits 300 points up in its space).
    engine::Node* _guideSweep = nullptr;
};
