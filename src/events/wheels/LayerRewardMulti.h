#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// The claim popup of both passes: any number of item kinds laid out on a board in one or two
// rows, which then fly to the top of the screen one after the other; the popup goes when the last
// has landed.
//
// The items are paid when the popup is shown (show), which the passes call in the same saved step
// as their claimed tiers: a claim is never saved without its items, whatever becomes of the
// flights.
class LayerRewardMulti : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerRewardMulti)

    static constexpr float kSpacing = 120.0f;
    static constexpr float kFlightDelay = 1.0f;
    static constexpr float kFlightStagger = 0.1f;
    static constexpr float kFlightSeconds = 1.0f;

    void addDrop(GameItem kind, int amount);
    // Pays what was added, opens the popup and starts the flights.
    void show();

    int count(GameItem kind) const;
    // Where the j-th of g kinds stands on the board (before the board's own offset of -65).
    static engine::Vec2 slotPosition(int j, int g);
    const std::vector<engine::Node*>& boardIcons() const { return _boardIcons; }

protected:
    LayerRewardMulti() = default;
    bool init() override;

private:
    void fly();
    void finish();

    int _counts[kGameItemKinds] = {};
    engine::Node* _board = nullptr;
    std::vector<engine::Node*> _boardIcons;
    std::vector<engine::Node*> _flyingIcons;
};
