#pragma once

// How the home map was entered; the popup chain reads it. Saved nowhere: it lives for one run.
enum EnterLevelFromType : int {
    kEnterAtStartUp = 0,
    kEnterAfterWin = 1,
    kEnterAfterLeavingLevel = 2,
    kEnterFromMiniGame = 3,
};
