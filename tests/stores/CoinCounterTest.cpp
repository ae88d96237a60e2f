/*
 * Checks the coin counter by loading its layout, binding a widget to it and reading the text on
 * its button. Balance changes go through ItemCoins::addCoins, whose notification refreshes the
 * counters still on screen. Button taps come back as "show_coins_store" posts, which the fixture
 * counts in storeRequests.
 */
#include "stores/ItemCoins.h"

#include "common/Language.h"
#include "common/SavedSettings.h"
#include "common/ScreenTestSupport.h"
#include "StoresTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kCounterLayout = "layouts/widgets/coins.csb";

class CoinCounterTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Statics such as ItemCoins::endPos outlive a test, so they are reset before a counter is
        // attached.
        stores_test::resetStoreStatics();
        loadLanguageTable();
        engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store",
                                                               [this](engine::Ref*) { ++storeRequests; });
    }

    // A screen's coin counter at `at`, bound as screens bind it.
    engine::Node* addCounter(const engine::Vec2& at)
    {
        engine::Node* layout = engine::CSLoader::createNode(kCounterLayout);
        layout->setPosition(at);
        scene->addChild(layout);
        ItemCoins* widget = ItemCoins::create();
        widget->attachToLayout(layout, scene);
        return layout;
    }
    static engine::ui::Button* button(engine::Node* layout)
    {
        return layout->getChildByName<engine::ui::Button*>("WidgetButton");
    }
    static std::string shown(engine::Node* layout)
    {
        return button(layout)->getChildByName<engine::ui::Text*>("Text")->getString();
    }

    int storeRequests = 0;
};

TEST_F(CoinCounterTest, ShowsTheBalanceWithThousandsSeparators)
{
    engine::Node* counter = addCounter({500, 1200});
    EXPECT_EQ(shown(counter), "5,000");
    setSavedInt("goldCount", 1234567);
    // Writing the key directly tells no one. Adding zero coins leaves the balance alone but still
    // makes the counter read it again.
    ItemCoins::addCoins(0);
    EXPECT_EQ(shown(counter), "1,234,567");
}

TEST_F(CoinCounterTest, EveryCounterFollowsAChangeAndCoinsFlyToTheLastOne)
{
    engine::Node* home = addCounter({500, 1200});
    engine::Node* shop = addCounter({300, 900});
    // The flight target sits 84 left of the layout: 300 - 84 = 216, at the same height. The second
    // attach replaced the first counter's target.
    EXPECT_EQ(ItemCoins::endPos, engine::Vec2(216, 900));
    ItemCoins::addCoins(-1500);
    EXPECT_EQ(shown(home), "3,500");
    EXPECT_EQ(shown(shop), "3,500");

    // A counter that went with its screen no longer listens; the other still does, also when
    // its widget went before its layout: the layout's button holds its widget.
    shop->removeFromParent();
    std::vector<ItemCoins*> widgets;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* widget = dynamic_cast<ItemCoins*>(child)) {
            widgets.push_back(widget);
        }
    }
    // Removing the shop layout did not take its widget along, so both are still scene children.
    // The assertion also guards the indexing below.
    ASSERT_EQ(widgets.size(), 2u);
    widgets[1]->removeFromParent();
    step();
    ItemCoins::addCoins(100);
    EXPECT_EQ(shown(home), "3,600");
    widgets[0]->removeFromParent();
    step();
    ItemCoins::addCoins(100);
    EXPECT_EQ(shown(home), "3,700");
    // Both widgets have left the scene by now, yet the home button must still post.
    tapNode(button(home));
    EXPECT_EQ(storeRequests, 1);
    home->removeFromParent();
    step();
    ItemCoins::addCoins(100);
    EXPECT_EQ(storeRequests, 1);
}

TEST_F(CoinCounterTest, ATapOpensTheCoinStore)
{
    engine::Node* counter = addCounter({500, 1200});
    step();
    touchDown(screenPosition(button(counter)).x, screenPosition(button(counter)).y);
    // The press alone must not post; the request comes with the release. The unchanged scale shows
    // that the button has no press zoom.
    EXPECT_EQ(storeRequests, 0);
    EXPECT_FLOAT_EQ(button(counter)->getScale(), 1.0f);
    touchUp(screenPosition(button(counter)).x, screenPosition(button(counter)).y);
    EXPECT_EQ(storeRequests, 1);
    EXPECT_TRUE(soundsPlayed().empty());
}

} // namespace
