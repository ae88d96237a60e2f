#include "hub/LayerSettings.h"

#include "common/SavedSettings.h"

namespace {

// Non-zero once the player switched sound effects off; unset means on.
constexpr const char* kSoundOffKey = "asound";

} // namespace

int LayerSettings::type = 0;

bool LayerSettings::isSoundOn()
{
    return getSavedInt(kSoundOffKey, 0) == 0;
}
