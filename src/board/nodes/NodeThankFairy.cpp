/*
 * Builds the fairy's layout, loops its timeline and matches its picture to the colour. init looks
 * the picture sprite up once, and refresh then puts the frame for the current colour on it.
 */
#include "board/nodes/NodeThankFairy.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2970;
constexpr int kHolderName = 111;
constexpr int kPictureName = 1172;
constexpr int kLoopTo = 196;

constexpr const char* kPictures[6] = {
    "nearly/active/evid_airport.png", "nearly/active/evid_import.png", "nearly/active/evid_cursor.png",
    "nearly/active/evid_europe.png",  "nearly/active/evid_form.png",   "nearly/active/evid_bird.png",
};

} // namespace

NodeThankFairy* NodeThankFairy::create(int color)
{
    auto* cell = new NodeThankFairy();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeThankFairy::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleThankFairy;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    // The sprite sits inside a holder, so it takes two lookups; without the holder picture stays
    // null.
    if (engine::Node* holder = content->getChildByName(CellStrings::entry(kHolderName))) {
        picture = holder->getChildByName<engine::Sprite*>(CellStrings::entry(kPictureName));
    }
    return true;
}

const char* NodeThankFairy::pictureFor(int color)
{
    // Colour 1 picks entry 0 and colour 6 entry 5; null tells refresh to leave the sprite as it
    // is.
    return (color >= 1 && color <= 6) ? kPictures[color - 1] : nullptr;
}

void NodeThankFairy::refresh()
{
    NodeBubble::refresh();
    if (const char* frame = pictureFor(color)) {
        showFrame(picture, frame);
    }
}
