/*
 * Drives a StarProgressBar frame by frame inside a loaded layout and checks its percentage, star
 * marks, lights and head marker against the score. Score, star count and instance are static, so
 * some tests work on them without a bar, while the visible parts need attach() first. With
 * thresholds of 1000, 2000 and 4000 the last one stands for 100 percent, so 2500 points mean 62.5
 * percent. Adding score sets a goal, and the bar moves towards it as frames are stepped.
 */
#include "stores/StarProgressBar.h"

#include "engine/ui/LoadingBar.h"
#include "level_data/LevelData.h"
#include "WidgetTestSupport.h"

namespace {

class StarProgressBarTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Set after the base SetUp and cleared in TearDown: resetStoreStatics does not touch the
        // thresholds, so they would otherwise carry over into the next test.
        LevelData::starScores = {1000, 2000, 4000};
    }
    void TearDown() override
    {
        LevelData::starScores.clear();
        WidgetTest::TearDown();
    }
    // Returns the bar without storing it in the member, which the local hides. A test has to
    // assign the result to `bar` before it calls lights().
    StarProgressBar* attach()
    {
        layout = loadLayout(624);
        StarProgressBar* bar = StarProgressBar::create();
        bar->attachToLayout(layout, scene);
        return bar;
    }
    int lights() const
    {
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            count += bar->starMark(i)->getChildByName("NodeGameStarLight") != nullptr ? 1 : 0;
        }
        return count;
    }
    engine::Node* layout = nullptr;
    StarProgressBar* bar = nullptr;
};

TEST_F(StarProgressBarTest, MarksSitAtTheThresholdsTruncated)
{
    bar = attach();
    // A mark stands at threshold / 4000 of a width of 198, cut to a whole number: 1000 gives 49.5
    // and so 49, 2000 gives 99, 4000 gives 198.
    EXPECT_EQ(bar->starMark(0)->getPositionX(), 49.0f);
    EXPECT_EQ(bar->starMark(1)->getPositionX(), 99.0f);
    EXPECT_EQ(bar->starMark(2)->getPositionX(), 198.0f);
    EXPECT_FALSE(bar->headMarker()->isVisible());
    EXPECT_EQ(StarProgressBar::getInstance(), bar);
}

TEST_F(StarProgressBarTest, AttachingStartsTheLevelScoreAtZero)
{
    StarProgressBar::score = 777;
    StarProgressBar::starsCount = 3;
    bar = attach();
    EXPECT_EQ(StarProgressBar::score, 0);
    EXPECT_EQ(StarProgressBar::starsReached(), 0);
}

TEST_F(StarProgressBarTest, BarGrowsTwentyPercentASecondAndLightsThePassedMarks)
{
    bar = attach();
    StarProgressBar::addScore(2500);
    // Sixty frames are one second, which brings the bar to 20 percent, short of the first mark at
    // 25.
    step(60);
    EXPECT_NEAR(bar->loadingBar()->getPercent(), 20.0f, 0.01f);
    EXPECT_TRUE(bar->headMarker()->isVisible());
    EXPECT_EQ(lights(), 0);
    // With these 150 frames the bar could get to 70 percent in all; 62.5 is passed at frame 188.
    step(150);
    // 62.5 percent is reached within one step of 1/3 percent, and the bar stops there.
    const float reached = bar->loadingBar()->getPercent();
    EXPECT_GE(reached, 62.5f);
    EXPECT_LT(reached, 62.5f + 20.0f / 60.0f + 0.01f);
    step(60);
    EXPECT_EQ(bar->loadingBar()->getPercent(), reached);
    EXPECT_EQ(StarProgressBar::starsReached(), 2);
    EXPECT_EQ(lights(), 2);
    EXPECT_EQ(bar->headMarker()->getPositionX(), static_cast<int>(reached / 100.0f * 198.0f + 2.0f));
    // The bar has already raised the count to 2 on its way, so counting again from the score must
    // leave it there.
    StarProgressBar::updateStars();
    EXPECT_EQ(StarProgressBar::starsReached(), 2);
    int starSounds = 0;
    for (const std::string& sound : soundsPlayed()) {
        starSounds += sound == "postfix/tf_ter_height.ogg" ? 1 : 0;
    }
    EXPECT_EQ(starSounds, 2);
}

// A score past the third threshold fills the bar and no more: the head stays at its end.
TEST_F(StarProgressBarTest, AScoreBeyondTheLastThresholdFillsTheBarAndStopsTheHeadAtItsEnd)
{
    bar = attach();
    StarProgressBar::addScore(12000); // 300 percent of the bar
    // Twenty seconds would allow 400 percent of growth, more than the 300 the score asks for, so a
    // missing stop at 100 would show.
    step(60 * 20);
    EXPECT_EQ(bar->loadingBar()->getPercent(), 100.0f);
    const float width = bar->loadingBar()->getContentSize().width;
    // The head stands 2 beyond the filled width; the range from width + 1 to width + 3 leaves room
    // for the cut to a whole number.
    EXPECT_LE(bar->headMarker()->getPositionX(), width + 3.0f);
    EXPECT_GE(bar->headMarker()->getPositionX(), width + 2.0f - 1.0f);
    EXPECT_EQ(lights(), 3);
    EXPECT_EQ(StarProgressBar::starsReached(), 3);
}

TEST_F(StarProgressBarTest, ALowScoreReachesNoStarAndKeepsTheHeadHidden)
{
    bar = attach();
    StarProgressBar::addScore(200); // 5 percent: not above the head marker's threshold
    step(60);
    EXPECT_FALSE(bar->headMarker()->isVisible());
    EXPECT_EQ(StarProgressBar::starsReached(), 0);
    StarProgressBar::updateStars();
    EXPECT_EQ(StarProgressBar::starsReached(), 0);
}

TEST_F(StarProgressBarTest, UpdateStarsRaisesButNeverLowers)
{
    StarProgressBar::starsCount = 2;
    // A score equal to a threshold reaches it, so 4000 earns the third star, here without a bar
    // attached.
    StarProgressBar::score = 4000;
    StarProgressBar::updateStars();
    EXPECT_EQ(StarProgressBar::starsCount, 3);
    StarProgressBar::score = 10;
    StarProgressBar::updateStars();
    EXPECT_EQ(StarProgressBar::starsCount, 3);
}

TEST_F(StarProgressBarTest, ResetEmptiesTheBarAndRemovesTheLights)
{
    bar = attach();
    StarProgressBar::addScore(4000);
    // A full bar takes 300 frames at 1/3 percent each, so 400 leave a margin.
    step(400);
    EXPECT_EQ(lights(), 3);
    bar->reset();
    EXPECT_EQ(StarProgressBar::score, 0);
    EXPECT_EQ(bar->loadingBar()->getPercent(), 0.0f);
    EXPECT_EQ(bar->headMarker()->getPositionX(), -2.0f);
    EXPECT_FALSE(bar->headMarker()->isVisible());
    EXPECT_EQ(lights(), 0);
}

TEST_F(StarProgressBarTest, ALevelWithoutUsableThresholdsUsesTheFallback)
{
    // No thresholds, too few, all zero, or a last one below 0: the whole list is replaced, even
    // where its first values would do.
    for (const std::vector<int>& scores : {std::vector<int>{}, std::vector<int>{500}, std::vector<int>{0, 0, 0},
                                           std::vector<int>{100, 200, -5}}) {
        LevelData::starScores = scores;
        EXPECT_EQ(StarProgressBar::starThresholds(), StarProgressBar::kFallbackStarScores);
    }
    bar = attach();
    StarProgressBar::addScore(1500);
    step(120);
    EXPECT_EQ(bar->starMark(2)->getPositionX(), 198.0f);
    EXPECT_EQ(StarProgressBar::starsReached(), 1);
    EXPECT_LE(bar->loadingBar()->getPercent(), 51.0f);
}

TEST_F(StarProgressBarTest, TheInstanceGoesWithTheBar)
{
    bar = attach();
    bar->removeFromParent();
    // The instance is checked a frame after the removal, so the bar need not be gone the moment
    // removeFromParent returns.
    step();
    EXPECT_EQ(StarProgressBar::getInstance(), nullptr);
}

} // namespace
