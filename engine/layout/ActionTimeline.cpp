#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Timing.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Frame counts are sums of float frame times; this much below a whole frame still counts as it.
constexpr double kFrameEpsilon = 1e-4;
// A stalled frame shows at most this many timeline frames: enough for any real stall, and a
// bound on the work (and the callbacks) of one step.
constexpr int kMaxFramesPerStep = 600;

// The value of a track at `frame`: held before the first and after the last keyframe, linear in
// between unless the earlier keyframe holds.
void valueAt(const std::vector<ActionTimelineData::Keyframe>& keys, int frame, float out[2])
{
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const ActionTimelineData::Keyframe& k) { return f < k.frame; });
    if (next == keys.begin()) {
        out[0] = next->value[0];
        out[1] = next->value[1];
        return;
    }
    const auto& from = *(next - 1);
    if (next == keys.end() || !from.tween || next->frame == from.frame) {
        out[0] = from.value[0];
        out[1] = from.value[1];
        return;
    }
    float t = static_cast<float>(frame - from.frame) / static_cast<float>(next->frame - from.frame);
    out[0] = from.value[0] + (next->value[0] - from.value[0]) * t;
    out[1] = from.value[1] + (next->value[1] - from.value[1]) * t;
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
    if (data == nullptr) {
        data = std::make_shared<ActionTimelineData>();
    }
    timeline->_duration = data->duration;
    timeline->_speed = data->speed;
    timeline->_data = std::move(data);
    timeline->autorelease();
    return timeline;
}

ActionTimeline* ActionTimeline::clone() const
{
    ActionTimeline* copy = create(_data);
    copy->_duration = _duration;
    copy->_speed = _speed;
    copy->_lastFrameCallback = _lastFrameCallback;
    copy->_frameCallbacks = _frameCallbacks;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    bind();
    if (_hasFrame) {
        applyFrame(_currentFrame);
    }
}

void ActionTimeline::stop()
{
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
        _bound.emplace_back(resolve(track.node));
    }
}

void ActionTimeline::applyFrame(int frame)
{
    const auto& tracks = _data->tracks;
    for (std::size_t i = 0; i < tracks.size() && i < _bound.size(); ++i) {
        Node* node = _bound[i].get();
        const auto& track = tracks[i];
        if (node == nullptr || track.keyframes.empty()) {
            continue;
        }
        float v[2];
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
            node->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(v[0]), 0L, 255L)));
            break;
        case ActionTimelineData::Property::VISIBLE:
            node->setVisible(v[0] != 0.0f);
            break;
        }
    }
}

void ActionTimeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, true);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, std::max(startIndex, _duration), loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    _startFrame = std::max(0, startIndex);
    _endFrame = std::max(_startFrame, endIndex);
    _currentFrame = std::clamp(currentFrameIndex, _startFrame, _endFrame);
    _loop = loop;
    _playing = true;
    _hasFrame = true;
    _pendingFrames = 0.0;
    _startedOnFrame = currentFrameNumber();
    ++_generation;
    applyFrame(_currentFrame);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    _startFrame = std::max(0, startIndex);
    _currentFrame = _startFrame;
    _endFrame = std::max(_endFrame, _startFrame);
    _playing = false;
    _hasFrame = true;
    _pendingFrames = 0.0;
    ++_generation;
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
    if (_hasFrame && !_playing) {
        _playing = true;
        _startedOnFrame = currentFrameNumber();
    }
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    _currentFrame = std::max(0, frameIndex);
    _hasFrame = true;
    applyFrame(_currentFrame);
}

void ActionTimeline::addFrameEndCallFunc(int frameIndex, const std::string& key, FrameCallback callback)
{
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
    _pendingFrames += static_cast<double>(dt) * kFramesPerSecond * _speed;
    int shown = 0;
    const unsigned int generation = _generation;
    while (_pendingFrames >= 1.0 - kFrameEpsilon && _playing && shown < kMaxFramesPerStep) {
        _pendingFrames -= 1.0;
        ++shown;
        advanceOneFrame();
        // A callback restarted, paused or stopped the timeline: its new state stands.
        if (_generation != generation || !isRunning()) {
            return;
        }
    }
    if (shown == kMaxFramesPerStep) {
        _pendingFrames = 0.0;
    }
}

void ActionTimeline::advanceOneFrame()
{
    if (_currentFrame >= _endFrame) {
        _currentFrame = _loop ? _startFrame : _endFrame;
    } else {
        ++_currentFrame;
    }
    applyFrame(_currentFrame);
    const unsigned int generation = _generation;
    // Held while callbacks run: one may remove the node and with it this timeline.
    retain();
    auto callbacks = _frameCallbacks.find(_currentFrame);
    if (callbacks != _frameCallbacks.end()) {
        auto copy = callbacks->second;
        for (auto& entry : copy) {
            if (entry.second) {
                entry.second();
            }
        }
    }
    if (_generation == generation && _currentFrame == _endFrame) {
        if (!_loop) {
            _playing = false;
        }
        if (_lastFrameCallback) {
            FrameCallback callback = _lastFrameCallback;
            callback();
        }
    }
    release();
}

} // namespace engine
