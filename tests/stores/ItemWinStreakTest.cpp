/*
 * Checks the win streak widget: its random draw of kind and slot count, the filling and emptying
 * of slots, the restart after a full streak and the length of the bar. The draw comes from
 * std::rand, so the tests seed it before each widget is attached and either count the results or
 * search for a seed with the wanted slot count. Slot indexes run against the order of filling: the
 * first win goes into the highest index in use and the last win into index 0. State 0 means an
 * empty slot.
 */
#include "stores/ItemWinStreak.h"

#include <climits>
#include <cstdlib>

#include "engine/scene/Sprite.h"
#include "WidgetTestSupport.h"

namespace {

class ItemWinStreakTest : public stores_test::WidgetTest {
protected:
    // A fresh streak of the wanted slot count (the draw is random: seeds are tried in turn).
    ItemWinStreak* attachWithSlots(int slots)
    {
        for (unsigned int seed = 1; seed < 200; ++seed) {
            std::srand(seed);
            layout = loadLayout(506);
            ItemWinStreak* streak = ItemWinStreak::create();
            streak->attachToLayout(layout, scene);
            if (streak->slotCount() == slots) {
                return streak;
            }
            // Widget and layout are separate children of the scene, so both are removed before the
            // next seed is tried.
            streak->removeFromParent();
            layout->removeFromParent();
        }
        // The failure does not stop the caller, which gets null and has to assert on it before
        // going on.
        ADD_FAILURE() << "no seed gives " << slots << " slots";
        return nullptr;
    }
    engine::Node* layout = nullptr;
};

TEST_F(ItemWinStreakTest, KindsAndSlotCountsFollowTheirTable)
{
    int kinds[3] = {0, 0, 0};
    for (unsigned int seed = 1; seed <= 600; ++seed) {
        std::srand(seed);
        engine::Node* node = loadLayout(506);
        ItemWinStreak* streak = ItemWinStreak::create();
        streak->attachToLayout(node, scene);
        ++kinds[streak->kind()];
        // Kinds 0 and 1 have 4 or 5 slots and kind 2 has 5 or 6, so a 4-slot streak is never of
        // kind 2, while a 5-slot one can be of any kind.
        const int base = streak->kind() == 2 ? 5 : 4;
        EXPECT_TRUE(streak->slotCount() == base || streak->slotCount() == base + 1);
        streak->removeFromParent();
        node->removeFromParent();
    }
    // 5/12, 5/12 and 1/6 of 600 draws.
    EXPECT_NEAR(kinds[0], 250, 60);
    // The margins are about five standard deviations: sqrt(600 * 5/12 * 7/12) is about 12 for
    // kinds 0 and 1, and sqrt(600 * 1/6 * 5/6) is about 9 for kind 2. The check therefore does not
    // hang on one library's rand() sequence.
    EXPECT_NEAR(kinds[1], 250, 60);
    EXPECT_NEAR(kinds[2], 100, 45);
}

TEST_F(ItemWinStreakTest, SlotsFillFromTheHighestDownAndTheLastWinRestarts)
{
    ItemWinStreak* streak = attachWithSlots(4);
    ASSERT_NE(streak, nullptr);
    // Four slots use the indexes 3 to 0, so container 4 stays hidden.
    EXPECT_FALSE(streak->slotContainer(4)->isVisible());
    EXPECT_TRUE(streak->slotContainer(3)->isVisible());

    EXPECT_FALSE(streak->addWin(5));
    // The state is not simply the argument plus one: 0, 1, 2 and 3 are stored as 1, 2, 3 and 4,
    // but 5 is stored as 7. The image name carries the stored number.
    EXPECT_EQ(streak->slotState(3), 7);
    EXPECT_TRUE(streak->slotImage(3)->isVisible());
    EXPECT_EQ(streak->slotImage(3)->getResourceName(), "twelfth/collection/type7.png");
    // The image starts at scale 0 and has grown to full size within 20 frames.
    EXPECT_EQ(streak->slotImage(3)->getScale(), 0.0f);
    step(20);
    EXPECT_FLOAT_EQ(streak->slotImage(3)->getScale(), 1.0f);
    EXPECT_EQ(streak->slotMarker(3)->getOpacity(), 255);

    EXPECT_FALSE(streak->addWin(0));
    EXPECT_EQ(streak->slotState(2), 1);
    EXPECT_TRUE(streak->addWin(2)); // one slot left
    EXPECT_EQ(streak->slotState(1), 3);
    // Only the win that leaves one slot open returns true; the one that completes the streak
    // returns false again.
    EXPECT_FALSE(streak->addWin(3));
    EXPECT_EQ(streak->slotState(0), 4);

    // The reward icon hides, a new streak starts 1 s later and the icon drops into place.
    step();
    EXPECT_FALSE(streak->rewardIcon()->isVisible());
    step(61);
    EXPECT_EQ(streak->wins(), 0);
    EXPECT_EQ(streak->slotState(0), 0);
    EXPECT_TRUE(streak->rewardIcon()->isVisible());
    step(20);
    EXPECT_EQ(streak->rewardIcon()->getPosition(), engine::Vec2::ZERO);
    // The restart may have drawn another kind, so the expected name is built from the kind read
    // now. Kinds count from 0 and the images from 1.
    EXPECT_EQ(streak->rewardIcon()->getResourceName(),
              "twelfth/collection/reward" + std::to_string(streak->kind() + 1) + ".png");
}

TEST_F(ItemWinStreakTest, AHiddenWidgetCountsNoWin)
{
    ItemWinStreak* streak = attachWithSlots(5);
    ASSERT_NE(streak, nullptr);
    // Hiding the layout is enough: the win is dropped, not kept for later.
    layout->setVisible(false);
    EXPECT_FALSE(streak->addWin(1));
    EXPECT_EQ(streak->wins(), 0);
    EXPECT_EQ(streak->slotState(4), 0);
}

TEST_F(ItemWinStreakTest, FewerSlotsShortenTheBarBySpacings)
{
    ItemWinStreak* streak = attachWithSlots(4);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->slotSpacing(), 60);
    // The full bar is 360 wide for 6 slots; with 4 slots two spacings go, which leaves 360 - 2 *
    // 60 = 240.
    EXPECT_EQ(streak->bar()->getContentSize().width, 360.0f - 2 * 60.0f);
}

TEST_F(ItemWinStreakTest, SlotsOfADamagedLayoutBeyondTheIntRangeApartSaturateTheSpacing)
{
    ItemWinStreak* first = attachWithSlots(4);
    ASSERT_NE(first, nullptr);
    // The first two containers now lie about 3e38 apart, which still fits a float but is far
    // beyond an int.
    first->slotContainer(0)->setPositionX(3e9f);
    first->slotContainer(1)->setPositionX(-3e38f);
    ItemWinStreak* streak = ItemWinStreak::create();
    streak->attachToLayout(layout, scene);
    EXPECT_EQ(streak->slotSpacing(), INT_MAX);
    // The second widget makes its own draw on the same layout, so its slot count is asked for and
    // not assumed to be 4.
    const float shortened = static_cast<float>(ItemWinStreak::kMaxSlots - streak->slotCount()) * static_cast<float>(INT_MAX);
    EXPECT_FLOAT_EQ(streak->bar()->getContentSize().width, 360.0f - shortened);
}

TEST_F(ItemWinStreakTest, RemoveAndClearEmptySlotsButKeepTheStreak)
{
    ItemWinStreak* streak = attachWithSlots(5);
    ASSERT_NE(streak, nullptr);
    const int kind = streak->kind();
    // Removing from an empty streak changes nothing, and the count does not go below zero.
    streak->removeWin(0);
    EXPECT_EQ(streak->wins(), 0);
    streak->addWin(1);
    streak->addWin(1);
    // The most recent win goes first: the two wins filled slots 4 and 3, and slot 3 is emptied
    // while slot 4 keeps its state.
    streak->removeWin(0);
    EXPECT_EQ(streak->wins(), 1);
    EXPECT_EQ(streak->slotState(3), 0);
    EXPECT_FALSE(streak->slotImage(3)->isVisible());
    EXPECT_EQ(streak->slotState(4), 2);
    streak->clearWins();
    EXPECT_EQ(streak->slotState(4), 0);
    EXPECT_FALSE(streak->slotMarker(4)->isVisible());
    // Clearing makes no new draw, unlike the restart after a completed streak.
    EXPECT_EQ(streak->kind(), kind);
    EXPECT_EQ(streak->slotCount(), 5);
}

} // namespace
