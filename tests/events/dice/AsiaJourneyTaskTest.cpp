/*
 * Plays the journey's task through its two views, the task screen and the small icon on the
 * journey's layout. A test saves the task's slots first and creates the view afterwards, then taps
 * nodes, steps the animations and compares labels and visibility with the saved state. The two can
 * differ for a while: a claim changes the saved slots at the tap, while the screen turns to the
 * next task later. The icon follows the state through the aisa_task_changed notification.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/AsiaJourneyTaskIcon.h"
#include "events/dice/LayerAsiaJourneyTask.h"
#include "stores/ItemInventory.h"

namespace {

using engine::test::stepUntil;

std::string row(int number)
{
    return TextTable::getString("europe_asia_journey.csv", number);
}

class AsiaJourneyTaskTest : public dice_test::DiceTest {
protected:
    // The journey with a task of `type`, `target` and `count`, `finished` tasks done before it.
    void task(int type, int target, int count, int finished, int secondsLeft = 5000)
    {
        startAsia({{1, 2}, {16, now() + secondsLeft}, {17, type}, {18, target}, {19, count}, {20, finished}});
    }
    // Call task() first, since the screen is built from the saved slots. It also replaces
    // `screen`, so a test can open a second one after the first has closed.
    LayerAsiaJourneyTask* openTask()
    {
        screen = LayerAsiaJourneyTask::create();
        scene->addChild(screen, 0, "LayerAsiaJourneyTask");
        step(21);
        return screen;
    }
    // Gives null when the node is not a text, and the tests use the result unchecked. Lookups go
    // through `screen`, so openTask() must have run.
    engine::ui::Text* label(int entry) const
    {
        return dynamic_cast<engine::ui::Text*>(screen->findChildByName(stringTableEntry(entry)));
    }
    engine::Node* node(int entry) const { return screen->findChildByName(stringTableEntry(entry)); }
    void tapClaim() { tapNode(node(1178)); }

    // Not cleared when the screen closes; after that it may only be compared, as inScene() does.
    LayerAsiaJourneyTask* screen = nullptr;
};

TEST_F(AsiaJourneyTaskTest, TheScreenShowsTheTaskItsProgressAndItsBonus)
{
    task(1, 12, 5, 0);
    openTask();
    EXPECT_EQ(label(202)->getString(), row(37) + " 12 " + row(38));
    EXPECT_EQ(textLabelOf(node(1165))->getString(), "1st");
    EXPECT_TRUE(node(1162)->isVisible());
    // 5 of 12 is 41.666 percent.
    EXPECT_NEAR(dynamic_cast<engine::ui::LoadingBar*>(node(1143)->getChildByName(stringTableEntry(53)))->getPercent(),
                41.666f, 0.01f);
    EXPECT_EQ(label(700)->getString(), "5/12");
    EXPECT_EQ(textLabelOf(node(1178))->getString(), row(10));

    struct Case {
        int type;
        int target;
        std::string text;
    };
    // The number stands between two table rows, except for type 2, which has no closing text.
    // Thousands are grouped, so 15000 becomes "15,000", and an unknown type gives an empty text.
    for (const Case& c : {Case{0, 31, row(35) + " 31 " + row(36)}, Case{2, 90, row(39) + " 90"},
                          Case{3, 15000, row(40) + " 15,000 " + row(41)}, Case{4, 3, row(42) + " 3 " + row(43)},
                          Case{9, 3, ""}, Case{-1, 3, ""}}) {
        EXPECT_EQ(LayerAsiaJourneyTask::description(c.type, c.target), c.text) << c.type;
    }
}

TEST_F(AsiaJourneyTaskTest, AnIncompleteClaimOnlyCloses)
{
    task(1, 12, 5, 0);
    openTask();
    const int dice = LayerAsiaJourney::dice();
    // The same button closes the screen or pays out, depending on whether the count of 5 has
    // reached the target of 12.
    tapClaim();
    step(25);
    EXPECT_FALSE(inScene(screen));
    EXPECT_EQ(LayerAsiaJourney::dice(), dice);
    EXPECT_EQ(LayerAsiaJourney::tasksFinished(), 0);
}

TEST_F(AsiaJourneyTaskTest, AClaimIsSettledAtTheTapAndCannotBeRepeated)
{
    struct Case {
        int finished;
        bool booster;
    };
    // The extra booster belongs to the first three tasks, so two finished before is the last case
    // that gets one. The dice are paid in all cases: task() saves 2 and the claim adds 3.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        task(2, 100, 100, c.finished);
        openTask();
        EXPECT_EQ(textLabelOf(node(1178))->getString(), row(19));
        EXPECT_EQ(node(1172)->isVisible(), c.finished < 3);
        // Read anew in each pass, because the boosters of earlier passes stay in the inventory.
        const int boosters = ItemInventory::itemCount(kItemExtraMoves);
        tapClaim();
        // Paid, counted and replaced at once; the screen is closed before its animation ends.
        EXPECT_EQ(LayerAsiaJourney::dice(), 5) << c.finished;
        EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - boosters, c.booster ? 1 : 0) << c.finished;
        EXPECT_EQ(LayerAsiaJourney::tasksFinished(), c.finished + 1);
        EXPECT_EQ(slot(19), 0);
        EXPECT_EQ(LayerAsiaJourney::taskSecondsLeft(), 100800);
        EXPECT_FALSE(screen->claimButton()->isEnabled());
        tapNode(node(4));
        step(25);
        EXPECT_FALSE(inScene(screen));
        // Gives whatever the claim had still scheduled time to run after the screen is gone; the
        // dice must stay at 5.
        step(90);
        // Reading the store back from its file shows that the payment was saved and not just held
        // in memory.
        restartProcess();
        EXPECT_EQ(LayerAsiaJourney::dice(), 5);
        EXPECT_EQ(LayerAsiaJourney::tasksFinished(), c.finished + 1);
        EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - boosters, c.booster ? 1 : 0);
        // Reopened, the new task is not complete: the claim only closes.
        openTask();
        tapClaim();
        step(25);
        EXPECT_EQ(LayerAsiaJourney::dice(), 5);
        EXPECT_EQ(LayerAsiaJourney::tasksFinished(), c.finished + 1);
    }
}

TEST_F(AsiaJourneyTaskTest, TheScreenShowsTheNextTaskAfterTheClaimSettles)
{
    task(2, 100, 100, 2);
    openTask();
    tapClaim();
    step(80);
    // The third task is already counted as finished, but the screen still shows the old one. 20
    // steps later the booster's node is hidden, because three tasks are done.
    EXPECT_TRUE(node(1162)->isVisible());
    step(20);
    EXPECT_FALSE(node(1162)->isVisible());
    EXPECT_TRUE(screen->claimButton()->isEnabled());
    EXPECT_EQ(label(700)->getString(), "0/" + std::to_string(LayerAsiaJourney::taskTarget()));
    EXPECT_EQ(soundCount("tf_int_table"), 1);
}

TEST_F(AsiaJourneyTaskTest, AnExpiredTaskIsReplacedAndTheGuideWaits)
{
    // The guide is in the scene from the start, so an index that stays at 0 comes from the expired
    // task and not from a missing guide.
    LayerGuide* guide = LayerGuide::create();
    scene->addChild(guide, 10);
    // The task ended 5 seconds ago, one short of its target. Opening the screen puts up the notice
    // and draws a new task, so the 11 already counted are lost.
    task(1, 12, 11, 0, -5);
    openTask();
    ASSERT_NE(scene->getChildByName("LayerAsiaJourneyTaskExpired"), nullptr);
    EXPECT_EQ(slot(19), 0);
    EXPECT_EQ(LayerAsiaJourney::taskSecondsLeft(), 100800);
    EXPECT_EQ(label(700)->getString(), "0/" + std::to_string(LayerAsiaJourney::taskTarget()));
    step(30);
    EXPECT_EQ(LayerAsiaJourney::taskGuideIndex(), 0);
    screen->removeFromParent();

    // With time left, the task guide is offered once.
    task(1, 12, 11, 0);
    openTask();
    step(5);
    EXPECT_EQ(LayerAsiaJourney::taskGuideIndex(), 1);
    EXPECT_TRUE(guide->isVisible());
}

class AsiaJourneyTaskIconTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        holder = engine::Node::create();
        scene->addChild(holder);
        // The tree is holder, screenNode, then the loaded layout. The extra holder gives the
        // icon's screen a parent, where the task screen is expected to appear.
        screenNode = engine::Node::create();
        holder->addChild(screenNode);
        engine::Node* screenLayout = engine::CSLoader::createNode(stringTableEntry(1068));
        screenNode->addChild(screenLayout);
        layout = screenLayout->getChildByName(stringTableEntry(1137));
    }
    AsiaJourneyTaskIcon* attach()
    {
        icon = AsiaJourneyTaskIcon::create();
        icon->attachToLayout(layout, screenNode);
        return icon;
    }
    engine::Node* holder = nullptr;
    engine::Node* screenNode = nullptr;
    engine::Node* layout = nullptr;
    AsiaJourneyTaskIcon* icon = nullptr;
};

TEST_F(AsiaJourneyTaskIconTest, ProgressShowsAgainstASafeTarget)
{
    // The saved target of 0 reads as 2, so the bar stands at 1 / 2 = 50 percent and no division by
    // zero can occur.
    startAsia({{16, now() + 100}, {17, 1}, {18, 0}, {19, 1}});
    attach();
    EXPECT_EQ(icon->progressLabel()->getString(), "1/2");
    EXPECT_FLOAT_EQ(icon->progressBar()->getPercent(), 50.0f);
    EXPECT_FALSE(icon->expiryMarker()->isVisible());
    // The icon has to repaint from the notification alone: nothing is stepped or attached again
    // before the check.
    LayerAsiaJourney::addTaskProgress(1, 1);
    EXPECT_EQ(icon->progressLabel()->getString(), "2/2");
}

TEST_F(AsiaJourneyTaskIconTest, AnExpiredTaskTurnsRedWhateverItsCount)
{
    // Both ends read as no time left: 0 is just over, and 100801 is one second more than a task
    // may last. The count of 10 out of 10 does not turn the task back into a complete one.
    for (int ahead : {0, 100801}) {
        startAsia({{16, now() + ahead}, {17, 1}, {18, 10}, {19, 10}});
        // Both passes share the layout, so its colour is put back before the next icon is
        // attached.
        layout->setColor(engine::Color3B::WHITE);
        attach();
        EXPECT_TRUE(icon->expiryMarker()->isVisible()) << ahead;
        EXPECT_EQ(icon->expiryMarker()->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(icon->progressLabel()->getColor(), engine::Color3B(255, 0, 0));
        step(56);
        EXPECT_EQ(icon->tipA()->getScale(), -1.0f);
        icon->removeFromParent();
    }
}

TEST_F(AsiaJourneyTaskIconTest, ACompleteTaskPopsItsTipsAtMostOnceAMinute)
{
    startAsia({{16, now() + 5000}, {17, 1}, {18, 10}, {19, 10}});
    attach();
    step(13);
    // A tip stands at scale -1 when popped and at 0 when hidden.
    EXPECT_EQ(icon->tipA()->getScale(), -1.0f);
    EXPECT_TRUE(icon->timeline()->isLoop());
    // Exactly 60 seconds is still too soon, so this notification pops nothing. One second later
    // the next one does, and it is the other tip's turn.
    advance(60);
    engine::NotificationCenter::getInstance()->postNotification("aisa_task_changed");
    step(13);
    EXPECT_EQ(icon->tipA()->getScale(), 0.0f);
    EXPECT_FALSE(icon->timeline()->isPlaying() && icon->timeline()->isLoop());
    advance(1);
    engine::NotificationCenter::getInstance()->postNotification("aisa_task_changed");
    step(13);
    EXPECT_EQ(icon->tipB()->getScale(), -1.0f);
}

TEST_F(AsiaJourneyTaskIconTest, ATapOpensTheTaskScreenAboveTheScreenItSitsOn)
{
    startAsia({{16, now() + 5000}, {17, 1}, {18, 10}, {19, 3}});
    attach();
    tapNode(layout->findChildByName(stringTableEntry(50)));
    // The task screen goes into screenNode's parent, beside the screen and not inside it.
    EXPECT_NE(holder->getChildByName("LayerAsiaJourneyTask"), nullptr);
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
}

} // namespace
