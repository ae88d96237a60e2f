#pragma once

#include <vector>

#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// The twin of LayerRewardList3 for two rewards: it keeps up to three entries handed in by the
// caller, shows and pays the first two when the player claims (closing claims too).
class LayerRewardList2 : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerRewardList2)

    static constexpr std::size_t kMaxDrops = 3;
    static constexpr std::size_t kPaidDrops = 2;

    void addDrop(GameItem kind, int amount);
    const std::vector<Item>& drops() const { return _drops; }

protected:
    LayerRewardList2() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    std::vector<Item> _drops;
    bool _claimed = false;
};
