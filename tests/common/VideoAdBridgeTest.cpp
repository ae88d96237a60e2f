/*
 * Checks the static request, report and payout state of the video bridge, first by direct calls
 * and then through bridge nodes placed in a scene. A request stores a type and messages the host
 * app, a watched report turns that request into a raised isWatchFinish flag, and takeWatchedReport
 * lowers the flag and leaves the paid type in VideoAdBridge::type. This state belongs to the class
 * and outlives a test, so both fixtures reset it before and after. In the scene tests a bridge
 * node does the taking and posts msg_video_watched, which the fixture logs with its frame and
 * type.
 */
#include "common/VideoAdBridge.h"

#include <thread>

#include "CommonTestSupport.h"
#include "ScreenTestSupport.h"

using common_test::CommonTest;

namespace {

class VideoAdBridgeTest : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        VideoAdBridge::reset();
    }
    void TearDown() override
    {
        VideoAdBridge::reset();
        CommonTest::TearDown();
    }
};

TEST_F(VideoAdBridgeTest, RequestRemembersTheTypeAndAsksTheHostApp)
{
    VideoAdBridge::requestVideo(kVideoThreeBubbles);
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoThreeBubbles);
    EXPECT_EQ(VideoAdBridge::pendingRequest(), kVideoThreeBubbles);
    EXPECT_EQ(host->messages(), std::vector<int>{8});
}

TEST_F(VideoAdBridgeTest, AWatchedReportPaysTheOutstandingRequestOnce)
{
    VideoAdBridge::requestVideo(kVideoThreeBubbles);
    VideoAdBridge::reportVideoWatched();
    // The report raises the flag and the take lowers it, so a second take returns false while type
    // still names the paid video for code that reads it afterwards.
    EXPECT_TRUE(VideoAdBridge::isWatchFinish.load());
    EXPECT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoThreeBubbles);
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());

    // A replayed report with no new request pays nothing.
    VideoAdBridge::reportVideoWatched();
    // The first report used up the pending request, so this one finds none and does not even raise
    // the flag.
    EXPECT_FALSE(VideoAdBridge::isWatchFinish.load());
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());
}

TEST_F(VideoAdBridgeTest, AReportWithoutARequestPaysNothing)
{
    VideoAdBridge::reportVideoWatched();
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());
}

// The payout is a flag, not a counter: the first report uses up the request, the second adds
// nothing, and one take empties it.
TEST_F(VideoAdBridgeTest, TwoReportsOfOneRequestMergeIntoOnePayout)
{
    VideoAdBridge::requestVideo(kVideoFreeCoins);
    VideoAdBridge::reportVideoWatched();
    VideoAdBridge::reportVideoWatched();
    EXPECT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());
}

TEST_F(VideoAdBridgeTest, AReportPaysItsOwnRequestEvenWhenANewOneFollowsBeforeThePoll)
{
    VideoAdBridge::requestVideo(kVideoDoubleReward);
    VideoAdBridge::reportVideoWatched();
    VideoAdBridge::requestVideo(kVideoLevelStartBooster);
    ASSERT_TRUE(VideoAdBridge::takeWatchedReport());
    // The report was tied to the double reward before the second request arrived. The take puts
    // the paid type back into type, so a reader sees kVideoDoubleReward although
    // kVideoLevelStartBooster was requested last.
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoDoubleReward);
    // The newer request is still outstanding and is paid by its own report.
    VideoAdBridge::reportVideoWatched();
    ASSERT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoLevelStartBooster);
}

TEST_F(VideoAdBridgeTest, StatusOneMeansReadyAnythingElseNot)
{
    // 2 comes right after 1, so it shows that an unexpected status clears a flag that was set, not
    // merely that it fails to set one. Naming std::pair in the first element gives the braced ones
    // after it their type.
    for (const auto& [status, ready] : {std::pair{1, true}, {0, false}, {1, true}, {2, false}, {-1, false}}) {
        VideoAdBridge::reportVideoStatus(status);
        EXPECT_EQ(VideoAdBridge::isReady.load(), ready) << status;
    }
}

TEST_F(VideoAdBridgeTest, ReportsFromTheHostThreadArePaidOnceEach)
{
    // The host app reports on its own thread while the main thread polls: every request that
    // the host thread reports is paid exactly once, never twice, never lost.
    constexpr int kVideos = 2000;
    std::atomic<int> requested{0};
    std::atomic<int> paid{0};
    std::thread hostThread([&] {
        for (int reported = 0; reported < kVideos;) {
            // No other thread reports, and a take leaves a pending request alone, so a request
            // seen here is still there when reportVideoWatched runs.
            if (VideoAdBridge::pendingRequest() != kVideoNone) {
                VideoAdBridge::reportVideoWatched();
                ++reported;
            } else {
                std::this_thread::yield();
            }
        }
    });
    // The loop ends when paid reaches kVideos, so a lost payout shows as a test that does not
    // finish, and an extra one left over shows in the take after the join.
    while (paid.load() < kVideos) {
        if (VideoAdBridge::takeWatchedReport()) {
            // Right after a report nothing is pending, yet its payout has not been taken.
            // Comparing requested with paid holds back the next request in that gap; without it
            // two reports could merge into one flag and the count would fall short.
            ++paid;
        } else if (VideoAdBridge::pendingRequest() == kVideoNone && requested.load() == paid.load()) {
            VideoAdBridge::requestVideo(requested.load() % 2 ? kVideoFreeCoins : kVideoThreeBubbles);
            ++requested;
        }
    }
    hostThread.join();
    EXPECT_EQ(paid.load(), kVideos);
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());
}

} // namespace

namespace {

// The bridge node's poll, as the scenes that add one see it.
class VideoAdBridgePoll : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        VideoAdBridge::reset();
        // Observe by the text itself: the payers of every feature subscribe to it by name.
        engine::NotificationCenter::getInstance()->addObserver(this, "msg_video_watched",
                                                               [this](engine::Ref*) {
                                                                   postedAt.push_back(frame());
                                                                   // The type is read inside the callback because a
                                                                   // later request would overwrite it.
                                                                   postedTypes.push_back(VideoAdBridge::type.load());
                                                               });
    }
    void TearDown() override
    {
        // The callback captures this, so it must leave the shared notification center before the
        // fixture is destroyed.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        VideoAdBridge::reset();
        ScreenTest::TearDown();
    }
    std::vector<int> postedAt;
    std::vector<int> postedTypes;
};

TEST_F(VideoAdBridgePoll, AWatchedReportIsPostedOnceAtTheNextTick)
{
    scene->addChild(VideoAdBridge::create());
    VideoAdBridge::requestVideo(kVideoThreeBubbles);
    // The poll counts from when the node joined the scene, not from the report: joined at frame 0
    // and reported at 30, it posts at 60, so 29 more frames stay silent and the next one posts.
    step(30);
    VideoAdBridge::reportVideoWatched();
    step(29);
    EXPECT_TRUE(postedAt.empty());
    step(1);
    EXPECT_EQ(postedAt, std::vector<int>{60});
    EXPECT_EQ(postedTypes, std::vector<int>{kVideoThreeBubbles});
    EXPECT_FALSE(VideoAdBridge::isWatchFinish.load());
    // Two more poll periods pass, and both polls find the flag lowered.
    step(120);
    EXPECT_EQ(postedAt.size(), 1u);
}

TEST_F(VideoAdBridgePoll, WithoutABridgeTheReportWaitsForTheNextOne)
{
    VideoAdBridge::requestVideo(kVideoFreeCoins);
    VideoAdBridge::reportVideoWatched();
    // With no node to poll, the flag stays raised through 120 frames. The bridge added then finds
    // it at its first poll, 60 frames later, at 180.
    step(120);
    EXPECT_TRUE(postedAt.empty());
    EXPECT_TRUE(VideoAdBridge::isWatchFinish.load());

    scene->addChild(VideoAdBridge::create());
    step(60);
    EXPECT_EQ(postedAt, std::vector<int>{180});
    EXPECT_EQ(postedTypes, std::vector<int>{kVideoFreeCoins});
}

TEST_F(VideoAdBridgePoll, SeveralBridgesGiveOneNotificationAndARemovedOneStopsPolling)
{
    VideoAdBridge* first = VideoAdBridge::create();
    scene->addChild(first);
    scene->addChild(VideoAdBridge::create());
    scene->addChild(VideoAdBridge::create());
    VideoAdBridge::requestVideo(kVideoDoubleReward);
    VideoAdBridge::reportVideoWatched();
    // The three nodes poll the same static flag. Whichever takes it first posts, and the others
    // find it lowered.
    step(60);
    EXPECT_EQ(postedAt.size(), 1u);

    scene->removeAllChildren();
    step(1);
    VideoAdBridge::requestVideo(kVideoDoubleReward);
    VideoAdBridge::reportVideoWatched();
    // This is twice the poll period, so a removed node that still polled would have taken the
    // report and posted a second time.
    step(120);
    EXPECT_EQ(postedAt.size(), 1u);
    EXPECT_TRUE(VideoAdBridge::isWatchFinish.load());
}

} // namespace
