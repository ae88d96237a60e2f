#pragma once

#include "events/minigames/LayerTicketPath.h"
#include "events/minigames/TicketPath.h"

// The monkey run event: a 48-hour walk along eight steps paid with tickets, with chests after
// steps 2, 4, 6 and 8 and a restart after step 8. The statics hold the saved state; the popup is
// the track behind its curtain. Its play pays the step and opens the curtain, which finishes the
// step: the popup comes back at once and walks the track on.
//
// Saved: "monkey_run_endtime" (double), "monkey_run_ticket" (30), "monkey_level" (1),
// "monkey_level_finish" (0), "monkey_restart_times" (0), "monkey_run_showtime" (0), and
// "monkey_chest_pending" and "monkey_restart_pending" for a finish not yet shown.
class LayerMonkeyRun : public LayerTicketPath {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRun)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "monkey_run_endtime";
    static constexpr int kNameEntry = 2152;
    static constexpr int kShowCooldown = 480;
    static constexpr int kMinimumLevel = 2999;

    // End of the current run; -1 until first read from "monkey_run_endtime".
    static int endTime;
    // Set when the player comes back to the home map to go on with the run; the home map then
    // opens the popup at once. The popup clears it.
    static bool isRestart;

    static int secondsLeft();
    static bool isActive();
    // Starts a run: level 1, 30 tickets, the end 48 hours from now.
    static void startEvent();
    static int level();
    static int ticket();
    static void addTickets(int n);
    static int stepCost();
    static bool hasEnoughTickets();
    static ticket_path::Progress playableSteps();
    static bool isStepFinished();
    static void setStepFinished(bool finished);
    static bool shouldShow();
    static void markShown();
    static const ticket_path::Keys& pathKeys();
    // A new popup on `parent` (z-order 0, under its name), unless one is open there already.
    static LayerMonkeyRun* openOn(engine::Node* parent);

protected:
    LayerMonkeyRun() = default;
    bool init() override;

    const ticket_path::Keys& keys() const override { return pathKeys(); }
    int runSecondsLeft() const override { return secondsLeft(); }
    void openHelp() override;
    void openShop() override;
    void openRestart() override;
    void onStationPaid() override;
    void onCurtainOpened() override;
    bool hintShown() const override;
    void showProgressAt(int station) override;
    void moveProgressToStation(int station) override;
    void moveProgressToChest(int station) override;
    void startFinish(int station) override;

private:
    void moveMarkerTo(const engine::Node* target);

    engine::Node* _marker = nullptr;
};
