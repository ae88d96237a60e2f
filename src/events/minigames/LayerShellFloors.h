#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "events/minigames/RandomDraw.h"
#include "events/minigames/ShellRules.h"

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

// The shell floors event: three days in which won levels bring tickets, and ten tickets (or coins
// for the missing ones) start a climb up a tower of 30 floors, one pick among four shells a floor.
// The climb ends when the player collects what it found, reaches the top, or gives up after the
// ghost. The statics hold the saved state and the run's steps; the layer is the event's screen.
//
// Saved: "shell_endTime" (double), "shell_ticket" (10, read as at most 10), "shell_floor" (-1: no
// run), "ghost_floor" (-1), "treat_idx" (revives bought), "shell_rewards" (the 13 counts, "*"-joined)
// and "last_shell_showtime".
class LayerShellFloors : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerShellFloors)

    static constexpr int kRunSeconds = 259200;
    static constexpr const char* kEndTimeKey = "shell_endTime";
    static constexpr int kFullTickets = 10;
    static constexpr int kShowCooldown = 900;

    // End of the current run; -1 until first read from "shell_endTime".
    static int endTime;

    static int secondsLeft();
    // A new event: no tickets, no run.
    static void ParseData();
    // The tickets, 0 to 10 whatever the saved count.
    static int ticket();
    static void addTickets(int n);
    static bool shouldShow();
    static void markShown();
    static void saveRewards(const shell_rules::Counts& counts);
    // The 13 counts of the run; all 0 unless the saved text holds 13 of them.
    static shell_rules::Counts loadRewards();

    // --- the run ------------------------------------------------------------------------------
    static int floor();
    static int ghostFloor();
    static int revives();
    static bool inRun() { return floor() >= 0; }
    static bool atTop() { return floor() > shell_rules::kLastPickFloor - 1; }
    // Starts a climb, paying coins for missing tickets; false (and the coin store asked for)
    // when the coins do not cover them.
    static bool startRun();
    // Buys the next revive; false (and the coin store asked for) when the coins do not cover it.
    static bool revive();
    // Ends the run without paying.
    static void giveUp(shell_rules::Counts& counts);
    // Pays the run's counts and ends it.
    static void claim(shell_rules::Counts& counts);

    struct Pick {
        shell_rules::Contents contents{};
        int picked = 0;
        bool ghost = false;
        int floorBefore = 0;
        int floorAfter = 0;
    };
    // Draws the shells, places the ghost and saves the outcome of picking `shell` at once: the
    // reward counted and the floor climbed, or the ghost's floor.
    static Pick pickShell(int shell, shell_rules::Counts& counts, const RandomDraw& draw, const ClockRead& clock);

    // Where a list of `count` rewards stands: rows of up to six centred on x 0, `spacing` apart,
    // one row at `oneRowY` or two at `firstRowY` and `secondRowY`.
    static std::vector<engine::Vec2> rewardListPositions(int count, float spacing, float oneRowY, float firstRowY,
                                                         float secondRowY);
    // The look of a reward kind (13 the ghost) with its amount text, tagged 100.
    static engine::Node* createItemNode(int kind);
    static void setItemAmount(engine::Node* item, int kind, int amount);

    // --- the screen ---------------------------------------------------------------------------
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onShellTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The dialogs' confirmations.
    void confirmCollect();
    void confirmGiveUp();
    void runClaim();
    // The counts the screen shows, with the top's coin made sure of.
    shell_rules::Counts& counts() { return _counts; }
    void raiseTopCoin();

    bool ghostShown() const;
    engine::Node* mainButton() const { return _mainButton; }
    engine::Node* content() const { return _content; }

protected:
    LayerShellFloors() = default;
    bool init() override;

private:
    struct Shell {
        engine::ui::Widget* button = nullptr;
        engine::Node* itemHolder = nullptr;
        engine::Node* look = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
        engine::ui::Text* labels[2] = {};
    };

    void bindNodes();
    void refreshTexts();
    void refreshMainButton();
    void refreshTower(bool animate);
    void redrawBar(bool withTopBonus);
    void showShellsIdle();
    void setButtonsEnabled(bool enabled);
    void showGhostPanel();
    // The ghost's frames stop: revived or given up.
    void endGhost();
    void closeScreen(bool letChainGoOn);
    void openDialog(int kind);
    void onPickShown(const Pick& pick);
    void onPickRevealed(const Pick& pick);
    void onPickSettled(const Pick& pick);
    void onPickReady(const Pick& pick);
    engine::Node* floorNode(int floor) const;

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _content = nullptr;
    engine::Node* _startPanel = nullptr;
    engine::Node* _shellsPanel = nullptr;
    engine::Node* _shellsGroup = nullptr;
    Shell _shells[shell_rules::kShells];
    engine::Node* _ghostPanel = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::Node* _bar = nullptr;
    engine::Node* _barItems[shell_rules::kRewardKinds] = {};
    engine::ui::Widget* _closeButton = nullptr;
    engine::ui::Widget* _mainButton = nullptr;
    engine::ui::Widget* _reviveButton = nullptr;
    engine::ui::Widget* _quitButton = nullptr;
    engine::ui::ScrollView* _tower = nullptr;
    engine::Node* _marker = nullptr;
    shell_rules::Counts _counts{};
    bool _picking = false;
};
