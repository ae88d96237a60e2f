#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonAnimation.h"

// The gem overlay of a coloured bubble from level 11 on: a panda and a bubble of the bubble's
// colour playing one of four short actions at random, with a pause after each, for as long as
// the overlay lives.
class NodePandaOverlay : public engine::Node {
public:
    static NodePandaOverlay* create(int color);

    bool init() override;
    // Replaces the bubble skeleton by one of `color`; it joins in at the next action.
    using engine::Node::setColor;
    void setColor(int color);
    // Plays a random action on both skeletons and queues the next one after its pause.
    void playRandomAction();
    void lambdaNextAction() { playRandomAction(); }

    // The bubble skeleton's files for a colour and the current picture set.
    static std::string bubbleSkeletonPath();
    static std::string bubbleAtlasPath(int color);

    engine::RefPtr<engine::SkeletonAnimation> pandaAnim;
    engine::RefPtr<engine::SkeletonAnimation> bubbleAnim;

protected:
    NodePandaOverlay() = default;
};
