#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// Reads XML property lists (the format particle files and some level files are written in) into
// values: dict, array, string, integer, real, true and false; data keeps its base64 text with the
// line breaks removed, date keeps its text. The root must be a dictionary, inside a <plist>
// element or on its own.
class PropertyListReader {
public:
    // False, with the reason in `error`, when the text is not a well-formed property list; `out`
    // is then left empty. A property list is taken whole or not at all, so a reader never acts on
    // half a file.
    static bool parse(const char* data, std::size_t size, ValueMap& out, std::string& error);
};

} // namespace engine
