/*
 * Carries a rewarded-video request to a single notification through static atomics shared by all
 * bridge nodes. requestVideo fills pending, reportVideoWatched moves it to paidType and raises
 * isWatchFinish, and a node's timer takes the flag, copies paidType to type and posts.
 */
#include "common/VideoAdBridge.h"

#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr const char* kPollKey = "video_ad_bridge_poll";

} // namespace

std::atomic<int> VideoAdBridge::type{kVideoNone};
std::atomic<bool> VideoAdBridge::isReady{false};
std::atomic<bool> VideoAdBridge::isWatchFinish{false};
std::atomic<int> VideoAdBridge::pending{kVideoNone};
std::atomic<int> VideoAdBridge::paidType{kVideoNone};

void VideoAdBridge::requestVideo(int requestType)
{
    type.store(requestType);
    // Stored before the message goes out, so that even an immediate report finds its request.
    pending.store(requestType);
    sendPlatformMessage(kMessageRewardedVideo);
}

void VideoAdBridge::reportVideoWatched()
{
    // Reading and clearing in one step lets only one of two simultaneous reports get the request.
    const int request = pending.exchange(kVideoNone);
    if (request == kVideoNone) {
        return;
    }
    // The paid type travels with the report: a new request made before the poll runs must not
    // change what this report pays.
    paidType.store(request);
    // Raised last, so a poll that sees the flag also sees the paid type stored above.
    isWatchFinish.store(true);
}

void VideoAdBridge::reportVideoStatus(int status)
{
    isReady.store(status == 1);
}

bool VideoAdBridge::takeWatchedReport()
{
    if (!isWatchFinish.exchange(false)) {
        return false;
    }
    // If type 2 was watched and type 4 requested before the poll, type goes back from 4 to 2 for
    // the observers, while pending still holds 4.
    type.store(paidType.load());
    return true;
}

void VideoAdBridge::reset()
{
    type.store(kVideoNone);
    isReady.store(false);
    isWatchFinish.store(false);
    pending.store(kVideoNone);
    paidType.store(kVideoNone);
}

bool VideoAdBridge::init()
{
    if (!Node::init()) {
        return false;
    }
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kPollInterval, kPollKey);
    return true;
}

VideoAdBridge::~VideoAdBridge()
{
    unschedule(kPollKey);
}

void VideoAdBridge::onTimerTick(float /*elapsed*/)
{
    if (takeWatchedReport()) {
        engine::NotificationCenter::getInstance()->postNotification(kWatchedNotification);
    }
}
