#pragma once

#include "events/minigames/LayerTicketPath.h"
#include "events/minigames/TicketPath.h"

namespace engine::ui {
class LoadingBar;
}

// The magic pair event: a 48-hour event whose tickets, won in bubble levels or bought, pay for
// the pair-matching boards of a path of eight levels. The statics hold the event's saved state;
// the popup is the path with its chests, opened from the home map.
//
// Saved: "magicpair_run_endtime" (double), "magicpair_run_ticket" (30), "magicpair_level" (1),
// "magicpair_level_finish" (0), "magicpair_run_showtime" (0), "magic_booster_count" (2), and
// "magicpair_chest_pending" and "magicpair_restart_pending" for a finish not yet shown.
class LayerMagicPair : public LayerTicketPath {
public:
    ENGINE_CREATE_FUNC(LayerMagicPair)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";
    // The string-table name the popup is added under.
    static constexpr int kNameEntry = 2070;
    static constexpr int kShowCooldown = 900;
    static constexpr int kMinimumLevel = 30;

    // End of the current run; -1 until first read from "magicpair_run_endtime".
    static int endTime;

    static int secondsLeft();
    // A new run starts again from level 1; tickets left from an earlier run carry over.
    static void startEvent();
    static int level();
    static int ticket();
    static void addTickets(int n);
    static int levelCost();
    static bool hasEnoughTickets();
    static ticket_path::Progress ticketProgress();
    static bool isLevelFinished();
    static void setLevelFinished(bool finished);
    static bool isActive();
    static bool shouldShow();
    static void markShown();
    static const ticket_path::Keys& pathKeys();
    // A new popup on `parent` (z-order 0, under its name), unless one is open there already.
    static LayerMagicPair* openOn(engine::Node* parent);

protected:
    LayerMagicPair() = default;
    bool init() override;

    const ticket_path::Keys& keys() const override { return pathKeys(); }
    int runSecondsLeft() const override { return secondsLeft(); }
    void openHelp() override;
    void openShop() override;
    void openRestart() override;
    void onCurtainOpened() override;
    void showProgressAt(int station) override;
    void moveProgressToStation(int station) override;
    void moveProgressToChest(int station) override;
    void startFinish(int station) override;

private:
    void moveBarTo(float percent);

    engine::ui::LoadingBar* _bar = nullptr;
};
