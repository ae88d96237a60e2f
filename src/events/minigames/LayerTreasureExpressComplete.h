#pragma once

#include "events/minigames/LayerEventPopup.h"

// The popup of a bought treasure express load: it pays the rewards on the train as it opens and
// empties the train in the same saved step, so a load is paid once and not left to be bought
// again, whether the event screen is open or not. Its claim sends the open screen's train on its
// trip.
class LayerTreasureExpressComplete : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressComplete)

    static constexpr const char* kNodeName = "LayerSaleTreasureExpressComplete";

    // The reward icons shown, one per paid holder.
    int paidCount() const { return _paid; }

protected:
    LayerTreasureExpressComplete() = default;
    bool init() override;
    void onButtonReleased(int tag) override;

private:
    int _paid = 0;
};
