/*
 * Shows a cell's colour twice over, by one of six child parts and by a picture. create and change
 * both set a colour, and refresh brings parts and picture in line with it while the main timeline
 * keeps looping.
 */
#include "board/nodes/NodeBubbleKind39.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "common/Sound.h"

namespace {

constexpr int kLook = 2964;
constexpr int kPictureName = 1172;
constexpr int kPartName = 1544;
constexpr int kLoopTo = 100;

constexpr const char* kPictures[6] = {
    "nearly/active/user_wind.png",      "nearly/active/user_building.png", "nearly/active/user_unwinding.png",
    "nearly/active/user_manifest.png",  "nearly/active/user_derived.png",  "nearly/active/user_tomorrow.png",
};

} // namespace

NodeBubbleKind39* NodeBubbleKind39::create(int color)
{
    auto* cell = new NodeBubbleKind39();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeBubbleKind39::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind39;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    picture = content->getChildByName<engine::Sprite*>(CellStrings::entry(kPictureName));
    for (std::size_t i = 0; i < colorParts.size(); ++i) {
        // The child names count from 1 and the array from 0, so entry 0 holds the part of colour
        // 1. A missing part leaves a null entry, which refresh skips.
        colorParts[i] = content->getChildByName(CellStrings::indexed(kPartName, static_cast<int>(i) + 1));
    }
    return true;
}

const char* NodeBubbleKind39::pictureFor(int color)
{
    return (color >= 1 && color <= 6) ? kPictures[color - 1] : nullptr;
}

void NodeBubbleKind39::refresh()
{
    NodeBubble::refresh();
    for (std::size_t i = 0; i < colorParts.size(); ++i) {
        if (colorParts[i] != nullptr) {
            // Setting each part both ways hides the part of the former colour in the same pass.
            colorParts[i]->setVisible(static_cast<int>(i) + 1 == color);
        }
    }
    // For a colour outside 1..6 there is no picture name, so the last picture stays in place.
    if (const char* frame = pictureFor(color)) {
        showFrame(picture, frame);
    }
}

void NodeBubbleKind39::change(int newColor)
{
    color = newColor;
    refresh();
    playSound("tf_mai_see");
}
