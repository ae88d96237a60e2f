#pragma once

#include "stores/GameItem.h"
#include "engine/scene/Layer.h"

// The ticket pack purchase popup of the monkey run and the magic pair. For now it holds what the
// purchase delivery sets on it; its screen comes with the mini-game events.
class LayerMonkeyRunBuyComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunBuyComplete)

    // Which event's ticket shop sold the pack: 1 the monkey run, 0 the magic pair.
    inline static int type = 1;

    void setCounts(int itemCount, int coins, int tickets)
    {
        this->itemCount = itemCount;
        this->coins = coins;
        this->tickets = tickets;
    }
    void setRewardItems(GameItem item, GameItem coinItem, GameItem ticketItem)
    {
        rewardItems[0] = item;
        rewardItems[1] = coinItem;
        rewardItems[2] = ticketItem;
    }

    int itemCount = 0;
    int coins = 0;
    int tickets = 0;
    GameItem rewardItems[3] = {};

protected:
    LayerMonkeyRunBuyComplete() = default;
};
