#pragma once

#include <vector>

#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// A chest-opening popup that shows up to three drops and closes on its button. It only shows
// them: whoever opened it pays the drops.
class LayerChestReward : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerChestReward)

    static constexpr std::size_t kMaxDrops = 3;

    // Shows one more drop; a fourth and later ones are ignored.
    void addReward(GameItem kind, int count);
    const std::vector<Item>& rewards() const { return _rewards; }

protected:
    LayerChestReward() = default;
    bool init() override;

private:
    std::vector<Item> _rewards;
};
