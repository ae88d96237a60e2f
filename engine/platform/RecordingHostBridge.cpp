/*
 * Answers host calls from a table and logs them in a bounded queue. One mutex guards both, and
 * each public method holds it for its whole body. The readers return copies, either of the full
 * log or of one kind of call in the order made.
 */
#include "engine/platform/RecordingHostBridge.h"

namespace engine {

int RecordingHostBridge::getValue(int which)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Recorded before the lookup, so a question without a configured answer shows up in the log
    // too.
    add(Call{CallKind::GetValue, which, std::string(), std::string()});
    const auto it = _values.find(which);
    // Uses find's result rather than operator[], which would add an entry for each unknown number.
    return it == _values.end() ? 0 : it->second;
}

void RecordingHostBridge::sendMessage(int message)
{
    std::lock_guard<std::mutex> lock(_mutex);
    add(Call{CallKind::SendMessage, message, std::string(), std::string()});
}

void RecordingHostBridge::sendEvent(const std::string& name, const std::string& params)
{
    std::lock_guard<std::mutex> lock(_mutex);
    add(Call{CallKind::SendEvent, 0, name, params});
}

void RecordingHostBridge::logString(const std::string& text)
{
    std::lock_guard<std::mutex> lock(_mutex);
    add(Call{CallKind::LogString, 0, std::string(), text});
}

// The caller must already hold _mutex: it is not recursive, so locking it again here would
// deadlock.
void RecordingHostBridge::add(Call call)
{
    // Makes room before adding, so the log never exceeds kMaxCalls: call 10001 pushes out the
    // first.
    if (_calls.size() >= kMaxCalls) {
        _calls.pop_front();
    }
    _calls.push_back(std::move(call));
}

void RecordingHostBridge::setValue(int which, int answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _values[which] = answer;
}

void RecordingHostBridge::clearValues()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _values.clear();
}

std::vector<RecordingHostBridge::Call> RecordingHostBridge::calls() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return std::vector<Call>(_calls.begin(), _calls.end());
}

std::vector<int> RecordingHostBridge::messages() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<int> result;
    for (const Call& call : _calls) {
        if (call.kind == CallKind::SendMessage) {
            result.push_back(call.number);
        }
    }
    return result;
}

std::vector<std::pair<std::string, std::string>> RecordingHostBridge::events() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::pair<std::string, std::string>> result;
    for (const Call& call : _calls) {
        if (call.kind == CallKind::SendEvent) {
            result.emplace_back(call.name, call.text);
        }
    }
    return result;
}

std::vector<std::string> RecordingHostBridge::logLines() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> result;
    for (const Call& call : _calls) {
        if (call.kind == CallKind::LogString) {
            result.push_back(call.text);
        }
    }
    return result;
}

void RecordingHostBridge::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

} // namespace engine
