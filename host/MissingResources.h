#pragma once

#include <string>

// What the engine logs when the game names something that does not ship: a layout, a particle
// file, a skeleton's animation, a model or a sprite sheet's frame. The player and the gallery
// report such a line as a finding of the play or screen that met it.
class MissingResources {
public:
    static bool isReport(const std::string& logLine);
};
