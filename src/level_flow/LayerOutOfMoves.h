#pragma once

#include "stores/PopupLayer.h"

// The out-of-moves popup, opened at a move end with no shot left. Its per-level state, reset by
// every new play scene: the step of the coin price ladder reached by purchases, and whether a
// cancelled quit prompt opens it again.
class LayerOutOfMoves : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerOutOfMoves)

    inline static int purchaseCount = 0;
    inline static bool reopenOnCancel = false;

protected:
    LayerOutOfMoves() = default;
    bool init() override;
};
