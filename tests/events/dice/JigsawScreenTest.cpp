/*
 * Drives the jigsaw dice screen with simulated taps and stepped frames and checks what is shown,
 * saved and paid. Each test writes tickets, dice and pieces with saveState before open adds a new
 * screen to the scene, since the screen builds itself from that state. Rolls are made predictable
 * by seeding std::rand, or are bypassed by setting the static LayerJigsawEvent::rewardIndex and
 * creating the reward popup by hand. Popups are looked up on the scene, not inside the screen.
 * Payments are measured as the difference between item or coin counts taken before and after.
 */
#include <cstdlib>
#include <map>

#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite3D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerJigsawComplete.h"
#include "events/dice/LayerJigsawConvert.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerJigsawHelp.h"
#include "events/dice/LayerJigsawReward.h"
#include "events/dice/LayerJigsawShop.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/PendingRewards.h"

namespace {

using engine::test::stepUntil;

constexpr int kRollDone = 120; // frames a roll takes to show its result, with room to spare

class JigsawScreenTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        setLevel(40);
        // The end lies 50000 seconds ahead, within the 86400 that secondsLeft accepts as a running
        // event; a later end would read as -1.
        storeEventEndTime(LayerJigsawEvent::endTime, LayerJigsawEvent::kEndTimeKey, now() + 50000);
        LayerJigsawEvent::reset();
    }

    // Tickets, dice and the pieces revealed, as saved.
    static void saveState(int tickets, int dice, int pieces = 0)
    {
        // A reset leaves two dice, not none, so the dice are set by their difference. For dice = 1
        // the call is addDice(-1), which takes the 2 down to 1.
        LayerJigsawEvent::reset();
        LayerJigsawEvent::addTickets(tickets);
        LayerJigsawEvent::addDice(dice - LayerJigsawEvent::dice());
        // Pieces are revealed in index order from 0, so 11 pieces are 0 to 10 and 16 complete the
        // jigsaw.
        for (int i = 0; i < pieces; ++i) {
            LayerJigsawEvent::setPiece(i, true);
        }
    }
    // Besides returning the screen it stores it in the screen member, which rollAndWait and
    // deliverPack use, so both need an open before them. The 0.7 s lets the opening pass before a
    // test taps or reads frames.
    LayerJigsawEvent* open()
    {
        screen = LayerJigsawEvent::create();
        scene->addChild(screen, 0, stringTableEntry(LayerJigsawEvent::kNodeNameEntry));
        stepSeconds(0.7f);
        return screen;
    }
    // Seeds the generator so that the next roll shows a face of the wanted kind.
    static void seedForFace(bool pieceFace)
    {
        // Tries seeds until the first number drawn gives the wanted kind: faces 0 to 3 pay an
        // item, 4 and 5 a piece. A further draw between this call and the roll would shift the
        // face.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            const int face = std::rand() % 6;
            if ((face >= 4) == pieceFace) {
                // The check has used up the first number of this seed. Seeding again lets the roll
                // draw that same number.
                std::srand(seed);
                return;
            }
        }
    }
    // Rolls and waits for the popup the roll opens.
    void rollAndWait()
    {
        tapNode(screen->rollButton());
        // ASSERT_GT leaves only this helper when it fails, so the calling test runs on. The
        // callers therefore check the popup they look up for null before using it.
        ASSERT_GT(stepUntil([this] { return !screen->isRolling(); }, kRollDone), 0);
        step();
    }
    // Looks at the scene's direct children only and gives the first whose type fits, or null.
    // Tests also rely on the null to show that a popup did not open.
    template <typename T>
    T* onScene() const
    {
        for (engine::Node* node : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) {
                return found;
            }
        }
        return nullptr;
    }
    // What the store's poll does for a delivered jigsaw purchase.
    void deliverPack(int product)
    {
        // Product 37 becomes pack number 87, the number the first shop button sends to the host.
        // It is set before the popup is made because it tells the popup which pack to pay.
        LayerJigsawComplete::buyIndex = product + 50;
        scene->addChild(LayerJigsawComplete::create(), 0, LayerJigsawComplete::kNodeName);
        screen->updateLabels();
    }
    // Names come from the string table by entry number, so a shifted table makes these lookups hit
    // other nodes.
    static engine::Node* named(engine::Node* root, int entry) { return root->findChildByName(stringTableEntry(entry)); }

    // Null until open is called; a second open replaces it.
    LayerJigsawEvent* screen = nullptr;
};

TEST_F(JigsawScreenTest, OpeningTurnsEveryTenTicketsIntoTwoDice)
{
    struct Case {
        int tickets;
        int dice;
        int diceAfter;
        int ticketsAfter;
    };
    // 27 tickets hold two full tens, worth four dice: 1 + 4 = 5, with 7 tickets left. Nine tickets
    // are one short of a ten, so nothing changes.
    for (const Case& c : {Case{27, 1, 5, 7}, Case{9, 1, 1, 9}}) {
        saveState(c.tickets, c.dice);
        open();
        EXPECT_EQ(LayerJigsawEvent::dice(), c.diceAfter) << c.tickets;
        EXPECT_EQ(LayerJigsawEvent::ticket(), c.ticketsAfter) << c.tickets;
        EXPECT_EQ(screen->diceLabel()->getString(), std::to_string(c.diceAfter));
        EXPECT_EQ(screen->ticketLabel()->getString(), std::to_string(c.ticketsAfter) + "/10");
        // The bar runs to 100 at ten tickets, so 7 tickets show as 70.
        EXPECT_FLOAT_EQ(screen->ticketBar()->getPercent(), static_cast<float>(c.ticketsAfter * 10));
        screen->removeFromParent();
    }
}

TEST_F(JigsawScreenTest, ThePanelsAndChestsFollowTheDiceAndPieces)
{
    saveState(0, 0, 11);
    open();
    // Without dice the roll panel rests at frame 370 and the ticket panel at 20. Dice arriving
    // further down swap the two: the roll panel loops from 30 to 310 and the ticket panel goes to
    // 70.
    EXPECT_EQ(screen->rollPanelTimeline()->getCurrentFrame(), 370);
    EXPECT_EQ(screen->ticketPanelTimeline()->getCurrentFrame(), 20);
    // The milestones come with the 5th, 11th and 16th piece, so 11 pieces have just reached the
    // second: two chests at 240, the last one still at 105.
    const int chestFrames[] = {240, 240, 105};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->milestoneTimeline(i)->getCurrentFrame(), chestFrames[i]) << i;
    }
    // The same bound fits markers and images here because saveState reveals the first eleven
    // pieces in order.
    for (int k = 0; k < LayerJigsawEvent::kPieces; ++k) {
        EXPECT_EQ(screen->progressMarker(k)->isVisible(), k < 11) << k;
        EXPECT_EQ(screen->pieceImage(k)->isVisible(), k < 11) << k;
    }
    LayerJigsawEvent::addDice(2);
    screen->updateLabels();
    EXPECT_EQ(screen->rollPanelTimeline()->getStartFrame(), 30);
    EXPECT_EQ(screen->rollPanelTimeline()->getEndFrame(), 310);
    EXPECT_TRUE(screen->rollPanelTimeline()->isLoop());
    EXPECT_EQ(screen->ticketPanelTimeline()->getCurrentFrame(), 70);
}

TEST_F(JigsawScreenTest, WithoutADieTheRollDoesNothing)
{
    // Three tickets are too few to make dice, so the screen opens with none.
    saveState(3, 0);
    open();
    // Both ways to a roll are tried, the direct call and the button.
    screen->roll();
    tapNode(screen->rollButton());
    stepSeconds(2.5f);
    // A rewardIndex of -1 means that no face was drawn at all, which is stronger than no popup
    // having opened.
    EXPECT_EQ(LayerJigsawEvent::rewardIndex, -1);
    EXPECT_EQ(onScene<LayerJigsawReward>(), nullptr);
    EXPECT_EQ(onScene<LayerJigsawConvert>(), nullptr);
}

TEST_F(JigsawScreenTest, RollingTheLastDieSpendsItAtOnceAndPaysTheFaceThatComesUp)
{
    saveState(0, 1);
    // The seed is set before the screen opens, so the test also relies on the opening drawing no
    // random number.
    seedForFace(false);
    open();
    tapNode(screen->rollButton());
    EXPECT_TRUE(screen->isRolling());
    // The die is spent and the face is fixed and saved while the animation still runs. The
    // animation only leads up to a result that already stands.
    EXPECT_EQ(LayerJigsawEvent::dice(), 0);
    const int face = LayerJigsawEvent::rewardIndex;
    ASSERT_GE(face, 0);
    ASSERT_LT(face, 4);
    EXPECT_EQ(LayerJigsawEvent::lastFace(), face);
    // The last die takes the roll panel out and brings the ticket panel in at once.
    EXPECT_EQ(screen->rollPanelTimeline()->getStartFrame(), 350);
    EXPECT_EQ(screen->ticketPanelTimeline()->getEndFrame(), 20);
    EXPECT_FALSE(screen->rollButton()->isEnabled());

    ASSERT_GT(stepUntil([this] { return !screen->isRolling(); }, kRollDone), 0);
    EXPECT_TRUE(screen->rollButton()->isEnabled());
    const engine::Vec3 rest = LayerJigsawEvent::endRotations[static_cast<std::size_t>(face)];
    // 2160 and 1440 degrees are six and four whole turns, so the die comes to rest at the face's
    // own end rotation. The tolerance takes up float rounding.
    EXPECT_NEAR(screen->die()->getRotation3D().x, 2160.0f + rest.x, 0.01f);
    EXPECT_NEAR(screen->die()->getRotation3D().y, 1440.0f + rest.y, 0.01f);
    step();
    LayerJigsawReward* reward = onScene<LayerJigsawReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getName(), "LayerJigsawReward");
    EXPECT_FALSE(screen->die()->isVisible());
    EXPECT_TRUE(screen->flatDie()->isVisible());
    // Indexed by face, which the assertions above keep between 0 and 3.
    const char* pictures[] = {"pack_break", "pack_cd", "pack_nothing", "pack_flood"};
    EXPECT_NE(dynamic_cast<engine::ui::ImageView*>(screen->flatDie())->getImageFile().find(pictures[face]),
              std::string::npos);

    const GameItem item = static_cast<GameItem>(LayerJigsawEvent::rewardItems[static_cast<std::size_t>(face)]);
    const int amount = item == kItemCoins ? 2000 : 1;
    // Counted with the popup already open, so the check after the tap also shows that opening the
    // popup paid nothing yet.
    const int before = ItemInventory::itemCount(item);
    stepSeconds(0.6f);
    tapNode(named(reward, 212));
    stepSeconds(1.5f);
    EXPECT_EQ(ItemInventory::itemCount(item), before + amount);
    // The last die gone, the shop follows the reward.
    EXPECT_NE(dynamic_cast<LayerJigsawShop*>(scene->getChildByName(stringTableEntry(1934))), nullptr);
}

// The prize of a roll is saved with the die it spends: whatever ends the roll, it is paid once.
TEST_F(JigsawScreenTest, ARollCutShortPaysItsPrizeOnce)
{
    // A roll is cut short in two ways, by the end of the process and by closing the screen. Both
    // must lead to the same single payment.
    for (const bool processEnds : {false, true}) {
        SCOPED_TRACE(processEnds ? "process ends" : "screen closed");
        saveState(0, 2);
        seedForFace(false);
        open();
        tapNode(screen->rollButton());
        // The prize is known from the tap on, so the expected item and amount can be worked out
        // before the roll ends.
        const int face = LayerJigsawEvent::rewardIndex;
        const GameItem item = static_cast<GameItem>(LayerJigsawEvent::rewardItems[static_cast<std::size_t>(face)]);
        const int amount = item == kItemCoins ? 2000 : 1;
        const int before = ItemInventory::itemCount(item);
        stepSeconds(0.5f);
        // Half a second into the roll the prize is owed but not paid.
        EXPECT_EQ(ItemInventory::itemCount(item), before);
        if (processEnds) {
            // payAll pays what the interrupted run still owed. The scene is kept, so the old roll
            // runs on to its popup and could try to pay a second time.
            restartProcess();
            PendingRewards::payAll();
            EXPECT_EQ(ItemInventory::itemCount(item), before + amount);
            // The popup that still opens shows the prize and pays nothing more.
            ASSERT_GT(stepUntil([this] { return !screen->isRolling(); }, kRollDone), 0);
            step();
            LayerJigsawReward* reward = onScene<LayerJigsawReward>();
            ASSERT_NE(reward, nullptr);
            stepSeconds(0.6f);
            tapNode(named(reward, 212));
        } else {
            tapNode(named(screen, 4));
            stepSeconds(2.0f);
            EXPECT_FALSE(inScene(screen));
        }
        stepSeconds(2.0f);
        EXPECT_EQ(ItemInventory::itemCount(item), before + amount);
        // Taking down whatever is left on the scene must not pay again either, and no entry may
        // stay pending.
        scene->removeAllChildren();
        step();
        EXPECT_EQ(ItemInventory::itemCount(item), before + amount);
        EXPECT_TRUE(PendingRewards::entries().empty());
    }
}

TEST_F(JigsawScreenTest, EachFacePaysItsItem)
{
    struct Case {
        int face;
        GameItem item;
        int amount;
    };
    const Case cases[] = {{0, kItemBoardBoosters, 1}, {1, kItemCoins, 2000}, {2, kItemLightning, 1},
                          {3, kItemExtraShots, 1}};
    // The dice are there to keep the shop away, which follows a reward only when the last die is
    // gone.
    saveState(0, 5);
    open();
    for (const Case& c : cases) {
        // The popup takes its item and amount from rewardIndex, so the face is written before
        // create. No roll is involved.
        LayerJigsawEvent::rewardIndex = c.face;
        LayerJigsawReward* reward = LayerJigsawReward::create();
        scene->addChild(reward, 0, "LayerJigsawReward");
        EXPECT_EQ(reward->item(), c.item);
        EXPECT_EQ(reward->amount(), c.amount);
        const int before = ItemInventory::itemCount(c.item);
        stepSeconds(0.6f);
        tapNode(named(reward, 212));
        stepSeconds(1.5f);
        EXPECT_EQ(ItemInventory::itemCount(c.item), before + c.amount) << c.face;
        EXPECT_FALSE(inScene(reward));
    }
    // With dice left no shop opens.
    EXPECT_EQ(scene->getChildByName(stringTableEntry(1934)), nullptr);
}

TEST_F(JigsawScreenTest, APieceFaceRevealsAPieceThroughTheScreen)
{
    saveState(0, 3, 2);
    open();
    // 5 is one of the two piece faces.
    LayerJigsawEvent::rewardIndex = 5;
    LayerJigsawReward* reward = LayerJigsawReward::create();
    scene->addChild(reward, 0, "LayerJigsawReward");
    stepSeconds(0.6f);
    // Counting starts with the popup already open, so only notices posted from the claim on are
    // seen.
    int* shown3d = countPosts("show_3d_dice");
    tapNode(named(reward, 212));
    // The piece counts right at the tap; the second that follows is for the views to catch up.
    EXPECT_EQ(LayerJigsawEvent::countPieces(), 3);
    stepSeconds(1.0f);
    EXPECT_EQ(*shown3d, 1);
    EXPECT_TRUE(screen->die()->isVisible());
    EXPECT_FALSE(screen->flatDie()->isVisible());
    // Two pieces were there, so the third lights the marker with index 2.
    EXPECT_TRUE(screen->progressMarker(2)->isVisible());
}

TEST_F(JigsawScreenTest, TheMilestonesOpenTheirRewardsOnTheScreensParent)
{
    struct Case {
        // Pieces revealed beforehand; the one revealed in the test makes it 5, 11 or 16.
        int before;
        // Tells which popup is expected: LayerRewardList2 if true, LayerRewardList3 if false.
        bool list2;
        std::vector<std::pair<GameItem, int>> drops;
    };
    const Case cases[] = {
        {4, true, {{kItemBlueBall, 2}, {kItemExtraMoves, 1}}},
        {10, false, {{kItemLevelBooster, 1}, {kItemBlueBall, 3}, {kItemGlowworms, 1}}},
        {15, false, {{kItemLevelBooster, 2}, {kItemExtraMoves, 2}, {kItemGlowworms, 1}}},
    };
    for (const Case& c : cases) {
        saveState(0, 1, c.before);
        open();
        // Made anew for each case, with the counts held before the reveal. The expected drops are
        // added to it at the end.
        std::map<GameItem, int> held;
        for (const auto& [kind, amount] : c.drops) {
            held[kind] = ItemInventory::itemCount(kind);
        }
        screen->revealRandomPiece();
        EXPECT_EQ(LayerJigsawEvent::countPieces(), c.before + 1);
        // With pieces 0 to 14 in place only 15 is left, so even a random choice has to take it.
        if (c.before == 15) {
            EXPECT_TRUE(LayerJigsawEvent::hasPiece(15));
        }
        // The screen may go before its piece lands: the milestone still opens.
        screen->removeFromParent();
        // The popup is due about 0.8 s after the reveal, so one second is enough to find it.
        stepSeconds(1.0f);
        // The two list types name their fields differently, so both are turned into pairs of kind
        // and amount. The comparison also covers the order of the drops.
        std::vector<std::pair<GameItem, int>> drops;
        if (c.list2) {
            auto* list = onScene<LayerRewardList2>();
            ASSERT_NE(list, nullptr);
            for (const Item& drop : list->drops()) {
                drops.emplace_back(drop.kind, drop.count);
            }
            // The popup is removed without a tap on its claim button, which is the unclaimed case
            // checked below.
            list->removeFromParent();
        } else {
            auto* list = onScene<LayerRewardList3>();
            ASSERT_NE(list, nullptr);
            for (const auto& drop : list->drops()) {
                drops.emplace_back(drop.kind, drop.amount);
                EXPECT_EQ(drop.start, engine::Vec2(-1000.0f, -1000.0f));
            }
            list->removeFromParent();
        }
        EXPECT_EQ(drops, c.drops) << c.before;
        step();
        // The popup that went unclaimed paid as it went, once.
        for (const auto& [kind, amount] : c.drops) {
            held[kind] += amount;
        }
        for (const auto& [kind, count] : held) {
            EXPECT_EQ(ItemInventory::itemCount(kind), count) << c.before << " item " << kind;
        }
        EXPECT_TRUE(PendingRewards::entries().empty());
    }
}

// A milestone is won with its piece: a process killed before its popup opens finds it owed.
TEST_F(JigsawScreenTest, AKillBeforeTheMilestonePopupLeavesTheMilestoneOwed)
{
    // Four pieces put the next one on the first milestone, worth two kItemBlueBall and one
    // kItemExtraMoves.
    saveState(0, 1, 4);
    open();
    const int blueBalls = ItemInventory::itemCount(kItemBlueBall);
    const int extraMoves = ItemInventory::itemCount(kItemExtraMoves);
    ASSERT_TRUE(engine_test::killedAfter([this] {
        screen->revealRandomPiece();
        stepSeconds(0.4f); // the piece still turns in; its popup is 0.4 s away
    }));
    restartProcess();
    // The piece was saved before the kill, so the milestone cannot be reached a second time. Its
    // prize has to be on record together with the piece.
    EXPECT_EQ(LayerJigsawEvent::countPieces(), 5);
    PendingRewards::payAll();
    EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), blueBalls + 2);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), extraMoves + 1);
    // The first call has settled the entry, so another one finds nothing to pay.
    PendingRewards::payAll();
    EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), blueBalls + 2) << "paid once";
}

TEST_F(JigsawScreenTest, APieceRolledOnACompleteJigsawIsConvertedOnceThenPaysCoins)
{
    // All 16 pieces are in place, and the two dice allow one roll for the conversion and one for
    // the plain coins after it.
    saveState(0, 2, 16);
    const int coins = ItemCoins::coins();
    open();
    seedForFace(true);
    rollAndWait();
    LayerJigsawConvert* convert = onScene<LayerJigsawConvert>();
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->getName(), "LayerJigsawConvert");
    // This flag separates the two rolls: once it is set, a piece face pays coins through the
    // ordinary reward popup.
    EXPECT_TRUE(LayerJigsawEvent::convertShown());
    // Paid with the showing, in the write that marks it shown.
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    stepSeconds(0.5f);
    tapNode(named(convert, 4));
    stepSeconds(2.5f);
    EXPECT_FALSE(inScene(convert));
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);

    // The first roll used up the seeded number, so the second needs a seed of its own.
    seedForFace(true);
    rollAndWait();
    EXPECT_EQ(onScene<LayerJigsawConvert>(), nullptr);
    LayerJigsawReward* reward = onScene<LayerJigsawReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->item(), kItemCoins);
    EXPECT_EQ(reward->amount(), 2000);
    // The roll drew a piece face, 4 or 5, and it was turned into 1, the coin face. Popup and die
    // picture both follow from that.
    EXPECT_EQ(LayerJigsawEvent::rewardIndex, 1);
    screen->onShow2dDie();
    EXPECT_NE(dynamic_cast<engine::ui::ImageView*>(screen->flatDie())->getImageFile().find("pack_cd"),
              std::string::npos);
    stepSeconds(0.6f);
    tapNode(named(reward, 212));
    stepSeconds(1.5f);
    // 2000 from the conversion and 2000 from the second roll.
    EXPECT_EQ(ItemCoins::coins(), coins + 4000);
}

TEST_F(JigsawScreenTest, TheShopSendsItsThreeRequestsAndTheFlatDieKeepsItsLayoutPicture)
{
    saveState(0, 2);
    open();
    // No roll has been made, so there is no face to picture and the flat die must keep the image
    // it was laid out with.
    const std::string layoutPicture = dynamic_cast<engine::ui::ImageView*>(screen->flatDie())->getImageFile();
    tapNode(named(screen, 893));
    auto* shop = dynamic_cast<LayerJigsawShop*>(scene->getChildByName(stringTableEntry(1934)));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(screen->flatDie()->isVisible());
    EXPECT_FALSE(screen->die()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(screen->flatDie())->getImageFile(), layoutPicture);
    stepSeconds(0.5f);
    // Earlier host calls are dropped so that only the three requests of the shop are compared.
    host->calls.clear();
    for (int i = 0; i < 3; ++i) {
        // Each offer is a node named by entry 103 plus its digit. Its button shares entry 893 with
        // the shop button of the screen, so the search has to start at the offer.
        tapNode(named(shop->layoutNode()->findChildByName(stringTableEntry(103) + std::to_string(i)), 893));
    }
    EXPECT_EQ(host->messages(), (std::vector<int>{87, 88, 89}));
    tapNode(named(shop, 4));
    stepSeconds(0.5f);
    EXPECT_FALSE(inScene(shop));
    EXPECT_TRUE(screen->die()->isVisible());
}

TEST_F(JigsawScreenTest, ADeliveredPackIsPaidOnceAndTheOpenScreenShowsItsDice)
{
    struct Case {
        int product;
        int coins;
        GameItem booster;
        int boosters;
        int dice;
        const char* label;
    };
    const Case cases[] = {{37, 20000, kItemExtraMoves, 2, 3, "x3"},
                          {38, 40000, kItemLevelBooster, 5, 6, "x6"},
                          {39, 80000, kItemBlueBall, 10, 10, "x10"}};
    saveState(0, 1);
    open();
    // The packs add up, so each pass takes its own starting counts. The dice go from 1 to 4, to 10
    // and to 20.
    for (const Case& c : cases) {
        const int coins = ItemCoins::coins();
        const int boosters = ItemInventory::itemCount(c.booster);
        const int dice = LayerJigsawEvent::dice();
        deliverPack(c.product);
        // Checked before any tap: a pack is paid on delivery, and the button only closes the
        // popup.
        EXPECT_EQ(ItemCoins::coins(), coins + c.coins) << c.product;
        EXPECT_EQ(ItemInventory::itemCount(c.booster), boosters + c.boosters) << c.product;
        EXPECT_EQ(LayerJigsawEvent::dice(), dice + c.dice) << c.product;
        EXPECT_EQ(screen->diceLabel()->getString(), std::to_string(dice + c.dice));
        auto* popup = dynamic_cast<LayerJigsawComplete*>(scene->getChildByName(LayerJigsawComplete::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(named(popup, 1116))->getString(), c.label);
        stepSeconds(0.5f);
        tapNode(named(popup, 212));
        stepSeconds(0.5f);
        // The popup must be gone before the next pass, which finds its own popup by the same name.
        EXPECT_FALSE(inScene(popup));
    }
    // A strange pack number pays nothing; a popup without a delivery pays nothing either.
    const int coins = ItemCoins::coins();
    const int dice = LayerJigsawEvent::dice();
    // Product 40 gives pack number 90, one past the last pack sold, 89.
    deliverPack(40);
    scene->addChild(LayerJigsawComplete::create());
    EXPECT_EQ(ItemCoins::coins(), coins);
    EXPECT_EQ(LayerJigsawEvent::dice(), dice);
}

TEST_F(JigsawScreenTest, HelpAndCloseAndTheDeveloperKeys)
{
    saveState(0, 2);
    open();
    // Both counters start before the first tap. Opening the help posts one notice for the flat
    // die, closing it one for the 3D die.
    int* shown2d = countPosts("show_2d_dice");
    int* shown3d = countPosts("show_3d_dice");
    tapNode(named(screen, 894));
    auto* help = dynamic_cast<LayerJigsawHelp*>(scene->getChildByName("LayerJigsawHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(*shown2d, 1);
    stepSeconds(2.0f);
    tapNode(named(help, 4));
    stepSeconds(0.5f);
    EXPECT_FALSE(inScene(help));
    EXPECT_EQ(*shown3d, 1);

    engine::EventDispatcher* keys = engine::Director::getInstance()->getEventDispatcher();
    using Key = engine::EventKeyboard::KeyCode;
    // The third angle starts at 0, so one step down has to wrap round to 359 instead of going to
    // -1.
    LayerJigsawEvent::holderAngles[2] = 0;
    for (Key key : {Key::KEY_A, Key::KEY_W, Key::KEY_W, Key::KEY_D}) {
        // Each key is pressed and released, so the two W entries count as two presses.
        keys->injectKey(key, true);
        keys->injectKey(key, false);
    }
    step();
    EXPECT_EQ(LayerJigsawEvent::holderAngles, (std::array<int, 3>{229, 62, 359}));
    // After one frame the holder on the screen stands at the same angles as the static array.
    EXPECT_EQ(screen->dieHolder()->getRotation3D(), engine::Vec3(229.0f, 62.0f, 359.0f));

    tapNode(named(screen, 4));
    // The closing takes longer than 0.3 s and less than 0.6 s: the screen is still there at the
    // first check and gone at the second.
    stepSeconds(0.3f);
    EXPECT_TRUE(inScene(screen));
    stepSeconds(0.3f);
    EXPECT_FALSE(inScene(screen));
}

} // namespace
