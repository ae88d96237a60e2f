/*
 * Builds a cell in two steps: the plain init makes an empty content node, then init(code) swaps it
 * for the layout and rotation that the table lists.
 */
#include "board/nodes/NodeBubbleKind24.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

struct CodeLook {
    int code;
    int entry;
    int rotation;
};
// Three layouts serve nine codes, each at 0, 60 and -60 degrees.
constexpr CodeLook kLooks[] = {
    {22, 2939, 0},  {23, 2938, 0},  {29, 2939, 60},  {30, 2939, -60}, {33, 2938, 60},
    {34, 2938, -60}, {41, 2940, 0}, {42, 2940, 60}, {43, 2940, -60},
};

} // namespace

NodeBubbleKind24* NodeBubbleKind24::create(int code)
{
    auto* cell = new NodeBubbleKind24();
    if (CellLooks::finish(cell, cell->init()) == nullptr) {
        return nullptr;
    }
    // The result is not used: an unlisted code still yields a cell, with its empty content node
    // and the code kept in variant.
    cell->init(code);
    return cell;
}

bool NodeBubbleKind24::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind24;
    content = engine::Node::create();
    addChild(content);
    return true;
}

bool NodeBubbleKind24::init(int code)
{
    variant = code;
    const CodeLook* look = nullptr;
    for (const CodeLook& entry : kLooks) {
        if (entry.code == code) {
            look = &entry;
        }
    }
    if (look == nullptr) {
        // No look for this code: the cell keeps its empty one.
        return false;
    }
    // The old content goes first, so that it does not stay beside the new look. Code 30, for
    // example, loads entry 2939 and turns it by -60 degrees.
    content->removeFromParent();
    setContentLayout(CellStrings::entry(look->entry), false);
    content->setRotation(static_cast<float>(look->rotation));
    return true;
}
