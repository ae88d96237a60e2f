#pragma once

#include <memory>
#include <string>

namespace engine {

// The four calls the game makes on the host app: a numbered device value, a numbered request,
// an analytics event with its parameter text, and a log line. On the phone a JNI bridge answers;
// on the desktop and in tests a RecordingHostBridge does. Implementations must be safe to call
// from any thread.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual int getValue(int which) = 0;
    virtual void sendMessage(int message) = 0;
    virtual void sendEvent(const std::string& name, const std::string& params) = 0;
    virtual void logString(const std::string& text) = 0;

    // The bridge in use. The reference stays valid until the next setCurrent; code that may run
    // across a switch (another thread) holds currentShared() instead.
    static HostBridge& current();
    static std::shared_ptr<HostBridge> currentShared();
    // nullptr restores the default: a new, empty RecordingHostBridge.
    static void setCurrent(std::shared_ptr<HostBridge> bridge);
};

} // namespace engine
