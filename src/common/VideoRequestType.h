#pragma once

// What a rewarded video is asked for; the observers of "msg_video_watched" compare it with their
// own value to tell whether the reward is theirs. No requester uses 5.
enum VideoRequestType : int {
    kVideoNone = -1,
    kVideoFreeCoins = 0,
    kVideoJackpotDrops = 1,
    kVideoFiveBubbles = 2,
    kVideoThreeBubbles = 3,
    kVideoLevelStartBooster = 4,
    kVideoDoubleReward = 6,
};
