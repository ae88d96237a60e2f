#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// One animation of a skeleton as the game sees it: a name and a length.
struct SkeletonAnimationInfo {
    std::string name;
    float duration = 1.0f;
};

// What the skeleton file beside a ".skel" tells about it: the animations with their lengths in
// seconds (in file order), the skins, and a size. It comes from an optional JSON sidecar named
// after the skeleton file with its extension replaced by ".anim.json" ("boss.skel" ->
// "boss.anim.json"):
//   {"animations": {"idle": 1.5, "win": 2.0}, "skins": ["default", "UnActive"], "size": [120, 160]}
// ("animations" may also be an array of {"name": ..., "duration": ...}). Without a sidecar every
// animation name is accepted and lasts kDefaultDuration, and every skin name is accepted.
struct SkeletonData {
    static constexpr float kDefaultDuration = 1.0f;

    std::vector<SkeletonAnimationInfo> animations;
    std::vector<std::string> skins;
    Size size;
    // False when no sidecar was found: any animation or skin name is then accepted.
    bool fromSidecar = false;

    const SkeletonAnimationInfo* find(const std::string& name) const;
};

// One animation on a track: what was asked, and how far it has played.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry* entry)>;

    int getTrackIndex() const { return trackIndex; }
    const std::string& getAnimationName() const { return animationName; }
    bool getLoop() const { return loop; }
    float getDelay() const { return delay; }
    float getDuration() const { return duration; }
    // Seconds played (time-scaled), counted from the entry's start; negative before it starts.
    float getTrackTime() const { return trackTime; }
    bool isComplete() const { return completions > 0; }
    int getCompletionCount() const { return completions; }
    float getTimeScale() const { return timeScale; }
    void setTimeScale(float scale) { timeScale = scale; }

private:
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    float delay = 0.0f;
    float duration = SkeletonData::kDefaultDuration;
    float timeScale = 1.0f;
    float trackTime = 0.0f;
    int completions = 0;
    bool started = false;
    bool ended = false;
    // Per-entry listeners run after the skeleton's own.
    Listener onStart;
    Listener onInterrupt;
    Listener onComplete;
    Listener onEnd;
    // Seconds of the track clock at which the entry starts.
    double startsAt = 0.0;
    friend class SkeletonAnimation;
};

// A skeletal animation node loaded from a ".skel" file and its ".atlas" at a scale. No bones are
// posed: the node keeps what it was asked to play and plays it in time, so that the game's
// timing, its listeners and its tests work.
//
// Tracks: setAnimation replaces what a track plays (the current entry ends, queued ones are
// dropped) and starts the new entry at once. addAnimation queues an entry after the last one of
// the track: with a delay above 0 it starts that many seconds after the START of the entry
// before it; with a delay of 0 or less when the entry before it ends (its duration, one round
// for a looping one). On an empty track addAnimation starts the entry after `delay` seconds.
// Seconds are the skeleton's time: the frame time times the skeleton's time scale (0 freezes
// everything) times the entry's. Like an action, an entry set up during a frame first plays in the
// next one, wherever the call came from; only a listener of the track itself starts the next
// entry at its event's time, with the rest of that frame.
//
// Listeners, skeleton-wide then the entry's own: start when an entry starts (inside
// setAnimation for an entry that starts at once), complete each time an entry reaches the end of
// its duration (every round of a loop; once, then held on its last pose, for one that does not
// loop), interrupt then end when an entry is replaced or cleared (a queued entry that never
// started gets neither). For one entry the order is start, complete..., end.
//
// Every call is recorded (getCalls) for tests.
class SkeletonAnimation : public Node {
public:
    struct Call {
        enum class Kind { SET_ANIMATION, ADD_ANIMATION, SET_TIME_SCALE, SET_SKIN, CLEAR_TRACKS, CLEAR_TRACK };
        Kind kind = Kind::SET_ANIMATION;
        int track = 0;
        std::string name;
        bool loop = false;
        float delay = 0.0f;
        float value = 0.0f;
    };
    using Listener = TrackEntry::Listener;

    static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale = 1.0f);
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);
    // The sidecar of a skeleton file, read once and kept.
    static std::shared_ptr<const SkeletonData> dataForFile(const std::string& skeletonFile);
    static void purgeDataCache();

    // The new entry, or null (and one log line) when the skeleton's sidecar has no such name.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // The name of the entry a track plays, or "".
    std::string getCurrentAnimationName(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    void setTimeScale(float scale);
    float getTimeScale() const { return _timeScale; }
    // "" is the default skin. False (the skin unchanged) for a name the sidecar does not list.
    bool setSkin(const std::string& skinName);
    const std::string& getSkinName() const { return _skinName; }
    void setToSetupPose() {}
    void setMix(const std::string& from, const std::string& to, float duration) {}

    // Null for a name the sidecar does not list; without a sidecar every name has kDefaultDuration.
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
    // The length of a named animation in seconds; kDefaultDuration for any name without a
    // sidecar, 0 for a name the sidecar does not list.
    float getAnimationDuration(const std::string& name) const;
    // The sidecar's animations in file order (none without a sidecar).
    std::size_t getAnimationCount() const;
    // "" past the end.
    std::string getAnimationName(std::size_t index) const;

    void setStartListener(const Listener& listener) { _startListener = listener; }
    void setInterruptListener(const Listener& listener) { _interruptListener = listener; }
    void setCompleteListener(const Listener& listener) { _completeListener = listener; }
    void setEndListener(const Listener& listener) { _endListener = listener; }
    void setTrackStartListener(TrackEntry* entry, const Listener& listener);
    void setTrackCompleteListener(TrackEntry* entry, const Listener& listener);
    void setTrackEndListener(TrackEntry* entry, const Listener& listener);

    const std::string& getSkeletonFile() const { return _skeletonFile; }
    const std::string& getAtlasFile() const { return _atlasFile; }
    float getLoadScale() const { return _loadScale; }
    const std::vector<Call>& getCalls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    void update(float dt) override;
    // The update is scheduled only while the node is in the running scene: a tree built and let
    // go without ever being shown holds nothing until a frame.
    void onEnter() override;
    void onExit() override;

protected:
    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        // Seconds of skeleton time the track has run.
        double time = 0.0;
        // Bumped by every setAnimation and clear, so an update knows a listener changed the track.
        unsigned int version = 0;
        // While an update fires the track's events: the time of the event, which is "now" for
        // whatever a listener sets or queues.
        bool firing = false;
        double eventTime = 0.0;
        // The director's frame in which the track last moved, and the one in which something
        // was set on it before it moved (that frame's update holds it).
        unsigned int advancedFrame = 0;
        unsigned int heldFrame = 0;
        double now() const { return firing ? eventTime : time; }
    };

    bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    std::shared_ptr<TrackEntry> makeEntry(int trackIndex, const std::string& name, bool loop, float delay);
    Track& track(int index);
    // Ends what the track plays and drops what it has queued.
    void emptyTrack(Track& track);
    void holdIfStartedBeforeAdvance(Track& track);
    void holdTrack(Track& track, double dt);
    void advanceTrack(Track& track, double dt);
    void startEntry(TrackEntry* entry);
    void endEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void fire(const Listener& skeletonWide, const Listener& own, TrackEntry* entry);
    void fireCompletions(Track& track, TrackEntry* entry, double untilTime);

    std::string _skeletonFile;
    std::string _atlasFile;
    float _loadScale = 1.0f;
    std::shared_ptr<const SkeletonData> _data;
    std::map<int, Track> _tracks;
    // Ended entries live until the next update, so a pointer a listener got stays valid while it runs.
    std::vector<std::shared_ptr<TrackEntry>> _ended;
    float _timeScale = 1.0f;
    std::string _skinName;
    std::vector<Call> _calls;
    Listener _startListener;
    Listener _interruptListener;
    Listener _completeListener;
    Listener _endListener;
};

} // namespace engine
