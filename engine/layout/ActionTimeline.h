#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// The keyframes of a layout file's timeline, shared by every timeline made from the file.
struct ActionTimelineData {
    // COLOR tweens its three channels; SPRITE_FRAME (a frame name), Z_ORDER and VISIBLE always
    // hold until the next keyframe; EVENT keys are named moments, not values.
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, COLOR, SPRITE_FRAME, Z_ORDER, EVENT };
    struct Keyframe {
        int frame = 0;
        float value[3] = {0.0f, 0.0f, 0.0f};
        // A sprite frame's name, an event's name.
        std::string text;
        // Linear to the next keyframe; false holds the value until the next one.
        bool tween = true;
    };
    struct Track {
        // The node the keys animate: "" for the timeline's own target, else a node name (the
        // target itself or its first descendant of that name, depth-first) or a path of names
        // separated by "/" from the target.
        std::string node;
        Property property = Property::POSITION;
        std::vector<Keyframe> keyframes;  // by ascending frame
    };

    int duration = 0;
    float speed = 1.0f;
    std::vector<Track> tracks;
    // Named frame ranges ("open": 0..20), played by ActionTimeline::play.
    std::map<std::string, std::pair<int, int>> animations;
};

// A layout file's timeline: an action that counts frames at exactly 60 a second (times the
// speed) and puts the keyframes of every named node on its target's tree.
//
// Counting: gotoFrameAndPlay(start, end, loop) shows `start` at once; every 1/60 s of running
// after that shows the next frame, so playing 0..20 shows frame 20 after 20 frames. Like every
// action, a timeline started (or resumed) during a frame first moves in the next one, wherever in
// the frame the call came from. On the frame
// that shows `end` the last-frame callback runs; a timeline played once then stops there
// (isPlaying false, the end frame held), a looping one shows `start` on the following frame, so
// one round of a loop lasts end - start + 1 frames. gotoFrameAndPlay(f, f, false) puts the node
// on frame f; gotoFrameAndPause(f) holds it there. Ranges are taken as given, beyond the
// file's duration too (keys past the last keyframe hold its values); a start below 0 counts as
// 0 and an end below the start as the start.
//
// Keyframes of colour, position, scale, rotation and opacity are put on their nodes on every
// frame shown; those of a sprite frame and of the z-order only when the frame shown reaches
// another keyframe (or the timeline is put on a frame), so a picture or an order the game sets
// in between stays until the next keyframe. An event keyframe runs the frame-event callback
// whenever playing shows its frame, like addFrameEndCallFunc: before the frame callbacks and the
// last-frame callback of that frame, events of one frame in file order.
//
// Being an action, it stops with its node's stopAllActions and when its node is removed with
// cleanup. It never finishes by itself. A timeline runs on any node: keys of names the node
// does not have are skipped, so a timeline from one file runs on the tree of another.
class ActionTimeline : public Action {
public:
    using FrameCallback = std::function<void()>;
    // An event keyframe that playing reached: its name, its frame and the node of its track.
    struct FrameEvent {
        std::string name;
        int frame = 0;
        Node* node = nullptr;
    };
    using FrameEventCallback = std::function<void(const FrameEvent& event)>;

    static ActionTimeline* create();
    static ActionTimeline* create(std::shared_ptr<const ActionTimelineData> data);

    ActionTimeline* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    void gotoFrameAndPlay(int startIndex);
    void gotoFrameAndPlay(int startIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    void gotoFrameAndPause(int startIndex);
    // A named range of the file; false (and nothing changes) when the file has no such name.
    bool play(const std::string& animationName, bool loop);
    bool isAnimationInfoExists(const std::string& animationName) const;
    void pause();
    void resume();
    bool isPlaying() const { return _playing; }
    bool isLoop() const { return _loop; }

    void setTimeSpeed(float speed) { _speed = speed; }
    float getTimeSpeed() const { return _speed; }
    int getCurrentFrame() const { return _currentFrame; }
    // Shows a frame without changing whether the timeline plays.
    void setCurrentFrame(int frameIndex);
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    int getDuration() const { return _duration; }
    void setDuration(int duration) { _duration = duration; }

    // Runs on the frame that shows the end of the range (every round of a loop).
    void setLastFrameCallFunc(FrameCallback callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCallback = nullptr; }
    // Runs whenever playing shows `frameIndex`; a second callback of the same key replaces it.
    void addFrameEndCallFunc(int frameIndex, const std::string& key, FrameCallback callback);
    void removeFrameEndCallFuncs(int frameIndex);
    void clearFrameEndCallFuncs() { _frameCallbacks.clear(); }
    // Runs for every event keyframe that playing shows.
    void setFrameEventCallFunc(FrameEventCallback callback) { _frameEventCallback = std::move(callback); }
    void clearFrameEventCallFunc() { _frameEventCallback = nullptr; }

    const ActionTimelineData* getData() const { return _data.get(); }

private:
    ActionTimeline() = default;
    void bind();
    void applyFrame(int frame);
    void fireEvents(int frame);
    void advanceOneFrame();
    Node* resolve(const std::string& path) const;

    std::shared_ptr<const ActionTimelineData> _data;
    // Nodes the tracks drive, resolved when the timeline starts; held so that a child removed
    // while the timeline runs is never touched after it is freed.
    std::vector<RefPtr<Node>> _bound;
    // For the tracks that hold: the keyframe last put on the node (-1: none yet).
    std::vector<int> _appliedKey;
    int _duration = 0;
    float _speed = 1.0f;
    int _startFrame = 0;
    int _endFrame = 0;
    int _currentFrame = 0;
    bool _playing = false;
    bool _loop = false;
    bool _hasFrame = false;
    double _pendingFrames = 0.0;
    // The director's frame in which play last started; that frame's step shows nothing new.
    unsigned int _startedOnFrame = 0;
    unsigned int _generation = 0;
    FrameCallback _lastFrameCallback;
    FrameEventCallback _frameEventCallback;
    std::map<int, std::map<std::string, FrameCallback>> _frameCallbacks;
};

} // namespace engine
