/*
 * Runs one pass of the home map's popup chain: the first due row is shown, and the caller's State
 * carries the chain on to the next pass. Row order is therefore priority. Once kMaxShown popups
 * have been counted, no further row is looked for. A pending reward ends the pass early, before
 * the shield is released.
 */
#include "hub/HomePopupChain.h"

#include "engine/input/NotificationCenter.h"
#include "hub/EnterLevelFromType.h"

void HomePopupChain::announcePopupClosed()
{
    engine::NotificationCenter::getInstance()->postNotification(kPopupClosedNotice);
}

HomePopupChain::Outcome HomePopupChain::runPass(State& state, const Context& context) const
{
    Outcome outcome;
    if (context.rewardPending) {
        // The reward popup posts "check_show_layer" as it closes; the chain goes on from there.
        state.chainShown = true;
        return outcome;
    }
    outcome.releaseShield = true;
    if (context.releaseShield) {
        context.releaseShield();
    }
    state.chainShown = true;
    if (state.shownTimes < kMaxShown) {
        outcome.row = firstDueRow(state.fromType);
        if (outcome.row >= 0) {
            const Row& row = _rows[static_cast<std::size_t>(outcome.row)];
            if (row.show) {
                row.show();
            }
        }
    }
    if (outcome.row < 0) {
        state.chainShown = false;
        const bool guideVisible = context.guideVisible && context.guideVisible();
        // Offered only after a win, with no popup picked and no guide on screen.
        outcome.openLevelStart = state.fromType == kEnterAfterWin && !guideVisible;
    }
    if (state.fromType == kEnterFromMiniGame) {
        // Back from a full-screen mini-game the map shows one popup at most and does not go on.
        state.chainShown = false;
    } else if (state.chainShown) {
        // A popup shown after a mini-game is not counted here.
        ++state.shownTimes;
    }
    return outcome;
}

int HomePopupChain::firstDueRow(int fromType) const
{
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        // Typed rows are left out at start-up, even when due.
        if (row.typed && fromType == kEnterAtStartUp) {
            continue;
        }
        if (row.due && row.due()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
