#include "merge/MergePayouts.h"

#include "stores/ItemCoins.h"

void payCoinsWithFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount)
{
    ItemCoins::addCoins(amount);
    if (parent != nullptr && amount > 0) {
        // Pieces worth nothing: the amount is in the balance already.
        ItemCoins::showCoinsFlyEffect(parent, from, to, 0);
    }
}
