/*
 * Opens the lives popup on a test screen and checks its texts, its countdown, its buttons and its
 * place on a tall screen. The popup reads the lives, the start of the regeneration clock and the
 * perk from the saved settings, so tests write those before open(). The lookup helpers walk down
 * from the popup held by the fixture and fail without it. The clock is fixed, so a countdown moves
 * only through engine::Clock::advance and shows after the frames run by step.
 */
#include "stores/LayerLives.h"

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/ScreenTestSupport.h"
#include "StoresTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::Node;

class LivesPopupTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Static store state would otherwise carry over from the test before.
        stores_test::resetStoreStatics();
        loadLanguageTable();
        // A fixed time keeps the second from changing between saving a start time and reading the
        // countdown.
        stores_test::fixClockAt(2026, 6, 10, 12, 0, 0);
    }
    void TearDown() override
    {
        // The clock is shared by the whole program, so the fixed time has to be lifted for the
        // tests that follow.
        engine::Clock::useSystemClock();
        ScreenTest::TearDown();
    }
    LayerLives* open()
    {
        // Each call replaces the remembered popup, and the helpers then refer to the new one.
        popup = LayerLives::create();
        scene->addChild(popup);
        return popup;
    }
    Node* root() const { return popup->getChildren().front(); }
    Node* panel() const { return root()->getChildByName("Root")->getChildByName("Panel"); }
    Node* info() const { return panel()->getChildByName("LivesInfo"); }
    engine::ui::Text* label(const char* name) const { return info()->getChildByName<engine::ui::Text*>(name); }
    engine::ui::Button* button(const char* name) const { return panel()->getChildByName<engine::ui::Button*>(name); }
    bool shown(const char* name) const { return info()->getChildByName(name)->isVisible(); }

    LayerLives* popup = nullptr;
};

TEST_F(LivesPopupTest, FullLivesShowTheStatusOverADimmedScreen)
{
    open();
    // Compares the whole list, so opening has to play exactly this one sound.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"postfix/tf_alt_document.ogg"});
    EXPECT_EQ(panel()->getChildByName("Title")->getChildByName<engine::ui::Text*>("Text")->getString(), "Lives");
    EXPECT_EQ(button("ButtonOk")->getChildByName<engine::ui::Text*>("Text")->getString(), "OK");
    EXPECT_EQ(label("CountLabel")->getString(), "5");
    EXPECT_EQ(label("LivesStatus")->getString(), "Lives come back over \ntime. Keep playing!");
    EXPECT_TRUE(shown("LivesStatus"));
    EXPECT_FALSE(shown("NextLifeLabel"));
    EXPECT_FALSE(shown("TimerLabel"));
    EXPECT_FALSE(shown("PerkBadge"));
    Node* dimHolder = root()->getChildByName("Dim");
    ASSERT_EQ(dimHolder->getChildrenCount(), 1u);
    auto* dim = dynamic_cast<engine::LayerColor*>(dimHolder->getChildren().front());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 200);
    // The dimming layer has to match its holder's size, or part of the screen behind the popup
    // would stay bright.
    EXPECT_EQ(dim->getContentSize(), dimHolder->getContentSize());
    EXPECT_FLOAT_EQ(root()->getPositionY(), 0.0f);
}

TEST_F(LivesPopupTest, TheCountdownToTheNextLifeTicksEverySecond)
{
    setSavedInt("livesNum", 3);
    // Places the loss 100 s in the past, so the countdown opens in the middle of a period.
    setSavedInt("lose_lives_time", gameClockSeconds() - 100);
    // This key holds the regeneration perk in percent: 1800 * 100 / 110 is 1636 s after rounding
    // down, and 1636 - 100 = 1536 s is 25:36.
    setSavedInt("booster_count34", 10);
    open();
    EXPECT_EQ(label("CountLabel")->getString(), "3");
    // The perk of 10 % makes the period 1636 s.
    EXPECT_EQ(label("TimerLabel")->getString(), "00:25:36");
    EXPECT_EQ(label("NextLifeLabel")->getString(), "Next life in:");
    EXPECT_TRUE(shown("NextLifeLabel"));
    EXPECT_TRUE(shown("TimerLabel"));
    EXPECT_FALSE(shown("LivesStatus"));
    EXPECT_TRUE(shown("PerkBadge"));

    // 1536 s were left, so this second and the 1535 below together end the period exactly.
    engine::Clock::advance(1);
    step(60);
    EXPECT_EQ(label("TimerLabel")->getString(), "00:25:35");

    // The life comes back while the popup is open.
    engine::Clock::advance(1535);
    step(60);
    EXPECT_EQ(label("CountLabel")->getString(), "4");
    EXPECT_EQ(LayerLives::livesCount(), 4);
}

TEST_F(LivesPopupTest, UnlimitedLivesShowAnInfinitySign)
{
    // The perk is set although no life is missing, to show that its badge stays hidden while lives
    // are unlimited.
    setSavedInt("booster_count34", 10);
    LayerLives::addUnlimitedLivesTime(3600);
    open();
    // The sign is the digit 8 turned on its side, so the label needs its rotation set along with
    // its text.
    EXPECT_EQ(label("CountLabel")->getString(), "8");
    EXPECT_FLOAT_EQ(label("CountLabel")->getRotation(), 90.0f);
    // The remaining time is written to the label even though the label itself stays hidden.
    EXPECT_EQ(label("TimerLabel")->getString(), "01:00:00");
    EXPECT_TRUE(shown("LivesStatus"));
    EXPECT_FALSE(shown("TimerLabel"));
    EXPECT_FALSE(shown("PerkBadge"));

    // When they run out the popup goes back to the count, upright.
    engine::Clock::advance(3600);
    step(60);
    EXPECT_EQ(label("CountLabel")->getString(), "5");
    EXPECT_FLOAT_EQ(label("CountLabel")->getRotation(), 0.0f);
}

TEST_F(LivesPopupTest, EitherButtonClosesThePopup)
{
    for (const char* name : {"ButtonOk", "ButtonClose"}) {
        // Held, to see it leave its parent.
        const engine::RefPtr<LayerLives> held(open());
        step();
        engine::ui::Button* pressed = button(name);
        const engine::Vec2 at = screenPosition(pressed);
        touchDown(at.x, at.y);
        // A held button shrinks and darkens, and letting go restores its size before the popup
        // closes.
        EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f) << name;
        EXPECT_EQ(pressed->getColor(), engine::Color3B(180, 180, 180)) << name;
        touchUp(at.x, at.y);
        EXPECT_FLOAT_EQ(pressed->getScale(), 1.0f) << name;
        EXPECT_EQ(soundsPlayed().back(), "postfix/tf_con_deduction.ogg") << name;
        // The popup stays in the scene for 19 frames and goes on the 20th, a third of a second
        // after the release.
        step(19);
        EXPECT_EQ(popup->getParent(), scene) << name;
        step(1);
        EXPECT_EQ(popup->getParent(), nullptr) << name;
        step();
    }
}

TEST_F(LivesPopupTest, OnATallScreenThePanelRises)
{
    // Has to come before open(), as the popup is built for the screen it finds; on the ordinary
    // screen the same root sits at 0.
    setTallScreen(1);
    open();
    EXPECT_FLOAT_EQ(root()->getPositionY(), 80.0f);
}

} // namespace
