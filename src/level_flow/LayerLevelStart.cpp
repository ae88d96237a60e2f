#include "level_flow/LayerLevelStart.h"

bool LayerLevelStart::boosterPicked[LayerLevelStart::kPickedCount] = {false, false, false, false};
