/*
 * Puts a waiting paint skeleton on top of a loaded layout; the layout comes first because the
 * skeleton is attached to its content.
 */
#include "board/nodes/NodeBubblePaint.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2997;

} // namespace

bool NodeBubblePaint::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubblePaint;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    CellLooks::addSkeleton(content, "les_checked/les_subobject/PaintEffect", "Wait");
    return true;
}
