#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "events/dice/AsiaJourneyPath.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class ScrollView;
class Text;
} // namespace ui
} // namespace engine

class AsiaJourneyExtraCoins;
class AsiaJourneySuperDice;
class PendingReward;

// What a task of the journey asks for.
enum EAsiaJourneyTaskType : int {
    kAsiaTaskCells = 0,  // cells the token advances by hops and slides
    kAsiaTaskRolls = 1,  // rolls of the die
    kAsiaTaskSteps = 2,  // steps rolled, counted before a move is cut at a building
    kAsiaTaskCoins = 3,  // coins paid by the board's coin pop-up
    kAsiaTaskChests = 4, // chests opened
};

// The asia journey dice-board event. Stars won in levels turn into dice (12 stars, 3 dice); each
// die moves a token along a path of 375 cells past seven buildings to a landmark.
//
// The event's whole state is one saved list of 32 slots, "asiajourney_config", held in `configs`
// for the run and written back whole by every setter. The layer itself is the event screen: the
// scrolling board with its token, die, panels and buttons.
class LayerAsiaJourney : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourney)

    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "asiajourney_endtime";
    static constexpr std::size_t kSlots = 32;
    static constexpr int kFaces = 8;
    static constexpr int kBuildings = 7;
    // Progress index 7 is the landmark's.
    static constexpr int kLandmarkIndex = 7;
    static constexpr int kBuildingFull = 60;
    static constexpr int kLandmarkFull = 100;
    static constexpr int kStarsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    // String-table entry of the screen's node name.
    static constexpr int kNodeNameEntry = 183;

    // --- saved state ----------------------------------------------------------------------
    // End of the current run; -1 until first read from "asiajourney_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;
    // Set from a roll's start until its last animation ends; the screens' buttons wait for it.
    static bool isRunning;
    static const std::array<int, kFaces> diceSides;
    static const std::array<int, kFaces> superDiceSides;

    // Reads the saved slots afresh.
    static void loadConfigs();
    static void saveConfigs();
    static int secondsLeft();

    static int stars();
    // Adds (or takes) stars, never below 0.
    static void changeCount(int n);
    // Every full 12 stars become 3 dice; the rest of the stars stay.
    static void convertStarsToDice();
    // The dice held plus those the stars will give.
    static int throwableDice();
    static int dice();
    // Never below 0; posts "aisa_dice_changed" and saves.
    static void addDice(int n);
    // The last roll's face, 0..7, or 8 for a saved value past the faces (no roll shown).
    static int lastFace();
    static void setLastFace(int face);
    // Steps of a face: the super faces while super dice run; 1 for a face that is none.
    static int faceSteps(int face);
    static int guideStep();
    static void setGuideStep(int step);
    // The token's place as saved.
    static int position();
    static void setPosition(int place);
    // Seconds left of the extra-coins period, 0 when none runs.
    static int extraCoinsSecondsLeft();
    static void addExtraCoinsTime();
    // Seconds left of the super-dice period, 0 when none runs.
    static int superDiceSecondsLeft();
    static void addSuperDiceTime();
    // Buildings 0..6 grow to 60, the landmark (7) to 100; other indices read 0 and write nothing.
    static int buildingProgress(int index);
    static void setBuildingProgress(int index, int value);
    static int coinPot();
    static void setCoinPot(int coins);
    static int taskSecondsLeft();
    static int taskType();
    // Never below 1: a damaged target reads 2.
    static int taskTarget();
    // Never above the target.
    static int taskCount();
    static void setTaskCount(int count);
    // Counts toward the current task only when it is of `type`; posts "aisa_task_changed".
    static void addTaskProgress(int type, int n);
    static int tasksFinished();
    static void setTasksFinished(int count);
    // The one-hour reward timers of buildings 0..7; other indices read 0 and start nothing.
    static int buildingTimerSecondsLeft(int index);
    static void startBuildingTimer(int index);
    static int taskGuideIndex();
    static void setTaskGuideIndex(int index);
    static int buildingGuideIndex();
    static void setBuildingGuideIndex(int index);
    static void markAutoShown();
    // More than 1200 s since the last automatic opening and more than one die to throw.
    static bool shouldAutoShow();
    // A new task of a random type with its target and 28 hours to go.
    static void drawTask();
    // A new journey: two dice, die face 7 and a new task; the guides and the running boost
    // periods are kept.
    static void reset();
    // The journey's prize, its coin pot and 100000 coins, saved as owed together with the mark
    // that it is: the roll that completes the journey owes it in its own write. A journey with
    // the mark pays nothing more; loaded by a later run (this one ended before the restart), it
    // starts over at once.
    static std::shared_ptr<PendingReward> oweJourneyPrize();
    static bool journeyPrizeOwed();

    // --- the screen -----------------------------------------------------------------------
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Token, scroll, dice panel, cell markers, buildings, landmark and coin pot.
    void updateLabels();
    void refreshDicePanel();
    // The pot grows by `amount` (saved at once) with its counter animation.
    void addToCoinPot(int amount);
    // The pot's counter animation alone, for coins already in the pot.
    void playPotGrowth();
    // The coin markers of the plain cells light up one after another.
    void showCoinCells();
    void onDiceChanged(engine::Ref* sender);
    // The die picture of the last face, for the path or the landmark and for super dice.
    static void showDieFace(engine::Sprite* die, bool onLandmark);
    static void showBuildingImage(engine::Sprite* picture, int building);
    // The pictures these show: face 0..kFaces-1 on the path or the landmark, plain or super; the
    // building 0..kLandmarkIndex (the last is the landmark). Empty for any other.
    static std::string dieFacePicture(int face, bool onLandmark, bool super);
    static std::string buildingPicture(int building);
    void scrollToToken(float seconds);
    void showNoDiceState();
    void showReadyState();

    // --- the play -------------------------------------------------------------------------
    void rollDice();
    // Plans the move and runs it: stepOnce for each cell, then the landing.
    void moveForward(int steps);
    // Takes the next cell of the move: saved, counted, and its sound.
    void stepOnce();
    void feedLandmark(int steps);
    // The chest's balloon, given as the chest draws it: the token's new place (balloonSteps
    // cells on) is saved at once, and the jump that follows only shows it.
    void giveBalloon();
    // The chest's balloon: flies from `from` (world) to the token and carries it forward; by the
    // cells of a given balloon, else by balloonSteps (saved now).
    void balloonJump(const engine::Vec2& from);
    int balloonSteps() const;
    // A coin pop-up over `node` that pays `amount` and counts it for the task.
    static void popCoins(engine::Node* node, int amount);
    // The pop-up alone, for coins already paid.
    static void showCoinPop(engine::Node* node, int amount);

    // The token's place as the board uses it: the saved place kept within 0..375.
    static int boardPosition();
    const AsiaJourneyPath& path() const { return _path; }
    engine::Node* cellNode(int place) const;
    engine::Node* tokenNode() const { return _token; }
    engine::Node* diceCounterNode() const;
    engine::Node* coinPotNode() const { return _potButton; }
    engine::ui::ScrollView* boardView() const { return _board; }
    engine::Sprite* dieSprite() const { return _die; }
    AsiaJourneyExtraCoins* extraCoinsButton() const { return _extraCoins; }
    // The extra-coins shop when its button is the one shown, else the super-dice shop, added to
    // `parent` above the screens.
    void openShop(engine::Node* parent) const;

protected:
    LayerAsiaJourney() = default;
    ~LayerAsiaJourney() override;
    bool init() override;

private:
    static void ensureLoaded();
    static int slot(std::size_t index);
    static void setSlot(std::size_t index, int value);

    void bindNodes();
    void readBoard();
    void bindButtons();
    void setTexts();
    void attachWidgets();
    void refreshCells();
    void refreshLandmark();
    void refreshPotLabels();
    void popLandmarkTip();
    void arrive();
    void land();
    void landingDone(float delay);
    void openBuildingScreen();
    void finishLandmarkPiece(int before);
    void completeJourney();
    void setPlayEnabled(bool enabled) const;
    static engine::Node* guideTarget(engine::Node* button);

    AsiaJourneyPath _path;
    std::array<engine::Node*, AsiaJourneyPath::kPlaces> _cells{};
    std::array<engine::ActionTimeline*, AsiaJourneyPath::kPlaces> _cellTimelines{};

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::ScrollView* _board = nullptr;
    engine::Node* _token = nullptr;
    engine::Node* _landmark = nullptr;
    engine::Sprite* _landmarkPicture = nullptr;
    engine::Node* _landmarkFlash = nullptr;
    engine::Node* _landmarkTip = nullptr;
    engine::ui::LoadingBar* _landmarkBar = nullptr;
    engine::ui::Text* _landmarkLabel = nullptr;
    engine::ActionTimeline* _landmarkTimeline = nullptr;
    engine::Node* _rollPanel = nullptr;
    engine::Node* _rollButton = nullptr;
    engine::Node* _rollImage = nullptr;
    engine::Sprite* _die = nullptr;
    engine::ui::Text* _diceLabel = nullptr;
    engine::Node* _tip = nullptr;
    engine::Node* _starPanel = nullptr;
    engine::ui::LoadingBar* _starBar = nullptr;
    engine::ui::Text* _starLabel = nullptr;
    engine::Node* _buildingPanel = nullptr;
    engine::Node* _buildingButton = nullptr;
    engine::Sprite* _buildingImage = nullptr;
    engine::Node* _potButton = nullptr;
    engine::ui::Text* _potLabel = nullptr;
    engine::ui::Text* _landmarkPotLabel = nullptr;
    engine::Node* _guideButton = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::ActionTimeline* _rollPanelTimeline = nullptr;
    engine::ActionTimeline* _dieRollTimeline = nullptr;
    engine::ActionTimeline* _starPanelTimeline = nullptr;
    engine::ActionTimeline* _buildingPanelTimeline = nullptr;
    AsiaJourneyExtraCoins* _extraCoins = nullptr;
    AsiaJourneySuperDice* _superDice = nullptr;

    int _hopsLeft = 0;
    int _slidesLeft = 0;
    float _slideSeconds = 0.0f;
    int _slideSoundId = -1;
    // The place a given balloon carries the token to, until its jump shows it; -1 for none.
    int _balloonTarget = -1;
    // The prize a completing roll owed, until the completion popup takes it.
    std::shared_ptr<PendingReward> _journeyPrize;
};
