/*
 * Tests that a scripted play can be repeated exactly and that script text is parsed strictly. The
 * replay tests run headless hosts one after another and compare the digest each gives once its run
 * is over, including runs that start from a recording or from a saved game. The parser tests need
 * no host: they feed text to ReplayScript and check its events, its errors and the text it writes
 * back.
 */
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "ReplayScript.h"
#include "engine/platform/UserDefault.h"

namespace {

using host_test::HeadlessHost;

// A short play: the starting state and a drag, a tap, the back key and a screenshot.
const char* const kPlay =
    "seed 7\n"
    "time 1781092800\n"
    "pool 5 9 13 2\n"
    "frames 90\n"
    "down 10 360 300\n"
    "move 12 340.25 420.5\n"
    "up 14 340.25 420.5\n"
    "down 30 100 1000\n"
    "up 31 100 1000\n"
    "key 40 6 down\n"
    "key 41 6 up\n"
    "shot 60 mid.png\n";

// Plays the script in a host of its own, which is gone when the function returns, so two calls
// share no host. A host that fails to start gives an empty string, which then fails the caller's
// comparison with the digest of a finished run.
std::string digestOfScript(const std::string& path)
{
    HostOptions options;
    options.headless = true;
    options.script = path;
    HeadlessHost host(options);
    if (!host.started) {
        return "";
    }
    host->runHeadless();
    return HostApp::digestText(host->digest());
}

TEST(HostReplay, ARecordedPlayReplaysTwiceToTheSameDigest)
{
    engine_test::ScratchFolder folder;
    HostOptions options;
    options.headless = true;
    options.script = folder.file("play.txt");
    options.recordPath = folder.file("recorded.txt");
    options.shotsDir = folder.path();
    engine_test::writeFile(options.script, kPlay);
    // The digest is kept outside the block, which ends the first host before its recording is read
    // and replayed.
    std::string played;
    {
        HeadlessHost host(options);
        ASSERT_TRUE(host.started);
        host->runHeadless();
        played = HostApp::digestText(host->digest());
        // The play has eight timed lines: five touches, two keys and a screenshot. The recording
        // holds seven events, as the screenshot is not among them.
        EXPECT_EQ(host->recording().events.size(), 7u);
    }

    ReplayScript recorded;
    ASSERT_TRUE(recorded.load(options.recordPath));
    EXPECT_EQ(recorded.seed, 7u);
    EXPECT_EQ(recorded.pool, (std::vector<int>{5, 9, 13, 2}));
    EXPECT_EQ(recorded.frames, 90);
    ASSERT_EQ(recorded.events.size(), 7u);
    // 340.25 has an exact binary value, so a plain equality check holds after the trip through
    // text.
    EXPECT_EQ(recorded.events[1].x, 340.25f);
    EXPECT_EQ(recorded.events[1].frame, 12);

    const std::string first = digestOfScript(options.recordPath);
    const std::string second = digestOfScript(options.recordPath);
    EXPECT_EQ(first, played);
    EXPECT_EQ(second, played);
}

// A purchase of coin pack 3 during level 1.
const std::string kBuy = "seed 1\nlevel 1\nframes 300\nbuy 100 3\n";

int savedCoins()
{
    // The default of -1 tells a missing key from a balance of zero. The value comes from the
    // shared store, so this is called while the host whose save is meant is still alive.
    return engine::UserDefault::getInstance()->getIntegerForKey("goldCount", -1);
}

// The purchase journal takes its name from the replay's seed, so the saved game, and with it the
// digest, is the same every time; and a replay that starts from a saved game made with the same
// seed still takes its purchase as a new one.
TEST(HostReplay, APlayWithAPurchaseReplaysToTheSameDigestAndPaysIt)
{
    std::string digests[2];
    int coins[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        HeadlessHost host(kBuy);
        ASSERT_TRUE(host.started);
        host->runHeadless();
        digests[run] = HostApp::digestText(host->digest());
        coins[run] = savedCoins();
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(coins[0], coins[1]);

    engine_test::ScratchFolder kept;
    {
        HeadlessHost host(kBuy);
        ASSERT_TRUE(host.started);
        host->runHeadless();
        // The shared store is destroyed before its file is copied, so the copy is not taken from a
        // store still in use. The copy goes to a folder declared outside the block, because the
        // host's own folder belongs to the host.
        engine::UserDefault::destroyInstance();
        engine_test::writeFile(kept.file("settings.db"), engine_test::readFile(host.folder.file("save/settings.db")));
    }
    HeadlessHost again(kBuy + "save " + kept.file("settings.db") + "\n");
    ASSERT_TRUE(again.started);
    again->runHeadless();
    // coins[0] already includes the first purchase, so a further 100000 can only come from the
    // second; a purchase mistaken for the old one would leave the balance at coins[0].
    EXPECT_EQ(savedCoins(), coins[0] + 100000) << "the second purchase is paid too";
}

TEST(HostReplay, TheDigestSeesWhatIsShownAndWhatIsSaved)
{
    std::string level1, level2, level1Saved;
    {
        HeadlessHost host("frames 3\n", 1);
        host->runHeadless();
        level1 = HostApp::digestText(host->digest());
    }
    {
        HeadlessHost host("frames 3\n", 2);
        host->runHeadless();
        level2 = HostApp::digestText(host->digest());
    }
    {
        HeadlessHost host("frames 3\n", 1);
        host->runHeadless();
        // The value is changed after the last frame, so the screen matches that of the first run
        // and only the saved data can make the digest differ.
        engine::UserDefault::getInstance()->setIntegerForKey("coins", 500);
        level1Saved = HostApp::digestText(host->digest());
    }
    EXPECT_NE(level1, level2);
    EXPECT_NE(level1, level1Saved);
}

struct BadScript {
    const char* name;
    const char* text;
    // A fragment that the error text must contain, not the whole message.
    const char* why;
};

class ReplayScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ReplayScriptErrors, AreRefusedWithTheirLineAndLeaveTheScriptEmpty)
{
    ReplayScript script;
    std::string error;
    EXPECT_FALSE(script.parse(std::string("seed 3\n") + GetParam().text, &error));
    // Searching backwards from position 0 can match only at the very start, so the line number has
    // to open the message.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    EXPECT_TRUE(script.events.empty());
    EXPECT_EQ(script.seed, 1u);
}

INSTANTIATE_TEST_SUITE_P(Lines, ReplayScriptErrors,
                         ::testing::Values(BadScript{"UnknownCommand", "jump 4\n", "unknown command"},
                                           BadScript{"TouchWithoutY", "down 4 10\n", "frame x y"},
                                           BadScript{"NegativeFrame", "down -1 10 10\n", "frame x y"},
                                           BadScript{"EndlessRun", "frames 99999999999\n", "frames"},
                                           BadScript{"KeyNeitherDownNorUp", "key 4 6 sideways\n", "down|up"},
                                           BadScript{"ShotOutsideItsFolder", "shot 4 ../../etc/evil.png\n",
                                                     "plain file name"},
                                           BadScript{"PoolOfWords", "pool 1 2 x\n", "numbers"}),
                         [](const ::testing::TestParamInfo<BadScript>& info) { return info.param.name; });

TEST(ReplayScript, KeepsEventsInFrameOrderAndReadsBackWhatItWrites)
{
    ReplayScript script;
    ASSERT_TRUE(script.parse("# a comment\nframes 20\nbuy 9 3\ndown 4 1.5 2\nvideo 4\nup 5 1.5 2 # trailing\n"
                             "videostatus 9 1\nshot 20 end.png\n"));
    // Sorted by frame, the events are down 4, video 4, up 5, buy 9, videostatus 9 and shot 20. The
    // buy was written first but moves to index 3, still ahead of the other event of frame 9.
    ASSERT_EQ(script.events.size(), 6u);
    // One frame's events keep the order they were written in.
    EXPECT_EQ(script.events[0].kind, ReplayScript::Event::Kind::DOWN);
    EXPECT_EQ(script.events[1].kind, ReplayScript::Event::Kind::VIDEO);
    EXPECT_EQ(script.events[3].kind, ReplayScript::Event::Kind::BUY);
    EXPECT_EQ(script.events[4].kind, ReplayScript::Event::Kind::VIDEO_STATUS);
    ReplayScript again;
    ASSERT_TRUE(again.parse(script.toText()));
    EXPECT_EQ(again.toText(), script.toText());
    EXPECT_EQ(again.lastFrame(), 20);
}

} // namespace
