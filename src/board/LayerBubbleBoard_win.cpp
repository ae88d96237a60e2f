#include "board/LayerBubbleBoard.h"

void LayerBubbleBoard::showWinScreen()
{
    winScreenShown = true;
}
