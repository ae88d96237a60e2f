/*
 * Keeps the table of live sound tracks and passes each change on to an optional backend. Effects
 * and music both go through start(), which gives out the id, stores the track and then calls the
 * backend; stopTrack() and finished() both end in forget(), so the one-shot count and the music id
 * follow the table. A request to play, stop, pause, resume or set a volume is recorded even when
 * it changes nothing, while stops the engine makes itself leave no record.
 */
#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

float clampVolume(float volume)
{
    // NaN has to be caught first: its comparisons are false, so std::clamp would hand it back. It
    // becomes full volume; 1.7 becomes 1 and -0.2 becomes 0.
    if (std::isnan(volume)) {
        return 1.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine engine;
    return &engine;
}

void AudioEngine::record(Operation operation, const std::string& file, bool loop, float volume, int id)
{
    // A long session plays tens of thousands of effects: keep the recent ones only.
    if (_records.size() >= kMaxRecords) {
        _records.pop_front();
    }
    _records.push_back(Record{operation, file, loop, volume, id});
}

int AudioEngine::start(Operation operation, const std::string& file, bool loop, float volume)
{
    volume = clampVolume(volume);
    if (file.empty()) {
        record(operation, file, loop, volume, kInvalidId);
        return kInvalidId;
    }
    const int id = _nextId++;
    _tracks[id] = Track{file, loop, volume};
    if (!loop) {
        _oneShotIds.push_back(id);
        ++_liveOneShots;
        retireOldOneShots();
    }
    record(operation, file, loop, volume, id);
    if (_backend) {
        _backend->play(id, file, loop, volume);
    }
    return id;
}

int AudioEngine::playEffect(const std::string& file, bool loop, float volume)
{
    return start(Operation::PlayEffect, file, loop, volume);
}

void AudioEngine::retireOldOneShots()
{
    auto isGone = [this](int id) { return _tracks.find(id) == _tracks.end(); };
    // An id already gone makes stopTrack() return without lowering the count, so the loop goes on:
    // with 65 live and one stale id in front, two ids are popped and one track stops.
    while (_liveOneShots > kMaxOneShotTracks && !_oneShotIds.empty()) {
        const int oldest = _oneShotIds.front();
        _oneShotIds.pop_front();
        stopTrack(oldest);
    }
    // Ids stopped by hand stay in the queue until here; keep it from growing with them.
    if (_oneShotIds.size() > 4 * kMaxOneShotTracks) {
        // At most the 64 live one-shots remain, so the next such pass waits until the queue
        // exceeds 256 ids again.
        _oneShotIds.erase(std::remove_if(_oneShotIds.begin(), _oneShotIds.end(), isGone),
                          _oneShotIds.end());
    }
}

void AudioEngine::forget(std::unordered_map<int, Track>::iterator track)
{
    if (!track->second.loop) {
        --_liveOneShots;
    }
    if (track->first == _musicId) {
        _musicId = kInvalidId;
    }
    _tracks.erase(track);
}

void AudioEngine::stopTrack(int id)
{
    const auto it = _tracks.find(id);
    if (it == _tracks.end()) {
        return;
    }
    // The track leaves the table before the backend hears of it, so a finished() call made from
    // within stop() finds nothing and cannot lower the count twice.
    forget(it);
    if (_backend) {
        _backend->stop(id);
    }
}

void AudioEngine::stop(int id)
{
    record(Operation::Stop, std::string(), false, 0.0f, id);
    stopTrack(id);
}

void AudioEngine::stopAll()
{
    record(Operation::StopAll, std::string(), false, 0.0f, kInvalidId);
    // stopTrack() erases from _tracks, which would break a loop over the map itself, so the ids
    // are copied first. Sorting them gives the backend the stops in start order.
    std::vector<int> ids;
    ids.reserve(_tracks.size());
    for (const auto& entry : _tracks) {
        ids.push_back(entry.first);
    }
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        stopTrack(id);
    }
}

void AudioEngine::pauseAll()
{
    record(Operation::PauseAll, std::string(), false, 0.0f, kInvalidId);
    for (auto& [id, track] : _tracks) {
        if (!track.paused) {
            track.paused = true;
            track.pausedByPauseAll = true;
            if (_backend) {
                _backend->pause(id);
            }
        }
    }
}

void AudioEngine::resumeAll()
{
    record(Operation::ResumeAll, std::string(), false, 0.0f, kInvalidId);
    for (auto& [id, track] : _tracks) {
        if (track.pausedByPauseAll) {
            track.paused = false;
            track.pausedByPauseAll = false;
            if (_backend) {
                _backend->resume(id);
            }
        }
    }
}

void AudioEngine::setVolume(int id, float volume)
{
    volume = clampVolume(volume);
    record(Operation::SetVolume, std::string(), false, volume, id);
    const auto it = _tracks.find(id);
    if (it == _tracks.end()) {
        return;
    }
    it->second.volume = volume;
    if (_backend) {
        _backend->setVolume(id, volume);
    }
}

AudioEngine::State AudioEngine::getState(int id) const
{
    // After three starts _nextId is 4: id 4 is Invalid, while id 2, once gone from the table, is
    // Stopped.
    if (id < 1 || id >= _nextId) {
        return State::Invalid;
    }
    const auto it = _tracks.find(id);
    if (it == _tracks.end()) {
        return State::Stopped;
    }
    return it->second.paused ? State::Paused : State::Playing;
}

int AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    // The old track goes before the new one starts, and an empty name still stops it, leaving no
    // music.
    if (_musicId != kInvalidId) {
        stopTrack(_musicId);
    }
    const int id = start(Operation::PlayMusic, file, loop, 1.0f);
    _musicId = id;
    return id;
}

void AudioEngine::stopBackgroundMusic()
{
    // Recorded before the stop, because forget() resets _musicId.
    record(Operation::StopMusic, std::string(), false, 0.0f, _musicId);
    if (_musicId != kInvalidId) {
        stopTrack(_musicId);
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    return _musicId != kInvalidId && getState(_musicId) == State::Playing;
}

void AudioEngine::finished(int id)
{
    const auto it = _tracks.find(id);
    // A looping track never ends by itself; a backend that says so is wrong, not the track.
    if (it == _tracks.end() || it->second.loop) {
        return;
    }
    forget(it);
}

void AudioEngine::setBackend(std::shared_ptr<AudioBackend> backend)
{
    _backend = std::move(backend);
}

void AudioEngine::clear()
{
    // _nextId is left alone, so an id given out earlier reads as Stopped, not Invalid.
    _records.clear();
    _tracks.clear();
    _oneShotIds.clear();
    _liveOneShots = 0;
    _musicId = kInvalidId;
}

} // namespace engine
