// The home map's reward popups: a timed show that pays what it shows exactly once, by itself or
// on its button, also when its screen goes before the show ends.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "LevelFlowTestSupport.h"
#include "common/StringTable.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "level_flow/LayerChestOpen.h"
#include "level_flow/LayerChestReward.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/PendingRewards.h"

namespace {

// Starts each test without coins and without the three kinds of item used here, so the counts read
// later are exactly what a popup paid. The shows run by time, and the tests move them on by whole
// frames.
class RewardPopups : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        ItemCoins::addCoins(-ItemCoins::coins());
        for (GameItem kind : {kItemBlueBall, kItemExtraMoves, kItemGlowworms}) {
            ItemInventory::addItem(kind, -ItemInventory::itemCount(kind));
        }
    }
    // Whole frames of `seconds` at 60 a second.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Puts two counts in one number, blue balls as ones and extra moves as tens: 2 balls and 1
    // extra move give 12. One comparison then catches a wrong amount of either.
    static int owned() { return ItemInventory::itemCount(kItemBlueBall) + 10 * ItemInventory::itemCount(kItemExtraMoves); }
};

// The popup is left alone to claim by itself. Nothing may be paid up to frame 255 and all of it
// must be there by frame 267. The popup has gone 24 frames later, and three more seconds show that
// no second payment follows.
TEST_F(RewardPopups, TheTwoRewardListPaysItsFirstTwoByItselfOnce)
{
    engine::RefPtr<LayerRewardList2> popup(LayerRewardList2::create());
    scene->addChild(popup.get());
    popup->addDrop(kItemBlueBall, 2);
    popup->addDrop(kItemExtraMoves, 1);
    popup->addDrop(kItemGlowworms, 5);
    popup->addDrop(kItemCoins, 100);
    // Three entries are kept although two are shown and paid; the coins came fourth and are
    // dropped.
    EXPECT_EQ(popup->drops().size(), 3u) << "a fourth entry is ignored";
    stepSeconds(4.25f);
    EXPECT_EQ(owned(), 0) << "nothing is paid before the claim";
    stepSeconds(0.2f);
    EXPECT_EQ(owned(), 12);
    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), 0) << "the third entry is not shown nor paid";
    stepSeconds(0.4f);
    EXPECT_EQ(popup->getParent(), nullptr) << "the popup went";
    stepSeconds(3.0f);
    EXPECT_EQ(owned(), 12);
    EXPECT_TRUE(PendingRewards::entries().empty());
}

// The payment must not depend on the show reaching its end. One round removes the popup after a
// second, the other lets it run out, and both have to end with the same single payment.
TEST_F(RewardPopups, ARewardListPaysOnceWhateverEndsIt)
{
    enum End { kSceneGone, kShowEnds };
    for (End end : {kSceneGone, kShowEnds}) {
        SCOPED_TRACE(end);
        ItemInventory::addItem(kItemBlueBall, -ItemInventory::itemCount(kItemBlueBall));
        ItemCoins::addCoins(-ItemCoins::coins());
        LayerRewardList3* popup = LayerRewardList3::create();
        scene->addChild(popup);
        popup->addDrop(kItemBlueBall, 3, LayerRewardList3::kDefaultTarget);
        // The coins get a flight target of their own while the balls use the default; the amounts
        // paid must not depend on it.
        popup->addDrop(kItemCoins, 500, engine::Vec2(100.0f, 100.0f));
        stepSeconds(1.0f);
        if (end == kSceneGone) {
            scene->removeAllChildren();
        }
        // Long enough for the show to end by itself, and in the other round for a late second
        // payment to be noticed.
        stepSeconds(6.0f);
        EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), 3);
        EXPECT_EQ(ItemCoins::coins(), 500);
        EXPECT_TRUE(PendingRewards::entries().empty());
        scene->removeAllChildren();
    }
}

// The three timed popups, as the player watches one: what plays when, what shows where.
struct ShowCase {
    // The open functions fill the popup before its first frame. Slots are numbered from 1, and
    // shownSlots names those that must hold an icon.
    const char* what;
    PopupLayer* (*open)(engine::Node* scene);
    int featureSounds;
    std::vector<int> shownSlots;
};

// Adds three rewards to the popup for two, so the table expects icons in slots 1 and 2 while the
// third stays empty.
PopupLayer* openList2(engine::Node* scene)
{
    LayerRewardList2* popup = LayerRewardList2::create();
    scene->addChild(popup);
    popup->addDrop(kItemBlueBall, 2);
    popup->addDrop(kItemExtraMoves, 1);
    popup->addDrop(kItemGlowworms, 5);
    return popup;
}

// The last entry is added as already paid. It is shown and flies like the others, so all three
// slots are expected to fill.
PopupLayer* openList3(engine::Node* scene)
{
    LayerRewardList3* popup = LayerRewardList3::create();
    scene->addChild(popup);
    popup->addDrop(kItemBlueBall, 2, LayerRewardList3::kDefaultTarget);
    popup->addDrop(kItemExtraMoves, 1, LayerRewardList3::kDefaultTarget);
    popup->addPaidDrop(kItemGlowworms, 5, LayerRewardList3::kDefaultTarget);
    return popup;
}

// Two rewards are added, but the table expects an icon in slot 2 alone, the middle of the three.
PopupLayer* openChestReward(engine::Node* scene)
{
    LayerChestReward* popup = LayerChestReward::create();
    scene->addChild(popup);
    popup->addReward(kItemDreamDice, 4);
    popup->addReward(kItemCoins, 100);
    popup->flyTarget = engine::Vec2(600.0f, 170.0f);
    return popup;
}

class RewardShows : public RewardPopups, public ::testing::WithParamInterface<ShowCase> {
protected:
    static engine::Node* rewards(const PopupLayer* popup)
    {
        // Searches the whole layout, because this node is not a direct child of its root.
        return popup->layoutNode()->findChildByName(stringTableEntry(99));
    }
    static engine::Node* slot(const PopupLayer* popup, int n)
    {
        return rewards(popup)->getChildByName(stringTableEntry(103) + std::to_string(n));
    }
    // Sound name -> the frames it started on.
    std::map<std::string, std::vector<int>> heard;
    // Called after each frame with its number. Clearing the record afterwards keeps a sound from
    // being counted again on the next frame, so each entry is the frame on which it started.
    void listen(int frame)
    {
        for (const auto& record : engine::AudioEngine::getInstance()->records()) {
            if (record.operation == engine::AudioEngine::Operation::PlayEffect) {
                heard[record.file].push_back(frame);
            }
        }
        engine::AudioEngine::getInstance()->clear();
    }
};

TEST_P(RewardShows, TheChestComesUpOpensShowsTheRewardsAndTheyFlyOffOnTheirOwn)
{
    const ShowCase& c = GetParam();
    engine::RefPtr<PopupLayer> popup(c.open(scene));
    // Frame 0 stands for the sounds made by opening the popup, before time moves on.
    listen(0);
    engine::Node* chest = rewards(popup.get())->getChildByName("RewardChest");
    ASSERT_NE(chest, nullptr);
    engine::Node* glow = chest->getChildByName("Glow");
    engine::Node* sparkleHolder = rewards(popup.get())->getChildByName(stringTableEntry(13));
    ASSERT_NE(sparkleHolder, nullptr);
    // Walks the whole tree under the popup with a list of nodes still to visit, so a button at any
    // depth is found.
    std::vector<const engine::Node*> open{popup.get()};
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        EXPECT_EQ(dynamic_cast<const engine::ui::Button*>(node), nullptr) << "no button: the show ends by itself";
        open.insert(open.end(), node->getChildren().begin(), node->getChildren().end());
    }

    auto iconsIn = [&popup](int n) { return slot(popup.get(), n)->getChildrenCount(); };
    std::size_t sceneChildren = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        // Taken before frame 261 runs, just ahead of the flights, so the icons added to the scene
        // can be counted as the difference.
        if (frame == 261) {
            sceneChildren = scene->getChildrenCount();
        }
        step();
        listen(frame);
        if (frame == 120) {
            EXPECT_FALSE(glow->isVisible()) << "the chest is still closed";
            for (int n = 1; n <= 3; ++n) {
                EXPECT_EQ(iconsIn(n), 0u) << "nothing shows before the chest opens";
            }
        }
        if (frame == 150) {
            EXPECT_TRUE(glow->isVisible()) << "the chest has opened";
            EXPECT_EQ(sparkleHolder->getChildrenCount(), 1u) << "the rewards come up with a sparkle";
            for (int n = 1; n <= 3; ++n) {
                const bool shown = std::find(c.shownSlots.begin(), c.shownSlots.end(), n) != c.shownSlots.end();
                EXPECT_EQ(iconsIn(n) > 0, shown) << "slot " << n;
            }
        }
        if (frame == 262) {
            // The flights leave from the shown slots.
            ASSERT_EQ(scene->getChildrenCount(), sceneChildren + c.shownSlots.size());
            for (std::size_t i = 0; i < c.shownSlots.size(); ++i) {
                // The flying icons are appended to the scene's children in slot order, so the one
                // at index i belongs to the i-th shown slot.
                const engine::Node* icon = scene->getChildren()[sceneChildren + i];
                const engine::Vec2 from = slot(popup.get(), c.shownSlots[i])->convertToWorldSpace(engine::Vec2());
                // The icons have already moved for a frame or so, hence a distance and not an
                // exact position.
                EXPECT_LT(icon->getPosition().distance(from), 40.0f) << "slot " << c.shownSlots[i];
            }
        }
    }
    EXPECT_EQ(popup->getParent(), nullptr) << "gone 4.68 s after it opened";

    // Asking for a sound that was not heard creates an empty list, which is why the last check can
    // use the same lookup.
    const auto at = [this](const std::string& sound) { return heard["postfix/" + sound + ".ogg"]; };
    EXPECT_EQ(at("tf_alt_document"), std::vector<int>{0});
    const std::vector<int> features = at("tf_all_feature");
    ASSERT_EQ(features.size(), static_cast<std::size_t>(c.featureSounds));
    // Frames at which the feature sound is due. A popup with fewer of them is compared with the
    // first ones, so the single reward has just the one near frame 30. Two frames either way are
    // allowed for rounding of the delays.
    const int featureFrames[] = {30, 58, 95};
    for (std::size_t i = 0; i < features.size(); ++i) {
        EXPECT_NEAR(features[i], featureFrames[i], 2) << i;
    }
    ASSERT_EQ(at("tf_ice_understand").size(), 1u);
    EXPECT_NEAR(at("tf_ice_understand")[0], 141, 2) << "as the rewards show";
    ASSERT_EQ(at("tf_sel_room").size(), 1u);
    EXPECT_NEAR(at("tf_sel_room")[0], 261, 2) << "as they fly";
    EXPECT_TRUE(at("tf_con_deduction").empty()) << "the show has no closing sound of its own";
}

INSTANTIATE_TEST_SUITE_P(Table, RewardShows,
                         ::testing::Values(ShowCase{"two rewards", &openList2, 3, {1, 2}},
                                           ShowCase{"three rewards", &openList3, 3, {1, 2, 3}},
                                           ShowCase{"one reward", &openChestReward, 1, {2}}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The dice fly to the same point on both screens, while the targets of stars and coins lie 160
// higher on a tall one: 1,230 becomes 1,390 for coins. A target set by the caller is kept.
TEST_F(RewardPopups, AChestRewardFliesByItsKindUnlessTheCallerChoseAndPaysNothingItself)
{
    struct Case {
        GameItem kind;
        bool tall;
        engine::Vec2 target;
    };
    const Case cases[] = {
        {kItemDreamDice, false, {600.0f, 170.0f}},   {kItemDreamDice, true, {600.0f, 170.0f}},
        {kItemDreamStars, false, {552.0f, 1212.59f}}, {kItemDreamStars, true, {552.0f, 1372.59f}},
        {kItemCoins, false, {50.0f, 1230.0f}},        {kItemCoins, true, {50.0f, 1390.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set before the chest is created, so the popup is laid out and picks its target for the
        // right screen.
        setTallScreen(c.tall ? 1 : 0);
        engine::RefPtr<LayerChestReward> chest(LayerChestReward::create());
        scene->addChild(chest.get());
        chest->addReward(c.kind, 40);
        stepSeconds(5.0f);
        EXPECT_EQ(chest->getParent(), nullptr) << "the show ends by itself";
        EXPECT_EQ(chest->flyTarget, c.target);
    }
    // Puts the normal screen back, for the rest of this test and for those that follow.
    setTallScreen(0);
    engine::RefPtr<LayerChestReward> chest(LayerChestReward::create());
    scene->addChild(chest.get());
    chest->addReward(kItemDreamDice, 40);
    // Set after the reward was added, as the opener does, and it must still stand once the show
    // has ended.
    chest->flyTarget = engine::Vec2(10.0f, 20.0f);
    stepSeconds(5.0f);
    EXPECT_EQ(chest->flyTarget, engine::Vec2(10.0f, 20.0f));
    // Coins were among the kinds shown above, twice 40 of them, so a chest that paid by itself
    // would leave 80 here.
    EXPECT_EQ(ItemCoins::coins(), 0) << "the opener pays what the chest shows";
}

} // namespace

namespace {

// Gives the chest tests a group name of their own and keeps the emptied inventory of RewardPopups.
class ChestOpen : public RewardPopups {};

TEST_F(ChestOpen, ItDrawsCoinsABoosterAndCoinsAndPaysThemOnceOnTheSecondPress)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the draw repeatable, and eight of them try the limits below on
        // different contents.
        std::srand(seed);
        ItemCoins::addCoins(-ItemCoins::coins());
        engine::RefPtr<LayerChestOpen> chest(LayerChestOpen::create());
        scene->addChild(chest.get(), 0, "layerChestOpen");
        chest->setChestKind(0);
        EXPECT_EQ(chest->items[0], kItemCoins);
        EXPECT_EQ(chest->items[2], kItemCoins);
        for (int slot : {0, 2}) {
            // The amounts are steps of 50 from 1,000 to 1,450, so ten different values can come
            // up.
            EXPECT_GE(chest->amounts[slot], 1000);
            EXPECT_LE(chest->amounts[slot], 1450);
            EXPECT_EQ(chest->amounts[slot] % 50, 0);
        }
        const GameItem booster = chest->items[1];
        // The range check relies on the boosters lying next to each other in the item enum.
        EXPECT_GE(booster, kItemLevelBooster);
        EXPECT_LE(booster, kItemBoardBoosters);
        EXPECT_EQ(chest->amounts[1], 1);
        // Boosters are not reset between the seeds, so the payment is measured against this count.
        const int before = ItemInventory::itemCount(booster);

        EXPECT_FALSE(chest->button()->isVisible()) << "no press before the intro ends";
        stepSeconds(1.5f);
        ASSERT_TRUE(chest->button()->isVisible());
        tapNode(chest->button());
        EXPECT_TRUE(chest->opened());
        EXPECT_FALSE(chest->button()->isVisible()) << "hidden through the opening show";
        // A tap while the button is hidden must do nothing: it may not skip the show or pay early.
        tapNode(chest->button());
        EXPECT_EQ(ItemCoins::coins(), 0);
        stepSeconds(2.5f);
        ASSERT_TRUE(chest->button()->isVisible());
        // The second tap falls in the same frame as the one that pays, and must not pay again.
        tapNode(chest->button());
        tapNode(chest->button());
        // The coins are credited with the press, not when their flight lands.
        scene->removeAllChildren();
        stepSeconds(2.0f);
        // Both coin slots are paid together: draws of 1,000 and 1,450 would give 2,450, from a
        // balance of 0 at the start of each seed.
        EXPECT_EQ(ItemCoins::coins(), chest->amounts[0] + chest->amounts[2]);
        EXPECT_EQ(ItemInventory::itemCount(booster), before + 1);
    }
}

} // namespace
