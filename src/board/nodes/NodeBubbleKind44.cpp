/*
 * Holds two alternative looks in one layout, each with its own removal mark. init finds looks and
 * marks, refresh hides the look the variant does not use, and rebuildLook switches the marks by
 * the removal delay.
 */
#include "board/nodes/NodeBubbleKind44.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2980;
constexpr int kLookAName = 1489;
constexpr int kLookBName = 1490;
constexpr int kMarkGroupName = 417;
constexpr int kMarkName = 7;
constexpr int kLoopFrom = 10;
constexpr int kLoopTo = 170;

engine::Node* markIn(engine::Node* look)
{
    if (look == nullptr) {
        return nullptr;
    }
    engine::Node* group = look->getChildByName(CellStrings::entry(kMarkGroupName));
    return group != nullptr ? group->getChildByName(CellStrings::entry(kMarkName)) : nullptr;
}

void showIfPresent(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

bool NodeBubbleKind44::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind44;
    // `variant` is a reference to `colorValue`, so this line sets the cell's colour value too.
    variant = 1;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    lookB = content->getChildByName(CellStrings::entry(kLookBName));
    lookA = content->getChildByName(CellStrings::entry(kLookAName));
    // A missing look or mark group gives a null mark, which showIfPresent later passes over.
    markB = markIn(lookB);
    markA = markIn(lookA);
    return true;
}

void NodeBubbleKind44::refresh()
{
    NodeBubble::refresh();
    showIfPresent(variant == 1 ? lookB : lookA, false);
}

void NodeBubbleKind44::rebuildLook()
{
    NodeBubble::rebuildLook();
    // A delay of 0 already counts as marked; only a negative one means unmarked.
    const bool marked = removeDelay >= 0.0f;
    showIfPresent(markB, marked);
    showIfPresent(markA, marked);
}
