/*
 * Checks the season pass: how a level turns into tiers, what can be claimed, the claim itself, the
 * change of season, and the popups and icon around it. LayerFarmPass keeps season, VIP and both
 * claim marks behind static functions, so tests set these directly and then open a screen where
 * the flow matters. Each track has one mark, the number of tiers claimed so far, and a VIP mark of
 * -1 means the track has not been opened. Buttons are pressed through release(), and effects are
 * read from the statics, the inventory and counted notifications.
 */
#include <gtest/gtest.h>

#include <string>

#include "WheelsTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "events/wheels/LayerFarmPass.h"
#include "events/wheels/LayerFarmPassReset.h"
#include "events/wheels/LayerFarmPassVipBought.h"
#include "events/wheels/LayerFarmPassVipOffer.h"
#include "events/wheels/LayerRewardMulti.h"
#include "events/wheels/NodeFarmPassIcon.h"
#include "stores/ItemInventory.h"

namespace {

class SeasonPass : public wheels_test::WheelsTest {
protected:
    LayerFarmPass* openScreen()
    {
        LayerFarmPass* pass = LayerFarmPass::create();
        scene->addChild(pass, 0, name(168));
        stepSeconds(0.4f);
        return pass;
    }
    // Finds the popup by its type among the scene's direct children and gives the first one, or
    // null once it has gone. The pointer is borrowed and ends with the popup.
    LayerRewardMulti* claimPopup() const
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<LayerRewardMulti*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }
    template <typename Popup>
    static void release(Popup* popup, int tag)
    {
        popup->onButtonReleased(tag);
    }
};

TEST_F(SeasonPass, TiersFollowTheLevelWithinItsSeason)
{
    struct Case {
        int level;
        int season;
        int tiers;
        int tierLevels;
        bool over;
    };
    // A season is 200 levels in 20 tiers of ten, and the levels won are the level less one. Level
    // 215 in season 1: 214 - 200 = 14, so one tier and 4 levels. A tier just finished reads 10
    // until the next win (level 11), but the end of the season reads 0 (level 201).
    for (const Case c : {Case{1, 0, 0, 0, false}, Case{11, 0, 1, 10, false}, Case{12, 0, 1, 1, false},
                         Case{200, 0, 19, 9, false}, Case{201, 0, 20, 0, true}, Case{201, 1, 0, 0, false},
                         Case{215, 1, 1, 4, false}}) {
        setLevel(c.level);
        LayerFarmPass::setSeasonIndex(c.season);
        EXPECT_EQ(LayerFarmPass::tiersCompleted(), c.tiers) << c.level;
        EXPECT_EQ(LayerFarmPass::tierLevels(), c.tierLevels) << c.level;
        EXPECT_EQ(LayerFarmPass::checkShowSeasonEnd(), c.over) << c.level;
    }
}

TEST_F(SeasonPass, WhatCanBeClaimedCountsBothTracksWithTheVipTrackOnlyWhenBought)
{
    struct Case {
        int level;
        bool vip;
        int claimed;
        int vipClaimed;
        int count;
        bool pending;
    };
    // With VIP and no tier done yet the track counts as pending (-1 < 0): a claim then finds
    // nothing and shows nothing.
    for (const Case c : {Case{10, true, 0, -1, 0, true}, Case{11, false, 0, -1, 1, true}, Case{11, true, 0, -1, 2, true},
                         Case{31, false, 0, -1, 2, true}, Case{31, true, 0, -1, 5, true}, Case{31, true, 3, 3, 0, false},
                         Case{31, false, 3, -1, 0, false}, Case{401, true, 0, 0, 12 + 20, true}}) {
        // Wipes the VIP state and the claim marks of the case before, which would otherwise carry
        // over.
        engine::UserDefault::getInstance()->clear();
        setLevel(c.level);
        if (c.vip) {
            LayerFarmPass::setVip();
        }
        LayerFarmPass::setClaimedTiers(c.claimed);
        LayerFarmPass::setVipClaimedTiers(c.vipClaimed);
        // Rewards are counted, not tiers, and not every tier has one on the normal track. Level 31
        // has three tiers: 2 normal rewards, and 3 more with VIP, make 5. Level 401 stops at the
        // season's 20 tiers: 12 + 20.
        EXPECT_EQ(LayerFarmPass::claimableCount(), c.count) << c.level << (c.vip ? " vip" : "");
        EXPECT_EQ(LayerFarmPass::hasUnclaimedReward(false), c.pending) << c.level << (c.vip ? " vip" : "");
    }
    // The VIP track of a season not bought counts when asked for any.
    setLevel(31);
    engine::UserDefault::getInstance()->clear();
    LayerFarmPass::setClaimedTiers(3);
    EXPECT_FALSE(LayerFarmPass::hasUnclaimedReward(false));
    EXPECT_TRUE(LayerFarmPass::hasUnclaimedReward(true));
}

TEST_F(SeasonPass, AClaimPaysBothTracksTierByTierAndSavesThemTogether)
{
    setLevel(31);
    LayerFarmPass::setVip();
    LayerFarmPass* pass = openScreen();
    const int held = ItemInventory::itemCount(kItemLightning); // kind 3: the normal and VIP reward of tier 1
    // Level 31 means three finished tiers, and one press claims all of them on both tracks.
    release(pass, 1);
    LayerRewardMulti* popup = claimPopup();
    ASSERT_NE(popup, nullptr);
    // Tier 1: 3 and 3; tier 2: VIP 5; tier 3: 4 and 4.
    EXPECT_EQ(popup->count(kItemLightning), 2);
    EXPECT_EQ(popup->count(kItemGlowworms), 1);
    EXPECT_EQ(popup->count(kItemExtraShots), 2);
    EXPECT_EQ(LayerFarmPass::claimedTiers(), 3);
    EXPECT_EQ(LayerFarmPass::vipClaimedTiers(), 3);
    // Paid with the claim, not when the flights land.
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), held + 2);
    stepSeconds(3.0f);
    EXPECT_EQ(claimPopup(), nullptr);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), held + 2);
    EXPECT_FALSE(pass->claimButton()->isEnabled());

    // Nothing left: the popup goes at once.
    release(pass, 1);
    EXPECT_EQ(claimPopup(), nullptr);
}

TEST_F(SeasonPass, WithoutVipTheVipTrackWaitsAndOpensWholeOnceBought)
{
    setLevel(51);
    LayerFarmPass* pass = openScreen();
    // Only the normal mark moves, to 5; the VIP mark keeps its -1, which is why nothing of that
    // track is lost before the purchase.
    release(pass, 1);
    EXPECT_EQ(LayerFarmPass::claimedTiers(), 5);
    EXPECT_EQ(LayerFarmPass::vipClaimedTiers(), -1);
    stepSeconds(3.0f);
    EXPECT_FALSE(LayerFarmPass::hasUnclaimedReward(false));
    LayerFarmPass::setVip();
    EXPECT_TRUE(LayerFarmPass::hasUnclaimedReward(false));
    // The normal track is claimed to the end, so these five are all VIP rewards.
    EXPECT_EQ(LayerFarmPass::claimableCount(), 5);
}

TEST_F(SeasonPass, TheNewSeasonStartsWhenTheScreenClosesAfterTheNewSeasonPopup)
{
    // Season 0 ends at level 201, so at 205 the season is over while its index still says 0.
    setLevel(205);
    EXPECT_TRUE(LayerFarmPass::checkShowSeasonEnd());
    LayerFarmPassReset* reset = open<LayerFarmPassReset>();
    // The counter has to stand before the press; it is a live count, read again through the
    // pointer.
    int* shown = countPosts("show_layer");
    // This only notes the reset and asks for the pass screen. The season index stays at 0 until
    // that screen closes.
    release(reset, 1);
    EXPECT_TRUE(LayerFarmPass::isResetPending());
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(SceneHome::layerToShow, kLayerFarmPass);

    engine::RefPtr<LayerFarmPass> pass(openScreen()); // held: it goes by itself
    EXPECT_TRUE(pass->findChildByName(name(1096))->isVisible()); // the old season still shown
    EXPECT_EQ(LayerFarmPass::seasonIndex(), 0);
    int* iconUpdates = countPosts("update_farm_pass_icon");
    int* chain = countPosts("check_show_layer");
    // Closing carries out the noted reset: the next season, both marks at 0, no VIP and a
    // refreshed icon, all within this call. The post that continues the chain is checked only
    // after 0.4 s, together with the screen's removal.
    release(pass.get(), 0);
    EXPECT_EQ(LayerFarmPass::seasonIndex(), 1);
    EXPECT_EQ(LayerFarmPass::claimedTiers(), 0);
    EXPECT_EQ(LayerFarmPass::vipClaimedTiers(), 0);
    EXPECT_FALSE(LayerFarmPass::isResetPending());
    EXPECT_FALSE(LayerFarmPass::isVip());
    EXPECT_EQ(*iconUpdates, 1);
    stepSeconds(0.4f);
    EXPECT_EQ(*chain, 1);
    EXPECT_EQ(pass->getParent(), nullptr);
}

TEST_F(SeasonPass, TheVipBoughtPopupOpensTheVipTrackOnceOnly)
{
    setLevel(51);
    LayerFarmPassVipBought* bought = open<LayerFarmPassVipBought>();
    // Closing the popup moves the mark from -1 to 0, which opens the track from its first tier.
    release(bought, 0);
    EXPECT_EQ(LayerFarmPass::vipClaimedTiers(), 0);
    // A second report of the same purchase must not give the claimed VIP tiers again.
    LayerFarmPass::setVipClaimedTiers(5);
    bought = open<LayerFarmPassVipBought>();
    release(bought, 0);
    EXPECT_EQ(LayerFarmPass::vipClaimedTiers(), 5);
}

TEST_F(SeasonPass, TheOfferListsTheVipItemsEarnedSoFarAndAsksTheHostToSell)
{
    setLevel(31);
    LayerFarmPassVipOffer* offer = open<LayerFarmPassVipOffer>();
    auto* rows = dynamic_cast<engine::ui::ScrollView*>(offer->findChildByName(name(6)));
    ASSERT_NE(rows, nullptr);
    // All twenty rows exist in the layout; those beyond the three finished tiers are hidden, not
    // missing.
    for (int tier = 0; tier < 20; ++tier) {
        EXPECT_EQ(rows->getChildByName("Item_" + std::to_string(tier))->isVisible(), tier < 3) << tier;
    }
    EXPECT_EQ(buttonText(offer->findChildByName(name(1807))), getStringById(133) + " $0.99");
    release(offer, 1);
    EXPECT_EQ(host->messages().back(), 79);
}

class SeasonPassIcon : public SeasonPass {
protected:
    // Builds a fresh layout at each call and leaves the earlier one in the scene, so a test has to
    // look nodes up through `layout` after the latest call.
    NodeFarmPassIcon* bind()
    {
        layout = engine::CSLoader::createNode("layouts/wheels/farm_pass_icon.csb");
        scene->addChild(layout);
        NodeFarmPassIcon* icon = NodeFarmPassIcon::create();
        icon->bindRootNode(layout, scene);
        return icon;
    }
    engine::Node* layout = nullptr;
};

TEST_F(SeasonPassIcon, ShowsFromLevelThirtySixWithTheTiersLevelsAndWhatIsDue)
{
    setLevel(35);
    bind();
    EXPECT_FALSE(layout->isVisible());
    setLevel(51);
    bind();
    EXPECT_TRUE(layout->isVisible());
    const engine::Node* progress = layout->findChildByName(name(493));
    // Fifty levels are won and the fifth tier is just complete, so the text is 10/10 and not 0/10.
    // The 3 below counts normal rewards, fewer than the five tiers.
    EXPECT_EQ(buttonText(progress), "10/10");
    EXPECT_TRUE(layout->findChildByName(name(346))->isVisible());
    EXPECT_EQ(buttonText(layout->findChildByName(name(346))), "3");

    // Refreshed on notice: the season over shows its text.
    setLevel(203);
    engine::NotificationCenter::getInstance()->postNotification("update_farm_pass_icon");
    EXPECT_EQ(buttonText(progress), getStringById(142));
}

} // namespace
