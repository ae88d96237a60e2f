/*
 * Adds the coins or the item to the player's stores first and only then builds the picture that
 * travels over the parent, so what is owned never depends on an animation finishing. Without a
 * parent node the reward is still paid and just the picture is skipped.
 */
#include "hub/RewardFlight.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

constexpr float kItemFlySeconds = 1.0f;
constexpr int kItemFlyZ = 11;

} // namespace

void payCoinsAndFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount)
{
    ItemCoins::addCoins(amount);
    if (parent != nullptr) {
        // Pieces of no value: the coins are in already.
        ItemCoins::showCoinsFlyEffect(parent, from, to, 0);
    }
}

void payItemAndFly(GameItem kind, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                   float scale)
{
    ItemInventory::addItem(kind, amount);
    engine::Node* icon = parent != nullptr ? ItemInventory::itemEffectNode(kind, amount, 0, false) : nullptr;
    // The item is already added here, so leaving early costs the player nothing.
    if (icon == nullptr) {
        return;
    }
    icon->setScale(scale);
    icon->setPosition(from);
    parent->addChild(icon, kItemFlyZ);
    engine::BezierConfig path;
    path.endPosition = to;
    path.controlPoint_1 = ItemInventory::controlPointLeft(from, to);
    path.controlPoint_2 = ItemInventory::controlPointRight(from, to);
    // RemoveSelf ends the sequence, so the icon leaves the parent after its curve without the
    // caller's help.
    icon->runAction(engine::Sequence::create(engine::BezierTo::create(kItemFlySeconds, path),
                                             engine::RemoveSelf::create(), nullptr));
}
