#pragma once

#include "MadeFile.h"
#include "MadeLevel.h"

// Writes a made level as a keyword text file ("worse/litter_N.data"): its settings, then one line
// of cell words a row of the field, top row first.
class KeywordLevelWriter {
public:
    static MadeFile write(const MadeLevel& level);
};
