#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// What actually makes sound, when the host has something that does: the engine tells it each
// change of each track. Without one the engine plays nothing and only keeps its records.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(int id, const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
};

// Sound effects and the background music track. Every request is recorded (tests read what was
// asked); ids start at 1 and grow with each track started, effects and music alike, so a music
// id can be queried and stopped like any other. A track plays until it is stopped, or until the
// backend reports that a track without loop came to its end (finished()). Nothing else ends an
// effect here, so only the latest kMaxOneShotTracks effects without loop are kept: starting one
// more stops the oldest, as a device's voice limit would (it would long have ended anyway).
// Main thread only.
class AudioEngine {
public:
    enum class State { Invalid, Playing, Paused, Stopped };
    enum class Operation {
        PlayEffect,
        Stop,
        StopAll,
        PauseAll,
        ResumeAll,
        PlayMusic,
        StopMusic,
        SetVolume,
    };
    struct Record {
        Operation operation = Operation::PlayEffect;
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        int id = -1; // the track concerned; -1 for the operations on all tracks
    };

    static constexpr int kInvalidId = -1;

    static AudioEngine* getInstance();

    // Starts an effect; its id, or kInvalidId when the file name is empty. Volume is kept in 0..1.
    int playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
    void stop(int id);
    // Stops every track, the music too.
    void stopAll();
    // Pauses every playing track, the music too; resumeAll resumes exactly those.
    void pauseAll();
    void resumeAll();
    void setVolume(int id, float volume);
    // Invalid for an id never given out; Stopped for one that was stopped or has finished.
    State getState(int id) const;

    // The one music track: starting another replaces it. Returns its id (kInvalidId when the name
    // is empty).
    int playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    // True while the music plays (not while it is paused or after it stopped).
    bool isBackgroundMusicPlaying() const;
    int backgroundMusicId() const { return _musicId; }

    // Called by a backend (on the main thread) when a track without loop played to its end.
    void finished(int id);

    void setBackend(std::shared_ptr<AudioBackend> backend);

    // The requests so far, oldest first; only the latest kMaxRecords are kept.
    const std::deque<Record>& records() const { return _records; }
    // Forgets the records and every track (tests start from a silent engine); ids go on growing.
    void clear();

    static constexpr std::size_t kMaxRecords = 4096;
    static constexpr std::size_t kMaxOneShotTracks = 64;

private:
    struct Track {
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        bool pausedByPauseAll = false;
    };

    AudioEngine() = default;
    int start(Operation operation, const std::string& file, bool loop, float volume);
    void record(Operation operation, const std::string& file, bool loop, float volume, int id);
    void stopTrack(int id);
    void forget(std::unordered_map<int, Track>::iterator track);
    void retireOldOneShots();

    std::unordered_map<int, Track> _tracks;
    std::deque<Record> _records;
    // Effects without loop in the order they started; some may have stopped since.
    std::deque<int> _oneShotIds;
    std::size_t _liveOneShots = 0;
    std::shared_ptr<AudioBackend> _backend;
    int _nextId = 1;
    int _musicId = kInvalidId;
};

} // namespace engine
