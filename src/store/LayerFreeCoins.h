#pragma once

#include <array>

#include "store/OfferPopup.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
class Widget;
}

// Free rewards for rewarded videos, from level 31: up to four watches, each paying three rewards
// rolled in advance and shown in the popup; once all four are used, one comes back per full
// hour. The static functions hold the watches; the popup shows the rewards and asks for videos.
class LayerFreeCoins : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerFreeCoins)

    static constexpr int kMaxWatches = 4;
    static constexpr int kRegainSeconds = 3600;
    static constexpr int kRewards = 3;
    static constexpr int kNameEntry = 185;

    // The rewards of the next watch (this run only).
    static std::array<GameItem, kRewards> items;
    static std::array<int, kRewards> counts;

    // Above level 30.
    static bool shouldShow();
    // 0..4 whatever the saved value.
    static int watchesLeft();
    static int regainStartTime();
    // Watches used or given back; the regain starts when the last one is used.
    static void changeWatchLeftBy(int n);
    // Gives back the watches regained since the regain started: one per full hour.
    static void renewWatches();
    // Rolls the next three rewards: coins, one of them replaced by a booster four times in five.
    static void rollRewardItems();

    // Rolls and shows the rewards; with a watch and a video ready, the reveal plays after
    // `delay` seconds.
    void rollRewards(float delay);
    void refresh();
    void onTimerTick(float dt);

protected:
    LayerFreeCoins() = default;
    ~LayerFreeCoins() override;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    engine::ui::Widget* _watchButton = nullptr;
    engine::ui::Text* _usedLabel = nullptr;
    std::array<engine::Node*, kMaxWatches> _usedMarks{};
    std::array<engine::Node*, kRewards> _holders{};
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _waiting = nullptr;
    engine::Node* _hintHolder = nullptr;
};
