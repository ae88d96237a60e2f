/*
 * Shows LayerGuide's tutorial steps on a test scene and checks the saved counters, the copied
 * targets, the pointing hands and where each tap ends up. The fixture puts the guide above plain
 * buttons; a test presets a counter, calls a step with its targets, taps through the scene and
 * reads which targets recorded a release. A parameterised table holds many steps to one shared
 * counter contract, and the other tests take single steps through to their close. The counters are
 * shared state outside the guide, so they must be set before the step is called.
 */
#include "hub/LayerGuide.h"

#include <functional>
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "engine/app/GLView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "stores/ItemBoosterSelect.h"
#include "stores/ItemInventory.h"

namespace {

using Type = engine::ui::Widget::TouchEventType;

// Holds the guide under test and the log of taps. Entries in tapsOn stand in release order, and
// the tests with several targets compare that order as well as the set.
class GuideTest : public hub_test::HubTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the inherited scene is used below.
        HubTest::SetUp();
        guide = LayerGuide::create();
        // addTarget adds its buttons later at the default order 0. Order 1 keeps the guide above
        // them all the same; at equal order a later button would lie on top and take the touch
        // first.
        scene->addChild(guide, 1);
    }

    // A 100 x 100 button centred on (x, y) that counts the taps that reach it.
    engine::ui::Button* addTarget(float x, float y)
    {
        engine::ui::Button* button = engine::ui::Button::create();
        // A widget that adapts to its content takes its size from its texture, and this button has
        // none. With that switched off, the 100 x 100 set next holds and gives the tap an area to
        // hit.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(100.0f, 100.0f));
        button->setPosition(x, y);
        // Only ENDED is logged, so a press that is cancelled or slides off leaves no entry. The
        // capture is a raw pointer: the button owns this listener, and a counted reference here
        // would keep the button alive in a cycle.
        button->addTouchEventListener([this, button](engine::Ref*, Type type) {
            if (type == Type::ENDED) {
                tapsOn.push_back(button);
            }
        });
        scene->addChild(button);
        return button;
    }
    // Null when no child has that name, which is how the tests see that a hand has been taken
    // away.
    engine::Node* hand(const std::string& handName) const { return guide->getChildByName(handName); }
    engine::Node* content() const { return guide->getChildByName("nodeContentNew"); }
    // Presses and releases the guide's button where it stands.
    void tapButton(engine::ui::Widget* button)
    {
        // A position is relative to the parent, so the parent converts it. It is read at the
        // moment of the tap and therefore follows a button that the step has just moved over its
        // target.
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        tapAt(at.x, at.y);
    }

    LayerGuide* guide = nullptr;
    std::vector<engine::Node*> tapsOn;
};

// --- the counters ------------------------------------------------------------------------------

struct CounterCase {
    // Also serves as the test's name suffix, so it has to be unique in the table and made of
    // letters and digits only.
    const char* step;
    // Takes the guide as an argument because the rows are built before any fixture, and so any
    // guide, exists.
    std::function<bool(LayerGuide*, engine::Node*)> show;
    std::function<int()> read;
    // Has to set both from and from - 1. A row whose flag cannot be written has an empty function
    // here and starts from 0.
    std::function<void(int)> write;
    // The counter value at which the step is due; showing it must leave from + 1.
    int from;
    std::function<void()> setUp; // what the step needs besides its counter
};

// The lambda keeps the pointer and not the text, so the key must outlive the row; the table passes
// string literals. A key that was never saved reads as 0, the value a first step starts from.
std::function<int()> savedRead(const char* key)
{
    return [key] { return getSavedInt(key, 0); };
}
std::function<void(int)> savedWrite(const char* key)
{
    return [key](int value) { setSavedInt(key, value); };
}

// Builds the row for a counter that lives in the saved settings, with the reader and the writer
// bound to the same key so that they cannot drift apart.
CounterCase saved(const char* step, std::function<bool(LayerGuide*, engine::Node*)> show, const char* key, int from,
                  std::function<void()> setUp = nullptr)
{
    return {step, std::move(show), savedRead(key), savedWrite(key), from, std::move(setUp)};
}

// Puts the end 1000 seconds ahead of the game clock, so the event is running. The row holds this
// function and not its result, so the clock is read when the test runs and not when the table is
// built.
void expressRuns()
{
    LayerTreasureExpress::endTime = gameClockSeconds() + 1000;
}
void jigsawRuns()
{
    LayerJigsawEvent::endTime = gameClockSeconds() + 1000;
}

// Evaluated when the tests are registered, before any SetUp. Rows may therefore only hold
// functions: whatever needs the level, the clock or the guide sits in a lambda that waits for the
// test body.
std::vector<CounterCase> counterCases()
{
    using G = LayerGuide;
    // Turns a member function that takes one target into the show signature. The member pointer is
    // captured by value, since the parameter is gone once the adapter returns.
    auto one = [](bool (G::*step)(engine::Node*)) {
        return [step](G* guide, engine::Node* target) { return (guide->*step)(target); };
    };
    // Passes the same node for both targets; the counter contract does not depend on their being
    // different.
    auto two = [](bool (G::*step)(engine::Node*, engine::Node*)) {
        return [step](G* guide, engine::Node* target) { return (guide->*step)(target, target); };
    };
    // These counters are reached through static accessors and not through a settings key, so the
    // functions themselves go into the row.
    auto asia = [](const char* name, std::function<bool(G*, engine::Node*)> show, int from) {
        return CounterCase{name, std::move(show), &LayerAsiaJourney::guideStep, &LayerAsiaJourney::setGuideStep, from,
                           nullptr};
    };
    auto jigsaw = [](const char* name, std::function<bool(G*, engine::Node*)> show, int from,
                     std::function<void()> setUp = nullptr) {
        return CounterCase{name, std::move(show), &LayerJigsawEvent::guideStep, &LayerJigsawEvent::setGuideStep,
                           from, std::move(setUp)};
    };
    // Steps on one counter are linked by their from values: bubble1 to bubble10 start at 0 to 9 of
    // bubble_guide. The two home build rows read a flag as 0 or 1 and write nothing, so they rely
    // on the flag being clear when the test starts.
    return {
        saved("bubble1",
              [](G* guide, engine::Node* target) { return guide->tryShowEighteenthSwitchBlouse(target, target, target); },
              "bubble_guide", 0),
        saved("bubble2", one(&G::tryShowBubbleArriveSmtpGuide), "bubble_guide", 1, [] { LevelData::setCurrentLevel(5); }),
        saved("bubble3", one(&G::tryShowBubbleGuideStep3), "bubble_guide", 2),
        saved("bubble4", one(&G::tryShowBubbleVineWaiterBasket), "bubble_guide", 3),
        saved("bubble5", one(&G::tryShowBubbleGuideStep5), "bubble_guide", 4),
        saved("bubble6", two(&G::tryShowBubbleGuideStep6), "bubble_guide", 5),
        saved("bubble7", one(&G::tryShowBubbleGuideStep7), "bubble_guide", 6),
        saved("bubble8", one(&G::tryShowBubbleGuideStep8), "bubble_guide", 7),
        saved("bubble9",
              [](G* guide, engine::Node* target) { return guide->tryShowBubbleGuideStep9(target, target, target); },
              "bubble_guide", 8),
        saved("bubble10", one(&G::tryShowBubbleGuideStep10), "bubble_guide", 9),
        saved("booster",
              [](G* guide, engine::Node*) {
                  // This step takes a point and an item kind in place of a node, so the row leaves
                  // the target unnamed.
                  return guide->ForeignShowLevelBoosterEulerian(engine::Vec2(300, 300), kItemGlowworms);
              },
              "booster_guide5", 0),
        saved("levelQuest", one(&G::tryShowLevelQuestGuide), "level_quest", 0, [] { LevelData::setCurrentLevel(25); }),
        saved("streak", one(&G::tryShowWinStreakGuide), "streak_guide", 0),
        {"buildButton", one(&G::tryShowBuildButtonGuide), [] { return LayerHomeBuild::isButtonGuideShown() ? 1 : 0; },
         [](int) {}, 0, nullptr},
        {"homeBuild", one(&G::tryHoneyBuildEditUnderstand), [] { return LayerHomeBuild::isFirstGuideShown() ? 1 : 0; },
         [](int) {}, 0, nullptr},
        saved("monthlyIcon", one(&G::tryShowMonthlyPassIconGuide), "monthly_guide", 0,
              [] { LevelData::setCurrentLevel(67); }),
        saved("monthlyScreen", one(&G::tryShowCheckinProgressNice), "monthly_guide", 1),
        saved("expressIcon", one(&G::tryShowTreasureExpressIconGuide), "te_guide", 0, &expressRuns),
        saved("expressSpin", one(&G::tryRelaxTreasureExpressSpinAuditorium), "te_guide", 1, &expressRuns),
        saved("expressTrain", one(&G::SpaceShowTreasureExpressJumperGuide), "te_guide", 2, &expressRuns),
        jigsaw("jigsawIcon", one(&G::tryShowJigsawIconGuide), 0, &jigsawRuns),
        jigsaw("jigsawRoll", one(&G::LatelyStatusJigsawRollGuide), 1),
        jigsaw("jigsawAgain", one(&G::PoolingShowEmptyRollAgainGuide), 2),
        asia("asia1", one(&G::tryShowPatientJoinCompetition), 0),
        asia("asia2", one(&G::tryShowLiveFinishClass), 1),
        asia("asia3", one(&G::tryShowGrandmaRollBinding), 2),
        asia("asia4", two(&G::tryShowPoundBankGoNowGuide), 3),
        asia("asia5", two(&G::tryOdrAsiaBuildVoronoiGuide), 4),
        asia("asia6", two(&G::tryNoiseDnaBuildRewardGuide), 5),
        {"asiaTask", one(&G::HostComboAsiaTaskGuide), &LayerAsiaJourney::taskGuideIndex,
         &LayerAsiaJourney::setTaskGuideIndex, 0, nullptr},
        {"asiaBuilding", one(&G::tryShowAsiaSetHowGuide), &LayerAsiaJourney::buildingGuideIndex,
         &LayerAsiaJourney::setBuildingGuideIndex, 0, nullptr},
        saved("mergeIcon", one(&G::tryShowMergeIconGuide), "merge_guide", 0, [] { LevelData::setCurrentLevel(25); }),
        saved("mergeInfo", two(&G::tryShowInformationGuide), "merge_guide", 2),
        saved("mergeStorage", one(&G::tryShowDbmsStorageCarGuide), "merge_storage_guide", 0),
        saved("mergeOrder", one(&G::tryCheapMergeOrderPlayerGuide), "merge_order_guide", 0),
        saved("mergeOrderRow", one(&G::tryShowRegisterOrderStubGuide), "merge_order_guide", 1),
        saved("mergeBuild1", one(&G::tryShowIdentifierBuildCastle), "merge_build_guide", 0),
        saved("mergeBuild2", one(&G::AspShowFlightBuildItemGuide), "merge_build_guide", 1),
        saved("mergeBuild3", one(&G::SickleaveShowMergeParkPrizeGuide), "merge_build_guide", 2),
        saved("mergeBuy", two(&G::CleanShowMergeBuyItemPile), "merge_buy_item_guide", 0),
    };
}

class GuideCounters : public GuideTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(GuideCounters, AStepShowsOnceFromTheExactPreviousValueAndAdvancesItsCounter)
{
    const CounterCase& c = GetParam();
    engine::Node* target = addTarget(360, 640);
    // Conditions are met before the one-short check too, so that the refusal there comes from the
    // counter and not from a closed feature.
    if (c.setUp) {
        c.setUp();
    }
    // A step that starts at 0 has no predecessor, and -1 is no value to test it with.
    if (c.from > 0) {
        // One step short: the step waits for its predecessor.
        c.write(c.from - 1);
        EXPECT_FALSE(c.show(guide, target));
        EXPECT_EQ(c.read(), c.from - 1);
        EXPECT_FALSE(guide->isVisible());
    }
    c.write(c.from);
    EXPECT_TRUE(c.show(guide, target));
    EXPECT_EQ(c.read(), c.from + 1);
    EXPECT_TRUE(guide->isVisible());
    // The guide is still open and the counter has moved past the step. For bubble3 the values run
    // 1 (refused), 2 (shown, now 3), 3 (refused, still 3).
    EXPECT_FALSE(c.show(guide, target));
    EXPECT_EQ(c.read(), c.from + 1);
}

// Names each test after its step instead of its index, so a failure points at the row.
INSTANTIATE_TEST_SUITE_P(EveryStep, GuideCounters, ::testing::ValuesIn(counterCases()),
                         [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.step); });

TEST_F(GuideTest, ConditionsOfTheFeatureHoldAStepBackAndChangeNothing)
{
    engine::Node* target = addTarget(360, 640);
    setSavedInt("bubble_guide", 1);
    // The counter at 1 is what the second bubble step waits for, and its table row shows it at
    // level 5. At 6 the refusal therefore comes from the level.
    setLevel(6);
    EXPECT_FALSE(guide->tryShowBubbleArriveSmtpGuide(target));
    setLevel(19);
    EXPECT_FALSE(guide->tryShowLevelQuestGuide(target));
    // The table rows for these two events set an end time first; this test sets none.
    EXPECT_FALSE(guide->tryShowTreasureExpressIconGuide(target));
    EXPECT_FALSE(guide->tryShowJigsawIconGuide(target));
    EXPECT_FALSE(guide->tryShowMergeIconGuide(target));
    // One below the 67 at which the table shows the monthly icon, which pins the threshold from
    // below.
    setLevel(66);
    EXPECT_FALSE(guide->tryShowMonthlyPassIconGuide(target));
    EXPECT_EQ(getSavedInt("bubble_guide", 0), 1);
    EXPECT_EQ(getSavedInt("level_quest", 0), 0);
    EXPECT_EQ(getSavedInt("te_guide", 0), 0);
    EXPECT_EQ(getSavedInt("merge_guide", 0), 0);
    EXPECT_EQ(getSavedInt("monthly_guide", 0), 0);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(GuideTest, ABubbleCounterAtTwoStaysThereWhateverElseIsCalled)
{
    engine::Node* target = addTarget(360, 640);
    // The step due at 2 is not among the calls. Those made are due at 0, 1, 3 and 9, so they cover
    // steps already passed, the next one and one far ahead.
    setSavedInt("bubble_guide", 2);
    EXPECT_FALSE(guide->tryShowEighteenthSwitchBlouse(target, target, target));
    EXPECT_FALSE(guide->tryShowBubbleArriveSmtpGuide(target));
    EXPECT_FALSE(guide->tryShowBubbleVineWaiterBasket(target));
    EXPECT_FALSE(guide->tryShowBubbleGuideStep10(target));
    EXPECT_EQ(getSavedInt("bubble_guide", 0), 2);
}

TEST_F(GuideTest, StepsWithoutACounterShowEveryTimeAndNoStepShowsWithoutATarget)
{
    engine::Node* target = addTarget(360, 640);
    EXPECT_TRUE(guide->HerselfShowBubbleSuunyBallMatrixGuide(target));
    // Repeated while the guide is still open from the first call: a step without a counter
    // replaces itself and is not refused.
    EXPECT_TRUE(guide->HerselfShowBubbleSuunyBallMatrixGuide(target));
    EXPECT_TRUE(guide->tryShowBubbleGlowwornGuide({target}));
    EXPECT_TRUE(guide->tryShowBubbleBottomHonoluluRing(target));
    // The steps above left the guide open; it is hidden here so that the later check can tell
    // whether a refused call opened it.
    guide->setVisible(false);
    EXPECT_FALSE(guide->tryShowBubbleGuideStep3(nullptr));
    EXPECT_FALSE(guide->tryShowBubbleGlowwornGuide({}));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(getSavedInt("bubble_guide", 0), 0);
}

// --- showing a step ----------------------------------------------------------------------------

TEST_F(GuideTest, AStepDimsTheScreenCopiesItsTargetsAndPointsAtTheFirst)
{
    engine::Node* target = addTarget(200, 300);
    setSavedInt("bubble_guide", 2);
    ASSERT_TRUE(guide->tryShowBubbleGuideStep3(target));
    // The expected text goes through the same lookup and line splitter, so the check does not
    // depend on the language.
    EXPECT_EQ(guide->guideText()->getString(), splitTextIntoLines(getStringById(159), 2));
    EXPECT_FLOAT_EQ(guide->textPanel()->getPositionY(), 1000.0f);
    EXPECT_EQ(guide->mask()->getOpacity(), 200);
    EXPECT_FALSE(guide->skipButton()->isVisible());

    engine::ui::Widget* tap = guide->tapButton();
    EXPECT_TRUE(tap->isVisible());
    // Transparent but still visible: a hidden widget takes no touches, so opacity is what keeps
    // the tap area out of sight.
    EXPECT_EQ(tap->getOpacity(), 0);
    EXPECT_EQ(tap->getTag(), LayerGuide::kTagPassThrough);
    EXPECT_EQ(tap->getPosition(), engine::Vec2(200, 300));
    ASSERT_NE(hand("guide"), nullptr);
    // 110 below the target's centre at y 300, which leaves 60 between the hand's position and the
    // lower edge of the 100-high button.
    EXPECT_EQ(hand("guide")->getPosition(), engine::Vec2(200, 190));
    EXPECT_FLOAT_EQ(hand("guide")->getRotation(), 180.0f);
    EXPECT_EQ(hand("guide")->getLocalZOrder(), 2);

    ASSERT_NE(content(), nullptr);
    // Order 1 for the copied targets and 2 for the hand keep the hand drawn over the copy.
    EXPECT_EQ(content()->getLocalZOrder(), 1);
    EXPECT_EQ(content()->getPosition(), engine::Vec2(360, 640));
    ASSERT_NE(guide->snapshot(), nullptr);
    // The snapshot renders the target node itself and not a clone of it.
    EXPECT_EQ(guide->snapshot()->getVisitedNodes(), std::vector<const engine::Node*>{target});
    // Differs from 1 by about 17 float steps, while EXPECT_FLOAT_EQ tolerates 4, so an untouched
    // scale of 1 would fail here.
    EXPECT_FLOAT_EQ(target->getScaleX(), 0.999999f);
}

TEST_F(GuideTest, APassedThroughTapClosesTheStepAndReachesTheTarget)
{
    engine::Node* target = addTarget(200, 300);
    setSavedInt("bubble_guide", 2);
    ASSERT_TRUE(guide->tryShowBubbleGuideStep3(target));
    // Elsewhere the dim swallows the touch.
    tapAt(600, 1000);
    EXPECT_TRUE(guide->isVisible());
    tapButton(guide->tapButton());
    EXPECT_FALSE(guide->isVisible());
    // Exactly one entry: the tap that closes the step is neither lost nor delivered twice.
    EXPECT_EQ(tapsOn, std::vector<engine::Node*>{target});
    // Closing also removes the hand and the copy, so the next step does not start with leftovers.
    EXPECT_EQ(hand("guide"), nullptr);
    EXPECT_EQ(content(), nullptr);
    // One sound for two taps, so the one swallowed at (600, 1000) stayed silent.
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
}

TEST_F(GuideTest, OnAWindowThePassedTapTravelsThroughTheWindowsPixels)
{
    // A 1080 x 1920 window over a 720 x 1280 design gives a factor of 1.5. The target at (200,
    // 300) lies 300 pixels from the left and 450 from the bottom; a tap passed on without
    // converting back would land outside the 100 x 100 button.
    engine::GLView* view = engine::GLView::createWithRect("guide", engine::Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::Node* target = addTarget(200, 300);
    ASSERT_TRUE(guide->HerselfShowBubbleSuunyBallMatrixGuide(target));
    tapButton(guide->tapButton());
    EXPECT_EQ(tapsOn, std::vector<engine::Node*>{target});
    // The director is shared by all tests, so the view is detached again.
    engine::Director::getInstance()->setOpenGLView(nullptr);
}

TEST_F(GuideTest, AFullScreenStepClosesOnATapAnywhere)
{
    engine::Node* target = addTarget(200, 300);
    ASSERT_TRUE(guide->tryShowBubbleGlowwornGuide({target}));
    EXPECT_EQ(guide->tapButton()->getTag(), LayerGuide::kTagCloseFullScreen);
    // Far from the target at (200, 300). The step closes all the same, and the tap is used up
    // instead of being passed on.
    tapAt(650, 1200);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(tapsOn.empty());
}

TEST_F(GuideTest, ATwoTargetStepWaitsForBothTapsInEitherOrder)
{
    engine::Node* first = addTarget(200, 300);
    engine::Node* second = addTarget(500, 300);
    // The sixth bubble step is due at 5.
    setSavedInt("bubble_guide", 5);
    ASSERT_TRUE(guide->tryShowBubbleGuideStep6(first, second));
    EXPECT_EQ(guide->tapButton()->getTag(), LayerGuide::kTagFirstOfTwo);
    EXPECT_EQ(guide->secondTapButton()->getTag(), LayerGuide::kTagSecondOfTwo);
    ASSERT_NE(hand(name(508)), nullptr);
    // 110 to the right of the second target at x 500, the same gap the single hand keeps below its
    // target.
    EXPECT_EQ(hand(name(508))->getPosition(), engine::Vec2(610, 300));
    EXPECT_EQ(guide->snapshot()->getVisitedNodes(), (std::vector<const engine::Node*>{first, second}));

    tapButton(guide->secondTapButton());
    // The first of the two taps reaches its target at once and takes away only its own hand; the
    // guide stays until the other tap comes.
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(hand(name(508)), nullptr);
    EXPECT_EQ(tapsOn, std::vector<engine::Node*>{second});
    tapButton(guide->tapButton());
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(tapsOn, (std::vector<engine::Node*>{second, first}));
    // Beyond the 720-wide design area by 100, so the used second button no longer covers anything
    // a later step shows.
    EXPECT_FLOAT_EQ(guide->secondTapButton()->getPositionX(), 820.0f);
    EXPECT_TRUE(guide->panel()->isEnabled());
}

TEST_F(GuideTest, AThreeTargetStepPointsTheLastHandTheOtherWay)
{
    engine::Node* a = addTarget(150, 300);
    engine::Node* b = addTarget(360, 300);
    engine::Node* c = addTarget(570, 300);
    setSavedInt("bubble_guide", 8);
    ASSERT_TRUE(guide->tryShowBubbleGuideStep9(a, b, c));
    EXPECT_EQ(hand(name(507))->getPosition(), engine::Vec2(260, 300));
    // 110 to the left of the third target at x 570, while the first hand stands 110 to the right
    // of x 150. On the right this hand would be at 680, close to the edge at 720.
    EXPECT_EQ(hand(name(509))->getPosition(), engine::Vec2(460, 300));
    EXPECT_FLOAT_EQ(hand(name(509))->getRotation(), -90.0f);
    // Third, first, second: neither the argument order nor its reverse. The check before each tap
    // shows that only the last one closes the step.
    for (engine::ui::Widget* button : {guide->thirdTapButton(), guide->tapButton(), guide->secondTapButton()}) {
        EXPECT_TRUE(guide->isVisible());
        tapButton(button);
    }
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(tapsOn, (std::vector<engine::Node*>{c, a, b}));
}

TEST_F(GuideTest, TheMergeStorageStepTurnsIntoAFingerStepThenCloses)
{
    engine::Node* target = addTarget(200, 300);
    ASSERT_TRUE(guide->tryShowDbmsStorageCarGuide(target));
    EXPECT_EQ(getSavedInt("merge_storage_guide", 0), 1);
    tapAt(600, 900);
    EXPECT_TRUE(guide->isVisible());
    // Showing the step moved the counter from 0 to 1, and the tap that switches it to the finger
    // moves it to 2. The tap lies away from the target, so any place will do.
    EXPECT_EQ(getSavedInt("merge_storage_guide", 0), 2);
    EXPECT_EQ(guide->mask()->getOpacity(), 0);
    EXPECT_NE(guide->getChildByName("fingerMove"), nullptr);
    EXPECT_EQ(hand("guide"), nullptr);
    EXPECT_EQ(guide->guideText()->getString(), splitTextIntoLines(getStringById(401), 2));
    tapAt(600, 900);
    EXPECT_FALSE(guide->isVisible());
    // The finger step cleared the dim, and closing has to bring back 200 or the next step would
    // open on an undimmed screen.
    EXPECT_EQ(guide->mask()->getOpacity(), 200);
    EXPECT_EQ(guide->getChildByName("fingerMove"), nullptr);
    EXPECT_TRUE(tapsOn.empty());
}

TEST_F(GuideTest, TheMergeOrderRowStepShowsASecondTextThenCloses)
{
    engine::Node* target = addTarget(200, 300);
    setSavedInt("merge_order_guide", 1);
    ASSERT_TRUE(guide->tryShowRegisterOrderStubGuide(target));
    tapAt(600, 900);
    EXPECT_TRUE(guide->isVisible());
    // Two moves: showing took the counter from 1 to 2, and the tap that brings the second text
    // took it to 3.
    EXPECT_EQ(getSavedInt("merge_order_guide", 0), 3);
    EXPECT_EQ(guide->guideText()->getString(), splitTextIntoLines(getStringById(468), 3));
    tapAt(600, 900);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(GuideTest, TheMergeIconStepOpensTheMergeEventBesideTheGuide)
{
    setLevel(25);
    engine::Node* target = addTarget(200, 300);
    ASSERT_TRUE(guide->tryShowMergeIconGuide(target));
    EXPECT_FLOAT_EQ(guide->tapButton()->getScale(), 2.0f);
    EXPECT_EQ(guide->tapButton()->getTag(), LayerGuide::kTagOpenMergeEvent);
    tapButton(guide->tapButton());
    EXPECT_FALSE(guide->isVisible());
    // The event layer hangs on the scene and not on the guide, so hiding the guide leaves it open.
    // The cast gives null for a missing child as well as for one of another type.
    EXPECT_NE(dynamic_cast<LayerMergeEvent*>(scene->getChildByName("SceneMerge")), nullptr);
}

struct BoosterCase {
    int tall;
    // 970 on the tall screen is 160 above the 810 of the normal one.
    float panelY;
};

class BoosterGuide : public GuideTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterGuide, ShowsACopyOfTheBoosterAndItsTapPicksTheRealOne)
{
    setTallScreen(GetParam().tall);
    setLevel(15);
    LayerLevelStart* popup = LayerLevelStart::create();
    scene->addChild(popup);
    engine::Node* holder = engine::CSLoader::createNode(name(505));
    holder->setPosition(300, 300);
    popup->addChild(holder);
    ItemInventory::addItem(kItemGlowworms, 1);
    ItemBoosterSelect* select = ItemBoosterSelect::create();
    select->setKind(kItemGlowworms);
    select->attachToLayout(holder, popup);
    // The slot is the kind counted from kFirstPickedKind, so the kind passed to the step and this
    // slot mean the same selector.
    popup->boosterSelects[kItemGlowworms - LayerLevelStart::kFirstPickedKind] = select;
    // Wired by hand here; on the home map this link is in place once the play button has opened
    // the popup.
    guide->boosterOwner = popup;

    ASSERT_TRUE(guide->ForeignShowLevelBoosterEulerian(engine::Vec2(300, 300), kItemGlowworms));
    EXPECT_EQ(getSavedInt("booster_guide5", 0), 1);
    EXPECT_FLOAT_EQ(guide->textPanel()->getPositionY(), GetParam().panelY);
    ASSERT_NE(content(), nullptr);
    EXPECT_EQ(content()->getPosition(), engine::Vec2(300, 300));
    EXPECT_EQ(guide->tapButton()->getTag(), LayerGuide::kTagPickBooster);
    // Checked before the tap, so that the picked state afterwards is known to come from it.
    EXPECT_FALSE(select->isPicked());
    tapButton(guide->tapButton());
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(select->isPicked());
    // The screen setting outlives the test, so it goes back to the normal value.
    setTallScreen(0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterGuide, ::testing::Values(BoosterCase{0, 810.0f}, BoosterCase{1, 970.0f}));

TEST_F(GuideTest, TheGuideBuiltLastIsTheInstanceUntilItGoes)
{
    EXPECT_EQ(LayerGuide::instance, guide);
    EXPECT_EQ(guide->levelAtOpen, LevelData::currentLevel());
    guide->removeFromParent();
    // Lets the pending releases of the frame run. From here on the fixture's guide pointer must
    // not be used, and only the static is read.
    step();
    EXPECT_EQ(LayerGuide::instance, nullptr);
}

} // namespace
