/*
 * Tests the jackpot board in layers: first the pure geometry of slots and hole, then single
 * outcomes and hand-made contacts, and last whole drops through the physics world. A drop is paid
 * for and marked in the save, the ball falls until a contact or the hole settles an outcome, the
 * prize is paid, and the board then shows the result and makes the ball ready again. The saved
 * drop count and payment mark outlive a board, so tests that open several boards have to set or
 * clear them in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "WheelsTestSupport.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"

namespace {

constexpr int kCoinStoreEntry = 3431;

class JackpotBoard : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        startJackpot();
    }

    void open() { board = openJackpot(); }

    // Presses the drop button as a finger would and steps past the 0.3 s before the release.
    void drop()
    {
        tapNode(board->dropButton());
        step(20);
    }

    // Steps until the drop found its outcome or the board is ready again.
    int dropToEnd(int maxFrames = 60 * 14)
    {
        // Returns the number of frames stepped. The default of 840 frames is 14 s at 60 a second,
        // which is more than the time after which a stuck ball is given back (under 13 s), so a
        // drop ends one way or the other within it.
        return engine::test::stepUntil([this] { return board->isResolved() || !board->isBusy(); }, maxFrames);
    }

    // A contact of the ball with a peg, as the world reports it, with the ball at `scenePoint`.
    void touchPegAt(const engine::Vec2& scenePoint)
    {
        // Slot positions are in scene coordinates but the ball's position is relative to its
        // parent, so the point has to be converted first.
        board->ball()->setPosition(board->board()->convertToNodeSpace(scenePoint));
        step(); // the world carries the ball's body to its node
        engine::PhysicsBody* peg = nullptr;
        for (const auto& body : board->world()->getBodies()) {
            // Tag 1 marks a peg. The last one found is used; which peg it is does not matter,
            // because the slot is judged by where the ball is.
            if (body->getNode()->getTag() == 1) {
                peg = body.get();
            }
        }
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(peg, nullptr);
        engine::PhysicsContact contact{board->world(), board->ballBody(), peg};
        board->onContactBegin(contact);
    }

    static engine::Vec2 slotCentre(int slot)
    {
        // These are the lower left corners of 32 by 32 slots, and adding 16 gives the centre: slot
        // 0 spans 207 to 239 and 599 to 631, with its centre at (223, 615).
        const float xs[9] = {207, 241, 273.69f, 307.91f, 344, 379.85f, 413.85f, 447, 480.16f};
        const float ys[9] = {599, 559, 538.45f, 526.87f, 436, 526.87f, 538.45f, 559, 599};
        return {xs[slot] + 16.0f, ys[slot] + 16.0f};
    }

    GameJackpot* board = nullptr;
};

TEST(JackpotRules, TheBallIsJudgedByTheSlotRectanglesAndTheHole)
{
    struct Case {
        float x, y;
        int slot;
    };
    // Both corners of slot 0 count as inside. (240, 598) lies in the gap between slot 0, which
    // ends at x 239, and slot 1, which starts at 241. (360, 460) is within the centre slot's
    // rectangle and still gives -1, since that slot is not judged by its rectangle.
    for (const Case c : {Case{207, 599, 0}, Case{239, 631, 0}, Case{257, 575, 1}, Case{496, 615, 8},
                         Case{360, 460, -1}, Case{240, 598, -1}, Case{100, 100, -1}}) {
        EXPECT_EQ(GameJackpot::slotAt(engine::Vec2(c.x, c.y)), c.slot) << c.x << "," << c.y;
    }
    // The hole lies straight below the ball's waiting place at (65, 121), in the same coordinates.
    // A height of exactly -395 is already in it, while x 53 and x 78 are outside.
    EXPECT_TRUE(GameJackpot::inHole(engine::Vec2(65, -395)));
    EXPECT_FALSE(GameJackpot::inHole(engine::Vec2(65, -394.5f)));
    EXPECT_FALSE(GameJackpot::inHole(engine::Vec2(53, -500)));
    EXPECT_FALSE(GameJackpot::inHole(engine::Vec2(78, -500)));
}

TEST(JackpotRules, TheCaughtBallFallsLongerWhileTheCatcherComesToTheHole)
{
    struct Case {
        float box, previous, seconds;
    };
    // The hole is at x 65 and the direction comes from the catcher's last two positions. At 30
    // after 20 it approaches from 35 away and the fall takes 0.64 s; at 30 after 40 it is leaving,
    // so 0.3 s. At 140 after 150 it approaches too, but from 75 away, which is too far.
    for (const Case c : {Case{30, 20, 0.64f}, Case{30, 40, 0.3f}, Case{-25, -30, 0.3f}, Case{100, 110, 0.64f},
                         Case{100, 90, 0.3f}, Case{140, 150, 0.3f}, Case{65, 65, 0.64f}}) {
        EXPECT_FLOAT_EQ(GameJackpot::holeFallTime(c.box, c.previous), c.seconds) << c.box << " after " << c.previous;
    }
}

TEST_F(JackpotBoard, TheSlotsRiseWithATallScreen)
{
    setTallScreen(1);
    EXPECT_EQ(GameJackpot::slotAt(engine::Vec2(223, 615)), -1);
    // This is 80 above the usual centre of slot 0. The slot test reads the screen setting, so the
    // same point can give another slot on another screen.
    EXPECT_EQ(GameJackpot::slotAt(engine::Vec2(223, 695)), 0);
}

TEST_F(JackpotBoard, ADropSpendsAFreeDropAndTheLastLeavesThePriceShowing)
{
    for (int drops : {1, 2}) {
        // (The drop of the round before is still in the air: its board would give it back.)
        setSavedInt("jackpot_drop_paid", 0);
        setSavedInt("dropFreeCount", drops);
        open();
        EXPECT_TRUE(board->freeDropView()->isVisible());
        drop();
        EXPECT_TRUE(board->isBusy());
        EXPECT_EQ(GameJackpot::freeDrops(), drops - 1);
        EXPECT_EQ(board->freeDropLabel()->getString(), std::to_string(drops - 1));
        EXPECT_EQ(board->priceView()->isVisible(), drops == 1);
        EXPECT_EQ(board->freeDropView()->isVisible(), drops != 1);
        EXPECT_FALSE(board->backButton()->isEnabled());
        // The mark records how the running drop was paid: 1 for a free drop, 2 for coins, 0 for
        // none. The next board to open gives back what it names.
        EXPECT_EQ(getSavedInt("jackpot_drop_paid", 0), 1);
        const float startY = board->ball()->getPositionY();
        step(10);
        EXPECT_LT(board->ball()->getPositionY(), startY);
    }
}

TEST_F(JackpotBoard, WithoutADropOrTheCoinsTheStoreOpensAndTheBallWaits)
{
    // Leaves exactly 3499 coins, one short of the price, and no free drop to use instead.
    ItemCoins::addCoins(3499 - ItemCoins::coins());
    open();
    tapNode(board->dropButton());
    EXPECT_NE(board->getChildByName(name(kCoinStoreEntry)), nullptr);
    EXPECT_FALSE(board->isBusy());
    // Coins that arrive before the moment of the release do not drop a refused ball.
    ItemCoins::addCoins(10000);
    step(40);
    EXPECT_EQ(ItemCoins::coins(), 13499);
    EXPECT_EQ(board->ball()->getPosition(), engine::Vec2(65, 121));
    EXPECT_EQ(getSavedInt("jackpot_drop_paid", 0), 0);

    // With the price at hand a drop costs it.
    ItemCoins::addCoins(3500 - ItemCoins::coins());
    board->getChildByName(name(kCoinStoreEntry))->removeFromParent();
    drop();
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(getSavedInt("jackpot_drop_paid", 0), 2);
}

TEST_F(JackpotBoard, EveryOutcomePaysAtOnceAndShowsItsPicture)
{
    using Check = std::function<void()>;
    struct Case {
        int outcome;
        int picture;
        Check paid;
    };
    const int coins = ItemCoins::coins();
    const int boosters = ItemInventory::itemCount(kItemLightning); // a new save's count of each
    const auto count = [boosters](GameItem kind) { return ItemInventory::itemCount(kind) - boosters; };
    const Case cases[] = {
        {0, 1, [&] { EXPECT_EQ(count(kItemLightning), 1); }},
        {1, 2, [&] { EXPECT_EQ(LayerLives::unlimitedEndTime(), gameClockSeconds() + 7200); }},
        {2, 3, [&] { EXPECT_EQ(ItemCoins::coins(), coins + 2800); }},
        {4, 5, [&] { EXPECT_EQ(count(kItemExtraMoves), 1); }},
        {6, 3, [&] { EXPECT_EQ(ItemCoins::coins(), coins + 2800); }},
        {7, 8, [&] { EXPECT_EQ(LayerLives::unlimitedEndTime(), gameClockSeconds() + 1800); }},
        {8, 9, [&] { EXPECT_EQ(count(kItemBlueBall), 1); }},
        {9, 4, [&] { EXPECT_EQ(GameJackpot::freeDrops(), 1); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new save, so the counts read before the loop stay valid:
        // outcomes 2 and 6 both expect 2800 coins over the start, not 5600 for the second one.
        engine::UserDefault::getInstance()->clear();
        open();
        board->showOutcome(c.outcome);
        // Checked before a single frame is stepped: the prize is paid inside showOutcome, and only
        // the picture waits for the animation.
        c.paid();
        EXPECT_EQ(board->lastOutcome(), c.outcome);
        EXPECT_EQ(board->ball()->isVisible(), c.outcome != 4);
        stepSeconds(1.8f);
        for (int picture = 1; picture <= 17; ++picture) {
            EXPECT_EQ(board->outcomePicture(picture)->isVisible(), picture == c.picture)
                << "outcome " << c.outcome << " picture " << picture;
        }
    }
}

TEST_F(JackpotBoard, SlotsThreeAndFiveDrawOneOfFourBoosters)
{
    const GameItem boosters[4] = {kItemLightning, kItemExtraShots, kItemGlowworms, kItemBoardBoosters};
    const int pictures[4] = {1, 10, 11, 12};
    const int held = ItemInventory::itemCount(kItemLightning); // a new save's count of each
    std::set<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::UserDefault::getInstance()->clear();
        open();
        // Seeding twice makes the board's draw repeat the value read here. This holds only while
        // the booster is the first rand() call in showOutcome; the seed is set after open() so
        // that draws made while opening do not shift it.
        std::srand(static_cast<unsigned>(seed));
        const int expected = std::rand() % 4;
        std::srand(static_cast<unsigned>(seed));
        board->showOutcome(seed % 2 == 0 ? 3 : 5);
        ASSERT_EQ(board->randomBooster(), expected);
        drawn.insert(expected);
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(ItemInventory::itemCount(boosters[b]), held + (b == expected ? 1 : 0));
        }
        stepSeconds(1.8f);
        EXPECT_TRUE(board->outcomePicture(pictures[expected])->isVisible());
    }
    EXPECT_GT(drawn.size(), 2u);
}

TEST_F(JackpotBoard, AContactPaysTheSlotTheBallIsInAndOnlyOnce)
{
    for (int slot : {0, 1, 2, 3, 5, 6, 7, 8}) {
        open();
        touchPegAt(slotCentre(slot));
        EXPECT_EQ(board->lastOutcome(), slot);
    }
    // The centre pays only through the hole; after an outcome nothing more is judged.
    open();
    touchPegAt(slotCentre(4));
    EXPECT_FALSE(board->isResolved());
    const int coins = ItemCoins::coins();
    touchPegAt(slotCentre(2));
    // Slot 6 pays 2800 as well, so a second judgement would show as 5600 coins.
    touchPegAt(slotCentre(6));
    EXPECT_EQ(board->lastOutcome(), 2);
    EXPECT_EQ(ItemCoins::coins(), coins + 2800);
    EXPECT_TRUE(board->pegLight(1)->isVisible());
}

TEST_F(JackpotBoard, TheHoleCatchesTheBallOnceAndPaysWhenItLandsInTheCatcher)
{
    const int moves = ItemInventory::itemCount(kItemExtraMoves);
    open();
    board->ball()->setPosition(65, -400);
    step();
    EXPECT_FALSE(board->isResolved());
    // The ball is held at the hole's edge while the fall into the catcher runs. That takes 0.64 s
    // at most, so the 0.7 s below covers it whichever way the catcher moves.
    EXPECT_EQ(board->ball()->getPosition(), engine::Vec2(65, -395));
    stepSeconds(0.7f);
    EXPECT_EQ(board->lastOutcome(), 4);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), moves + 1);
    EXPECT_FALSE(board->ball()->isVisible());
    board->ball()->setPosition(65, -400);
    stepSeconds(1.0f);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), moves + 1);
}

TEST_F(JackpotBoard, TheResultShowsAfterASecondTheBallWaitsAgainAndThePopupGoes)
{
    open();
    board->showOutcome(2);
    stepSeconds(0.9f);
    EXPECT_FALSE(board->resultPopup()->isVisible());
    stepSeconds(0.2f);
    EXPECT_TRUE(board->resultPopup()->isVisible());
    // Now 1.7 s after the outcome: the board is already free for another drop, while the popup has
    // until 3.2 s to go.
    stepSeconds(0.6f);
    EXPECT_FALSE(board->isBusy());
    EXPECT_TRUE(board->closeButton()->isEnabled());
    EXPECT_EQ(board->ball()->getPosition(), engine::Vec2(65, 121));
    stepSeconds(1.5f);
    EXPECT_FALSE(board->resultPopup()->isVisible());
}

// The board itself: real drops through the pegs and the turning obstacles.
struct DropResult {
    // The slot that paid, or -1 when the drop ended without one.
    int outcome;
    int frames;
    engine::Vec2 ball;
};

class JackpotDrops : public JackpotBoard {
protected:
    DropResult dropAfter(int waitFrames)
    {
        // Seed and free drop are set anew for each call. The frames waited before the press let
        // the obstacles turn, so they decide what the ball will meet.
        std::srand(7);
        setSavedInt("dropFreeCount", 1);
        open();
        step(waitFrames);
        drop();
        const int frames = dropToEnd();
        return {board->isResolved() ? board->lastOutcome() : -1, frames, board->ball()->getPosition()};
    }
};

TEST_F(JackpotDrops, TheSameMomentGivesTheSameSlotOnEveryRun)
{
    for (int wait : {0, 95}) {
        const DropResult first = dropAfter(wait);
        const DropResult second = dropAfter(wait);
        EXPECT_GE(first.outcome, 0);
        EXPECT_EQ(first.outcome, second.outcome);
        // Equal frame counts and an exactly equal ball position ask for the same whole path, not
        // just the same slot. A physics step that followed real time would break this.
        EXPECT_EQ(first.frames, second.frames);
        EXPECT_EQ(first.ball, second.ball);
    }
}

TEST_F(JackpotDrops, EveryDropFindsAnOutcomeAndTheMomentChoosesWhich)
{
    std::set<int> outcomes;
    // Eight drops, at waits of 0 to 420 frames, have to give at least four different outcomes.
    for (int wait = 0; wait < 480; wait += 60) {
        const DropResult result = dropAfter(wait);
        EXPECT_GE(result.outcome, 0) << "the drop after " << wait << " frames found no slot";
        EXPECT_LT(result.frames, 60 * 9);
        outcomes.insert(result.outcome);
    }
    EXPECT_GE(outcomes.size(), 4u);
}

TEST_F(JackpotDrops, ABallThatFindsNoSlotIsGivenBack)
{
    setSavedInt("dropFreeCount", 1);
    open();
    drop();
    // The ball hangs where it is, as on an obstacle it cannot leave.
    board->ballBody()->setGravityEnable(false);
    board->ballBody()->setVelocity(engine::Vec2::ZERO);
    stepSeconds(11.0f);
    EXPECT_TRUE(board->isBusy());
    stepSeconds(1.5f);
    EXPECT_FALSE(board->isBusy());
    EXPECT_FALSE(board->isResolved());
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
    // The default of -1 tells a mark written back to 0 from one that is missing.
    EXPECT_EQ(getSavedInt("jackpot_drop_paid", -1), 0);
    EXPECT_EQ(board->ball()->getPosition(), engine::Vec2(65, 121));
    EXPECT_TRUE(board->dropButton()->isEnabled());
}

TEST_F(JackpotDrops, ADropTheAppDidNotLiveToFinishIsGivenBackWhenTheBoardOpens)
{
    const int coins = ItemCoins::coins();
    setSavedInt("jackpot_drop_paid", 2);
    open();
    EXPECT_EQ(ItemCoins::coins(), coins + 3500);
    setSavedInt("jackpot_drop_paid", 1);
    open();
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
    // The mark has to be cleared with the refund, or the next opening would pay it again.
    EXPECT_EQ(getSavedInt("jackpot_drop_paid", -1), 0);
}

TEST_F(JackpotDrops, AVideoWatchedDuringADropPaysAtOnceAndLeavesTheBallFalling)
{
    VideoAdBridge::type = kVideoJackpotDrops;
    setSavedInt("dropFreeCount", 1);
    open();
    drop();
    engine::NotificationCenter::getInstance()->postNotification(VideoAdBridge::kWatchedNotification);
    // The drop took the one free drop and the video put one back.
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
    EXPECT_TRUE(board->isBusy());
    EXPECT_FALSE(board->isResolved());
    const float y = board->ball()->getPositionY();
    step(5);
    EXPECT_LT(board->ball()->getPositionY(), y);
    dropToEnd();
    const int slot = board->lastOutcome();
    ASSERT_GE(slot, 0);
    EXPECT_NE(slot, 9);
    // The video's drop is shown once the drop's own result made way.
    stepSeconds(3.5f);
    EXPECT_EQ(board->lastOutcome(), 9);
    // The count stays at 1: showing outcome 9 late does not pay the video's drop a second time.
    EXPECT_EQ(GameJackpot::freeDrops(), 1);

    // A video of another kind pays nothing here.
    VideoAdBridge::type = kVideoFreeCoins;
    engine::NotificationCenter::getInstance()->postNotification(VideoAdBridge::kWatchedNotification);
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
}

} // namespace
