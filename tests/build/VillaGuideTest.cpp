#include <string>

#include "BuildTestSupport.h"
#include "build/GameVillaGuide.h"
#include "common/Language.h"
#include "engine/ui/Text.h"

namespace {

class VillaGuideTest : public build_test::BuildTest {
protected:
    // The map of `villa` before its guide ran, with `stars`; the guide opened on step 1 by the
    // map's popup chain when the stars call for it, else by hand.
    GameVillaGuide* openGuide(int villa, int stars)
    {
        openVillas(false);
        setSavedInt(villa_keys::kNewestVilla, villa);
        setSavedBool(villa_keys::unlocked(villa).c_str(), true);
        setStars(stars);
        _home = runQuietHome();
        GameVillaGuide* guide = findGuide();
        if (guide == nullptr) {
            guide = GameVillaGuide::create();
            _home->addChild(guide);
            guide->show(1);
            step();
        }
        return guide;
    }
    GameVillaGuide* findGuide() const
    {
        for (engine::Node* child : _home->getChildren()) {
            if (auto* guide = dynamic_cast<GameVillaGuide*>(child)) {
                return guide;
            }
        }
        return nullptr;
    }
    SceneHome* home() const { return _home; }

private:
    SceneHome* _home = nullptr;
};

TEST_F(VillaGuideTest, ThePopupChainOpensItOnceAndItWalksThroughTheFirstBuild)
{
    int* chainGoesOn = countPosts("check_show_layer");
    GameVillaGuide* guide = openGuide(0, 3);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->step(), 1);
    // Showing it marks it as run: a guide left unfinished does not come back.
    EXPECT_TRUE(savedBool(villa_keys::kGuideDone));
    EXPECT_FALSE(LayerVilla::shouldShowGuide());
    EXPECT_EQ(guide->message()->getString(), getStringById(237));
    EXPECT_EQ(guide->skipLabel()->getString(), getStringById(149) + " >>");

    tapNode(guide->buildButton());
    EXPECT_EQ(guide->step(), 2);
    EXPECT_EQ(guide->message()->getString(), getStringById(238));
    EXPECT_TRUE(LayerVilla::instance->isPanelOpen());
    // The panel opens for 0.75 s; taps wait for it.
    tapNode(guide->confirmButton());
    EXPECT_EQ(furniture(0), 0);
    stepSeconds(0.75f);
    tapNode(guide->confirmButton());
    EXPECT_EQ(furniture(0), 1);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(guide->isClosing());
    EXPECT_FALSE(LayerVilla::instance->isPanelOpen());

    // The overlay stays 4.03 s, then the chain goes on.
    stepSeconds(4.0f);
    EXPECT_EQ(*chainGoesOn, 0);
    EXPECT_NE(findGuide(), nullptr);
    stepSeconds(0.05f);
    EXPECT_EQ(*chainGoesOn, 1);
    EXPECT_EQ(findGuide(), nullptr);
}

TEST_F(VillaGuideTest, TooFewStarsOnlyCloseThePanelAndTheGuideWaitsOnItsSecondStep)
{
    GameVillaGuide* guide = openGuide(0, 2);
    tapNode(guide->buildButton());
    stepSeconds(0.8f);
    tapNode(guide->confirmButton());
    EXPECT_FALSE(LayerVilla::instance->isPanelOpen());
    EXPECT_FALSE(guide->isClosing());
    EXPECT_EQ(guide->step(), 2);
    EXPECT_EQ(furniture(0), 0);
    EXPECT_EQ(stars(), 2);
}

TEST_F(VillaGuideTest, InALaterVillaTheGuideBuildsWhatTheStarsPayFor)
{
    // A piece of villa 2 costs 6 stars; the guide asks the same.
    GameVillaGuide* guide = openGuide(2, 6);
    tapNode(guide->buildButton());
    stepSeconds(0.8f);
    tapNode(guide->confirmButton());
    EXPECT_EQ(furniture(2), 1);
    EXPECT_EQ(stars(), 0);
}

TEST_F(VillaGuideTest, SkippingChangesNothingButTheGuideHavingRun)
{
    int* chainGoesOn = countPosts("check_show_layer");
    GameVillaGuide* guide = openGuide(0, 5);
    tapNode(guide->skipButton());
    EXPECT_TRUE(guide->isClosing());
    EXPECT_EQ(furniture(0), 0);
    EXPECT_EQ(stars(), 5);
    EXPECT_FALSE(LayerVilla::instance->isPanelOpen());
    stepSeconds(4.1f);
    EXPECT_EQ(*chainGoesOn, 1);
    EXPECT_TRUE(savedBool(villa_keys::kGuideDone));
}

} // namespace
