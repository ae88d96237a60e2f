/*
 * Tests the magical sale's saved state, the animation that turns progress into a completed stage,
 * and the icon that opens the sale. The state is a list of four numbers in the settings: stage,
 * filled bar segments, progress not yet put in the bar, and a count of showings. LayerMagicalSale
 * keeps a static copy of that list in `configs`, so a test that writes the settings has to clear
 * the copy before the sale reads them. The end time is static too and is set and reset around each
 * test.
 */
#include "store/LayerMagicalSale.h"

#include "StoreTestSupport.h"
#include "engine/ui/LoadingBar.h"
#include "hub/SceneHome.h"
#include "store/NodeMagicalSaleIcon.h"
#include "stores/LayoutLookup.h"
#include "stores/SavedIntList.h"

namespace {

class MagicalSaleTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        LayerMagicalSale::configs.clear();
        // 100000 s lies inside the 172800 s window in which an end time counts as a running sale.
        LayerMagicalSale::endTime = now() + 100000;
    }
    // These statics outlive the fixture, so they are put back here or the next test would start
    // with this sale running.
    void TearDown() override
    {
        LayerMagicalSale::configs.clear();
        LayerMagicalSale::endTime = -1;
        store_test::StoreTest::TearDown();
    }
    // Clearing the cached list makes the next read come from the settings just written.
    static void saveSlots(std::vector<int> slots)
    {
        saveSavedIntList("magical_sale_config", slots);
        LayerMagicalSale::configs.clear();
    }
    // Reads the settings and not the sale's static copy, so the tests see what would survive a
    // restart.
    static std::vector<int> savedSlots() { return loadSavedIntList("magical_sale_config", 4); }

    LayerMagicalSale* openSale()
    {
        LayerMagicalSale* sale = LayerMagicalSale::create();
        scene->addChild(sale, 0, stringTableEntry(LayerMagicalSale::kNameEntry));
        return sale;
    }
    static engine::Node* panel(LayerMagicalSale* sale) { return childByEntries(sale->layoutNode(), {2, 3}); }
};

TEST_F(MagicalSaleTest, ASavedStateIsReadClampedAndAShortOneAsNothing)
{
    struct Case {
        const char* saved;
        int stage;
        int bar;
        int progress;
    };
    // The stage is held to 0..4 and the bar to 0..3, so 9 and 7 become 4 and 3. Progress has no
    // such limit at 3: a saved 5 stays 5. The lone "3" is too short a list and counts as no state
    // at all.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"3", 0, 0, 0},
        {"2*1*5*0", 2, 1, 5},
        {"9*7*1", 4, 3, 1},
        {"-2*-1*0*0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        settings()->setStringForKey("magical_sale_config", c.saved);
        LayerMagicalSale::configs.clear();
        EXPECT_EQ(LayerMagicalSale::stage(), c.stage) << c.saved;
        EXPECT_EQ(LayerMagicalSale::barCount(), c.bar) << c.saved;
        EXPECT_EQ(LayerMagicalSale::progressCount(), c.progress) << c.saved;
    }
}

TEST_F(MagicalSaleTest, TheMapShowsTheSaleOncePerStageWithAFullBarOfProgress)
{
    struct Case {
        std::vector<int> slots;
        bool shown;
    };
    // The sale is due when bar plus progress reaches 3 and the last slot equals the stage.
    // {0,1,2,0} gives 1 + 2 = 3 and shows; {0,1,1,0} gives 2 and doesn't. {1,1,2,0} has the
    // progress, but its last slot lags behind stage 1.
    const Case cases[] = {
        {{0, 1, 2, 0}, true},
        {{1, 1, 2, 0}, false},
        {{1, 1, 2, 1}, true},
        {{0, 1, 1, 0}, false},
        {{0, 3, 0, 0}, true},
    };
    for (const Case& c : cases) {
        saveSlots(c.slots);
        EXPECT_EQ(LayerMagicalSale::shouldShow(), c.shown) << c.slots[0] << "," << c.slots[1] << "," << c.slots[2];
    }
    // Works on the last row, {0,3,0,0}, whose showing count goes from 0 to 1.
    LayerMagicalSale::countShown();
    EXPECT_EQ(savedSlots()[3], 1);
}

TEST_F(MagicalSaleTest, AnOpeningWithProgressCompletesTheLastStageAndOffersTheBuy)
{
    saveSlots({3, 1, 2, 0});
    LayerMagicalSale* sale = openSale();
    auto* buy = static_cast<engine::ui::Widget*>(childByEntry(panel(sale), 893));
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(labelText(panel(sale)->getChildByName("BonusLabel")), "150%");
    // The three checks follow one animation: by 0.6 s the 2 progress have joined the 1 in the bar,
    // by 1.1 s the stage is 4, and by 6.1 s the bar is empty and the buy button is enabled.
    stepSeconds(0.6f);
    EXPECT_EQ(savedSlots(), std::vector<int>({3, 3, 0, 0})) << "the progress goes into the bar first";
    stepSeconds(0.5f);
    EXPECT_EQ(savedSlots()[0], 4);
    stepSeconds(5.0f);
    EXPECT_EQ(savedSlots(), std::vector<int>({4, 0, 0, 0}));
    EXPECT_EQ(labelText(panel(sale)->getChildByName("BonusLabel")), "210%");
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_TRUE(childByEntry(panel(sale), 3314)->isVisible());
    tapNode(buy);
    EXPECT_EQ(host->messages(), std::vector<int>({80}));
}

TEST_F(MagicalSaleTest, AFullBarCompletesItsStageWithoutTheWaitAndAFinishedSaleDoesNothing)
{
    saveSlots({1, 3, 1, 0});
    openSale();
    stepSeconds(0.55f);
    EXPECT_EQ(savedSlots()[0], 2) << "the bar was full: the stage completes at once";
    EXPECT_EQ(savedSlots()[1], 3) << "the bar is left as it was";
    // Takes the first sale off the scene so that it can't go on changing the slots while the
    // second one runs.
    scene->removeAllChildren();

    saveSlots({4, 0, 2, 0});
    openSale();
    stepSeconds(6.0f);
    EXPECT_EQ(savedSlots(), std::vector<int>({4, 0, 2, 0}));
}

TEST_F(MagicalSaleTest, CloseTellsTheChainAndTheIconOpensTheSale)
{
    // The returned counter is taken before the sale opens, so that it sees every post of the
    // close.
    int* chain = countPosts("check_show_layer");
    saveSlots({0, 0, 0, 0});
    LayerMagicalSale* sale = openSale();
    stepSeconds(0.5f);
    tapNode(childByEntry(panel(sale), 4));
    stepSeconds(0.4f);
    EXPECT_EQ(childNamed(LayerMagicalSale::kNameEntry), nullptr);
    EXPECT_EQ(*chain, 1);

    engine::Node* layout = loadLayout(3348);
    NodeMagicalSaleIcon::create()->attachToLayout(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    tapNode(childByEntry(layout, 50));
    EXPECT_EQ(SceneHome::layerToShow, 13);
    // 48 h are 172800 s; one second more puts the end just outside the window. The icon is already
    // attached, so it has to notice the change by itself within two frames.
    LayerMagicalSale::endTime = now() + 172801;
    step(2);
    EXPECT_FALSE(layout->isVisible()) << "an end beyond the 48 h window is no sale";
}

} // namespace
