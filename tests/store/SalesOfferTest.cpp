/*
 * Drives the sale's life through its saved keys: a check starts a sale when one is due, a reset
 * picks the type and counts the start, and the popup then opens by itself or from the icon. Time
 * comes from the game clock, which the tests move by hand, and the end is stored as an absolute
 * second. Opening a sale is seen through SceneHome::layerToShow. The remaining tests work on the
 * popups themselves: buying, closing, titles and the layout shown after a purchase.
 */
#include "store/SalesOffer.h"

#include "StoreTestSupport.h"
#include "engine/platform/UserDefault.h"
#include "hub/SceneHome.h"
#include "store/LayerOfferBundle64.h"
#include "store/LayerPurchaseBig.h"
#include "store/LayerSaleType0.h"
#include "store/LayerSaleType1.h"
#include "store/NodeSalesIcon.h"
#include "stores/LayoutLookup.h"

namespace {

class SalesOfferTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        setLevel(40);
        // No popup has the value -1, so a test can tell that nothing was opened. The field is
        // static and would otherwise carry over from an earlier test.
        SceneHome::layerToShow = static_cast<ELayers>(-1);
    }
    void setEnd(int secondsFromNow)
    {
        settings()->setDoubleForKey("sales_endtime", static_cast<double>(gameClockSeconds() + secondsFromNow));
    }
    static int end() { return static_cast<int>(engine::UserDefault::getInstance()->getDoubleForKey("sales_endtime")); }
};

TEST_F(SalesOfferTest, ANewSaleStartsOnlyWhenOneIsDue)
{
    struct Case {
        const char* what;
        int level;
        bool hasEnd;
        int endFromNow;
        bool starts;
    };
    // A new sale needs level 19 and either no saved end, an end at least 86400 s (one day) past,
    // or an end more than 1800 s ahead. A sale lasts 1800 s, so an end 1801 s ahead can't belong
    // to one that is running; without that case, a clock set back could block sales for a long
    // time.
    const Case cases[] = {
        {"level 18", 18, false, 0, false},
        {"level 19, no sale yet", 19, false, 0, true},
        {"running", 40, true, 1800, false},
        {"ended 86399 s ago", 40, true, -86399, false},
        {"ended 86400 s ago", 40, true, -86400, true},
        {"end 1801 s ahead (clock set back)", 40, true, 1801, true},
    };
    for (const Case& c : cases) {
        // Clearing removes the end written by the case before, which the cases without an end
        // depend on.
        settings()->clear();
        setLevel(c.level);
        if (c.hasEnd) {
            setEnd(c.endFromNow);
        }
        EXPECT_EQ(SalesOffer::checkNewSale(), c.starts) << c.what;
        if (c.starts) {
            EXPECT_EQ(end(), gameClockSeconds() + 1800) << c.what;
            EXPECT_EQ(SalesOffer::secondsLeft(), 1800) << c.what;
        }
    }
}

TEST_F(SalesOfferTest, TheLeastStartedTypeComesNextAndTheLowerWinsATie)
{
    struct Case {
        int counts[5];
        int next;
    };
    // In {3, 2, 2, 5, 9} types 1 and 2 tie at 2 and the lower one, 1, is next. In the last row
    // type 0 wins although its real count is far higher, because the choice sees it capped.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0}, 1},
        {{3, 2, 2, 5, 9}, 1},
        {{4, 4, 4, 4, 3}, 4},
        // Type 0's count is capped in the choice.
        {{2000000000, 10000001, 10000001, 10000001, 10000001}, 0},
    };
    for (const Case& c : cases) {
        for (int type = 0; type < 5; ++type) {
            setSavedInt(("sales_show_times" + std::to_string(type)).c_str(), c.counts[type]);
        }
        // Set to 1 first, so that the 0 read back below is known to come from the reset.
        setSavedInt("sales_canshow", 1);
        SalesOffer::reset();
        EXPECT_EQ(SalesOffer::currentType(), c.next);
        // The reset itself counts the start. The cap affects the choice and not the stored count:
        // type 0 goes from 2000000000 to 2000000001, which still fits an int.
        EXPECT_EQ(SalesOffer::showCount(static_cast<ESalesType>(c.next)), c.counts[c.next] + 1);
        EXPECT_EQ(getSavedInt("sales_canshow", -1), 0);
    }
}

TEST_F(SalesOfferTest, ASaleOpensByItselfOnceAndTheIconOpensItAnyTime)
{
    SalesOffer::checkNewSale();
    EXPECT_TRUE(SalesOffer::shouldAutoShow());
    // Showing the sale uses up its one automatic opening, while openSaleLayer below works without
    // that permission.
    SalesOffer::show();
    EXPECT_EQ(SceneHome::layerToShow, 7);
    EXPECT_FALSE(SalesOffer::shouldAutoShow());

    // Writes the type directly, without starting a sale. Type 0 opened layer 7 and type 3 opens
    // layer 10; the 7 tried afterwards is outside the types 0 to 4.
    setSavedInt("sales_type", 3);
    SceneHome::layerToShow = static_cast<ELayers>(-1);
    SalesOffer::openSaleLayer();
    EXPECT_EQ(SceneHome::layerToShow, 10);
    setSavedInt("sales_type", 7);
    SceneHome::layerToShow = static_cast<ELayers>(-1);
    SalesOffer::openSaleLayer();
    EXPECT_EQ(SceneHome::layerToShow, static_cast<ELayers>(-1)) << "a strange saved type opens nothing";
}

TEST_F(SalesOfferTest, TheIconStartsTheSaleCountsItDownAndHidesAtItsEnd)
{
    engine::Node* layout = loadLayout(1720);
    NodeSalesIcon* icon = NodeSalesIcon::create();
    // No sale was started beforehand, so binding the icon has to do it: the full 1800 s show as
    // 30:00.
    icon->bindRootNode(layout, scene);
    engine::Node* button = childByEntry(layout, 50);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(labelText(textLabelOf(childByEntry(button, 25))), "30:00");
    EXPECT_TRUE(childByEntry(button, 1725)->isVisible()) << "type 0's picture";
    EXPECT_FALSE(childByEntry(button, 1723)->isVisible());
    tapNode(button);
    EXPECT_EQ(SceneHome::layerToShow, 7);

    // 1800 - 1799 leaves one second, shown as 00:01. The clock jump doesn't redraw the label; the
    // 61 frames give the icon just over a second to refresh itself.
    advance(1799);
    step(61);
    EXPECT_EQ(labelText(textLabelOf(childByEntry(button, 25))), "00:01");
    advance(1);
    step(61);
    EXPECT_FALSE(layout->isVisible());
}

TEST_F(SalesOfferTest, ASalePopupSellsItsPackAndTellsTheChainItClosed)
{
    int* chain = countPosts("check_show_layer");
    LayerSaleType1* popup = LayerSaleType1::create();
    scene->addChild(popup, 0, stringTableEntry(175));
    step();
    engine::Node* panel = childByEntries(popup->layoutNode(), {2, 3});
    tapNode(childByEntry(panel, 212));
    EXPECT_EQ(host->messages(), std::vector<int>({66}));
    // Buying sends message 66 to the host but leaves the popup open; it goes away through its
    // close button.
    EXPECT_EQ(popup->getParent(), scene);
    tapNode(childByEntry(panel, 4));
    // The popup needs some frames to close, so its absence and the single post to the chain are
    // checked after 0.4 s.
    stepSeconds(0.4f);
    EXPECT_EQ(childNamed(175), nullptr);
    EXPECT_EQ(*chain, 1);
}

TEST_F(SalesOfferTest, TheTitleIsAPictureInTheFirstLanguageAndATextInTheOthers)
{
    // Picture and text title share the panel, and the language decides which one is visible. The
    // text is filled in for both languages, even while hidden.
    for (int language : {0, 3}) {
        setSavedInt("europe_index", language);
        LayerOfferBundle64* popup = LayerOfferBundle64::create();
        scene->addChild(popup);
        engine::Node* panel = childByEntries(popup->layoutNode(), {2, 3});
        EXPECT_EQ(childByEntry(panel, 9)->isVisible(), language == 0) << language;
        EXPECT_EQ(childByEntry(panel, 60)->isVisible(), language != 0) << language;
        EXPECT_EQ(labelText(childByEntry(panel, 60)), "Mega Sale");
    }
    LayerSaleType0* first = LayerSaleType0::create();
    scene->addChild(first);
    EXPECT_EQ(labelText(childByEntries(first->layoutNode(), {2, 3, 1697, 60})), "Special Offer");
}

TEST_F(SalesOfferTest, TheCompletePopupShowsTheBoughtTypesLayoutAndClosesOnOk)
{
    // The type is static and has to be set before create, which chooses the layout by it. It is
    // put back to 0 at the end so that later tests don't inherit it.
    LayerPurchaseBig::type = 3;
    LayerPurchaseBig* popup = LayerPurchaseBig::create();
    scene->addChild(popup, 0, LayerPurchaseBig::kNodeName);
    EXPECT_EQ(popup->layoutNode()->getName(), "LayerPurchaseComplete3");
    tapNode(childByEntries(popup->layoutNode(), {2, 3, 212}));
    stepSeconds(0.4f);
    EXPECT_EQ(childNamed(LayerPurchaseBig::kNodeName), nullptr);
    LayerPurchaseBig::type = 0;
}

} // namespace
