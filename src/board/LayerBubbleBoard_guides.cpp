// The guides of the first levels: the sweeping hand with the aim line, and the helper guide.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"

void LayerBubbleBoard::showLevel1Guide() {}
void LayerBubbleBoard::showLevel4Guide() {}
void LayerBubbleBoard::showLevel7Guide() {}
void LayerBubbleBoard::hideLevel1Guide() {}
void LayerBubbleBoard::hideLevel7Guide() {}
