/*
 * Answers questions about merge items by bounds-checked lookups in constant tables indexed by type
 * or by level. An index outside its table gives 0, false, an empty item or the placeholder image
 * instead of an out-of-range read. typeName is the exception: it adds whatever type it gets to a
 * base id and leaves the rest to the text lookup.
 */
#include "merge/MergeItemModel.h"

#include <algorithm>

#include "common/Language.h"

namespace {

// Types count from 1, so the first name read for a real item is text 450.
constexpr int kFirstNameText = 449;
// Copier reach by copier level 1..3: the highest target level it copies.
constexpr std::array<int, 4> kCopierReach = {0, 8, 10, 12};

} // namespace

const std::array<const char*, MergeItemModel::kTypeCount> MergeItemModel::names = {
    "",         "sand",     "chair",     "coconut",  "flower",   "food",     "building",  "vacation",
    "tasty",    "shell",    "apparel",   "swimring", "seaside",  "treasure", "adventure", "magicstone",
};

// Indexed by type in the same order as names, so a new type needs an entry in both tables and a
// larger kTypeCount.
const std::array<int, MergeItemModel::kTypeCount> MergeItemModel::maxLevels = {
    0, 7, 8, 10, 10, 11, 12, 14, 14, 11, 13, 9, 14, 15, 16, 3,
};

const std::array<int, MergeItemModel::kLevelCount> MergeItemModel::sellPrices = {
    0, 20, 40, 80, 160, 320, 600, 1000, 2000, 3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000,
};

// Indexed by level. The lowest level in mergeBubbleDatas is 5, so the zeros below it are not the
// price of any listed bubble copy.
const std::array<int, MergeItemModel::kLevelCount> MergeItemModel::buyPrices = {
    0,      0,      0,       0,       0,       4000,    7500,    14500,  28000,
    55000,  100000, 190000,  375000,  800000,  1500000, 3200000, 6400000,
};

const std::array<MergeItem, MergeItemModel::kBubbleCopyCount> MergeItemModel::mergeBubbleDatas = {{
    {1, 5},   {2, 5},   {2, 8},   {3, 6},   {3, 9},   {4, 6},   {4, 9},   {5, 7},   {5, 9},
    {6, 5},   {6, 8},   {6, 10},  {9, 6},   {9, 8},   {10, 6},  {10, 9},  {10, 11}, {11, 7},
    {12, 7},  {12, 10}, {13, 5},  {13, 8},  {13, 11}, {13, 14}, {14, 6},  {14, 9},  {14, 12},
}};

bool MergeItemModel::isValid(int type, int level)
{
    // The type is checked before it indexes maxLevels. With a top of 3 for type 15, {15, 3} passes
    // and {15, 4} fails.
    return type > kMergeNoItem && type < kTypeCount && level >= 1 && level <= maxLevels[static_cast<std::size_t>(type)];
}

MergeItem MergeItemModel::validOrEmpty(int type, int level)
{
    return isValid(type, level) ? MergeItem{type, level} : MergeItem{};
}

int MergeItemModel::maxLevel(int type)
{
    return type >= 0 && type < kTypeCount ? maxLevels[static_cast<std::size_t>(type)] : 0;
}

int MergeItemModel::sellPrice(int level)
{
    return level >= 0 && level < kLevelCount ? sellPrices[static_cast<std::size_t>(level)] : 0;
}

int MergeItemModel::buyPrice(int level)
{
    return level >= 0 && level < kLevelCount ? buyPrices[static_cast<std::size_t>(level)] : 0;
}

bool MergeItemModel::hasBubbleCopy(int type, int level)
{
    // Only an exact pair matches: {2, 5} and {2, 8} are listed, {2, 6} is not.
    const MergeItem item{type, level};
    return std::find(mergeBubbleDatas.begin(), mergeBubbleDatas.end(), item) != mergeBubbleDatas.end();
}

std::string MergeItemModel::imageName(int type, int level)
{
    // The level is checked from below only, so a level above the type's top still builds a file
    // name.
    if (type <= kMergeNoItem || type >= kTypeCount || level <= 0) {
        return "shout/inorder/null.png";
    }
    return "shout/inorder/" + std::to_string(type) + "_" + names[static_cast<std::size_t>(type)] +
           std::to_string(level) + ".png";
}

bool MergeItemModel::copierReaches(int copierLevel, int targetLevel)
{
    // Slot 0 of the reach table is filler that keeps the index equal to the level. A level 2
    // copier reads 10, so target 10 passes and 11 does not.
    if (copierLevel < 1 || copierLevel >= static_cast<int>(kCopierReach.size())) {
        return false;
    }
    return targetLevel <= kCopierReach[static_cast<std::size_t>(copierLevel)];
}

std::string MergeItemModel::typeName(int type)
{
    return getStringById(kFirstNameText + type);
}
