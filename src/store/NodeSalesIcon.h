#pragma once

#include "store/OfferIcon.h"

// The sale's icon on the home map: binding it starts a new sale when one is due; it shows the
// picture of the sale's type and its countdown while the sale runs, and opens the sale's popup.
class NodeSalesIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(NodeSalesIcon)

    void bindRootNode(engine::Node* layoutNode, engine::Node* holder);
    void refresh() override;

protected:
    NodeSalesIcon() = default;
    void onReleased() override;
};
