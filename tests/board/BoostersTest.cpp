// The boosters that act inside a running level: lightning strikes, extra shooter bubbles, the
// three special bubbles, an armed ball and its cancelling, and the charge popped bubbles give the
// shooter's meters.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "board/EffectBoardSupport.h"
#include "board/LayerBubbleAdd3Boosters.h"
#include "board/LayerExtraBubblesAdded.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "common/StringTable.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "level_flow/ItemLevelBooster.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/ItemInventory.h"

namespace {

// The names under which the board holds each effect's layer as a child. The tests find a running
// effect by its name and take the child's absence to mean that it has ended.
constexpr const char* kLightning = "LayerBubbleLightning";
constexpr const char* kAddBubbles = "LayerBubbleAddBubbles";
constexpr const char* kAdd3Boosters = "LayerBubbleAdd3Boosters";

// Compares whole paths, so "tf_one_mrs" matches "postfix/tf_one_mrs.ogg" and nothing longer.
// takeSounds() empties the record, so two counts over the same stretch need one saved list.
int count(const std::vector<std::string>& sounds, const std::string& name)
{
    int found = 0;
    for (const std::string& sound : sounds) {
        found += sound == "postfix/" + name + ".ogg" ? 1 : 0;
    }
    return found;
}

class Boosters : public board_test::EffectsBoard {
protected:
    void SetUp() override
    {
        EffectsBoard::SetUp();
        // The picks draw from the pool; a full one keeps them off the clock-seeded generator.
        std::uint32_t seed = 77;
        // Cleared first, so that the pool holds exactly these 40000 numbers in the same order on
        // each run, whatever the base set-up left in it.
        LayerBubbleBoard::rands.clear();
        for (int i = 0; i < 40000; ++i) {
            // Unsigned arithmetic wraps at 32 bits without undefined behaviour. The shift by one
            // then keeps each number within a positive int: the first seed becomes 1142072648 and
            // 571036324 is stored.
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    void TearDown() override
    {
        // boosterFills is static and two of the tests set it. Without this, their charges would
        // carry over into the next test.
        LevelData::boosterFills.clear();
        EffectsBoard::TearDown();
    }

    // Three blocks of one colour each in rows 0 and 1: 1 in columns 0-2, 2 in 3-5, 3 in 6-10.
    static std::string blocksWithShots(int shots)
    {
        // The second number of LIMIT is what the shots counter starts with. Block 3 has five cells
        // in row 0 and four in row 1, which makes the 9 in kWholeBlocks.
        return "MODE 0\nSIZE 11/6\nLIMIT 0/" + std::to_string(shots) + "\nRANDOMCOLOR 1/1/1/0/0/0\n"
               "1 1 1 2 2 2 3 3 3 3 3\n"
               "1 1 1 2 2 2 3 3 3 3 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n";
    }

    std::string level() const override { return blocksWithShots(20); }

    // How many cells of each block still hold their colour, by colour 1..3.
    std::array<int, 3> blockCells() const
    {
        // Colour c is counted at index c - 1. A cell that was emptied or turned into another kind
        // counts as gone. Each grid entry is read without a null check, so an empty cell must have
        // a node too.
        std::array<int, 3> left{};
        for (int row = 0; row < 2; ++row) {
            for (const NodeBubble* node : board->grid[static_cast<std::size_t>(row)]) {
                if (node->type == BubbleColored && node->color >= 1 && node->color <= 3) {
                    ++left[static_cast<std::size_t>(node->color - 1)];
                }
            }
        }
        return left;
    }
    static constexpr std::array<int, 3> kWholeBlocks{6, 6, 9};

    int countKind(int kind) const
    {
        int found = 0;
        for (const auto& row : board->grid) {
            for (const NodeBubble* node : row) {
                found += node->type == kind ? 1 : 0;
            }
        }
        return found;
    }
    // Every plain bubble becomes a bomb: the field has nothing a booster may pick.
    void leaveNoPlainBubble()
    {
        // Walks by coordinates because put() replaces the node at a place. Cells of other kinds,
        // the empty ones included, stay as they are.
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                if (board->nodeAt({column, row})->type == BubbleColored) {
                    put({column, row}, NodeBubbleKind3::create());
                }
            }
        }
    }
    bool overlay(const char* name) const { return board->getChildByName(name) != nullptr; }
};

TEST_F(Boosters, ALightningStrikePopsTheWholeColourGroupItHitsAndEndsATurn)
{
    // Both counters are read before the strike, since the checks below are about differences: one
    // more turn end and an unchanged number of shots.
    const int turns = board->turnEnds;
    const int shots = board->shotsCounter->count;
    board->showLightning(1);
    EXPECT_TRUE(board->touchBlocker->isEnabled()) << "touches wait while the strikes run";
    ASSERT_TRUE(overlay(kLightning));
    ASSERT_GT(engine::test::stepUntil([this] { return !overlay(kLightning); }, 300), 0);
    // The overlay goes before the turn is over. Counting the blocks before the blocker is off
    // could catch a group halfway through its pop.
    ASSERT_GT(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0)
        << "the strike's pop ends a turn as a shot does";

    const std::array<int, 3> left = blockCells();
    // The draw decides which block is hit, so the test accepts any of the three but wants exactly
    // one gone and the other two complete.
    int gone = 0;
    for (std::size_t block = 0; block < left.size(); ++block) {
        SCOPED_TRACE(block);
        gone += left[block] == 0 ? 1 : 0;
        EXPECT_TRUE(left[block] == 0 || left[block] == kWholeBlocks[block]) << "a group goes whole or stays whole";
    }
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(board->turnEnds, turns + 1);
    EXPECT_EQ(board->shotsCounter->count, shots) << "a strike costs no move";
    EXPECT_EQ(board->boardRoot->getPosition(), engine::Vec2(0.0f, 0.0f)) << "the field is back after its shake";
}

TEST_F(Boosters, OnlyTheLastOfSeveralStrikesEndsATurn)
{
    const int turns = board->turnEnds;
    board->showLightning(3);
    ASSERT_GT(engine::test::stepUntil([this] { return !overlay(kLightning); }, 600), 0);
    ASSERT_GT(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
    // The extra frames give a second turn end time to happen, so the check for turns + 1 would
    // catch a strike that wrongly ended one as well.
    step(120);
    int gone = 0;
    const std::array<int, 3> left = blockCells();
    for (std::size_t block = 0; block < left.size(); ++block) {
        gone += left[block] == 0 ? 1 : 0;
        EXPECT_TRUE(left[block] == 0 || left[block] == kWholeBlocks[block]);
    }
    // Three strikes need not clear three blocks, because two may fall on the same one. What is
    // certain is at least one block gone and none left in part.
    EXPECT_GE(gone, 1);
    EXPECT_EQ(board->turnEnds, turns + 1);
    EXPECT_EQ(board->boardRoot->getPosition(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(Boosters, ThreeSpecialsTakeThePlacesOfThreeDistinctPlainBubbles)
{
    const int plainBefore = countKind(BubbleColored);
    board->addThreeSpecialBubbles();
    ASSERT_TRUE(overlay(kAdd3Boosters));
    step(60);
    EXPECT_EQ(countKind(BubbleKind4) + countKind(BubbleKind7) + countKind(BubbleGreenProp), 0)
        << "the specials land after their flight";
    ASSERT_GT(engine::test::stepUntil([this] { return !overlay(kAdd3Boosters); }, 600), 0);
    EXPECT_EQ(countKind(BubbleKind4), 1);
    EXPECT_EQ(countKind(BubbleKind7), 1);
    EXPECT_EQ(countKind(BubbleGreenProp), 1);
    // If two specials took the same cell, the plain count would drop by just two and one of the
    // kinds above would be missing.
    EXPECT_EQ(countKind(BubbleColored), plainBefore - 3);
}

TEST_F(Boosters, APickThatFindsNothingStrikesAndPlacesNothingAndLeavesItsOverlay)
{
    leaveNoPlainBubble();
    // Taken after the field has been turned into bombs, so the comparison below shows what the
    // boosters did and not what the preparation did.
    const auto before = kinds();
    const int turns = board->turnEnds;
    board->showLightning(3);
    board->addThreeSpecialBubbles();
    // A fixed number of frames, because there is no end to wait for: both overlays stay when
    // nothing was picked.
    step(400);
    EXPECT_EQ(kinds(), before);
    EXPECT_EQ(board->turnEnds, turns);
    EXPECT_TRUE(overlay(kLightning)) << "only the last strike's hit takes the lightning away";
    EXPECT_TRUE(overlay(kAdd3Boosters)) << "only the third booster's landing takes its overlay away";
    EXPECT_EQ(board->boardRoot->getPosition(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(Boosters, ExtraBubblesAddOneMoveAsEachReachesTheShooter)
{
    struct Case {
        int bubbles;
        const char* group;
    };
    // The five-slot group serves every count above three, so 7 bubbles use it as well. The label
    // shows the number still to come, not the number of slots.
    const Case cases[] = {{3, "Node3"}, {4, "Node5"}, {5, "Node5"}, {7, "Node5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubbles);
        // Set by hand for each case, to show that asking for bubbles clears it at once, before any
        // move has been added.
        board->outOfMoves = true;
        const int shots = board->shotsCounter->count;
        board->showAddBubbles(c.bubbles);
        EXPECT_FALSE(board->outOfMoves);
        auto* added = board->getChildByName<LayerExtraBubblesAdded*>(kAddBubbles);
        ASSERT_NE(added, nullptr);
        const engine::Node* used = c.bubbles > 3 ? added->fiveSlotGroup : added->threeSlotGroup;
        const engine::Node* other = c.bubbles > 3 ? added->threeSlotGroup : added->fiveSlotGroup;
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used->getName(), c.group);
        EXPECT_TRUE(used->isVisible());
        EXPECT_FALSE(other->isVisible());
        ASSERT_NE(added->countLabel, nullptr);
        EXPECT_EQ(added->countLabel->getString(), "+" + std::to_string(c.bubbles));
        EXPECT_EQ(board->shotsCounter->count, shots) << "the moves come with the bubbles";
        // The first bubble arrives 5 + 50 + 20 frames on.
        step(80);
        EXPECT_EQ(board->shotsCounter->count, shots + 1);
        EXPECT_EQ(added->countLabel->getString(), "+" + std::to_string(c.bubbles - 1));
        // The overlay must be gone before the next case, which looks its own up by the same name.
        // The moves add up across the cases: 20 becomes 23, 27, 32 and then 39.
        ASSERT_GT(engine::test::stepUntil([this] { return !overlay(kAddBubbles); }, 600), 0);
        EXPECT_EQ(board->shotsCounter->count, shots + c.bubbles);
    }
}

// The continue's shots count in one by one as its bubbles reach the shooter; the shots fired
// meanwhile must leave a ball in the launcher for the rest.
class ContinueShots : public Boosters {
protected:
    // With a single shot in the level, the first release is enough to bring the board to
    // outOfMoves.
    std::string level() const override { return blocksWithShots(1); }
    bool launcherLoaded() const
    {
        // A queue that is not empty is no proof of a ball: the front may be a placeholder of kind
        // BubbleEmpty, or a ball that is hidden.
        const NodeBubble* loaded = board->shooterQueue.empty() ? nullptr : board->shooterQueue.front();
        return loaded != nullptr && loaded->type != BubbleEmpty && loaded->isVisible();
    }
    static constexpr engine::Vec2 kUp{0.0f, 300.0f};
};

TEST_F(ContinueShots, ShotsFiredWhileTheBoughtOnesFlyInLeaveABallInTheLauncher)
{
    ASSERT_EQ(board->shotsCounter->count, 1);
    shoot(kUp);
    ASSERT_GT(engine::test::stepUntil([this] { return board->outOfMoves; }, 600), 0);
    ASSERT_EQ(board->shotsCounter->count, 0);
    // The continue as bought on the offer: the offer goes, five shots come.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) {
        if (dynamic_cast<LayerOutOfMoves*>(child) != nullptr) {
            child->removeFromParent();
        }
    }
    board->showAddBubbles(5);
    // Before the first bubble is in, the counter has no shot: a release fires nothing.
    step(20);
    shoot(kUp);
    step(2);
    EXPECT_EQ(board->shotsCounter->count, 0);
    EXPECT_NE(board->shooterQueue.front()->type, BubbleEmpty) << "the ball stays in the launcher";
    // With the first one in, a shot flies while the rest still come.
    ASSERT_GT(engine::test::stepUntil([this] { return board->shotsCounter->count >= 1; }, 200), 0);
    shoot(kUp);
    // Both conditions are needed: the shot may end its turn while bubbles are still flying in, and
    // the bubbles may all arrive before that turn is over.
    ASSERT_GT(engine::test::stepUntil([this] { return !overlay(kAddBubbles) && !board->touchBlocker->isEnabled(); }, 900),
              0);
    step(60);
    // Five bought less the one fired. The release made at zero shots cost nothing, otherwise this
    // would be 3.
    EXPECT_EQ(board->shotsCounter->count, 4);
    EXPECT_TRUE(launcherLoaded());
    // And the next shot is taken.
    shoot(kUp);
    ASSERT_GT(engine::test::stepUntil([this] { return board->shotsCounter->count == 3; }, 300), 0);
    ASSERT_GT(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
    step(60);
    EXPECT_TRUE(launcherLoaded());
}

// A ball the board gives (a full meter arms it) may come while a shot flies: that turn ends with the
// ball armed and leaves the launcher's placeholder. Once the given ball is fired, or cancelled, the
// launcher gets its ball back and the shots go on.
TEST_F(ContinueShots, ABallGivenWhileAShotFliesLeavesTheLauncherLoadedOnceItIsUsed)
{
    // Both ways of using up the ball run on the same board, so the second pass also shows that the
    // first left the launcher in working order.
    for (const bool fired : {true, false}) {
        SCOPED_TRACE(fired ? "fired" : "cancelled");
        board->shotsCounter->addToCount(10, true);
        // Read after the extra shots are added, so that the later checks are relative to it. With
        // 11 here, the count is 10 after the first shot and 9 after the last.
        const int shots = board->shotsCounter->count;
        shoot(kUp);
        step(2);
        // Two frames after the release the shot is still in the air, which is the case under test.
        // Arming the ball before shooting would send off the given ball instead.
        board->useBooster(LayerBoosterBar::kRainbowBall, true);
        ASSERT_GT(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
        EXPECT_EQ(board->shotsCounter->count, shots - 1);
        if (fired) {
            shoot(kUp);
        } else {
            // With a ball armed, this call cancels it and fires nothing.
            board->useHudBooster();
        }
        step(2);
        ASSERT_GT(engine::test::stepUntil([this] {
                      return !LayerBoosterBar::isAnyArmed() && !board->touchBlocker->isEnabled();
                  }, 900),
                  0);
        step(60);
        EXPECT_TRUE(launcherLoaded());
        shoot(kUp);
        // Two less than at the start, for the shot before the given ball and this one. The rainbow
        // ball between them takes no move, fired or cancelled.
        ASSERT_GT(engine::test::stepUntil([&] { return board->shotsCounter->count == shots - 2; }, 300), 0)
            << "the next shot is taken";
        ASSERT_GT(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
        step(60);
    }
}

TEST_F(Boosters, AnArmedBallHidesTheShooterUntilItIsCancelled)
{
    ASSERT_FALSE(board->shooterQueue.empty());
    // Drops the sounds recorded so far, so that the count below covers useBooster() alone.
    takeSounds();
    board->useBooster(LayerBoosterBar::kFireBall);
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kFireBall);
    EXPECT_EQ(count(takeSounds(), "tf_cli_difficult"), 1);
    // The shooter's balls stay in the queue while a ball is armed. They are hidden by a scale of
    // 0, so cancelling has to scale them up again.
    for (const NodeBubble* ball : board->shooterQueue) {
        EXPECT_EQ(ball->getScale(), 0.0f);
    }
    ASSERT_NE(board->hud->cancelButton(), nullptr);
    EXPECT_TRUE(board->hud->cancelButton()->isVisible());
    const engine::Node* countText = board->shotsCounter->layoutRoot()->findChildByName(stringTableEntry(81));
    ASSERT_NE(countText, nullptr);
    EXPECT_FALSE(countText->isVisible());

    board->useHudBooster();
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kNoBooster);
    EXPECT_FALSE(board->hud->cancelButton()->isVisible());
    EXPECT_TRUE(countText->isVisible());
    // The scale is checked after sixty frames rather than straight after the cancel, which leaves
    // room for the ball to come back gradually.
    step(60);
    EXPECT_GT(board->shooterQueue.front()->getScale(), 0.0f) << "the loaded ball is back";

    board->levelWon = true;
    board->useBooster(LayerBoosterBar::kFireBall);
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kNoBooster);
    // The sounds were last taken right after arming, before the cancel. An empty list therefore
    // also means that cancelling and the sixty frames after it played nothing.
    EXPECT_TRUE(takeSounds().empty()) << "a won level arms nothing, not even the sound";
    board->levelWon = false;
}

// The bubbles of the field that show the blue ball's mark: the cells the armed ball will take.
int blueMarkedCells(const LayerBubbleBoard* board)
{
    int marked = 0;
    for (const auto& row : board->grid) {
        for (const NodeBubble* node : row) {
            // A node may have no content, and its content may have no glow or a hidden one. None
            // of these count as marked.
            const engine::Node* glow = node->content != nullptr ? node->content->findChildByName("BlueGlow") : nullptr;
            marked += glow != nullptr && glow->isVisible() ? 1 : 0;
        }
    }
    return marked;
}

TEST_F(Boosters, TheHudsBlueBallAimsABlueLineAndMarksWhatItWillTake)
{
    ItemInventory::addItem(kItemBlueBall, 1);
    ItemLevelBooster* blueBall = nullptr;
    // Finds the slot by its item, so the test does not depend on which of the four places the blue
    // ball has in the bar.
    for (int i = 0; i < 4; ++i) {
        if (board->hud->booster(i)->item() == kItemBlueBall) {
            blueBall = board->hud->booster(i);
        }
    }
    ASSERT_NE(blueBall, nullptr);
    const engine::Vec2 up = LayerBubbleBoard::bottomBubblePoses[0] + engine::Vec2(0.0f, 300.0f);

    // Aimed before: the plain ball's line, nothing marked for the blue ball.
    dispatcher()->injectTouchBegan(1, up.x, up.y);
    step(1);
    EXPECT_NE(board->arrowImage->getResourceName(), "nearly/arm/iter_coffee.png");
    EXPECT_EQ(blueMarkedCells(board), 0);
    // Taken back below the shooter and let go: no shot.
    const engine::Vec2 down = LayerBubbleBoard::bottomBubblePoses[0] - engine::Vec2(0.0f, 100.0f);
    // The touch has to be ended before the ball is armed. Letting go below the shooter does so
    // without firing, which leaves the loaded ball and the field as they were.
    dispatcher()->injectTouchMoved(1, down.x, down.y);
    dispatcher()->injectTouchEnded(1, down.x, down.y);
    step(1);

    const engine::Size size = blueBall->button()->getContentSize();
    // Touches are injected in world coordinates, so the middle of the button is worked out in its
    // own space and then converted.
    const engine::Vec2 button = blueBall->button()->convertToWorldSpace({size.width / 2, size.height / 2});
    dispatcher()->injectTouchBegan(2, button.x, button.y);
    dispatcher()->injectTouchEnded(2, button.x, button.y);
    ASSERT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kBlueBall);
    // The same aim point as before, so the change of arrow, dots and marks comes from the armed
    // ball and not from a different direction.
    dispatcher()->injectTouchBegan(1, up.x, up.y);
    step(1);
    EXPECT_TRUE(board->aimRoot->isVisible());
    EXPECT_EQ(board->arrowImage->getResourceName(), "nearly/arm/iter_coffee.png");
    EXPECT_EQ(board->segmentDotSprites[0]->getResourceName(), "nearly/arm/iter_optimizer.png");
    EXPECT_GT(blueMarkedCells(board), 0) << "the straight line's bubbles show the blue mark";
}

TEST_F(Boosters, APoppedBubbleChargesItsMeterByWhatItCarries)
{
    LevelData::boosterFills = {1.0f, 1.0f, 1.0f, 1.0f};
    NodeShooterBall* meters = board->shooter;
    ASSERT_NE(meters, nullptr);
    const int red = NodeShooterBall::meterOfColor(ColorRed);
    const int blue = NodeShooterBall::meterOfColor(4);
    const int yellow = NodeShooterBall::meterOfColor(2);
    const int green = NodeShooterBall::meterOfColor(3);
    struct Case {
        const char* what;
        int kind;
        int colour;
        bool fullCharge;
        int marker;
        float startFill;
        int meter;
        float fillAfter;
        bool result;
    };
    // A marker adds 30 (10 to 40) and a blue bubble 5 (10 to 15), while a full charge goes
    // straight to 100. The result is true just for the charge that fills the meter: on one already
    // at 100 the same bubble gives false.
    const Case cases[] = {
        {"a full-charge bubble fills its meter", BubbleColored, 3, true, -1, 10.0f, green, 100.0f, true},
        {"a full-charge bubble on a full meter", BubbleColored, 3, true, -1, 100.0f, green, 100.0f, false},
        {"a direction marker gives 30", BubbleColored, 2, false, 0, 10.0f, yellow, 40.0f, false},
        {"a blue bubble gives 5", BubbleColored, 4, false, -1, 10.0f, blue, 15.0f, false},
        {"a red bubble gives nothing", BubbleColored, ColorRed, false, -1, 10.0f, red, 10.0f, false},
        {"a water ball with a marker gives nothing", BubbleKind7, 4, false, 0, 10.0f, blue, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties all the meters, so no case starts with a charge left by the one before.
        meters->fill = {};
        meters->fill[static_cast<std::size_t>(c.meter)] = c.startFill;
        NodeBubble* node = nullptr;
        if (c.kind == BubbleColored) {
            // fillBooster is set through the NodeBubbleColored pointer before the node is kept as
            // a plain NodeBubble. The water ball gets its colour by hand because its create()
            // takes none.
            auto* plain = NodeBubbleColored::create(c.colour);
            plain->fillBooster = c.fullCharge;
            node = plain;
        } else {
            node = NodeBubbleKind7::create();
            node->color = c.colour;
        }
        node->directionMarker = c.marker;
        node->setPosition(200.0f, 700.0f);
        place(node);
        EXPECT_EQ(board->checkTopFillBooster(node), c.result);
        EXPECT_EQ(meters->fill[static_cast<std::size_t>(c.meter)], c.fillAfter);
        takeSounds();
    }
}

TEST_F(Boosters, APoppedTopMoverFliesOffWhateverItsKind)
{
    LevelData::boosterFills = {1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        const char* what;
        bool waterBall;
        float x;
        float turn;
        float blueFill;
    };
    // The side of x = 360 decides the way out: 200 turns by -30 and leaves to the left, 500 turns
    // by 30 and leaves to the right. Flying off does not depend on the kind, but the charge does:
    // 5 for the plain blue bubble, 0 for the water ball.
    const Case cases[] = {
        {"a plain blue bubble on the left", false, 200.0f, -30.0f, 5.0f},
        {"a water ball on the right", true, 500.0f, 30.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board->shooter->fill = {};
        // The cast gives both branches the common type NodeBubble*, without which the conditional
        // would not compile.
        NodeBubble* mover = c.waterBall ? static_cast<NodeBubble*>(NodeBubbleKind7::create()) : NodeBubbleColored::create(4);
        mover->color = 4;
        mover->topMover = true;
        mover->setPosition(c.x, 700.0f);
        place(mover);
        const std::size_t children = board->effectLayer->getChildrenCount();
        takeSounds();
        board->checkTopFillBooster(mover);
        EXPECT_EQ(count(takeSounds(), "tf_one_mrs"), 1);
        engine::SkeletonAnimation* flyer = nullptr;
        // Keeps the last skeleton found, so a flyer still on the layer from the first case is
        // passed over for the one added later.
        for (engine::Node* child : board->effectLayer->getChildren()) {
            if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child)) {
                flyer = skeleton;
            }
        }
        ASSERT_NE(flyer, nullptr);
        EXPECT_GE(board->effectLayer->getChildrenCount(), children + 2) << "the flyer and its puff";
        EXPECT_EQ(board->shooter->fill[1], c.blueFill) << "a plain mover still charges its meter";
        // The turn is complete after 30 frames. The direction is read 30 frames later, when the
        // flyer has moved away from its starting x.
        step(30);
        EXPECT_FLOAT_EQ(flyer->getRotation(), c.turn);
        step(30);
        const bool wentLeft = flyer->getPositionX() < c.x;
        EXPECT_EQ(wentLeft, c.x < 360.0f);
        step(40);
    }
}

TEST_F(Boosters, TheBirdBallsRibbonPlaysOnThePlayLayerAtItsOwnSize)
{
    // A reward ball costs nothing; the shot goes straight up.
    board->useBooster(LayerBoosterBar::kBirdBall, true);
    step(2);
    takeSounds();
    shoot({0.0f, 300.0f});
    // The ribbon is recognised by this exact position: the middle of a 720 wide field, 500 below
    // the top.
    const engine::Vec2 at{360.0f, board->visibleSize.height - 500.0f};
    // Searches the children afresh on each call instead of keeping a pointer, because the ribbon
    // is removed during the test and the last check has to find nothing.
    auto ribbon = [this, at]() -> engine::SkeletonAnimation* {
        for (engine::Node* child : board->getChildren()) {
            auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child);
            if (skeleton != nullptr && skeleton->getPosition() == at) {
                return skeleton;
            }
        }
        return nullptr;
    };
    ASSERT_GE(engine::test::stepUntil([&] { return ribbon() != nullptr; }, 120), 0);
    EXPECT_EQ(count(takeSounds(), "tf_hi_control"), 1);
    EXPECT_FLOAT_EQ(ribbon()->getScale(), 1.0f);
    // After 2 s its second sound, 0.8 s later it is gone.
    step(121);
    EXPECT_EQ(count(takeSounds(), "tf_pla_programmer"), 1);
    step(48);
    EXPECT_EQ(ribbon(), nullptr);
}

} // namespace
