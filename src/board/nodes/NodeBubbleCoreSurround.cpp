#include "board/nodes/NodeBubbleCoreSurround.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kMarkerName = 444;

} // namespace

NodeBubbleCoreSurround* NodeBubbleCoreSurround::create(int color)
{
    auto* cell = new NodeBubbleCoreSurround();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeBubbleCoreSurround::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCoreSurround;
    content = engine::Node::create();
    addChild(content);
    return true;
}

void NodeBubbleCoreSurround::refresh()
{
    NodeBubble::refresh();
    hideMarker();
}

void NodeBubbleCoreSurround::rebuildLook()
{
    NodeBubble::rebuildLook();
    hideMarker();
}

void NodeBubbleCoreSurround::hideMarker()
{
    if (removeDelay < 0.0f) {
        return;
    }
    if (engine::Node* marker = content->getChildByName(CellStrings::entry(kMarkerName))) {
        marker->setVisible(false);
    }
}
