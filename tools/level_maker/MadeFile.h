#pragma once

#include <string>

#include "MadeDefinition.h"

// One level file as a writer makes it: where it goes under the resource tree, its plain text, and
// the definition the game's reader is meant to read from it.
struct MadeFile {
    std::string name;
    std::string text;
    MadeDefinition meant;
};
