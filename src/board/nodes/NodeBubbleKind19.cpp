/*
 * Shows one of two pictures by the sign of hangState and plays a matching effect when the sign
 * flips.
 */
#include "board/nodes/NodeBubbleKind19.h"

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2922;
constexpr int kPictureName = 1172;
constexpr int kSwitchEffectFrames = 29;

const std::string kHangingUp = "nearly/active/evid_young.png";
const std::string kHangingDown = "nearly/active/evid_candle.png";

} // namespace

bool NodeBubbleKind19::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind19;
    setContentLayout(CellStrings::entry(kLook), false);
    // Null when the child is absent or is not a sprite.
    statePicture = dynamic_cast<engine::Sprite*>(content->getChildByName(CellStrings::entry(kPictureName)));
    hangState = 1;
    return true;
}

// Any state other than 1 shows the hanging-down picture.
void NodeBubbleKind19::refresh()
{
    NodeBubble::refresh();
    showFrame(statePicture.get(), hangState == 1 ? kHangingUp : kHangingDown);
}

void NodeBubbleKind19::switchHang()
{
    // The effect depends on the state being left, the picture on the new one: from 1 the state
    // becomes -1, real_height plays, and refresh then shows kHangingDown.
    const int old = hangState;
    hangState = -hangState;
    LayerBubbleBoard::playCsbEffect(content, old == -1 ? "nearly/real_reflection.csb" : "nearly/real_height.csb",
                                    kSwitchEffectFrames, 0, 0);
    refresh();
}
