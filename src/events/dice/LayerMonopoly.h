#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "events/dice/ScreenButton.h"
#include "stores/GameItem.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// The monopoly dice-board event: for five days every star of a won level is a ticket, twelve
// tickets make three dice, and each roll of two dice moves a token round a board of 24 cells,
// paying board cash for every cell entered and the landing cell's effect. Board cash buys the
// twelve buildings one after another; the twelfth pays the board prize and the board starts over.
//
// The event's state lives in the settings store under its keys and is read and changed through
// the statics, also while no board is open. The layer is the board screen.
class LayerMonopoly : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonopoly)

    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "monopoly_endTime";
    static constexpr int kTicketsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    static constexpr int kCells = 24;
    static constexpr int kBuildings = 12;
    static constexpr int kBoardPrize = 40000;
    // What each building costs, by the number of buildings already standing.
    static const std::array<int, kBuildings> buildCost;

    // The state argument of the panel and button animations.
    enum BuildCashBoardStatus : int { kStatusShow = 0, kStatusHide = 1, kStatusHold = 2, kStatusIdle = 3 };

    // --- the event ----------------------------------------------------------------------------
    // End of the current run on the game clock; -1 until first read from "monopoly_endTime".
    static int endTime;
    // Set while the building reward opens from the board (not from elsewhere); cleared as it goes.
    static bool isMonopoly;

    static int secondsLeft();
    // Starts a board: the token, the buildings, the board cash and the bonus coins start over; dice
    // above two carry over, fewer are topped up to three. Tickets are kept.
    static void reset();
    static int diceCount();
    // Never below 0.
    static void addDice(int n);
    static int ticket();
    // The dice the player can throw: those held and those the tickets will give.
    static int readyDice();
    // Every full set of tickets becomes dice; the rest of a set stays.
    static void exchangeTickets();
    static int cash();
    // Board cash and bonus coins saved, never below 0; no board on screen shows them yet.
    static void changeCash(int delta);
    static int extraCoins();
    static void changeExtraCoins(int delta);
    // The token's cell, 0..23.
    static int position();
    static void storePosition(int cell);
    // Buildings standing, 0..12.
    static int finishedBuildings();
    static void storeFinishedBuildings(int count);
    // The cost of the next building, or 0 once all stand.
    static int nextBuildingCost();
    // Whether the home map's popup chain opens the event now: early in a run whatever the
    // tickets, later only on a full set of 12, and never within 720 s of the last time.
    static bool shouldShow();
    static void markShown();

    // --- the board screen ---------------------------------------------------------------------
    void refresh();
    void showDiceCount();
    // Board cash and bonus coins, never below 0, saved and shown.
    void addCash(int delta);
    void addExtraCoin(int delta);
    // The roll button while a die is left and no building waits to be paid, else the out-of-dice
    // panel.
    void refreshButtons();
    void setDicePanelState(int status);
    void setRollButtonState(int status);
    void tick(float delta);
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Spends a die and throws two.
    void roll();
    // Shows the dice thrown and moves the token by their sum.
    void throwDice(int first, int second);
    void stepOrLand();
    void playPlane();
    void showRandomReward();
    void close();

    // --- the buildings and the board prize -----------------------------------------------------
    void showBuildPanel(int status);
    // Pays the next building when the cash covers it.
    void build();
    void refreshAfterPopup();
    void showBoardComplete();
    void collectBoardPrize();

    // What tests and the popups look at.
    int steps() const { return _steps; }
    bool isBusy() const { return _busy; }
    engine::Node* layoutNode() const { return _layout; }
    engine::Node* cell(int index) const;
    engine::Node* token() const { return _token; }
    engine::ui::Widget* rollButton() const { return _rollButton; }
    engine::Node* dicePanel() const { return _dicePanel; }
    engine::ui::Text* diceLabel() const { return _diceLabel; }
    engine::ui::Text* cashLabel() const { return _cashLabel; }
    engine::ui::Text* extraLabel() const { return _extraLabel; }
    engine::ui::Text* countdownLabel() const { return _countdownLabel; }
    engine::Node* siteNode(int index) const;
    engine::Node* builtNode(int index) const;
    engine::Node* buildPanel() const;
    engine::ui::Text* costLabel() const;

protected:
    LayerMonopoly() = default;
    ~LayerMonopoly() override;
    bool init() override;

private:
    enum class Effect { None, BoardCash, Item, Coins, RandomReward, Plane, PickThree };
    struct CellEffect {
        Effect effect = Effect::None;
        GameItem item = kItemNone;
        int amount = 0;
        engine::Vec2 from;
    };
    static CellEffect cellEffect(int cell);

    void bindNodes();
    void bindButton(engine::Node* node, int tag) { bindScreenButton(node, tag, this); }
    void moveForTallScreen();
    void createDice();
    void showTicketPanel();
    void placeTokenOn(int cell);
    void loopToken();
    void hopTo(int cell);
    void land();
    void applyCell(int cell);
    void payRandomReward(int choice);
    void startRollButtonPress();
    // The out-of-dice panel and the roll button on their first frames, before refreshButtons.
    void holdButtonFrames();
    void startBoard();
    engine::Node* ensureBuildPanel();
    void runBuild(int building);
    // A point of the layer: where rewards fly to, raised on a tall screen.
    static engine::Vec2 tallPoint(const engine::Vec2& point);
    engine::Vec2 cellPoint(int cell) const;

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _boardHolder = nullptr;
    std::array<engine::Node*, kCells> _cells{};
    engine::Node* _token = nullptr;
    engine::RefPtr<engine::ActionTimeline> _tokenTimeline;
    engine::Node* _diceHolder = nullptr;
    engine::SkeletonAnimation* _diceA = nullptr;
    engine::SkeletonAnimation* _diceB = nullptr;
    engine::Node* _rollHolder = nullptr;
    engine::ui::Widget* _rollButton = nullptr;
    engine::RefPtr<engine::ActionTimeline> _rollTimeline;
    engine::Node* _rollLabelGroup = nullptr;
    engine::Node* _diceLabelGroup = nullptr;
    engine::ui::Text* _diceLabel = nullptr;
    engine::Node* _dicePanelHolder = nullptr;
    engine::Node* _dicePanel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _dicePanelTimeline;
    engine::ui::Text* _dicePanelText = nullptr;
    engine::ui::Text* _playLabel = nullptr;
    engine::ui::LoadingBar* _ticketBar = nullptr;
    engine::ui::Text* _ticketLabel = nullptr;
    engine::ui::Text* _cashLabel = nullptr;
    engine::ui::Text* _extraLabel = nullptr;
    engine::ui::Text* _titleLabel = nullptr;
    engine::ui::Text* _rollLabel = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _buildPanelTimeline;
    engine::RefPtr<engine::ActionTimeline> _completeTimeline;
    int _steps = 0;
    bool _busy = false;
    bool _closing = false;
};
