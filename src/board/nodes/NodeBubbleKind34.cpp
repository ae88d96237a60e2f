/*
 * Gives a cell a picture that follows its colour. create passes the new cell and its colour to
 * CellLooks for finishing, and change stores a colour before it refreshes, because refresh picks
 * the picture from the stored value.
 */
#include "board/nodes/NodeBubbleKind34.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "common/Sound.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2947;
constexpr int kPictureName = 1172;

// Pictures of colours 1..6; 7 and 8 keep the picture shown before.
const std::string kPictures[] = {
    "nearly/active/user_wonderful.png", "nearly/active/user_assignment.png", "nearly/active/user_carve.png",
    "nearly/active/user_quickly.png",   "nearly/active/user_dim.png",        "nearly/active/user_edge.png",
};

} // namespace

NodeBubbleKind34* NodeBubbleKind34::create(int color)
{
    auto* cell = new NodeBubbleKind34();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeBubbleKind34::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind34;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    // The cast gives null when the child is not a sprite.
    picture = dynamic_cast<engine::Sprite*>(content->getChildByName(CellStrings::entry(kPictureName)));
    return true;
}

void NodeBubbleKind34::refresh()
{
    NodeBubble::refresh();
    // The range test keeps the index inside the six entries: colour 1 reads entry 0, colour 6
    // entry 5.
    if (color >= 1 && color <= 6) {
        showFrame(picture.get(), kPictures[color - 1]);
    }
}

void NodeBubbleKind34::change(int newColor)
{
    color = newColor;
    refresh();
    playSound("tf_und_data_aware");
}
