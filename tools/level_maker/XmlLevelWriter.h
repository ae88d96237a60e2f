#pragma once

#include "MadeFile.h"
#include "MadeLevel.h"

// Writes a made level as an XML document ("candle/topicN"): the field as one list of cell codes,
// the layers as lists beside it, and the goal, shots, colours and villain as properties.
class XmlLevelWriter {
public:
    static MadeFile write(const MadeLevel& level);
};
