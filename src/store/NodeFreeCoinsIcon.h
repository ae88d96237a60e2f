#pragma once

#include "store/OfferIcon.h"

// The free-coins icon on the home map: grey and closed below level 31; from there it shows the
// watches left (while a video is ready) or the time to the next regained watch, and opens the
// free-coins popup beside itself.
class NodeFreeCoinsIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(NodeFreeCoinsIcon)

    void bindRootNode(engine::Node* layoutNode, engine::Node* parent);
    void refresh() override;

protected:
    NodeFreeCoinsIcon() = default;
    void onReleased() override;

private:
    engine::Node* _badge = nullptr;
};
