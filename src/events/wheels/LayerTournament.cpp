/*
 * Runs the tournament on the settings store, with static members as the working copy. The
 * opponents' final stars and names are rolled with std::rand and saved; loadStars scales the stars
 * down to the elapsed share of the window, and playerPlace ranks the player's saved stars against
 * them. The row and reward methods build on that place, so the stars should be loaded before they
 * are asked. A round turns over through checkNewRound, which mails the old reward, and reset,
 * which rolls and stores the next tournament.
 */
#include "events/wheels/LayerTournament.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "common/Utilities.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "hub/LayerInbox.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kEndTimeKey = "tournament_endtime";
constexpr const char* kPlayerStarsKey = "tournament_user_star";
constexpr const char* kIndexKey = "tournament_idx";
constexpr const char* kShowedKey = "tournament_showed";
constexpr const char* kEndStarsKey = "tournament_end_stars";
constexpr const char* kNamesKey = "tournament_names";
constexpr int kNameLength = 9;
// The set must not contain '*', because loadNames joins and splits the saved names with it.
constexpr char kNameCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";
// The subtraction leaves out the terminating zero, which sizeof counts and which must not end up
// in a name.
constexpr int kNameCharacterCount = sizeof kNameCharacters - 1;
constexpr int kPlayerNameText = 538;
constexpr int kSecondsPerDay = 86400;

int secondsOfDay()
{
    const std::tm local = engine::Clock::localNow();
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Opponent `index`'s stars; a short saved list counts the missing ones as none.
int opponentStars(int index)
{
    return index >= 0 && index < static_cast<int>(LayerTournament::vectorStars.size())
               ? LayerTournament::vectorStars[index]
               : 0;
}

} // namespace

int LayerTournament::endTime = -1;
std::vector<int> LayerTournament::vectorStars;
std::vector<std::string> LayerTournament::names;
const int LayerTournament::endStars[kOpponents] = {174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11,
                                                   9,   8,  6,  6,  5,  5,  4,  4,  3,  3,  3,  2,  1,  1,  1};
const int LayerTournament::rewardCoins[kPaidPlaces] = {90000, 45000, 30000, 24000, 21000,
                                                       18000, 15000, 12000, 9000,  6000};

int LayerTournament::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kWindowSeconds);
}

// Stars won after the end are dropped, so they can't change a finished ranking.
void LayerTournament::addPlayerStars(int n)
{
    if (secondsLeft() > 0) {
        setSavedInt(kPlayerStarsKey, saturatingAdd(playerStars(), n));
    }
}

int LayerTournament::playerStars()
{
    return getSavedInt(kPlayerStarsKey, 0);
}

int LayerTournament::tournamentIndex()
{
    return getSavedInt(kIndexKey, 0);
}

// Each base value is multiplied by 0.90 to 1.09 and cut to an integer, so 174 becomes 156 to 189.
// Neighbours can swap, as 46 can fall to 41 while 42 rises to 45, and playerPlace expects the best
// first, hence the sort.
void LayerTournament::generateStars()
{
    std::vector<int> finals;
    for (int base : endStars) {
        const float hundredths = static_cast<float>(std::rand() % 20) / 100.0f;
        finals.push_back(static_cast<int>(base * (0.9 + static_cast<double>(hundredths))));
    }
    std::sort(finals.begin(), finals.end(), std::greater<int>());
    saveSavedIntList(kEndStarsKey, finals);
    vectorStars = finals;
}

int LayerTournament::loadStars(bool full)
{
    const std::string saved = engine::UserDefault::getInstance()->getStringForKey(kEndStarsKey, "");
    if (saved.empty()) {
        generateStars();
        return playerStars();
    }
    vectorStars = parseIntList(saved);
    if (!full) {
        // A finished tournament counts as 0 seconds left, which makes the factor 1 and yields the
        // final values. With 43200 of 172800 seconds left it is 0.75, and a final value of 90
        // reads as 67.
        const int left = std::max(secondsLeft(), 0);
        const float grown = static_cast<float>(kWindowSeconds - left) / static_cast<float>(kWindowSeconds);
        for (int& stars : vectorStars) {
            stars = static_cast<int>(grown * static_cast<float>(stars));
        }
    }
    // A short saved list is padded with zeros and a longer one isn't cut.
    vectorStars.resize(std::max<std::size_t>(vectorStars.size(), kOpponents), 0);
    return playerStars();
}

std::string LayerTournament::randomName()
{
    std::string name;
    for (int i = 0; i < kNameLength; ++i) {
        name += kNameCharacters[std::rand() % kNameCharacterCount];
    }
    return name;
}

void LayerTournament::loadNames()
{
    names.clear();
    for (const std::string& name :
         splitString(engine::UserDefault::getInstance()->getStringForKey(kNamesKey, ""), "*", true)) {
        names.push_back(name);
    }
    // Saved names are reused, so the opponents keep them across restarts; new ones are rolled and
    // saved just when the setting holds none.
    if (!names.empty()) {
        return;
    }
    std::string joined;
    for (int i = 0; i < kOpponents; ++i) {
        names.push_back(randomName());
        joined += (i > 0 ? "*" : "") + names.back();
    }
    engine::UserDefault::getInstance()->setStringForKey(kNamesKey, joined);
}

// The first opponent the player equals or beats gives the place, so a tie goes to the player:
// against 60, 50, 40 a score of 50 is place 1. Without stars the result is 30, even if opponents
// stand at 0 too.
int LayerTournament::playerPlace()
{
    const int stars = playerStars();
    for (int place = 0; place < kOpponents; ++place) {
        if (stars > 0 && stars >= opponentStars(place)) {
            return place;
        }
    }
    return kOpponents;
}

int LayerTournament::starsOfRow(int row)
{
    const int place = playerPlace();
    if (row == place) {
        return playerStars();
    }
    // The player takes up a row, so the opponents below move down by one: at place 3, row 2 is
    // opponent 2 and row 4 is opponent 3.
    return opponentStars(row < place ? row : row - 1);
}

std::string LayerTournament::nameOfRow(int row)
{
    const int place = playerPlace();
    if (row == place) {
        return getStringById(kPlayerNameText);
    }
    const int opponent = row < place ? row : row - 1;
    return opponent >= 0 && opponent < static_cast<int>(names.size()) ? names[opponent] : "";
}

int LayerTournament::placeReward(int place)
{
    if (place < 0 || place >= kPaidPlaces) {
        return 0;
    }
    // An odd tournament index pays a third: the first place gets 30000 instead of 90000.
    return tournamentIndex() % 2 != 0 ? rewardCoins[place] / 3 : rewardCoins[place];
}

bool LayerTournament::shouldShow()
{
    return LevelData::currentLevel() >= kFirstLevel && secondsLeft() > 0 && getSavedInt(kShowedKey, 0) == 0;
}

bool LayerTournament::checkNewRound()
{
    if (LevelData::currentLevel() < kFirstLevel) {
        return false;
    }
    const std::int64_t end = savedEventEndTime(kEndTimeKey);
    const std::int64_t now = gameClockSeconds();
    // On while it runs, and for a whole window after its end.
    const bool stillOn = end != 0 && now - end < kWindowSeconds && (now >= end || end - now <= kWindowSeconds);
    if (stillOn) {
        return false;
    }
    // This only settles the old round. The stored end stays as it is until reset replaces it.
    sendEndMail();
    return true;
}

void LayerTournament::sendEndMail()
{
    if (playerStars() <= 0) {
        return;
    }
    if (vectorStars.size() < static_cast<std::size_t>(kOpponents)) {
        loadStars(false);
    }
    // The place must be read before the stars are cleared, because with 0 stars playerPlace
    // returns 30 and nothing would be mailed.
    const int place = playerPlace();
    // The stars are cleared with the mail that pays them: one mail per tournament.
    engine::UserDefault::Batch batch;
    setSavedInt(kPlayerStarsKey, 0);
    if (place < kPaidPlaces) {
        LayerInbox::addMail(place + 1, placeReward(place), savedEventEndTime(kEndTimeKey));
    }
}

// Started at 15:00, a tournament runs for 48 - 15 = 33 hours.
int LayerTournament::nextEndTime()
{
    // Tournaments end at a local midnight and never sooner than a day: from today's start, two
    // days on.
    return saturatingAdd(gameClockSeconds() - secondsOfDay(), 2 * kSecondsPerDay);
}

void LayerTournament::reset()
{
    engine::UserDefault::Batch batch;
    // The mail has to come first: its amount depends on the old index and it carries the old end
    // time, and both are replaced below. If checkNewRound has already mailed, the stars are 0 and
    // this does nothing.
    sendEndMail();
    setSavedInt(kShowedKey, 0);
    setSavedInt(kIndexKey, saturatingAdd(tournamentIndex(), 1));
    setSavedInt(kPlayerStarsKey, 0);
    names.clear();
    // loadNames reads the setting again, so clearing the vector alone would bring the old names
    // back.
    engine::UserDefault::getInstance()->setStringForKey(kNamesKey, "");
    loadNames();
    generateStars();
    storeEventEndTime(endTime, kEndTimeKey, nextEndTime());
}
