#pragma once

#include "events/dice/DicePopup.h"

// Shows and pays a jigsaw pack the host app has sold (purchases 37 to 39): coins, boosters and
// dice, paid at once as the popup builds, so that the purchase the store's poll consumes and the
// goods go into the saved game together.
class LayerJigsawComplete : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawComplete)

    static constexpr const char* kNodeName = "LayerJigsawComplete";

    // The purchase request (87 to 89) of the pack the next popup shows and pays.
    static int buyIndex;

    // Pays the pack of a request; nothing for other numbers. Returns the dice it added.
    static int payPack(int request);

protected:
    LayerJigsawComplete() = default;
    bool init() override;
};
