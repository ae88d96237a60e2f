#pragma once

#include <array>
#include <string>

// The item chains of the merge board: every item is a type (1 to 15, 0 is no item) and a level
// from 1 up to its type's top. Copier items (type 15) never merge; they turn into a copy of the
// item they are dropped on.
enum MergeItemType : int {
    kMergeNoItem = 0,
    kMergeSand = 1,
    kMergeChair = 2,
    kMergeCoconut = 3,
    kMergeFlower = 4,
    kMergeFood = 5,
    kMergeBuilding = 6,
    kMergeVacation = 7,
    kMergeTasty = 8,
    kMergeShell = 9,
    kMergeApparel = 10,
    kMergeSwimring = 11,
    kMergeSeaside = 12,
    kMergeTreasure = 13,
    kMergeAdventure = 14,
    kMergeCopier = 15,
};

// One merge item as every screen of the event compares and stores it.
struct MergeItem {
    int type = 0;
    int level = 0;

    bool isEmpty() const { return type == kMergeNoItem; }
    bool operator==(const MergeItem& other) const { return type == other.type && level == other.level; }
    bool operator!=(const MergeItem& other) const { return !(*this == other); }
};

// The tables of the chains: names, top levels, prices, the merges that leave a bubble copy.
class MergeItemModel {
public:
    MergeItemModel() = delete;

    static constexpr int kTypeCount = 16;
    static constexpr int kLevelCount = 17;
    static constexpr int kBubbleCopyCount = 27;

    static const std::array<const char*, kTypeCount> names;
    static const std::array<int, kTypeCount> maxLevels;
    static const std::array<int, kLevelCount> sellPrices;
    static const std::array<int, kLevelCount> buyPrices;
    static const std::array<MergeItem, kBubbleCopyCount> mergeBubbleDatas;

    // A real item: type 1..15 and a level from 1 up to its type's top. Saved values outside that
    // are no item.
    static bool isValid(int type, int level);
    static MergeItem validOrEmpty(int type, int level);
    // The top level of a type; 0 for type 0 and for values outside the table.
    static int maxLevel(int type);
    // What selling an item of the level pays, and what freeing a bubble copy of it costs; 0
    // outside the table.
    static int sellPrice(int level);
    static int buyPrice(int level);
    static bool hasBubbleCopy(int type, int level);
    // The sprite frame of an item: "shout/inorder/<type>_<name><level>.png", or
    // "shout/inorder/null.png" for no item.
    static std::string imageName(int type, int level);
    // Whether a copier of `copierLevel` reaches a target of `targetLevel`: level 1 copies below
    // 9, level 2 below 11, level 3 up to 12.
    static bool copierReaches(int copierLevel, int targetLevel);
    // The localised name of a type (text 449 + type).
    static std::string typeName(int type);
};
