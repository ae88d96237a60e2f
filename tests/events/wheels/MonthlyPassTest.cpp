/*
 * Checks the monthly pass: counting won levels, claiming tiers on a free and a VIP track, the
 * restart with a new month, the VIP offer and the icon. The state lives in saved keys and in
 * static lists of LayerMonthlyPass, so tests fill the keys first and let the first use load the
 * lists. Screens hang in the fixture's scene and are driven by calling onButtonReleased with a tag
 * instead of by touches. Ten won levels make a tier, and the expected counts and texts rest on
 * that.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WheelsTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerMonthlyPassVipOffer.h"
#include "events/wheels/LayerRewardMulti.h"
#include "events/wheels/NodeMonthlyPassIcon.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

class MonthlyPass : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        // Above level 67, where the pass begins, so a test that sets no level of its own works
        // with an open pass.
        setLevel(80);
    }
    // Writes only the saved strings, flags joined by '*' with 1 for claimed. The static lists are
    // left alone, so call it before their first use if the test is to see the flags.
    static void setFlags(const char* free, const char* vip)
    {
        engine::UserDefault::getInstance()->setStringForKey("monthly_collected", free);
        engine::UserDefault::getInstance()->setStringForKey("monthly_collected_vip", vip);
    }
    // The returned pointer is borrowed: the scene holds the screen, so it is good only while the
    // screen stays attached.
    LayerMonthlyPass* openScreen()
    {
        LayerMonthlyPass* pass = LayerMonthlyPass::create();
        scene->addChild(pass, 0, name(171));
        stepSeconds(0.4f);
        return pass;
    }
};

TEST_F(MonthlyPass, WonLevelsCountFromLevelSixtySeven)
{
    setLevel(66);
    // A win at level 66 is not kept for later either: after the win at 67 the count is 1, not 2.
    LayerMonthlyPass::addFinishedLevel();
    EXPECT_EQ(LayerMonthlyPass::finishedLevels(), 0);
    setLevel(67);
    LayerMonthlyPass::addFinishedLevel();
    EXPECT_EQ(LayerMonthlyPass::finishedLevels(), 1);
}

TEST_F(MonthlyPass, ClaimedFlagsAreReadAtTheirFirstUseAndPaddedToThirtyTiers)
{
    setFlags("1*0*1", "");
    setSavedInt("monthly_finished_level", 50);
    // Nothing loaded them yet: the count reads the saved strings itself.
    EXPECT_EQ(LayerMonthlyPass::claimableCount(), 3);
    ASSERT_EQ(LayerMonthlyPass::collected.size(), 30u);
    EXPECT_TRUE(LayerMonthlyPass::collected[0]);
    EXPECT_FALSE(LayerMonthlyPass::collected[1]);
    EXPECT_TRUE(LayerMonthlyPass::collected[2]);
    LayerMonthlyPass::setVip();
    // The VIP track adds its own five tiers, none of them claimed: 3 + 5.
    EXPECT_EQ(LayerMonthlyPass::claimableCount(), 8);
    LayerMonthlyPass::saveCollected();
    // The save writes the padded list, so a fourth flag follows the three that were there.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("monthly_collected", "").substr(0, 8), "1*0*1*0*");
}

TEST_F(MonthlyPass, TheEndTextComesWithTheLastTierWhateverTheMonth)
{
    setSavedInt("monthly_index", 1);
    setLevel(2000);
    // Thirty tiers of ten need 300 levels; 299 leaves the last tier one short.
    setSavedInt("monthly_finished_level", 299);
    EXPECT_FALSE(LayerMonthlyPass::showsEndText());
    setSavedInt("monthly_finished_level", 300);
    EXPECT_TRUE(LayerMonthlyPass::showsEndText());
}

TEST_F(MonthlyPass, ANewMonthStartsThePassOverAndTakesThePerksBack)
{
    EXPECT_EQ(LayerMonthlyPass::monthIndex(), 3); // the fixture's date is in March
    // Brings the saved month up to March before the pass is filled, so that the second call finds
    // the same month and keeps the 40 levels.
    LayerMonthlyPass::checkMonthChange();
    setSavedInt("monthly_finished_level", 40);
    LayerMonthlyPass::setVip();
    setFlags("1*1", "1");
    for (GameItem perk : {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest}) {
        // Ten of each perk are held, and the new month has to take the whole stock, down to 0.
        ItemInventory::addItem(perk, 10);
    }
    LayerMonthlyPass::checkMonthChange();
    EXPECT_EQ(LayerMonthlyPass::finishedLevels(), 40);
    setDate(2026, 4, 1, 0, 0, 1);
    LayerMonthlyPass::checkMonthChange();
    EXPECT_EQ(LayerMonthlyPass::finishedLevels(), 0);
    EXPECT_FALSE(LayerMonthlyPass::isVip());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("monthly_collected", "x"), "");
    EXPECT_EQ(LayerMonthlyPass::claimableCount(), 0);
    for (GameItem perk : {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest}) {
        EXPECT_EQ(ItemInventory::itemCount(perk), 0) << perk;
    }
    EXPECT_EQ(LayerMonthlyPass::monthIndex(), 4);
}

TEST_F(MonthlyPass, EachReachedTierPaysOnceOnItsOwnButton)
{
    setSavedInt("monthly_finished_level", 20);
    LayerMonthlyPass* pass = openScreen();
    const int coins = ItemCoins::coins();
    // Tags from 50 are free claims and tags from 10 are VIP claims, both counted from tier 1: 52
    // is tier 3's free reward, 11 is tier 2's VIP reward.
    pass->onButtonReleased(50); // the free reward of tier 1: 1000 coins
    EXPECT_EQ(ItemCoins::coins(), coins + 1000);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("monthly_collected", "").substr(0, 3), "1*0");
    pass->onButtonReleased(50);
    pass->onButtonReleased(52); // tier 3 is not reached
    EXPECT_EQ(ItemCoins::coins(), coins + 1000);
    // Node 2287 marks a reward that waits: row 0 is claimed, row 1 is reached and unclaimed, row 2
    // is not reached at 20 levels.
    EXPECT_FALSE(pass->row(0)->findChildByName(name(2287))->isVisible());
    EXPECT_TRUE(pass->row(1)->findChildByName(name(2287))->isVisible());
    EXPECT_FALSE(pass->row(2)->findChildByName(name(2287))->isVisible());

    // A VIP claim without VIP offers the VIP track instead.
    pass->onButtonReleased(10);
    EXPECT_NE(scene->getChildByName(name(3435)), nullptr);
    LayerMonthlyPass::setVip();
    const int held = ItemInventory::itemCount(kItemLevelBooster);
    pass->onButtonReleased(11); // tier 2's VIP reward: 5 of kind 0
    EXPECT_EQ(ItemInventory::itemCount(kItemLevelBooster), held + 5);
}

TEST_F(MonthlyPass, TheVipOfferSumsTheTrackAndSpreadsTheAllPerksKindOverWhatIsToCome)
{
    const std::map<int, int> all = LayerMonthlyPassVipOffer::summary(false);
    int kinds = 0;
    for (const auto& [kind, amount] : all) {
        // Coins are in the map as well but are not an item kind to count here, so they are left
        // out of the twelve.
        kinds += kind != kItemCoins ? 1 : 0;
    }
    EXPECT_EQ(kinds, 12);
    EXPECT_EQ(all.at(kItemCoins), 6 * 20000);
    EXPECT_EQ(all.at(kItemPerkAll), 5);
    setSavedInt("monthly_finished_level", 0);
    const std::map<int, int> coming = LayerMonthlyPassVipOffer::summary(true);
    // In the summary of what is to come the all-perks kind is gone and its 5 are added to each
    // single perk: coins 15 + 35 + 5 = 55, level chests 10 + 15 + 5 = 30.
    EXPECT_EQ(coming.count(kItemPerkAll), 0u);
    EXPECT_EQ(coming.at(kItemPerkCoins), 15 + 35 + 5);
    EXPECT_EQ(coming.at(kItemPerkLevelChest), 10 + 15 + 5);

    LayerMonthlyPassVipOffer* offer = open<LayerMonthlyPassVipOffer>();
    // Eleven slots: the twelfth kind of the first summary (37) has none.
    const engine::Node* first = offer->findChildByName(name(115))->getChildByName("Node");
    EXPECT_EQ(first->getChildByName("Node_10")->getChildrenCount(), 2u);
    offer->onButtonReleased(1);
    EXPECT_EQ(host->messages().back(), 69);
    offer->onButtonReleased(134);
    auto* tip = offer->findChildByName(name(663));
    EXPECT_EQ(buttonText(tip), getStringById(74));
    // Pressed with no time stepped since the first tip, so its scaling may still be under way; 0.3
    // s later the tip must stand at full size.
    offer->onButtonReleased(135);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(tip->getScale(), 1.0f);
}

class MonthlyPassIcon : public MonthlyPass {
protected:
    // Each call loads a new layout and points `layout` at it, while the earlier one stays in the
    // scene. Look nodes up through `layout`, and again after every call, or they belong to the old
    // icon.
    NodeMonthlyPassIcon* bind()
    {
        layout = engine::CSLoader::createNode("layouts/wheels/monthly_pass_icon.csb");
        scene->addChild(layout);
        NodeMonthlyPassIcon* icon = NodeMonthlyPassIcon::create();
        icon->attachToLayout(layout, scene);
        return icon;
    }
    engine::Node* layout = nullptr;
};

TEST_F(MonthlyPassIcon, BelowLevelSixtySevenItStandsGreyAndUntouchable)
{
    setLevel(66);
    bind();
    EXPECT_TRUE(layout->isVisible());
    auto* button = dynamic_cast<engine::ui::Widget*>(layout->findChildByName(name(50)));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(layout->findChildByName(name(493))->isVisible());
    setLevel(67);
    bind();
    button = dynamic_cast<engine::ui::Widget*>(layout->findChildByName(name(50)));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(layout->findChildByName(name(493))->isVisible());
}

TEST_F(MonthlyPassIcon, BindingRunsTheMonthChangeBeforeItsFirstRefresh)
{
    // Month 2 is saved while the fixture's date is in March, so binding has to drop the 25 levels.
    // Had the refresh come first, the text would read 5/10 instead of 0/10.
    setSavedInt("monthly_index", 2);
    setSavedInt("monthly_finished_level", 25);
    bind();
    EXPECT_EQ(LayerMonthlyPass::finishedLevels(), 0);
    EXPECT_EQ(buttonText(layout->findChildByName(name(493))), "0/10");
    EXPECT_FALSE(layout->findChildByName(name(346))->isVisible());
    setSavedInt("monthly_finished_level", 12);
    // Writing the key redraws nothing; the icon follows the notification. Twelve levels are one
    // full tier, hence the 1 to claim, and 2 of 10 towards the next.
    engine::NotificationCenter::getInstance()->postNotification("update_monthly_icon");
    EXPECT_EQ(buttonText(layout->findChildByName(name(493))), "2/10");
    EXPECT_EQ(buttonText(layout->findChildByName(name(346))), "1");
    EXPECT_TRUE(layout->findChildByName(name(346))->isVisible());
}

} // namespace
