#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace engine {

// The host bridge of the desktop and the tests: remembers every call in order and answers device
// values from a table. A value nobody configured is 0, so a plain desktop run has no tall screen
// and language 0.
class RecordingHostBridge : public HostBridge {
public:
    enum class CallKind { GetValue, SendMessage, SendEvent, LogString };
    struct Call {
        CallKind kind = CallKind::GetValue;
        int number = 0;     // GetValue: the value asked for; SendMessage: the message
        std::string name;   // SendEvent: the event name
        std::string text;   // SendEvent: the parameter text; LogString: the line
    };

    int getValue(int which) override;
    void sendMessage(int message) override;
    void sendEvent(const std::string& name, const std::string& params) override;
    void logString(const std::string& text) override;

    void setValue(int which, int answer);
    void clearValues();

    // Copies, so that a test can read while the host thread goes on calling.
    std::vector<Call> calls() const;
    std::vector<int> messages() const;
    std::vector<std::pair<std::string, std::string>> events() const;
    std::vector<std::string> logLines() const;
    // Forgets the calls; the configured values stay.
    void clear();

    // A desktop session runs for hours: only the latest calls are kept.
    static constexpr std::size_t kMaxCalls = 10000;

private:
    void add(Call call);

    mutable std::mutex _mutex;
    std::map<int, int> _values;
    std::deque<Call> _calls;
};

} // namespace engine
