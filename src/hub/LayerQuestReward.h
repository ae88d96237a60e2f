#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// The rewards of finished level quests. The quest widget fills it while it counts bubbles in and
// shows it when a quest completes; collecting pays the rewards and flies them to the coin counter.
class LayerQuestReward : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuestReward)

    // One reward icon at a world position, named "item"; nothing is shown yet.
    void addRewardItem(GameItem kind, int count, const engine::Vec2& worldPosition);
    // Opens the popup and moves every reward into a row.
    void show();
    // Where reward i of n stands once shown.
    static engine::Vec2 layoutRewards(int n, int i);

    std::vector<Item> rewards() const;

protected:
    LayerQuestReward() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void collect(engine::ui::Widget* button);

    std::vector<engine::Node*> _icons;
    std::vector<GameItem> _kinds;
    std::vector<int> _counts;
    bool _collected = false;
};
