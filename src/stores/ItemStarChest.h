#pragma once

#include "engine/base/Geometry.h"
#include "stores/ChestWidget.h"

// The star chest of the home map: the stars of won levels fly into it, and when it holds the
// stars needed (20, fewer with the star-chest perk) it can be opened.
class ItemStarChest : public ChestWidget {
public:
    ENGINE_CREATE_FUNC(ItemStarChest)

    static constexpr int kBaseNeed = 20;
    // Stars needed; the last widget's refresh computed it from the perk.
    static int starNeeded;

    static int starCount();
    // Clamped to 0..starNeeded: no star carries over into the next chest.
    static void addStars(int n);
    static engine::Vec2 controlPointLeft(const engine::Vec2& from, const engine::Vec2& to);
    // The need the perk leaves: at least one star, so that a chest is never free.
    static int needForPerk(int perk);

    // One star arrives from the home map's star collection.
    void addOneStar();

protected:
    ItemStarChest() = default;
    bool init() override;

    const Rules& rules() const override;
    int updateNeed(int perk) override;
    int perk() const override;
    void lowerCount(bool beforePopup) override;
};
