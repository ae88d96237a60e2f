#include "level_flow/LayerLevelStart.h"

ItemBoosterSelect* LayerLevelStart::boosterSelect(GameItem kind) const
{
    const int index = static_cast<int>(kind) - kFirstPickedKind;
    if (index < 0 || index >= kPickedCount) {
        return nullptr;
    }
    return boosterSelects[static_cast<std::size_t>(index)];
}
