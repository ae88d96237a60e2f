#pragma once

// Analytics event names and their parameter texts. Parameter texts are key@value pairs joined by
// '#', filled in by the senders; the analytics side reads them as they have always been written,
// so the texts stay exactly as they are (the install text has no '@' after "screen").
namespace analytics {

constexpr const char* kGameInstall = "a_game_install";
constexpr const char* kTestBucket = "a_test_bubble";
constexpr const char* kGameStart = "a_game_start";
constexpr const char* kGameDay2 = "a_game_day2";
constexpr const char* kGameDay7 = "a_game_day7";
constexpr const char* kWinLeftBubbles = "a_win_left_bubbles";   // + level / 50
constexpr const char* kWinScore = "a_win_score";                // + level / 50
constexpr const char* kEnterPlayTimes = "a_enter_play_times";
constexpr const char* kLoseLeftBubblesPercent = "a_lose_left_bubbles_percent";

// "a_game_install": the language value and the tall-screen value.
constexpr const char* kInstallParameters = "lang@%d#screen%d";
// "a_game_start", "a_game_day2" and "a_game_day7": launch count, days and months since the first
// run, current level, language and version.
constexpr const char* kStartParameters =
    "start_times@%03d#enter_days@%03d#enter_mons@%02d#max_level@%04d#lang@%d#ver@%d";
// The level events: the level, then the event's value.
constexpr const char* kLevelValueParameters = "%03d@%d";
// "a_test_bubble" from the level-won screen: the level in decimal, then the bucket's suffix.
constexpr const char* kTestBucket1LevelSuffix = "@1r";
constexpr const char* kTestBucket2LevelSuffix = "@2r";

} // namespace analytics
