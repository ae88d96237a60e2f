/*
 * Tests the popup that pays several rewards together: where its icons stand and when the payment
 * happens. The inventory changes inside show(), and the flights that follow are display only. The
 * slot test needs no fixture, since a position follows from the index and the count alone.
 */
#include <gtest/gtest.h>

#include "WheelsTestSupport.h"
#include "engine/base/RefPtr.h"
#include "events/wheels/LayerRewardMulti.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

class RewardMulti : public wheels_test::WheelsTest {};

TEST(RewardMultiSlots, SixToARowThenASecondRowBelow)
{
    struct Case {
        int j, g;
        float x, y;
    };
    // Slots are 120 apart and each row is centred. Of 8 icons, six run from -300 to 300 at y 35
    // and the other two stand at -60 and 60 at y -35; a single row stays at y 0.
    for (const Case c : {Case{0, 1, 0, 0}, Case{0, 2, -60, 0}, Case{1, 2, 60, 0}, Case{0, 3, -120, 0},
                         Case{2, 3, 120, 0}, Case{0, 8, -300, 35}, Case{5, 8, 300, 35}, Case{6, 8, -60, -35},
                         Case{7, 8, 60, -35}, Case{0, 7, -300, 35}, Case{6, 7, 0, -35}}) {
        EXPECT_EQ(LayerRewardMulti::slotPosition(c.j, c.g), engine::Vec2(c.x, c.y)) << c.j << " of " << c.g;
    }
}

TEST_F(RewardMulti, ShowingPaysEveryKindAtOnceThenTheIconsFlyAndThePopupGoes)
{
    const int coins = ItemCoins::coins();
    const int lightning = ItemInventory::itemCount(kItemLightning);
    engine::RefPtr<LayerRewardMulti> popup(LayerRewardMulti::create()); // held: it goes by itself
    scene->addChild(popup.get());
    popup->addDrop(kItemLightning, 1);
    popup->addDrop(kItemCoins, 2000);
    // Merged with the first lightning drop: three valid drops make two icons, and 1 + 2 are paid.
    popup->addDrop(kItemLightning, 2);
    popup->addDrop(static_cast<GameItem>(99), 5); // no such kind: ignored
    popup->show();
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), lightning + 3);
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    ASSERT_EQ(popup->boardIcons().size(), 2u);
    // Slot 0 of 2 is (-60, 0), and the board sets it 65 lower.
    EXPECT_EQ(popup->boardIcons()[0]->getPosition(), engine::Vec2(-60, -65));
    // The last of two flights lands 2.1 s after the show; the popup goes a third of a second later.
    stepSeconds(2.0f);
    EXPECT_NE(popup->getParent(), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Asked again after the landing, so that a flight which paid a second time would show.
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
}

} // namespace
