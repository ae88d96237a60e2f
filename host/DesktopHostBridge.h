#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/platform/RecordingHostBridge.h"

// The host app's side of the bridge on the desktop: it answers the device values from the
// host's options (tall screen, language), and writes every message, analytics event and log
// line it is sent to the host's log (purchase requests named as such), besides remembering them
// as the recording bridge does. Safe to call from any thread.
class DesktopHostBridge : public engine::RecordingHostBridge {
public:
    using LogSink = std::function<void(const std::string& line)>;

    DesktopHostBridge(bool tallScreen, int language, LogSink sink);

    int getValue(int which) override;
    void sendMessage(int message) override;
    void sendEvent(const std::string& name, const std::string& params) override;
    void logString(const std::string& text) override;

    // The purchase id of the last purchase request (message 50 + id), or -1 when none was sent.
    int lastPurchaseRequest() const { return _lastPurchase.load(); }

    // How many purchase requests and rewarded-video requests the game has sent so far.
    int purchaseRequestCount() const { return _purchaseRequests.load(); }
    int videoRequestCount() const { return _videoRequests.load(); }

    // The purchase id a request number asks for (51 -> 1), or -1 for a message that is no
    // purchase (ads, videos, rating).
    static int purchaseIdOf(int message);

private:
    void log(const std::string& line) const;

    LogSink _sink;
    std::atomic<int> _lastPurchase{-1};
    std::atomic<int> _purchaseRequests{0};
    std::atomic<int> _videoRequests{0};
};
