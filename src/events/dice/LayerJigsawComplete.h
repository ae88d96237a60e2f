#pragma once

#include "events/dice/DicePopup.h"

// Shows and pays a jigsaw pack the host app has sold: coins, boosters and dice, paid at once as
// the popup builds, so that the purchase counter the store consumed and the goods go together.
class LayerJigsawComplete : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawComplete)

    static constexpr const char* kNodeName = "LayerJigsawComplete";

    // The purchase request (87 to 89) of the pack the next popup shows and pays.
    static int buyIndex;

    // The delivery of purchase 37, 38 or 39 (requests 87 to 89): pays the pack through a new
    // popup on `scene` and refreshes an open event screen there. False for other products.
    static bool deliver(int product, engine::Node* scene);
    // Pays the pack of a request; nothing for other numbers. Returns the dice it added.
    static int payPack(int request);

protected:
    LayerJigsawComplete() = default;
    bool init() override;
};
