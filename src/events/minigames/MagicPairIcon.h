#pragma once

#include "events/minigames/NodeEventIcon.h"

// The magic pair on the home map: its countdown, and a badge with the levels the held tickets
// pay for.
class MagicPairIcon : public NodeEventIcon {
public:
    ENGINE_CREATE_FUNC(MagicPairIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    MagicPairIcon() = default;
    int secondsLeft() const override;
    void refreshBadge() override;
    void openEvent() override;
};
