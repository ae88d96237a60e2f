#include "hub/LayerSettings.h"

#include "common/SavedSettings.h"
#include "engine/platform/AudioEngine.h"

namespace {

// Non-zero once the player switched sound effects off; unset means on.
constexpr const char* kSoundOffKey = "asound";
// The same for the music.
constexpr const char* kMusicOffKey = "amusic";
constexpr const char* kMusicFile = "postfix/tf_ice_filter.mp3";

} // namespace

int LayerSettings::type = 0;

bool LayerSettings::isSoundOn()
{
    return getSavedInt(kSoundOffKey, 0) == 0;
}

void LayerSettings::tryPlayBackgroundMusic()
{
    if (getSavedInt(kMusicOffKey, 0) != 0) {
        return;
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (musicId == -1 || audio->getState(musicId) != engine::AudioEngine::State::Playing) {
        musicId = audio->playBackgroundMusic(kMusicFile, true);
    }
}
