/*
 * Picks one of two pictures at random while the cell is built and puts it into a look that loops
 * frames 0 to 850.
 */
#include "board/nodes/NodeBubbleKind51.h"

#include <cstdlib>

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 3001;
constexpr int kPictureName = 1172;
constexpr int kLoopTo = 850;
const char* const kPictureA = "nearly/active/evid_boldtype.png";
const char* const kPictureB = "nearly/active/evid_tailor.png";

} // namespace

bool NodeBubbleKind51::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind51;
    // Drawn from the shared C generator, so the same seed and order of calls give the same
    // pictures again.
    variant = std::rand() % 2;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    showFrame(content->getChildByName<engine::Sprite*>(CellStrings::entry(kPictureName)),
              variant == 1 ? kPictureB : kPictureA);
    return true;
}
