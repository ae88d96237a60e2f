#pragma once

#include <functional>
#include <string>

namespace engine {

// One formatted line to the engine's log (stderr unless a sink is set). The format is always a
// literal of the program: data goes in as "%s" arguments.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores stderr. Tests capture lines with it.
void setLogSink(std::function<void(const std::string& line)> sink);

} // namespace engine
