#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"

// The fixed data and rules of the dream dash boards: five board levels, each a loop of 30
// places with its tools, money-bar step and completion coins, and the positions of its places
// (read once from the position layout that ships with the boards).
//
// Saved values index these tables; every accessor keeps its index within the table, so a
// damaged level or place reads as the nearest one that exists.
class DreamDashBoard {
public:
    static constexpr int kLevels = 5;
    static constexpr int kPlaces = 30;
    // The landing marker of a roll that ends on place 0 after passing place 29.
    static constexpr int kWrappedMarker = 30;
    static constexpr int kMostTools = 12;
    static constexpr int kFixedKinds = 5;
    static constexpr int kPoolKinds = 11;
    static constexpr int kGiftKinds = 15;
    static constexpr int kRewardPanelKinds = 13;
    static constexpr int kTimedGiftPlaces = 14;

    // Tool kinds with a meaning of their own on this board.
    static constexpr int kCoins4000 = 14;
    static constexpr int kDie = 21;
    static constexpr int kStarBonus = 22;
    static constexpr int kJackpotDrops = 23;
    static constexpr int kCoins2000 = 24;
    static constexpr int kMoneyBag200 = 25;
    static constexpr int kMoneyBag400 = 26;
    static constexpr int kGiftBox = 27;
    static constexpr int kTimedGift = 28;

    static int clampLevel(int level);
    static int clampPlace(int place);

    static int toolCount(int level);
    static const std::vector<int>& toolPlaces(int level);
    // Money-bar step (each of three thresholds is a multiple of it) and the completion coins.
    static int moneyStep(int level);
    static int boardCoins(int level);

    // The kinds of a fresh board's tools, in the order of the level's places: the five fixed
    // kinds and some of the pool, shuffled; the first layout until the first roll ever.
    static std::vector<int> drawToolKinds(int level, bool firstLayout);

    // The amount a tool shows and pays; 0 for a kind the board does not know.
    static int toolAmount(int kind);
    static const std::array<GameItem, kGiftKinds>& giftKinds();
    static const std::array<GameItem, kRewardPanelKinds>& rewardPanelKinds();
    static const std::array<int, kTimedGiftPlaces>& timedGiftPlaces();

    // Where the token stands on a place, and where a tool's icon stands, in the board's points.
    static engine::Vec2 tokenPosition(int level, int place);
    static engine::Vec2 toolPosition(int level, int place);

    // "+1,5k" for 1500: the thousands, then the hundreds digit.
    static std::string potText(int pot);
    // One step of the completion panel's count toward `total`.
    static int countUpStep(int shown, int total);
};
