#pragma once

// Analytics event names. Parameter texts are key@value pairs joined by '#', composed by the
// senders, for example "lang@%d#screen%d".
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

} // namespace analytics
