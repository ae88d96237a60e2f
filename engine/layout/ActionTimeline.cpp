/*
 * Plays keyframe tracks on a node tree by turning elapsed time into whole frames. Starting on a
 * target resolves each track to a node; step then adds up time and, for each whole frame due,
 * advanceOneFrame puts the values on the nodes first and runs the callbacks after. The keyframe
 * data is shared and read-only, while range, position and speed belong to the timeline. Callbacks
 * may restart, pause or stop the timeline they run in, so _generation and isRunning are checked
 * again after they return.
 */
#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/base/Timing.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace engine {

namespace {

// Frame counts are sums of float frame times; this much below a whole frame still counts as it.
constexpr double kFrameEpsilon = 1e-4;
// A stalled frame shows at most this many timeline frames: enough for any real stall, and a
// bound on the work (and the callbacks) of one step.
constexpr int kMaxFramesPerStep = 600;

// The keyframe in force at `frame`: the last one at or before it, else the first.
std::size_t keyAt(const std::vector<ActionTimelineData::Keyframe>& keys, int frame)
{
    // Needs keys in ascending order. With keys at 5, 10 and 20, frame 15 finds the key at 20 and
    // steps back to index 1; frame 3 finds the key at 5 and yields 0. Of several keys on one frame
    // the last wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const ActionTimelineData::Keyframe& k) { return f < k.frame; });
    return next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin() - 1);
}

// The value of a track at `frame`: held before the first and after the last keyframe, linear in
// between unless the earlier keyframe holds.
void valueAt(const std::vector<ActionTimelineData::Keyframe>& keys, int frame, float out[3])
{
    // The track must have at least one key, since index 0 is read even when nothing precedes the
    // frame; applyFrame skips empty tracks.
    const std::size_t at = keyAt(keys, frame);
    const auto& from = keys[at];
    std::copy(std::begin(from.value), std::end(from.value), out);
    if (frame <= from.frame || at + 1 >= keys.size() || !from.tween) {
        return;
    }
    const auto& to = keys[at + 1];
    // The divisor cannot be zero here: keyAt chose the last key at or before the frame, so the
    // next one lies strictly later. From 0 at frame 10 to 100 at frame 20, frame 15 gives t = 0.5
    // and the value 50.
    float t = static_cast<float>(frame - from.frame) / static_cast<float>(to.frame - from.frame);
    for (int i = 0; i < 3; ++i) {
        out[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
    }
}

std::uint8_t channel(float value)
{
    // Rounded and then clamped before narrowing, so 254.6 becomes 255 and -3 becomes 0 instead of
    // wrapping round.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

bool holdsUntilNextKey(ActionTimelineData::Property property)
{
    return property == ActionTimelineData::Property::SPRITE_FRAME ||
           property == ActionTimelineData::Property::Z_ORDER;
}

unsigned int currentFrameNumber()
{
    return Director::getInstance()->getTotalFrames();
}

} // namespace

ActionTimeline* ActionTimeline::create()
{
    return create(std::make_shared<ActionTimelineData>());
}

ActionTimeline* ActionTimeline::create(std::shared_ptr<const ActionTimelineData> data)
{
    auto* timeline = new ActionTimeline();
    // Null data is replaced by an empty set, so _data is never null and the other methods use it
    // unchecked.
    if (data == nullptr) {
        data = std::make_shared<ActionTimelineData>();
    }
    // Read before the move below empties `data`. These are the timeline's own copies, so changing
    // its speed or duration leaves other timelines on the same data alone.
    timeline->_duration = data->duration;
    timeline->_speed = data->speed;
    timeline->_data = std::move(data);
    timeline->autorelease();
    return timeline;
}

// Copies the settings and callbacks but not the playback state: the copy has no range and no
// current frame, and does not play until a goto call or play gives it one.
ActionTimeline* ActionTimeline::clone() const
{
    ActionTimeline* copy = create(_data);
    copy->_duration = _duration;
    copy->_speed = _speed;
    copy->_lastFrameCallback = _lastFrameCallback;
    copy->_frameEventCallback = _frameEventCallback;
    copy->_frameCallbacks = _frameCallbacks;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    // Comes after the base call because resolve searches from _target.
    bind();
    // A frame chosen before the timeline had a target reached no nodes, as _bound was empty then.
    // It is shown now.
    if (_hasFrame) {
        applyFrame(_currentFrame);
    }
}

void ActionTimeline::stop()
{
    // Lets go of the nodes. With _bound empty, applyFrame and fireEvents do nothing until the next
    // start binds again.
    _bound.clear();
    Action::stop();
}

Node* ActionTimeline::resolve(const std::string& path) const
{
    if (_target == nullptr) {
        return nullptr;
    }
    if (path.empty() || path == ".") {
        return _target;
    }
    if (path.find('/') == std::string::npos) {
        if (_target->getName() == path) {
            return _target;
        }
        return _target->findChildByName(path);
    }
    Node* node = _target;
    std::size_t start = 0;
    // Each part must be a direct child of the node before it, beginning below the target. Empty
    // parts are skipped, so "a//b" and "a/b/" both lead where "a/b" does. A part that is not found
    // makes the node null and ends the search.
    while (node != nullptr && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            node = node->getChildByName(part);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return node;
}

void ActionTimeline::bind()
{
    _bound.clear();
    _bound.reserve(_data->tracks.size());
    for (const auto& track : _data->tracks) {
        // Tracks without a node get a null entry too, so that one index fits the tracks, _bound
        // and _appliedKey alike.
        _bound.emplace_back(resolve(track.node));
    }
    _appliedKey.assign(_bound.size(), -1);
}

void ActionTimeline::applyFrame(int frame)
{
    const auto& tracks = _data->tracks;
    // The second bound covers a timeline that is not running, whose _bound is empty while the
    // tracks are not.
    for (std::size_t i = 0; i < tracks.size() && i < _bound.size(); ++i) {
        Node* node = _bound[i].get();
        const auto& track = tracks[i];
        if (node == nullptr || track.keyframes.empty() || track.property == ActionTimelineData::Property::EVENT) {
            continue;
        }
        if (holdsUntilNextKey(track.property)) {
            const int key = static_cast<int>(keyAt(track.keyframes, frame));
            // Setting the same key again would undo what the game set on the node since. The
            // methods that jump to a frame reset the entries to -1 to get past this check.
            if (key == _appliedKey[i]) {
                continue;
            }
            _appliedKey[i] = key;
            const auto& keyframe = track.keyframes[static_cast<std::size_t>(key)];
            if (track.property == ActionTimelineData::Property::Z_ORDER) {
                node->setLocalZOrder(saturatingInt(keyframe.value[0]));
            } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                sprite->setSpriteFrame(keyframe.text);
            } else if (auto* image = dynamic_cast<ui::ImageView*>(node)) {
                image->setSpriteFrame(keyframe.text);
            }
            continue;
        }
        float v[3];
        valueAt(track.keyframes, frame, v);
        switch (track.property) {
        case ActionTimelineData::Property::POSITION:
            node->setPosition(v[0], v[1]);
            break;
        case ActionTimelineData::Property::SCALE:
            node->setScale(v[0], v[1]);
            break;
        case ActionTimelineData::Property::ROTATION:
            node->setRotation(v[0]);
            break;
        case ActionTimelineData::Property::OPACITY:
            node->setOpacity(channel(v[0]));
            break;
        case ActionTimelineData::Property::VISIBLE:
            node->setVisible(v[0] != 0.0f);
            break;
        case ActionTimelineData::Property::COLOR:
            node->setColor(Color3B(channel(v[0]), channel(v[1]), channel(v[2])));
            break;
        // Dealt with before the switch; listed so that it names every property.
        case ActionTimelineData::Property::SPRITE_FRAME:
        case ActionTimelineData::Property::Z_ORDER:
        case ActionTimelineData::Property::EVENT:
            break;
        }
    }
}

void ActionTimeline::fireEvents(int frame)
{
    if (!_frameEventCallback) {
        return;
    }
    // Collected first: a callback may stop the timeline, which lets go of its nodes.
    std::vector<std::pair<const ActionTimelineData::Keyframe*, RefPtr<Node>>> due;
    const auto& tracks = _data->tracks;
    for (std::size_t i = 0; i < tracks.size() && i < _bound.size(); ++i) {
        const auto& track = tracks[i];
        if (track.property != ActionTimelineData::Property::EVENT || _bound[i] == nullptr) {
            continue;
        }
        // Finds the first key on this very frame; the loop then takes each further key that shares
        // it. Several events on one frame therefore all run, in track order and then key order.
        auto first = std::lower_bound(track.keyframes.begin(), track.keyframes.end(), frame,
                                      [](const ActionTimelineData::Keyframe& k, int f) { return k.frame < f; });
        for (auto key = first; key != track.keyframes.end() && key->frame == frame; ++key) {
            due.emplace_back(&*key, _bound[i]);
        }
    }
    for (const auto& entry : due) {
        // Copied because the callback may replace or clear _frameEventCallback while it runs. It
        // is read anew for each event, so a replacement takes effect from the next one.
        FrameEventCallback callback = _frameEventCallback;
        // A callback that stopped the timeline (removed its node) ends the frame's callbacks.
        if (!callback || !isRunning()) {
            return;
        }
        callback(FrameEvent{entry.first->text, frame, entry.second.get()});
    }
}

void ActionTimeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, true);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    // A start beyond the duration gives a range of one frame: with a duration of 20, starting at
    // 30 plays 30..30.
    gotoFrameAndPlay(startIndex, std::max(startIndex, _duration), loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    // The order matters, as each limit builds on the one before. Start -3, end 10, current 20
    // becomes 0, 10, 10; start 5, end 2, current 9 becomes 5, 5, 5.
    _startFrame = std::max(0, startIndex);
    _endFrame = std::max(_startFrame, endIndex);
    _currentFrame = std::clamp(currentFrameIndex, _startFrame, _endFrame);
    _loop = loop;
    _playing = true;
    _hasFrame = true;
    _pendingFrames = 0.0;
    _startedOnFrame = currentFrameNumber();
    // Tells a step or frame advance further up the call stack that its playback was replaced, even
    // if the new range equals the old one.
    ++_generation;
    std::fill(_appliedKey.begin(), _appliedKey.end(), -1);
    // Only shows the frame. Event, frame and last-frame callbacks run from advanceOneFrame, so a
    // jump does not trigger them.
    applyFrame(_currentFrame);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    _startFrame = std::max(0, startIndex);
    _currentFrame = _startFrame;
    // The end is kept unless it lies before the new start. After playing 0..20, pausing on 5
    // leaves 5..20, so resume goes on with frame 6 and a loop wraps back to 5.
    _endFrame = std::max(_endFrame, _startFrame);
    _playing = false;
    _hasFrame = true;
    _pendingFrames = 0.0;
    ++_generation;
    std::fill(_appliedKey.begin(), _appliedKey.end(), -1);
    applyFrame(_currentFrame);
}

bool ActionTimeline::play(const std::string& animationName, bool loop)
{
    auto found = _data->animations.find(animationName);
    if (found == _data->animations.end()) {
        return false;
    }
    gotoFrameAndPlay(found->second.first, found->second.second, loop);
    return true;
}

bool ActionTimeline::isAnimationInfoExists(const std::string& animationName) const
{
    return _data->animations.count(animationName) != 0;
}

void ActionTimeline::pause()
{
    _playing = false;
}

void ActionTimeline::resume()
{
    // Without a frame there is nothing to go on from. A timeline that already plays is left alone,
    // because marking it as started again would cost it this frame's step.
    if (_hasFrame && !_playing) {
        _playing = true;
        _startedOnFrame = currentFrameNumber();
    }
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    // Not limited to the range. In a range of 0..20, after a jump to 50 the next advance shows 0
    // when looping and 20 when not.
    _currentFrame = std::max(0, frameIndex);
    _hasFrame = true;
    std::fill(_appliedKey.begin(), _appliedKey.end(), -1);
    applyFrame(_currentFrame);
}

void ActionTimeline::addFrameEndCallFunc(int frameIndex, const std::string& key, FrameCallback callback)
{
    // The inner map is sorted, so callbacks of one frame run in the order of their keys, not in
    // the order they were added.
    _frameCallbacks[frameIndex][key] = std::move(callback);
}

void ActionTimeline::removeFrameEndCallFuncs(int frameIndex)
{
    _frameCallbacks.erase(frameIndex);
}

void ActionTimeline::step(float dt)
{
    // Started (or restarted) during this frame, before its turn in the action order: like any
    // other action it first moves in the next frame.
    if (!_playing || _startedOnFrame == currentFrameNumber()) {
        return;
    }
    // Fractions carry over between steps: at speed 0.5, steps of 1/60 s show a new frame every
    // second time.
    _pendingFrames += static_cast<double>(dt) * kFramesPerSecond * _speed;
    int shown = 0;
    const unsigned int generation = _generation;
    // A sum of 0.99995 passes as a whole frame and leaves -0.00005, so the tolerance is paid back
    // by the next step and does not build up. _playing is tested because a range played once
    // clears it on its last frame.
    while (_pendingFrames >= 1.0 - kFrameEpsilon && _playing && shown < kMaxFramesPerStep) {
        _pendingFrames -= 1.0;
        ++shown;
        advanceOneFrame();
        // A callback restarted, paused or stopped the timeline: its new state stands.
        if (_generation != generation || !isRunning()) {
            return;
        }
    }
    // Time beyond the cap is dropped, not caught up later: a 20 s stall at normal speed is 1200
    // frames, of which 600 are shown and the rest forgotten.
    if (shown == kMaxFramesPerStep) {
        _pendingFrames = 0.0;
    }
}

void ActionTimeline::advanceOneFrame()
{
    // The end is shown before the wrap. For a range of a single frame played once, this shows that
    // frame again, which is how its last-frame callback gets to run.
    if (_currentFrame >= _endFrame) {
        _currentFrame = _loop ? _startFrame : _endFrame;
    } else {
        ++_currentFrame;
    }
    // Goes before the callbacks, so they find the nodes as this frame shows them.
    applyFrame(_currentFrame);
    const unsigned int generation = _generation;
    // Held while callbacks run: one may remove the node and with it this timeline.
    retain();
    fireEvents(_currentFrame);
    auto callbacks = _frameCallbacks.find(_currentFrame);
    if (callbacks != _frameCallbacks.end()) {
        // Walks a copy because a callback may add or remove callbacks for this same frame. One
        // removed that way still runs this time.
        auto copy = callbacks->second;
        for (auto& entry : copy) {
            if (entry.second && isRunning()) {
                entry.second();
            }
        }
    }
    // If a callback restarted the timeline, this end belongs to the old playback, and clearing
    // _playing would halt the new one.
    if (_generation == generation && _currentFrame == _endFrame && isRunning()) {
        if (!_loop) {
            // Cleared before the last-frame callback, so that a goto or play made inside it can
            // set the flag again and have it last.
            _playing = false;
        }
        if (_lastFrameCallback) {
            // The copy keeps the function alive if it replaces or clears _lastFrameCallback while
            // it runs.
            FrameCallback callback = _lastFrameCallback;
            callback();
        }
    }
    release();
}

} // namespace engine
