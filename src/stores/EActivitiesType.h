#pragma once

// The timed events the event scheduler switches on and off. The values number the run counts in
// "activities_valid" and must not change; 0 stands for the tournament.
enum EActivitiesType : int {
    kActivityTournament = 0,
    kActivityMonkeyRun = 1,
    kActivityMagicPair = 2,
    kActivityShellFloors = 3,
    kActivityMonopoly = 4,
    kActivityJackpot = 5,
    kActivityDreamDash = 6,
    kActivityTreasureWheel = 7,
    kActivityWishWheel = 8,
    kActivityTreasureExpress = 9,
    kActivityMagicalSale = 10,
    kActivityFlowerSale = 11,
    kActivityJigsaw = 12,
    kActivityAsiaJourney = 13,
    kActivityWonderDeals = 14,
};

constexpr int kActivityTypes = 15;
