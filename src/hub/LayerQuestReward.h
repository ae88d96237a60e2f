#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// The rewards of finished level quests. The quest widget fills it while it counts bubbles in and
// shows it when a quest completes; collecting flies the rewards to the player.
class LayerQuestReward : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuestReward)

    // One reward icon at a world position, named "item"; nothing is shown yet.
    void addRewardItem(GameItem kind, int count, const engine::Vec2& worldPosition);
    // Opens the popup and moves every reward into a row.
    void show();

    // Where reward i of n stands in a row of rewards (also where other screens fly rewards to).
    static engine::Vec2 layoutRewards(int n, int i);

    const std::vector<Item>& rewards() const { return _rewards; }

protected:
    LayerQuestReward() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void collect();

    std::vector<Item> _rewards;
    std::vector<engine::Node*> _icons;
    bool _collected = false;
};
