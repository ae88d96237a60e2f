/*
 * Tests the desktop host from its smallest part up to a whole headless game. The bridge is called
 * directly with a sink that collects its log lines, the host thread is given work and drained
 * before its results are read, and the later tests step a scripted HeadlessHost and look at the
 * game's state and the log. VideoAdBridge keeps its state in statics, so the tests that use it
 * reset it before they start and again at their end.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopHostBridge.h"
#include "HostThread.h"
#include "HostTestSupport.h"
#include "common/PlatformBridge.h"
#include "common/VideoAdBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "level_flow/ScenePlay.h"
#include "store/PurchaseLedger.h"
#include "stores/ItemCoins.h"

namespace {

struct Logged {
    std::vector<std::string> lines;
    // The sink captures this object's address, so a Logged must stay where it is and outlive the
    // bridge that holds its sink. Declaring it before the bridge gives that order, because locals
    // are destroyed in reverse.
    DesktopHostBridge::LogSink sink()
    {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

TEST(DesktopHostBridge, AnswersTheDeviceValuesFromItsOptionsAndNeverMinusOne)
{
    Logged log;
    DesktopHostBridge tall(true, 7, log.sink());
    DesktopHostBridge plain(false, 0, log.sink());
    EXPECT_EQ(tall.getValue(1), 1);
    EXPECT_EQ(tall.getValue(3), 7);
    // A plain screen answers 0: the game would take -1 for a tall one.
    EXPECT_EQ(plain.getValue(1), 0);
    EXPECT_EQ(plain.getValue(3), 0);
    // Both bridges write to the same log, so the first line comes from the first query on tall; it
    // also shows that constructing the two bridges logged nothing ahead of it.
    EXPECT_EQ(log.lines.front(), "host: value 1 -> 1");
}

TEST(DesktopHostBridge, LogsEveryCallAndNamesPurchaseRequests)
{
    struct Case {
        int message;
        const char* line;
        int purchase;
    };
    // A purchase id is the message less 50: 51 gives 1 and 96 gives 46. Messages 50 and 97 lie
    // just outside that range, so they log as plain messages and leave the last purchase at -1.
    const Case cases[] = {
        {3, "host: message 3 (interstitial ad)", -1},   {8, "host: message 8 (rewarded video)", -1},
        {30, "host: message 30 (rating)", -1},           {51, "host: purchase request 51 (id 1)", 1},
        {96, "host: purchase request 96 (id 46)", 46},   {50, "host: message 50", -1},
        {97, "host: message 97", -1},
    };
    for (const Case& c : cases) {
        // Each case gets a new log and bridge; otherwise an earlier purchase request would still
        // show in lastPurchaseRequest, and earlier messages in the list.
        Logged log;
        DesktopHostBridge bridge(false, 0, log.sink());
        bridge.sendMessage(c.message);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], c.line);
        EXPECT_EQ(bridge.lastPurchaseRequest(), c.purchase) << c.message;
        EXPECT_EQ(bridge.messages(), std::vector<int>{c.message});
    }
    Logged log;
    DesktopHostBridge bridge(false, 0, log.sink());
    bridge.sendEvent("a_game_start", "start_times@000#lang@0");
    bridge.logString("a line");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"host: event a_game_start start_times@000#lang@0",
                                                   "host: log a line"}));
}

TEST(HostThread, RunsReportsInOrderOnItsOwnThread)
{
    HostThread host;
    std::vector<int> order;
    std::atomic<bool> elsewhere{true};
    const std::thread::id main = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i) {
        host.post([&, i] {
            order.push_back(i);
            // One run on the test's own thread turns the flag false, and the && keeps it false
            // through the later runs.
            elsewhere = elsewhere && std::this_thread::get_id() != main;
        });
    }
    // The posted work refers to order and elsewhere, and order has no lock. Draining first means
    // the test reads the vector only after the host thread has finished with it.
    host.drain();
    EXPECT_TRUE(elsewhere);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

TEST(HostThread, ReportsVideosThroughTheGamesEntryPoints)
{
    VideoAdBridge::reset();
    HostThread host;
    host.reportVideoStatus(1);
    host.drain();
    EXPECT_TRUE(VideoAdBridge::isReady.load());
    host.reportVideoStatus(2);
    host.drain();
    EXPECT_FALSE(VideoAdBridge::isReady.load());

    // The request is made before the watched report comes in. The first take returns true and uses
    // the report up, so the second returns false and one video can't be counted twice.
    VideoAdBridge::requestVideo(3);
    host.reportVideoWatched();
    host.drain();
    EXPECT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());
    VideoAdBridge::reset();
}

TEST(HostThread, APurchaseReportedFromTheHostThreadDuringALevelIsDeliveredOnce)
{
    // Coin pack 3 is bought just before frame 10, while level 1 is played; the scene's poll runs
    // once a second.
    host_test::HeadlessHost host("frames 300\nbuy 10 3\n");
    ASSERT_TRUE(host.started);
    ASSERT_NE(dynamic_cast<ScenePlay*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    const int before = ItemCoins::coins();
    // Ten frames are enough for the purchase to reach the ledger but too few for the poll, so it
    // is pending while the coins are unchanged.
    host->stepFrames(10);
    EXPECT_EQ(PurchaseLedger::pendingCount(3), 1);
    EXPECT_EQ(ItemCoins::coins(), before);
    // The rest of the script's 300 frames gives the poll time to run: it adds the pack's 100000
    // coins once and clears the pending entry.
    host->runHeadless();
    EXPECT_EQ(ItemCoins::coins(), before + 100000);
    EXPECT_EQ(PurchaseLedger::pendingCount(3), 0);
    const auto lines = host.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "host: reporting purchase 3"), lines.end());
}

TEST(HostThread, AScriptedVideoReachesTheGameBeforeItsFrame)
{
    VideoAdBridge::reset();
    host_test::HeadlessHost host("frames 5\nvideostatus 3 1\nvideo 4\n");
    ASSERT_TRUE(host.started);
    // The status is due at frame 3, so after two frames the video is still not ready and the third
    // step makes it so. The request must then come before the fourth step, which delivers the
    // watched report.
    host->stepFrames(2);
    EXPECT_FALSE(VideoAdBridge::isReady.load());
    host->stepFrame();
    EXPECT_TRUE(VideoAdBridge::isReady.load());
    VideoAdBridge::requestVideo(3);
    host->stepFrame();
    EXPECT_TRUE(VideoAdBridge::isWatchFinish.load());
    const auto lines = host.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "host: reporting a rewarded video watched"), lines.end());
    // The request went to the host app as message 8.
    EXPECT_EQ(host->bridge().messages(), std::vector<int>{8});
    VideoAdBridge::reset();
}

} // namespace

namespace {

TEST(DesktopHostBridge, ShowsOnceThatTheGameCannotSave)
{
    engine_test::ScratchFolder folder;
    // A file where the saved game's folder should be: nothing can be saved there.
    engine_test::writeFile(folder.file("blocked"), "x");
    HostOptions options;
    options.headless = true;
    options.saveDir = folder.file("blocked/save");
    options.script = folder.file("play.txt");
    engine_test::writeFile(options.script, "frames 30\n");
    host_test::HeadlessHost host(options);
    // The host has to start even though its save folder can't be made; the failure shows only in
    // the log.
    ASSERT_TRUE(host.started);
    host->runHeadless();
    const std::string told = "host: log Settings: the game cannot save in \"" + folder.file("blocked/save/settings.db") +
                             "\"; its changes are kept in memory until it can";
    const auto lines = host.lines();
    // The exact count fails both when the message is missing and when it is repeated during the 30
    // frames.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), told), 1);
}

} // namespace
