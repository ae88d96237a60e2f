/*
 * Stands in for the host app on the desktop. Each override first passes the call to
 * RecordingHostBridge, so the record is kept whether or not a log sink is set, then writes a
 * "host:" line through log(). sendMessage also sorts its message: a purchase updates the last id
 * and its count, a rewarded video only its count.
 */
#include "DesktopHostBridge.h"

#include <utility>

#include "common/PlatformMessages.h"

namespace {

// Requests 51..96 buy something: the purchase id is the request minus 50.
constexpr int kFirstPurchaseRequest = 51;
constexpr int kLastPurchaseRequest = 96;

const char* describe(int message)
{
    switch (message) {
    case kMessageInterstitialAd:
        return "interstitial ad";
    case kMessageRewardedVideo:
        return "rewarded video";
    case kMessageRating:
        return "rating";
    default:
        // Null tells sendMessage that the message has no name, and it then logs the bare number.
        return nullptr;
    }
}

} // namespace

DesktopHostBridge::DesktopHostBridge(bool tallScreen, int language, LogSink sink) : _sink(std::move(sink))
{
    // Answered outright: a value the host did not know would read as -1, which the game takes
    // as a tall screen.
    setValue(kValueTallScreen, tallScreen ? 1 : 0);
    setValue(kValueLanguage, language);
}

int DesktopHostBridge::purchaseIdOf(int message)
{
    // Message 96 gives id 46 and 97 gives -1. Ids start at 1, so sendMessage can test for a
    // positive result.
    return message >= kFirstPurchaseRequest && message <= kLastPurchaseRequest ? message - 50 : -1;
}

void DesktopHostBridge::log(const std::string& line) const
{
    // Calling an empty std::function throws, so a bridge made without a sink skips logging.
    if (_sink) {
        _sink(line);
    }
}

int DesktopHostBridge::getValue(int which)
{
    const int answer = RecordingHostBridge::getValue(which);
    log("host: value " + std::to_string(which) + " -> " + std::to_string(answer));
    return answer;
}

void DesktopHostBridge::sendMessage(int message)
{
    RecordingHostBridge::sendMessage(message);
    const int purchase = purchaseIdOf(message);
    if (message == kMessageRewardedVideo) {
        _videoRequests.fetch_add(1);
    }
    if (purchase > 0) {
        // The id is stored before the count goes up, so a thread that sees the new count reads
        // this id or a later one.
        _lastPurchase.store(purchase);
        _purchaseRequests.fetch_add(1);
        log("host: purchase request " + std::to_string(message) + " (id " + std::to_string(purchase) + ")");
    } else if (const char* what = describe(message)) {
        log("host: message " + std::to_string(message) + " (" + what + ")");
    } else {
        log("host: message " + std::to_string(message));
    }
}

void DesktopHostBridge::sendEvent(const std::string& name, const std::string& params)
{
    RecordingHostBridge::sendEvent(name, params);
    log("host: event " + name + " " + params);
}

void DesktopHostBridge::logString(const std::string& text)
{
    RecordingHostBridge::logString(text);
    log("host: log " + text);
}
