/*
 * Drives the static state of LayerHomeBuild through the saved "build_config" words and the star
 * count, then checks both what it answers and what it writes back. The words are separated by '*':
 * word 0 is the area, word 1 the first guide, words 2 to 20 the 19 items of area 0, words 21 to 35
 * the 15 items of area 1 and word 36 the button guide. An item word of 0 means not built,
 * otherwise it is the style index plus 1. The payment tests call killAndRestart before they check
 * the result, so what they see must have come from the save.
 */
#include <string>
#include <vector>

#include "BuildTestSupport.h"
#include "build/LayerBuildReward.h"
#include "stores/ItemCoins.h"

namespace {

class HomeBuildState : public build_test::BuildTest {};

// --- reading and writing "build_config" --------------------------------------------------------

struct LoadCase {
    // The words from firstWords to the one before last must be 0 and the last is compared with
    // lastWord, so a case of 40 words needs only its first and last values written out.
    const char* saved;
    std::vector<int> firstWords;
    std::size_t size;
    int lastWord;
};

class HomeBuildLoading : public HomeBuildState, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(HomeBuildLoading, ReadsEveryWordAndPadsToThirtySeven)
{
    engine::UserDefault::getInstance()->setStringForKey("build_config", GetParam().saved);
    LayerHomeBuild::loadConfigs();
    // This has to be an ASSERT: the iterator range and back() below would run outside a list that
    // came out too short.
    ASSERT_EQ(LayerHomeBuild::configs.size(), GetParam().size);
    const std::vector<int> first(LayerHomeBuild::configs.begin(),
                                 LayerHomeBuild::configs.begin() + static_cast<long>(GetParam().firstWords.size()));
    EXPECT_EQ(first, GetParam().firstWords);
    // The bound i + 1 < size leaves the last word to the check after the loop. For "0*1*3" the
    // loop covers words 3 to 35 and word 36 is compared with lastWord.
    for (std::size_t i = GetParam().firstWords.size(); i + 1 < GetParam().size; ++i) {
        EXPECT_EQ(LayerHomeBuild::configs[i], 0) << "word " << i;
    }
    EXPECT_EQ(LayerHomeBuild::configs.back(), GetParam().lastWord);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HomeBuildLoading,
    ::testing::Values(LoadCase{"", {0}, 37, 0},
                      // A single value is no state at all.
                      LoadCase{"1", {0}, 37, 0},
                      // Area 0, the first guide shown, item 0 of area 0 in style index 2.
                      LoadCase{"0*1*3", {0, 1, 3}, 37, 0},
                      // A piece without digits reads 0.
                      LoadCase{"1*x*2", {1, 0, 2}, 37, 0},
                      // A longer list keeps every word.
                      LoadCase{"1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*9",
                               {1}, 40, 9}));

TEST_F(HomeBuildState, ALongerListIsWrittenBackWholeAndAStrangeAreaIsKept)
{
    std::vector<int> words(40, 0);
    words[0] = 7;
    // Word 39 lies past the 37 known words, so it survives only if the whole loaded list is
    // written back.
    words[39] = 12;
    saveWords(words);
    // A damaged area word counts as the nearer area, but the game changes it only when it moves on.
    EXPECT_EQ(LayerHomeBuild::currentArea(), 1);
    // Setting one flag writes the list again. Comparing every word then shows that only word 1
    // changed and that the 7 in word 0 was not replaced by the area 1 it counts as.
    LayerHomeBuild::setFirstGuideShown();
    words[1] = 1;
    EXPECT_EQ(savedWords(), words);
    EXPECT_EQ(savedConfig().back(), '2') << "no separator after the last word";

    words[0] = -4;
    saveWords(words);
    EXPECT_EQ(LayerHomeBuild::currentArea(), 0);
    // Area -4 counts as area 0, so the cost lookup gets a valid index and finds the 3 stars of its
    // first item.
    EXPECT_EQ(LayerHomeBuild::itemCost(LayerHomeBuild::currentArea(), 0), 3);
}

TEST_F(HomeBuildState, ANewGameIsInAreaZeroWithBothGuidesPending)
{
    EXPECT_EQ(LayerHomeBuild::currentArea(), 0);
    EXPECT_EQ(LayerHomeBuild::builtItemCount(0), 0);
    EXPECT_FALSE(LayerHomeBuild::isFirstGuideShown());
    EXPECT_FALSE(LayerHomeBuild::isButtonGuideShown());
    LayerHomeBuild::setButtonGuideShown();
    // Word 36 is the last of the 37 words, directly after the items of area 1.
    EXPECT_EQ(savedWords()[36], 1);
    EXPECT_EQ(LayerHomeBuild::secondsLeft(), -1);
}

// --- what the stars pay for ---------------------------------------------------------------------

struct AffordCase {
    int area;
    int builtInArea;
    int stars;
    int affordable;
    // In the table this is true wherever at least two items are affordable and false for one or
    // none.
    bool buttonGuide;
};

class HomeBuildAffordable : public HomeBuildState, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(HomeBuildAffordable, CountsTheUnbuiltItemsTheStarsCoverInTurn)
{
    const AffordCase& c = GetParam();
    std::vector<int> words(37, 0);
    words[0] = c.area;
    for (int i = 0; i < c.builtInArea; ++i) {
        // The items of area 0 start at word 2 and those of area 1 at word 21. The value 2 stands
        // for a built item in style index 1.
        words[static_cast<std::size_t>((c.area == 0 ? 2 : 21) + i)] = 2;
    }
    saveWords(words);
    setStars(c.stars);
    EXPECT_EQ(LayerHomeBuild::affordableItemCount(), c.affordable);
    EXPECT_EQ(LayerHomeBuild::needsButtonGuide(), c.buttonGuide);
}

// With 8 stars two items of area 0 are covered, with 5 only the first at 3 stars. With 17 of 19
// items built, 60 stars still give 2, because only unbuilt items count. In area 1 the first two
// items need 12 stars together, so 11 cover one. A negative star count covers none.
INSTANTIATE_TEST_SUITE_P(Table, HomeBuildAffordable,
                         ::testing::Values(AffordCase{0, 0, 8, 2, true}, AffordCase{0, 0, 5, 1, false},
                                           AffordCase{0, 0, 60, 19, true}, AffordCase{0, 17, 60, 2, true},
                                           AffordCase{0, 19, 60, 0, false}, AffordCase{1, 0, 11, 1, false},
                                           AffordCase{1, 0, 12, 2, true}, AffordCase{0, 0, -9, 0, false}));

TEST_F(HomeBuildState, TheButtonGuideIsDueOnlyUntilItWasShown)
{
    setStars(8);
    EXPECT_TRUE(LayerHomeBuild::needsButtonGuide());
    LayerHomeBuild::setButtonGuideShown();
    EXPECT_FALSE(LayerHomeBuild::needsButtonGuide());
}

TEST_F(HomeBuildState, StylePicturesByAreaItemAndStyle)
{
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(0, 0, 0), "appear/coach/can_late.png");
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(0, 18, 2), "appear/coach/mosc_shelf.png");
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(1, 14, 1), "appear/coach/mosc_yellow.png");
    // Item 14 is the last of area 1 and style 2 the last style. An index past either, or an area
    // past 1, gives an empty path.
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(1, 15, 0), "");
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(2, 0, 0), "");
    EXPECT_EQ(LayerHomeBuild::stylePicturePath(0, 0, 3), "");
}

// --- paying for an item -------------------------------------------------------------------------

TEST_F(HomeBuildState, ThePaymentAndTheItemAreSavedInOneStep)
{
    setStars(7);
    ASSERT_TRUE(LayerHomeBuild::payForItem(3, 3));
    // The process dies right after the payment, while the stars would still be flying.
    killAndRestart();
    EXPECT_EQ(stars(), 4);
    EXPECT_TRUE(LayerHomeBuild::isItemBuilt(0, 3));
    // A paid item starts in style index 0, which is stored as word 1.
    EXPECT_EQ(LayerHomeBuild::itemWord(0, 3), 1);

    // Built items and short stars pay nothing.
    EXPECT_FALSE(LayerHomeBuild::payForItem(3, 3));
    setStars(2);
    // Item 17 is unbuilt but 2 stars do not reach its 3. Item 19 is one past the last index of
    // area 0.
    EXPECT_FALSE(LayerHomeBuild::payForItem(17, 3));
    EXPECT_FALSE(LayerHomeBuild::payForItem(19, 3));
    EXPECT_EQ(stars(), 2);
    EXPECT_FALSE(LayerHomeBuild::isItemBuilt(0, 17));
}

TEST_F(HomeBuildState, TheLastPaymentOfAreaZeroPaysTheRewardAndMovesOnInTheSameStep)
{
    // Items 0 to 17 are built, so item 18 is the only one left and its payment finishes the area.
    saveBuildState(0, 18);
    setStars(3);
    const int coins = ItemCoins::coins();
    const std::vector<GameItem> boosters{kItemLevelBooster, kItemExtraMoves, kItemBlueBall, kItemBoardBoosters};
    std::vector<int> before;
    for (GameItem booster : boosters) {
        // Counts are taken beforehand and compared as differences, so the test does not depend on
        // what a new player owns.
        before.push_back(ItemInventory::itemCount(booster));
    }
    ASSERT_TRUE(LayerHomeBuild::payForItem(18, 3));
    killAndRestart();
    EXPECT_EQ(LayerHomeBuild::currentArea(), 1);
    EXPECT_EQ(LayerHomeBuild::builtItemCount(0), 19);
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        EXPECT_EQ(ItemInventory::itemCount(boosters[i]), before[i] + 1) << boosters[i];
    }
    for (GameItem timed : {kItemLightningTimed, kItemExtraShotsTimed, kItemGlowwormsTimed}) {
        // Timed items are granted as seconds of unlimited use, here 1800, and not as a count.
        EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(timed), 30 * 60) << timed;
    }
}

TEST_F(HomeBuildState, TheLastPaymentOfAreaOnePaysTheRewardOnceAndStaysInAreaOne)
{
    // Area 0 is full with 19 items and area 1 has 14 of 15, which leaves item 14.
    saveBuildState(1, 19, 14);
    setStars(6);
    const int coins = ItemCoins::coins();
    const int blueBalls = ItemInventory::itemCount(kItemBlueBall);
    ASSERT_TRUE(LayerHomeBuild::payForItem(14, 6));
    EXPECT_FALSE(LayerHomeBuild::payForItem(14, 6));
    killAndRestart();
    EXPECT_EQ(savedWords()[0], 1);
    EXPECT_EQ(LayerHomeBuild::builtItemCount(1), 15);
    // The refused second payment must not grant again: the total is 5000 more, not 10000. Word 0
    // stays 1 because no area follows.
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
    EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), blueBalls + 1);
}

} // namespace
