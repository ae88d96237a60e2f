#pragma once

#include "store/OfferIcon.h"

// The deals ladder's icon on the home map: shown with its countdown and a light while the run
// goes on; a tap opens the ladder beside the icon.
class NodeWonderDealsIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(NodeWonderDealsIcon)

    void bindRootNode(engine::Node* layoutNode, engine::Node* holder);
    void refresh() override;

protected:
    NodeWonderDealsIcon() = default;
    void onReleased() override;
};
