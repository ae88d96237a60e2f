#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

using Sink = std::function<void(const std::string& line)>;

// Recursive so that a sink that logs (or a logging destructor inside a sink) cannot deadlock;
// the lock is held while the sink runs so lines from different threads never interleave.
std::recursive_mutex& logMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::shared_ptr<Sink>& currentSink()
{
    static std::shared_ptr<Sink> sink;
    return sink;
}

// Most lines fit here; longer ones are formatted a second time into a buffer of their size.
constexpr std::size_t kInlineLineSize = 512;

__attribute__((format(printf, 1, 0))) std::string formatLine(const char* format, va_list args)
{
    char inlineBuffer[kInlineLineSize];
    va_list retry;
    va_copy(retry, args);
    const int length = std::vsnprintf(inlineBuffer, sizeof inlineBuffer, format, args);
    std::string line;
    if (length < 0) {
        line = "(unformattable log line)";
    } else if (static_cast<std::size_t>(length) < sizeof inlineBuffer) {
        line.assign(inlineBuffer, static_cast<std::size_t>(length));
    } else {
        line.resize(static_cast<std::size_t>(length));
        std::vsnprintf(line.data(), line.size() + 1, format, retry);
    }
    va_end(retry);
    // One call is one line: a trailing newline written by habit must not make an empty one.
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

} // namespace

void log(const char* format, ...)
{
    if (format == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);

    std::lock_guard<std::recursive_mutex> lock(logMutex());
    // A copy keeps the sink alive even if it replaces itself while it runs.
    const std::shared_ptr<Sink> sink = currentSink();
    if (sink) {
        (*sink)(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void setLogSink(std::function<void(const std::string& line)> sink)
{
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    if (sink) {
        currentSink() = std::make_shared<Sink>(std::move(sink));
    } else {
        currentSink().reset();
    }
}

} // namespace engine
