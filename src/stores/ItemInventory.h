#pragma once

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"

namespace engine {
class Node;
}

// Where the count of every item kind is kept and how adding to it works. Most kinds are counters
// in the settings store ("booster_count" + kind); the timed buffs keep an end time on the game clock
// ("unlimitied_booster_end_time" + kind); coins, lives and the dice and drops of some events go to
// the store of the feature that owns them. Static functions only: every call reads and writes the
// settings store at once.
//
// Notifications: "booster_count_change" after a counter changes, "refresh_level_chest" and
// "refresh_star_chest" after the chest perks change.
class ItemInventory {
public:
    ItemInventory() = delete;

    static int itemCount(GameItem kind);
    // The common way to pay rewards (and to spend, with -1). Counters never go below 0.
    static void addItem(GameItem kind, int amount);
    // The payout of chests, the shell floors and the jackpot: boosters, coins, monopoly dice and
    // the timed kinds; other kinds are ignored.
    static void addReward(GameItem kind, int amount);
    // Extends the timed key of the kind (7 to 10, 18): from its end while it runs, else from now.
    static void addUnlimitedSeconds(GameItem kind, int seconds);
    // The pre-level boosters 3 to 6 answer for their timed twins 7 to 10.
    static bool isUnlimited(GameItem kind);
    static int unlimitedSecondsLeft(GameItem kind);
    // Coin price of one booster at the current level; 0 for kinds without a price.
    static int boosterPrice(GameItem kind);
    // The level a booster can first be used on; 0 for other kinds.
    static int unlockLevel(GameItem kind);
    static bool isUnlocked(GameItem kind);

    // --- icons and fly effects --------------------------------------------------------------
    // The icon of a kind with its amount label: the plain label, or the bitmap-font one, raised
    // by `yOffset`. An empty node for kind -1; null for kinds without an icon (11, 12, 13, 42,
    // 43 and unknown values). The caller adds and places it.
    static engine::Node* itemIconNode(GameItem kind, int amount, int yOffset, bool bitmapFont);
    // The icon in a reward frame with a turning shine; the frame alone for kinds without an icon.
    static engine::Node* itemRewardNode(GameItem kind, int amount, int yOffset, bool bitmapFont);
    // The icon in a frame without shine; `showAmount` false hides its plain amount label.
    static engine::Node* itemEffectNode(GameItem kind, int amount, int yOffset, bool showAmount);
    static engine::Node* itemRewardCard(Item item, int yOffset, bool bitmapFont);
    // Flies the icon from `from` to `to` (the parent's coordinates) in 1 s and credits the item
    // when it arrives; nothing is credited when the parent goes first. With `credit` false the
    // flight is a look only, for a reward that was paid already.
    static void showItemFlyEffect(GameItem kind, engine::Node* parent, const engine::Vec2& from,
                                  const engine::Vec2& to, int amount, float scale, bool credit = true);
    // Random control points of the curved fly paths, to the left or right of the way.
    static engine::Vec2 controlPointLeft(const engine::Vec2& from, const engine::Vec2& to);
    static engine::Vec2 controlPointRight(const engine::Vec2& from, const engine::Vec2& to);
};
