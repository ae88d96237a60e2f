/*
 * Decides whether a log line reports a missing resource by a plain, case-sensitive search: one
 * mark found anywhere in the line is enough.
 */
#include "MissingResources.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kMarks[] = {"layout: cannot find", "particles: cannot read", "has no animation",
                                  "sprite3d: cannot find", "sprite sheet:", "FileUtils: cannot read"};

} // namespace

bool MissingResources::isReport(const std::string& logLine)
{
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&logLine](const char* mark) { return logLine.find(mark) != std::string::npos; });
}
