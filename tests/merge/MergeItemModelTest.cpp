// The item chains: picture names, prices and the merges that leave a bubble copy.

#include <gtest/gtest.h>

#include "merge/MergeItemModel.h"

namespace {

TEST(MergeItemModel, PictureNamesFollowTypeNameAndLevel)
{
    EXPECT_EQ(MergeItemModel::imageName(1, 3), "shout/inorder/1_sand3.png");
    EXPECT_EQ(MergeItemModel::imageName(15, 2), "shout/inorder/15_magicstone2.png");
    EXPECT_EQ(MergeItemModel::imageName(14, 16), "shout/inorder/14_adventure16.png");
    // Type 0, level 0 and a type above 15 all fall back to the null picture, so a caller gets a
    // usable name even for an empty cell.
    EXPECT_EQ(MergeItemModel::imageName(0, 0), "shout/inorder/null.png");
    EXPECT_EQ(MergeItemModel::imageName(5, 0), "shout/inorder/null.png");
    EXPECT_EQ(MergeItemModel::imageName(16, 1), "shout/inorder/null.png") << "no table entry past the copier";
}

TEST(MergeItemModel, PricesByLevelAndNothingOutsideTheTable)
{
    EXPECT_EQ(MergeItemModel::sellPrice(9), 3000);
    EXPECT_EQ(MergeItemModel::buyPrice(9), 55000);
    EXPECT_EQ(MergeItemModel::sellPrice(16), 50000);
    // Level 4 has no buying price while level 5 costs 4000. Levels outside the table, such as 17
    // and -1, also give 0, so 0 alone does not tell the two cases apart.
    EXPECT_EQ(MergeItemModel::buyPrice(4), 0);
    EXPECT_EQ(MergeItemModel::buyPrice(5), 4000);
    EXPECT_EQ(MergeItemModel::sellPrice(17), 0);
    EXPECT_EQ(MergeItemModel::buyPrice(-1), 0);
}

TEST(MergeItemModel, BubbleCopiesFollowTheListedMergesOnly)
{
    // Type and level both count: type 5 leaves a copy at level 9 but not at level 8.
    EXPECT_TRUE(MergeItemModel::hasBubbleCopy(5, 9));
    EXPECT_TRUE(MergeItemModel::hasBubbleCopy(14, 12));
    EXPECT_FALSE(MergeItemModel::hasBubbleCopy(5, 8));
    // These three types must give no copy at any level from 1 to 16, the highest level priced
    // above.
    for (int level = 1; level <= 16; ++level) {
        EXPECT_FALSE(MergeItemModel::hasBubbleCopy(kMergeVacation, level));
        EXPECT_FALSE(MergeItemModel::hasBubbleCopy(kMergeTasty, level));
        EXPECT_FALSE(MergeItemModel::hasBubbleCopy(kMergeCopier, level));
    }
}

} // namespace
