#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// The dream dash dice-board event: five days in which the dream tickets won in levels turn into
// dice (12 tickets, 3 dice), and each roll of two dice moves a token round a loop of 30 places
// through five board levels. Every step drops money into the money bar, whose thresholds lead
// through two reward panels to the completion of the board.
//
// The layer is the event screen; its state lives in the settings store under the event's keys.
class LayerDreamDash : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDreamDash)

    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "dream_endTime";
    static constexpr int kTicketsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    // String-table entry of the screen's node name.
    static constexpr int kNodeNameEntry = 169;

    // --- the event ------------------------------------------------------------------------
    // End of the current run; -1 until first read from "dream_endTime".
    static int endTime;
    // The next dice gift popup gives 5 dice instead of 1.
    static bool bFirstBuy;
    // Timed gifts given since the program started; they go through the gift list in order.
    static int timedGiftsGiven;

    static int secondsLeft();
    // Starts (or restarts) the event: its counters start over and it ends in five days.
    static void ParseData();
    static int ticket();
    static int getDiceCount();
    static void setDiceCount(int n);
    // Never below 0; posts "add_dice_num".
    static void addDice(int n);
    // The dice the player can throw: those held and those the tickets will give.
    static int throwableDice();
    // Whether the home map's popup chain opens the event now.
    static bool shouldShow();
    static void markShown();
    // The map layer while its guide is due, else this screen.
    static void WsdlGame();
    // Seconds left of the current timed-gift period; -1 on low levels and between periods.
    static int giftSecondsLeft();

    // --- the screen -----------------------------------------------------------------------
    void show();
    void resetScreenState();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTimerTick(float delta);
    void refreshTexts();
    void refreshDiceCount();
    void showRollButton(bool shown);
    void showRollGuide();
    void closeScreen();
    void showFirstGift();

    // --- the board ------------------------------------------------------------------------
    void setupBoard();
    // Takes a die and throws two (2 and 4 the very first time).
    void rollDice();
    // Shows the thrown dice and moves the token by their sum.
    void startMove(int first, int second);
    void stepMove();
    void showStepCoin();
    void onMoneyArrived(int amount);
    // Flies a reward's picture from `from` to `to` (screen points); what it shows is paid already.
    void flyItemReward(int kind, int amount, const engine::Vec2& from, const engine::Vec2& to);
    void showRewardPanel();
    void showBoardComplete();
    void countUpTotal(float delta);
    void refreshPot();
    void openRandomGift();
    void placeTimedGift();
    void openTimedGift();
    void showThresholdBanner();
    void showEnterEffect();
    void playBarParticles();
    void addGlowEffect(engine::Node* behind);
    void closeGlow();
    void closeRewardPanel();
    void closeBoardComplete();
    void animateDiceIcon(int state);

    // What tests and the panels look at.
    int boardLevel() const { return _level; }
    int round() const { return _round; }
    int place() const { return _place; }
    int landingMarker() const { return _marker; }
    bool isBusy() const { return _busy; }
    int piecesInFlight() const { return _piecesInFlight; }
    int toolCount() const { return static_cast<int>(_tools.size()); }
    int toolKind(int index) const;
    int toolPlace(int index) const;
    bool timedGiftOnBoard() const { return _timedGiftOnBoard; }
    engine::Node* rewardPanel() const { return _rewardPanel; }
    engine::Node* completePanel() const { return _completePanel; }
    engine::Node* giftPopup() const { return _giftPopup; }
    engine::Node* layoutNode() const { return _layout; }

protected:
    LayerDreamDash() = default;
    ~LayerDreamDash() override;
    bool init() override;

private:
    struct Tool {
        int kind = 0;
        int place = 0;
        engine::Node* icon = nullptr;
    };

    void bindNodes();
    void convertTickets();
    void showTicketBar();
    void showBoardLevel();
    void placeToken();
    void bobToken();
    void arrive();
    void landOn(const Tool& tool);
    void flyMoneyBag(int amount, const engine::Vec2& from);
    void runFirstRollHint();
    void checkThresholds();
    void resetGiftClock();
    void advanceLevel();
    // A panel of the screen over a black layer: the returned holder carries both and goes with
    // them; `layout` is the panel's layout.
    engine::Node* openPanel(int layoutEntry, int frames, engine::RefPtr<engine::ActionTimeline>& timeline,
                            engine::Node*& layout);
    static engine::Node* panelOf(engine::Node* layout);
    // Pays a reward of this board: star-pot stars go to the board's pot, the rest to the inventory.
    void creditReward(GameItem kind, int amount);
    engine::Vec2 rewardTarget(GameItem kind) const;
    engine::Vec2 screenPoint(const engine::Node* node) const;
    engine::Vec2 coinCounterPoint() const;

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _board = nullptr;
    engine::Node* _token = nullptr;
    engine::Node* _rollButton = nullptr;
    engine::ui::Text* _diceLabel = nullptr;
    engine::Node* _noDicePanel = nullptr;
    engine::ui::LoadingBar* _ticketBar = nullptr;
    engine::ui::Text* _ticketLabel = nullptr;
    engine::ui::LoadingBar* _moneyBar = nullptr;
    engine::Node* _moneyGroup = nullptr;
    engine::ui::Text* _potLabel = nullptr;
    engine::ui::Text* _coinsLabel = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _diceIcon = nullptr;
    engine::Node* _guideBubble = nullptr;
    engine::Node* _hint = nullptr;
    engine::Node* _tallHint = nullptr;
    engine::Node* _hintHand = nullptr;
    engine::SkeletonAnimation* _diceA = nullptr;
    engine::SkeletonAnimation* _diceB = nullptr;
    engine::SkeletonAnimation* _airplane = nullptr;
    std::array<engine::ui::Text*, 12> _moneyLabels{};
    std::size_t _nextMoneyLabel = 0;

    engine::Node* _rewardPanel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _rewardTimeline;
    engine::Node* _completePanel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _completeTimeline;
    engine::Node* _glow = nullptr;
    engine::Node* _giftPopup = nullptr;
    engine::RefPtr<engine::ActionTimeline> _giftTimeline;
    engine::Node* _giftBox = nullptr;
    engine::Node* _enterEffect = nullptr;
    engine::Node* _timedGiftNode = nullptr;

    int _level = 0;
    int _round = 1;
    int _place = 0;
    int _marker = 0;
    int _stepsLeft = 0;
    int _stepMoney = 0;
    bool _busy = false;
    int _piecesInFlight = 0;
    int _shownMoney = 0;
    int _rewarded = 0;
    int _pot = 0;
    int _completePot = 0;
    int _total = 0;
    int _shownTotal = 0;
    float _countAccumulated = 0.0f;
    bool _potAdded = false;
    std::array<Item, 3> _panelRewards{};
    std::array<engine::Node*, 3> _panelSlots{};
    std::vector<Tool> _tools;
    Tool _timedGift;
    bool _timedGiftOnBoard = false;
    bool _firstRoll = false;
};
