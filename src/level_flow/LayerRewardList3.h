#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PendingRewards.h"
#include "stores/PopupLayer.h"

// A reward popup that shows up to three rewards and pays them out by itself 4.35 s after it
// opened, each flying to its counter. Each is owed from the moment it is added: a popup that goes
// unclaimed (its screen went first) pays as it goes, and one lost with the process is paid at the
// next opening.
class LayerRewardList3 : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerRewardList3)

    static constexpr std::size_t kMaxDrops = 3;
    inline static const engine::Vec2 kDefaultTarget{-1000.0f, -1000.0f};

    struct Drop {
        GameItem kind = kItemNone;
        int amount = 0;
        // Where its icon flies; kDefaultTarget for the home map's coin counter.
        engine::Vec2 start;
        std::shared_ptr<PendingReward> owed; // null: paid by the opener
    };

    // Appends one reward; a fourth and later ones are ignored. `owed` is the reward as it was
    // already saved as owed, by the write that won it; without one the drop is owed from here.
    void addDrop(GameItem kind, int amount, const engine::Vec2& start, std::shared_ptr<PendingReward> owed = nullptr);
    // The same for a reward its opener has paid already: the popup only shows it.
    void addPaidDrop(GameItem kind, int amount, const engine::Vec2& start);
    const std::vector<Drop>& drops() const { return _drops; }
    bool claimed() const { return _claimed; }

protected:
    LayerRewardList3() = default;
    bool init() override;

private:
    void display();
    void claim();

    std::vector<Drop> _drops;
    bool _claimed = false;
};
