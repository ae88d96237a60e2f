#pragma once

#include "events/minigames/NodeEventIcon.h"

// The shell floors on the home map: the countdown, and a marker once ten tickets pay for a run.
class LayerShellIcon : public NodeEventIcon {
public:
    ENGINE_CREATE_FUNC(LayerShellIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    LayerShellIcon() = default;
    void bindLabels(engine::Node* button) override;
    int secondsLeft() const override;
    void refreshBadge() override;
    void openEvent() override;
};
