#pragma once

// How the home map was entered; many of its popups show only when it is not the start-up.
enum EnterLevelFromType : int {
    kEnteredAtStartUp = 0,
    kEnteredAfterWin = 1,
    // After leaving a level without a win (or closing a retry's level-start popup).
    kEnteredAfterLeaving = 2,
    // Back from a full-screen mini-game.
    kEnteredFromMiniGame = 3,
};
