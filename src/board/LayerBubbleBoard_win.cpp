// The end of a won level on the board.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "common/StringTable.h"
#include "level_flow/LayerLevelWin.h"

namespace {

constexpr int kWinScreenNameEntry = 1534;

} // namespace

void LayerBubbleBoard::jumpOffRemainingBubbles() {}

void LayerBubbleBoard::winBonus(int shotsLeft)
{
    bottomLeftBubble = shotsLeft;
    for (NodeBubble* ball : shooterQueue) {
        ball->setVisible(false);
    }
    checkPiggyBank();
}

void LayerBubbleBoard::playConfetti() {}

void LayerBubbleBoard::checkPiggyBank()
{
    showWinScreen();
}

void LayerBubbleBoard::showWinScreen()
{
    // One screen for the win: it books the level and pays its coins.
    if (winScreenShown) {
        return;
    }
    winScreenShown = true;
    LayerLevelWin* screen = LayerLevelWin::create();
    addChild(screen, 0, stringTableEntry(kWinScreenNameEntry));
    screen->refresh();
}
