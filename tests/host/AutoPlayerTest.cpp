/*
 * Checks the automatic player against small handmade scenes and then against real levels. In the
 * scene tests a headless host starts the game, a test scene replaces the game's own, and
 * SceneProbe tells which nodes can be touched while AutoPlayer plays for a limited number of
 * frames. The findings of the play are then compared with the one fault, if any, that the scene
 * was built to have. Frames must be stepped after a scene is built, so that it is running and laid
 * out before it is probed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "AutoPlayer.h"
#include "HostFieldScene.h"
#include "HostTestSupport.h"
#include "ProcessSupport.h"
#include "engine/platform/HostBridge.h"
#include "SceneProbe.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using host_test::HeadlessHost;

// Scenes made for the player: the game is started as usual, then its scene is replaced by one
// that shows the one rule under test.
engine::ui::Layout* addDim(engine::Node* parent)
{
    // Covers the whole 720 x 1280 screen and takes touches, so it blocks what lies below it. Being
    // drawn half transparent, it also counts as something the probe can see, unlike a bare
    // blocker.
    auto* dim = engine::ui::Layout::create();
    dim->setContentSize(engine::Size(720.0f, 1280.0f));
    dim->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    dim->setBackGroundColor(engine::Color3B(0, 0, 0));
    dim->setBackGroundColorOpacity(150);
    dim->setTouchEnabled(true);
    parent->addChild(dim, 0, "Dim");
    return dim;
}

engine::ui::Button* addButton(engine::Node* parent, const std::string& name, const engine::Vec2& at)
{
    // No picture ships under this name: the placeholder square shows it.
    auto* button = engine::ui::Button::create("test/player_button.png");
    button->setPosition(at);
    // Added at order 1, above the dim at 0, so a button in the same popup stays within reach.
    parent->addChild(button, 1, name);
    return button;
}

void addText(engine::Node* parent, const std::string& text, const engine::Vec2& at)
{
    // The label is not made touchable: it only gives a popup a text by which a finding can name
    // it.
    auto* label = engine::ui::Text::create(text, "", 30.0f);
    label->setPosition(at);
    parent->addChild(label, 2);
}

engine::Scene* showScene()
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    return scene;
}

bool anyTextDrawn(const SceneProbe& probe, const std::string& text)
{
    // Reads the draw list of the probe's last run, so the probe must have run after the change
    // being checked. The text must match in full.
    const engine::DrawList& list = probe.drawList();
    return std::any_of(list.items().begin(), list.items().end(), [&](const engine::DrawItem& item) {
        return item.kind == engine::DrawItem::Kind::TEXT && list.textOf(item).text == text;
    });
}

AutoPlayer::Result playFor(HostApp& app, int frames)
{
    AutoPlayer::Plan plan;
    // The limit is a frame number of the host and not a length, so the frames already run are
    // added: a play of 300 frames started at frame 4 ends at 304.
    plan.maxFrames = app.frame() + frames;
    return AutoPlayer(app, plan).play();
}

class PlayerOnAScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.started);
        // Lets the game start up on its own scene before that scene is replaced; the second pair
        // of frames then gives the new scene time to run.
        host->stepFrames(2);
        scene = showScene();
        host->stepFrames(2);
    }

    HeadlessHost host{"", 5};
    engine::Scene* scene = nullptr;
};

TEST_F(PlayerOnAScene, AButtonUnderASwallowingOverlayIsNoWayOnAndTheScreenIsStuck)
{
    auto* base = engine::Layer::create();
    scene->addChild(base);
    bool pressed = false;
    // The base layer has order 0 and the overlay 5, so the dim lies over this button even though
    // the button is enabled and drawn.
    addButton(base, "ButtonContinue", engine::Vec2(360.0f, 640.0f))->addClickEventListener([&](engine::Ref*) {
        pressed = true;
    });
    auto* overlay = engine::Layer::create();
    scene->addChild(overlay, 5);
    addDim(overlay);
    host->stepFrames(2);

    SceneProbe probe;
    probe.probe();
    ASSERT_EQ(probe.targets().size(), 1u) << probe.describeTargets();
    EXPECT_EQ(probe.targets().front().name, "Dim");
    EXPECT_TRUE(probe.targets().front().backdrop);

    // The limit has to exceed the stuck time by far, or the play would end before the finding is
    // made.
    const AutoPlayer::Result result = playFor(*host, 3000);
    EXPECT_FALSE(pressed);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings.front().kind, StuckWatch::Finding::Kind::STUCK);
    EXPECT_EQ(result.outcome, "stuck");
    // Stuck is nothing changing for 10 s while every target and the back key are tried.
    EXPECT_GE(result.findings.front().frame, StuckWatch::kStuckFrames);
    EXPECT_NE(result.findings.front().what.find("Dim"), std::string::npos) << result.findings.front().what;
    // The report lists what could be touched, so the covered button must not appear in it.
    EXPECT_EQ(result.findings.front().what.find("ButtonContinue"), std::string::npos);
}

TEST_F(PlayerOnAScene, AButtonOverTheOverlayIsTheWayOnAndIsTaken)
{
    auto* popup = engine::Layer::create();
    scene->addChild(popup, 5);
    addDim(popup);
    int pressed = 0;
    addButton(popup, "ButtonContinue", engine::Vec2(360.0f, 640.0f))->addClickEventListener([&](engine::Ref*) {
        ++pressed;
    });
    host->stepFrames(2);

    SceneProbe probe;
    probe.probe();
    ASSERT_EQ(probe.targets().size(), 2u) << probe.describeTargets();
    // The button has to come before the backdrop in the list, not merely be in it.
    EXPECT_EQ(probe.targets().front().name, "ButtonContinue");
    EXPECT_TRUE(probe.reaches(probe.targets().front().node, probe.targets().front().point));

    playFor(*host, 200);
    // The button leaves the popup open, so the player may press it again; only the first press
    // matters.
    EXPECT_GE(pressed, 1);
}

// What draws nothing is seen by what lies under it: a guide's see-through button over the picture
// of what it points at is a target; a bare full-screen touch blocker is none, and takes the
// touches of what it covers.
TEST_F(PlayerOnAScene, ASeeThroughButtonOverAPictureIsATargetAndABareBlockerIsNone)
{
    auto* guide = engine::Layer::create();
    scene->addChild(guide, 5);
    auto* picture = engine::Sprite::create("test/player_backdrop.png");
    picture->setPosition(200.0f, 1000.0f);
    guide->addChild(picture);
    engine::ui::Button* hole = addButton(guide, "TapButton", engine::Vec2(200.0f, 1000.0f));
    // Fully transparent, but the picture at the same spot shows through and gives the player
    // something to aim at.
    hole->setOpacity(0);
    host->stepFrames(2);
    SceneProbe probe;
    probe.probe();
    ASSERT_EQ(probe.targets().size(), 1u) << probe.describeTargets();
    EXPECT_EQ(probe.targets().front().name, "TapButton");

    auto* blocker = engine::ui::Widget::create();
    blocker->setContentSize(engine::Size(720.0f, 1280.0f));
    // Anchored at its lower left corner, the blocker covers the screen from the origin instead of
    // being centred on it.
    blocker->setAnchorPoint(engine::Vec2());
    blocker->setTouchEnabled(true);
    auto* front = engine::Layer::create();
    scene->addChild(front, 6);
    front->addChild(blocker);
    host->stepFrames(2);
    probe.probe();
    // An empty list shows two things at once: the blocker is no target, and TapButton below it can
    // no longer be reached.
    EXPECT_TRUE(probe.targets().empty()) << probe.describeTargets();
}

// A popup whose close button only turns its touches off: drawn on, nothing of it to touch.
TEST_F(PlayerOnAScene, APopupThatStaysDrawnAfterItsCloseTapIsAGhost)
{
    auto* popup = engine::Layer::create();
    scene->addChild(popup, 5);
    engine::ui::Layout* dim = addDim(popup);
    addText(popup, "Daily reward", engine::Vec2(360.0f, 800.0f));
    engine::ui::Button* close = addButton(popup, "ButtonClose", engine::Vec2(600.0f, 1000.0f));
    // Both have to stop taking touches. If the dim still took them, the popup would have something
    // to touch and would not be a ghost.
    close->addClickEventListener([dim, close](engine::Ref*) {
        dim->setTouchEnabled(false);
        close->setTouchEnabled(false);
    });
    host->stepFrames(2);

    const AutoPlayer::Result result = playFor(*host, 400);
    // Exactly one finding: the leftover popup must not be reported as a stuck screen as well.
    ASSERT_EQ(result.findings.size(), 1u);
    const StuckWatch::Finding& ghost = result.findings.front();
    EXPECT_EQ(ghost.kind, StuckWatch::Finding::Kind::GHOST);
    EXPECT_EQ(result.outcome, "ghost");
    EXPECT_NE(ghost.what.find("Daily reward"), std::string::npos) << ghost.what;
}

TEST_F(PlayerOnAScene, APopupThatGoesOnItsCloseTapIsNoGhostAndItsTextsAreGone)
{
    auto* popup = engine::Layer::create();
    scene->addChild(popup, 5);
    addDim(popup);
    addText(popup, "Daily reward", engine::Vec2(360.0f, 800.0f));
    addButton(popup, "ButtonClose", engine::Vec2(600.0f, 1000.0f))->addClickEventListener([popup](engine::Ref*) {
        popup->removeFromParent();
    });
    // What stays once it is gone: a picture and nothing to touch, which ends the play as stuck
    // after 10 s; a shorter play ends before that.
    scene->addChild(engine::Sprite::create("test/player_backdrop.png"));
    host->stepFrames(2);

    const AutoPlayer::Result result = playFor(*host, 300);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.findings.empty()) << result.findings.front().what;
    SceneProbe probe;
    probe.probe();
    EXPECT_FALSE(anyTextDrawn(probe, "Daily reward"));
}

TEST_F(PlayerOnAScene, AScreenWithNoTargetForTenSecondsIsStuck)
{
    auto* picture = engine::Sprite::create("test/player_backdrop.png");
    picture->setPosition(360.0f, 640.0f);
    scene->addChild(picture);
    host->stepFrames(2);
    // The host has already run some frames, so the waiting time is measured from here.
    const int start = host->frame();

    const AutoPlayer::Result result = playFor(*host, 2000);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings.front().kind, StuckWatch::Finding::Kind::STUCK);
    EXPECT_NE(result.findings.front().what.find("no target"), std::string::npos);
    EXPECT_GE(result.findings.front().frame - start, StuckWatch::kStuckFrames);
    // The finding must also come promptly, within 60 frames of the limit, and not merely at some
    // time before the play ends.
    EXPECT_LT(result.findings.front().frame - start, StuckWatch::kStuckFrames + 60);
}

// A coin pack asked of the host app is answered as the host app would; what the scene then pays
// is held against the pack's coins.
TEST_F(PlayerOnAScene, ACoinPackBoughtMustPayItsCoins)
{
    struct Case {
        bool delivering;
        bool fault;
    };
    // The same purchase is made on both scenes. On the plain one the report is given but no coins
    // arrive, and that must be found as a payment fault.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // The base scene of the game's scenes delivers what the host reports; a plain one does not.
        engine::Scene* shop = c.delivering ? static_cast<engine::Scene*>(HostFieldScene::create()) : engine::Scene::create();
        engine::Director::getInstance()->replaceScene(shop);
        host->stepFrames(2);
        auto* layer = engine::Layer::create();
        shop->addChild(layer, 50);
        addButton(layer, "ButtonBuy", engine::Vec2(360.0f, 300.0f))->addClickEventListener([](engine::Ref*) {
            engine::HostBridge::current().sendMessage(51);
        });
        host->stepFrames(2);
        const AutoPlayer::Result result = playFor(*host, 400);
        // Fatal because front() is read next. It also keeps the second case honest: a lack of
        // faults or coins means nothing if no purchase was reported.
        ASSERT_FALSE(result.purchasesReported.empty()) << c.delivering;
        EXPECT_EQ(result.purchasesReported.front(), 1);
        EXPECT_EQ(!result.paymentFaults.empty(), c.fault) << c.delivering;
    }
}

TEST(AutoPlayer, ReadsTheWordsOfANodeName)
{
    struct Case {
        const char* name;
        const char* words;
    };
    // A new word starts at a capital, but a run of capitals stays together up to the one that
    // begins the next word, so VIPBuy gives vip and buy. Digits and underscores are dropped and
    // all is put in lower case.
    const Case cases[] = {{"ButtonClose", "button close"}, {"ButtonOk", "button ok"}, {"VIPBuy", "vip buy"},
                          {"ButtonLanguage12", "button language"}, {"btn_2", "btn"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(AutoPlayer::wordsOf(c.name), c.words) << c.name;
    }
}

// A play of the player, replayed from its recording by the plain host in a fresh process, ends
// on the very same frame and saved game: what the player finds, its replay finds again.
TEST(AutoPlayer, TheReplayOfAPlayEndsWhereThePlayEnded)
{
    engine_test::ScratchFolder folder;
    const std::string tmp = folder.file("tmp");
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    // Whatever it finds, the run ends of itself.
    int status = 0;
    // The exit status is collected but not checked, since a run that finds something is still good
    // for this comparison.
    ASSERT_TRUE(host_test::waitEnd(host_test::startProcess(tmp, {host_test::kRunner, "--headless", "--autoplay",
                                                                 "--levels", "2-3", "--seed", "3", "--findings",
                                                                 folder.file("plays")}),
                                   &status));
    std::ifstream csv(folder.file("plays/report.csv"));
    std::string line;
    // Skips the header, so that each line read below is one play.
    std::getline(csv, line);
    int plays = 0;
    while (std::getline(csv, line)) {
        // The digest is the last column. Searching from the end finds it even when a quoted
        // finding earlier in the line contains commas.
        const std::string digest = line.substr(line.rfind(',') + 1);
        // Rows are expected in level order: the first is level-0002.txt and the second
        // level-0003.txt.
        const std::string replay = folder.file("plays/level-000" + std::to_string(2 + plays) + ".txt");
        ASSERT_EQ(digest.size(), 16u) << line;
        ASSERT_TRUE(host_test::runProcess(tmp, {host_test::kRunner, "--headless", "--script", replay},
                                          folder.file("replayed.txt")));
        std::ifstream replayed(folder.file("replayed.txt"));
        std::string printed((std::istreambuf_iterator<char>(replayed)), std::istreambuf_iterator<char>());
        EXPECT_NE(printed.find("digest " + digest), std::string::npos) << replay << "\n" << printed;
        ++plays;
    }
    // Without this an empty report would pass, because the loop would have compared nothing.
    EXPECT_EQ(plays, 2);
}

TEST(AutoPlayer, PlaysLevelOneToItsWonScreen)
{
    HeadlessHost host("seed 1\nlevel 1\n", 1);
    ASSERT_TRUE(host.started);
    AutoPlayer::Plan plan;
    plan.exit = LevelExit::WIN_CONTINUE;
    // 14400 frames, which is four minutes at 60 frames a second: a bound for a play that does not
    // end, not an expected length.
    plan.maxFrames = 60 * 60 * 4;
    const AutoPlayer::Result result = AutoPlayer(*host, plan).play();
    EXPECT_EQ(result.level, 1);
    EXPECT_EQ(result.wins, 1) << result.outcome;
    EXPECT_GT(result.shotsUsed, 0);
    EXPECT_LE(result.shotsUsed, result.shotsAllowed);
    // The shots to the win are counted apart from the shots used, because shots fired after the
    // win still add to the latter.
    EXPECT_GT(result.shotsToWin, 0);
    EXPECT_LE(result.shotsToWin, result.shotsUsed) << "the win's bonus fires the shots left after it";
}

TEST(AutoPlayer, APlayerAimingAtRandomFiresShotsTheFieldTakes)
{
    HeadlessHost host("seed 1\nlevel 1\n", 1);
    ASSERT_TRUE(host.started);
    AutoPlayer::Plan plan;
    plan.exit = LevelExit::WIN_CONTINUE;
    plan.randomAim = true;
    plan.maxFrames = 60 * 60 * 4;
    const AutoPlayer::Result result = AutoPlayer(*host, plan).play();
    EXPECT_EQ(result.level, 1);
    EXPECT_GT(result.shotsUsed, 0);
    EXPECT_TRUE(result.findings.empty()) << result.findings.front().what;
    // Random aim may lose the level, so both endings are accepted. What is ruled out is a play
    // that gets stuck or runs out of frames.
    EXPECT_TRUE(result.outcome == "won" || result.outcome == "lost") << result.outcome;
}

} // namespace
