#pragma once

#include "MadeFile.h"
#include "MadeLevel.h"

// Writes a made level as a line text file ("airport/importN") with the level data's own writer of
// the format's header and cell lines.
class LineLevelWriter {
public:
    static MadeFile write(const MadeLevel& level);
};
