#pragma once

#include <string>
#include <vector>

#include "events/minigames/LayerEventPopup.h"

class NodeCountdown;
class NodeTournamentRow;

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

// The tournament: a star race from level 31 against 30 opponents made on the device. While it
// runs every won level adds its stars; the opponents' scores grow toward their final values over
// the last two days before the end; the ten best places win coins, mailed to the inbox when the
// next tournament starts. The state is the static members over the settings store; the layer is
// the ranking popup (home map screen 4).
class LayerTournament : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerTournament)

    static constexpr int kWindowSeconds = 172800;
    // No tournament runs below this level.
    static constexpr int kFirstLevel = 31;
    static constexpr int kOpponents = 30;
    static constexpr int kPaidPlaces = 10;
    // Places up to this index (29th) show in the ranking; below it the player is unranked.
    static constexpr int kLastShownPlace = 28;

    // End of the current tournament; -1 until first read from "tournament_endtime".
    static int endTime;
    // The opponents' current stars, best first, and their names.
    static std::vector<int> vectorStars;
    static std::vector<std::string> names;
    static const int endStars[kOpponents];
    static const int rewardCoins[kPaidPlaces];

    static int secondsLeft();
    // A won level's stars, while the tournament runs.
    static void addPlayerStars(int n);
    static int playerStars();
    static int tournamentIndex();
    // Reloads the opponents' stars (their final values when `full`, else as grown by now);
    // returns the player's stars.
    static int loadStars(bool full);
    static void generateStars();
    static void loadNames();
    static std::string randomName();
    // The player's place among the 31, from 0; 30 without stars.
    static int playerPlace();
    static int starsOfRow(int row);
    static std::string nameOfRow(int row);
    static int placeReward(int place);
    static bool shouldShow();
    // From level 31: true (after mailing the last one's reward) once the pause after the last
    // tournament is over.
    static bool checkNewRound();
    static void sendEndMail();
    // Starts the next tournament.
    static void reset();
    // The end of a tournament started now: the local midnight that lies one to two days ahead.
    static int nextEndTime();

    // The ranking popup.
    void refresh();
    void updatePinnedRow();
    void onButtonReleased(int tag) override;
    void onTimerTick(float elapsed);

    engine::ui::ScrollView* list() const { return _list; }
    NodeTournamentRow* pinnedRow() const { return _pinned; }
    engine::Node* noRankingLabel() const { return _noRanking; }
    const std::vector<NodeTournamentRow*>& rows() const { return _rows; }

protected:
    LayerTournament() = default;
    ~LayerTournament() override;
    bool init() override;

private:
    engine::Node* _noRanking = nullptr;
    engine::ui::ScrollView* _list = nullptr;
    NodeTournamentRow* _pinned = nullptr;
    std::vector<NodeTournamentRow*> _rows;
    NodeCountdown* _countdown = nullptr;
};
