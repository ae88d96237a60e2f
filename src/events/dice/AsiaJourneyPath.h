#pragma once

#include <array>

// The path of the asia journey board: what stands on each of its 376 places. Place 0 is the
// start, places 1..375 the cells (375 the landmark). A cell's kind says what landing on it does:
// 0 plain, 1 coins, 2 chest, 3..9 the buildings 0..6, 10 the landmark.
//
// The board screen reads the kinds from its layout once and plans every move and balloon jump
// here, so the rules can be checked without a screen.
class AsiaJourneyPath {
public:
    static constexpr int kPlaces = 376;
    static constexpr int kLastCell = 375;
    static constexpr int kStartKind = -1;
    static constexpr int kPlain = 0;
    static constexpr int kCoins = 1;
    static constexpr int kChest = 2;
    static constexpr int kFirstBuilding = 3;
    static constexpr int kLastBuilding = 9;
    static constexpr int kLandmark = 10;

    // A move of the token: the cells it goes, the first of them hopped and the rest slid.
    struct MovePlan {
        int cells = 0;
        int hops = 0;
        int slides = 0;
        float slideSeconds = 0.0f;
    };

    AsiaJourneyPath();

    // Outside 0..375 a place reads as plain: it stops nothing and pays nothing.
    int kindAt(int place) const;
    void setKind(int place, int kind);

    static bool isBuilding(int kind) { return kind >= kFirstBuilding && kind <= kLastBuilding; }
    // Buildings and the landmark end a move on them.
    static bool stopsMoves(int kind) { return kind >= kFirstBuilding; }

    // The move of `steps` from `position`: it ends early on the first cell that stops moves, and
    // never goes past the last cell. Four cells or fewer are all hopped; a longer move hops two
    // and slides the rest, 0.3 s each, or 2 s in all when five or more slides follow.
    MovePlan plan(int position, int steps) const;

    // How far a balloon carries the token: the farthest plain cell up to 30 ahead (30 when none
    // is plain); none when a building or the landmark stands within the next 30 places (the
    // token's own included) or the token is past cell 314.
    int balloonSteps(int position) const;

private:
    std::array<int, kPlaces> _kinds{};
};
