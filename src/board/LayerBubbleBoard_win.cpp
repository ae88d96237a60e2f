// The end of a won level on the board.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"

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
    winScreenShown = true;
}
