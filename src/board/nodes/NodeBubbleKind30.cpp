/*
 * Combines a looping look inside the cell with a cloud skeleton that hangs on a separate layer.
 * The level code sets the starting state and variant, checkNeighbour later builds the cloud from
 * them, and changeState flips the state and animates the cloud. Since the cloud is not a child of
 * the cell, its position and removal are handled here by hand.
 */
#include "board/nodes/NodeBubbleKind30.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr int kLook = 2918;
constexpr int kLoopEnd = 300;
// Starts the cloud's loop when its start has played (its length in the cloud file).
constexpr float kCirculateDelay = 1.26666f;

struct CodeState {
    int code;
    bool on;
    int variant;
};
constexpr CodeState kCodes[] = {{72, true, 3}, {73, false, 3}, {76, true, 2}, {77, false, 2}};

} // namespace

NodeBubbleKind30* NodeBubbleKind30::create(int code)
{
    auto* cell = new NodeBubbleKind30();
    if (CellLooks::finish(cell, cell->init()) == nullptr) {
        return nullptr;
    }
    cell->init(code);
    return cell;
}

// The layer holds the cloud as its child, so it would outlast the cell unless detached; this is
// done only while that layer is running.
NodeBubbleKind30::~NodeBubbleKind30()
{
    if (cloud && cloud->getParent() != nullptr && cloud->getParent()->isRunning()) {
        cloud->removeFromParent();
    }
}

bool NodeBubbleKind30::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind30;
    content = engine::Node::create();
    addChild(content);
    return true;
}

bool NodeBubbleKind30::init(int code)
{
    if (content != nullptr) {
        content->removeFromParent();
    }
    setContentLayout(CellStrings::entry(kLook), true);
    mainTimeline->gotoFrameAndPlay(0, kLoopEnd, true);
    // Defaults for a code missing from the table: off, variant 0. Code 76 gives on and variant 2.
    on = false;
    variant = 0;
    for (const CodeState& state : kCodes) {
        if (state.code == code) {
            on = state.on;
            variant = state.variant;
        }
    }
    // An empty pointer lets checkNeighbour build a cloud for the new variant.
    cloud.reset();
    NodeBubble::refresh();
    return true;
}

void NodeBubbleKind30::update(float dt)
{
    if (cloud) {
        cloud->setPosition(getPosition());
    }
}

void NodeBubbleKind30::cleanup()
{
    // The cloud is the cell's look on the board: it goes with the cell.
    dropLook(cloud);
    NodeBubble::cleanup();
}

// The cell's own position is used on the layer, so both must share one coordinate space. Scale is
// copied only here, while update keeps copying the position.
void NodeBubbleKind30::checkNeighbour(engine::Node* layer)
{
    if (cloud || layer == nullptr) {
        return;
    }
    cloud = makeSkeleton("les_checked/les_cost/BlackCloud_merge.skel", "les_checked/les_cost/BlackCloud_merge.atlas");
    layer->addChild(cloud.get());
    cloud->setScale(getScaleX(), getScaleY());
    cloud->setPosition(getPosition());
    // Only variant 2 has its own animation names; any other value uses the set ending in 3.
    cloud->setAnimation(0, variant == 2 ? "circulate2" : "circulate3", true);
    cloud->setVisible(on);
}

void NodeBubbleKind30::changeState()
{
    const bool wasOn = on;
    on = !on;
    // The state has flipped even without a cloud; one made later takes its visibility from on.
    if (!cloud) {
        return;
    }
    // A cloud made while the cell was off is hidden, so it must be shown before its start plays.
    if (!wasOn) {
        cloud->setVisible(true);
    }
    const bool two = variant == 2;
    if (on) {
        cloud->setAnimation(0, two ? "start2" : "start3", false);
        cloud->addAnimation(0, two ? "circulate2" : "circulate3", true, kCirculateDelay);
    } else {
        // The cloud stays visible while its end plays.
        cloud->setAnimation(0, two ? "end2" : "end3", false);
    }
}
