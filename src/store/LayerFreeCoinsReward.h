#pragma once

#include <vector>

#include "store/OfferPopup.h"
#include "stores/GameItem.h"

// The rewards of a watched free-coins video. Building it uses one watch and pays the rolled
// rewards in one saved step; its flights to the counters are a look only, so closing it early or
// a kill of the app loses nothing and pays nothing twice.
class LayerFreeCoinsReward : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerFreeCoinsReward)

    static constexpr const char* kNodeName = "LayerFreeCoinsReward";
    static constexpr int kMaxRewards = 3;

    // Shows one more reward while fewer than three are shown (it pays nothing itself).
    void addDrop(GameItem item, int count);
    const std::vector<Item>& rewards() const { return _rewards; }

protected:
    LayerFreeCoinsReward() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    void flyRewards();

    std::vector<Item> _rewards;
    std::vector<engine::Node*> _cards;
};
