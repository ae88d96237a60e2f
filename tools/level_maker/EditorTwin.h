#pragma once

#include <string>

#include "MadeLevel.h"

// The level editor reads every level from the line format ("airport/importN"), whatever the
// level's band; for a level of another band the maker writes this twin of it: what the game's
// reader makes of the level's own file, written in the line format. A cell the line format has no
// code for keeps its place as a plain obstacle, and layers the format cannot carry are left off.
class EditorTwin {
public:
    // The twin of a level file's plain text, read with the game's reader of its format.
    static std::string lineText(LevelFormat format, int number, const std::string& text);
};
