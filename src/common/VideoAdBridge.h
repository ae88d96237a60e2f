#pragma once

#include <atomic>

#include "common/VideoRequestType.h"
#include "engine/scene/Node.h"

// Joins the popups that ask for a rewarded video and the host app that shows it. The host app
// reports on its own thread through the exported entry points, which only touch the atomics
// below; the main thread turns a watched report into "msg_video_watched" from its poll.
//
// A bridge node runs that poll once a second while it lives: the home map, the play scenes and
// the jackpot each add one. With several alive, the first tick that sees a report takes it, so
// one report gives one notification; with none alive, the report waits for the next bridge.
//
// A watched report pays the request that is outstanding, once: a report with no request pending,
// or a second report for the same request, is dropped. Otherwise a replayed or duplicated report
// from the host would pay the last reward again.
class VideoAdBridge : public engine::Node {
public:
    static constexpr const char* kWatchedNotification = "msg_video_watched";
    static constexpr float kPollInterval = 1.0f;

    ENGINE_CREATE_FUNC(VideoAdBridge)

    // The poll: posts "msg_video_watched" (no payload) when a watched report waits.
    void onTimerTick(float elapsed);

    // What the last paid or requested video is for; observers of "msg_video_watched" read it.
    static std::atomic<int> type;
    // The host app can show a rewarded video now.
    static std::atomic<bool> isReady;
    // A watched report waits for the main thread's poll.
    static std::atomic<bool> isWatchFinish;

    // Remembers what the video is for and asks the host app for it (request 8). Callers check
    // isReady first.
    static void requestVideo(int requestType);

    // Entry-point side, any thread.
    static void reportVideoWatched();
    static void reportVideoStatus(int status);

    // Main-thread side: true once per paid report, with `type` set to the paid request's type.
    // The poll posts "msg_video_watched" when this answers true.
    static bool takeWatchedReport();

    // The request waiting for its report, kVideoNone when there is none.
    static int pendingRequest() { return pending.load(); }

    // Forgets every request and report (tests, and a fresh start of the game's state).
    static void reset();

protected:
    VideoAdBridge() = default;
    ~VideoAdBridge() override;
    bool init() override;

private:
    static std::atomic<int> pending;
    static std::atomic<int> paidType;
};
