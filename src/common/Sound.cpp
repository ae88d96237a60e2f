#include "common/Sound.h"

#include <string>

#include "engine/platform/AudioEngine.h"
#include "hub/LayerSettings.h"

namespace {

constexpr const char* kSoundFolder = "postfix/";
constexpr const char* kSoundExtension = ".ogg";
constexpr int kNothingPlayed = -1;

} // namespace

int playSound(const char* name, bool loop)
{
    if (!LayerSettings::isSoundOn() || !name || !*name) {
        return kNothingPlayed;
    }
    // Sound names are the program's own short keys; they are only ever part of this path.
    const std::string path = std::string(kSoundFolder) + name + kSoundExtension;
    return engine::AudioEngine::getInstance()->playEffect(path, loop, 1.0f);
}
