#pragma once

#include "stores/ChestWidget.h"

// The level chest of the home map: every won level adds one, and when it holds the levels
// needed (20, fewer with the level-chest perk) it can be opened.
class ItemLevelChest : public ChestWidget {
public:
    ENGINE_CREATE_FUNC(ItemLevelChest)

    static constexpr int kBaseNeed = 20;
    // Levels needed; the last widget's refresh computed it from the perk.
    static int levelNeeded;

    static int levelCount();
    // Clamped to 0..levelNeeded; the level-won screen adds 1 per won level.
    static void addLevels(int n);
    // The need the perk leaves for a save of that format version: at least one level.
    static int needForPerk(int perk, int saveVersion);

protected:
    ItemLevelChest() = default;
    bool init() override;

    const Rules& rules() const override;
    int updateNeed(int perk) override;
    int perk() const override;
    void lowerCount(bool beforePopup) override;
};
