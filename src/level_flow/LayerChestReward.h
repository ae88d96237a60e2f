#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// A chest-opening popup that shows one drop in a short timed show and goes by itself 4.68 s after
// it opened, the drop flying from its slot to `flyTarget`. It only shows the drop: whoever opened
// it pays it, at once, so that nothing depends on the show running to its end.
class LayerChestReward : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerChestReward)

    static constexpr std::size_t kMaxDrops = 3;

    // Keeps one more drop, of which only the first shows; a fourth and later ones are ignored.
    void addReward(GameItem kind, int count);
    const std::vector<Item>& rewards() const { return _rewards; }

    // Where the drop's icon flies; (-1, -1) picks it by the drop's kind as the show ends.
    engine::Vec2 flyTarget{-1.0f, -1.0f};
    // The target for a kind when the caller set none.
    static engine::Vec2 defaultTarget(GameItem kind);

protected:
    LayerChestReward() = default;
    bool init() override;

private:
    void display();
    void finish();

    std::vector<Item> _rewards;
    bool _finished = false;
};
