/*
 * Turns play requests into timed entries on numbered tracks and reports their start, completion,
 * interrupt and end to listeners. Names and lengths come from a cached JSON sidecar, and each
 * entry copies its length when it is made. Every track has its own clock, on which entries hold a
 * start time. The frame update moves the clocks, fires completions up to each switch and then
 * changes entries. Listeners may call back into the same skeleton at any event, so the track's
 * version tells the running update that its track was replaced, and ended entries are parked until
 * the next update.
 */
#include "engine/scene/SkeletonAnimation.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Timing.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Rounds of a looping entry reported in one update at most: a stalled frame or a tiny animation
// must not flood the listeners.
constexpr int kMaxCompletionsPerUpdate = 100;

std::string sidecarPath(const std::string& skeletonFile)
{
    std::size_t slash = skeletonFile.find_last_of('/');
    std::size_t dot = skeletonFile.find_last_of('.');
    // A dot counts as an extension only after the last slash: "skins/boss.skel" gives
    // "skins/boss.anim.json", while "v1.2/boss" has no extension and gives "v1.2/boss.anim.json".
    std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                           ? skeletonFile.substr(0, dot)
                           : skeletonFile;
    return base + ".anim.json";
}

// The result is not null: a missing or unreadable sidecar yields default data with fromSidecar
// false, which callers take as "accept any name".
std::shared_ptr<const SkeletonData> readSidecar(const std::string& skeletonFile)
{
    auto data = std::make_shared<SkeletonData>();
    std::string path = sidecarPath(skeletonFile);
    FileUtils* files = FileUtils::getInstance();
    if (skeletonFile.empty() || !files->isFileExist(path)) {
        return data;
    }
    std::string text = files->getStringFromFile(path);
    cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
    // Also catches a failed parse: cJSON then returns null, which the type check and cJSON_Delete
    // both accept.
    if (!cJSON_IsObject(json)) {
        log("skeleton: \"%s\" is not a skeleton sidecar (no JSON object); every animation lasts 1 s", path.c_str());
        cJSON_Delete(json);
        return data;
    }
    // From here on names are checked strictly. A sidecar that is a JSON object but lists no
    // animations therefore makes every animation lookup fail, unlike a missing one.
    data->fromSidecar = true;
    auto addAnimation = [&](const char* name, const cJSON* duration) {
        if (name == nullptr || !cJSON_IsNumber(duration) || !std::isfinite(duration->valuedouble)) {
            log("skeleton: \"%s\": an animation without a name or a length is left out", path.c_str());
            return;
        }
        // A negative length becomes 0, which fireCompletions handles as an entry that completes as
        // soon as it starts.
        data->animations.push_back({name, static_cast<float>(std::max(0.0, duration->valuedouble))});
    };
    const cJSON* animations = cJSON_GetObjectItemCaseSensitive(json, "animations");
    const cJSON* item = nullptr;
    if (cJSON_IsObject(animations)) {
        // In the object form the key is the name and the value the length; in the array form below
        // both are members of each item.
        cJSON_ArrayForEach(item, animations) { addAnimation(item->string, item); }
    } else if (cJSON_IsArray(animations)) {
        cJSON_ArrayForEach(item, animations)
        {
            const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
            addAnimation(cJSON_IsString(name) ? name->valuestring : nullptr,
                         cJSON_GetObjectItemCaseSensitive(item, "duration"));
        }
    }
    const cJSON* skins = cJSON_GetObjectItemCaseSensitive(json, "skins");
    // With no "skins" member the loop runs zero times and the list stays empty, which setSkin
    // takes as "no list to check against".
    cJSON_ArrayForEach(item, skins)
    {
        if (cJSON_IsString(item)) {
            data->skins.emplace_back(item->valuestring);
        }
    }
    const cJSON* size = cJSON_GetObjectItemCaseSensitive(json, "size");
    if (cJSON_IsArray(size) && cJSON_GetArraySize(size) >= 2) {
        const cJSON* w = cJSON_GetArrayItem(size, 0);
        const cJSON* h = cJSON_GetArrayItem(size, 1);
        if (cJSON_IsNumber(w) && cJSON_IsNumber(h)) {
            data->size = Size(static_cast<float>(w->valuedouble), static_cast<float>(h->valuedouble));
        }
    }
    cJSON_Delete(json);
    return data;
}

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& dataCache()
{
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

unsigned int currentFrameNumber()
{
    return Director::getInstance()->getTotalFrames();
}

} // namespace

// With duplicate names the first in file order wins. The pointer leads into the vector, so it is
// good only while this data lives.
const SkeletonAnimationInfo* SkeletonData::find(const std::string& name) const
{
    for (const auto& animation : animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonAnimation::dataForFile(const std::string& skeletonFile)
{
    auto found = dataCache().find(skeletonFile);
    if (found != dataCache().end()) {
        return found->second;
    }
    auto data = readSidecar(skeletonFile);
    // Defaults for a missing sidecar are cached too, so a sidecar added later is seen only after
    // purgeDataCache.
    dataCache().emplace(skeletonFile, data);
    return data;
}

// Skeletons share ownership of their data, so existing ones keep what they loaded; only later
// loads read the file again.
void SkeletonAnimation::purgeDataCache()
{
    dataCache().clear();
}

SkeletonAnimation* SkeletonAnimation::createWithBinaryFile(const std::string& skeletonFile,
                                                           const std::string& atlasFile, float scale)
{
    auto* skeleton = new SkeletonAnimation();
    skeleton->initWithFiles(skeletonFile, atlasFile, scale);
    skeleton->autorelease();
    return skeleton;
}

// One loader serves both kinds, since the sidecar's name depends on the path without its
// extension: "boss.skel" and "boss.json" both lead to "boss.anim.json".
SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale)
{
    return createWithBinaryFile(skeletonFile, atlasFile, scale);
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    _skeletonFile = skeletonFile;
    _atlasFile = atlasFile;
    _loadScale = scale;
    _data = dataForFile(skeletonFile);
    // A sidecar size of [120, 160] at scale 0.5 gives a content size of 60 x 80.
    setContentSize(_data->size * scale);
    return true;
}

// Creates the track on first use. References stay valid while listeners add tracks, because
// std::map does not move its elements and cleared tracks stay in the map.
SkeletonAnimation::Track& SkeletonAnimation::track(int index)
{
    return _tracks[index];
}

const SkeletonAnimationInfo* SkeletonAnimation::findAnimation(const std::string& name) const
{
    if (!_data->fromSidecar) {
        // One object per thread, shared by all skeletons and overwritten by the next lookup:
        // callers must copy what they need at once, as makeEntry does with the length.
        static thread_local SkeletonAnimationInfo any;
        any.name = name;
        any.duration = SkeletonData::kDefaultDuration;
        return &any;
    }
    return _data->find(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const
{
    const SkeletonAnimationInfo* info = findAnimation(name);
    return info != nullptr ? info->duration : 0.0f;
}

std::size_t SkeletonAnimation::getAnimationCount() const
{
    return _data->animations.size();
}

std::string SkeletonAnimation::getAnimationName(std::size_t index) const
{
    return index < _data->animations.size() ? _data->animations[index].name : std::string();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::makeEntry(int trackIndex, const std::string& name, bool loop,
                                                         float delay)
{
    const SkeletonAnimationInfo* info = findAnimation(name);
    if (info == nullptr) {
        log("skeleton: \"%s\" has no animation \"%s\"", _skeletonFile.c_str(), name.c_str());
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = name;
    entry->loop = loop;
    entry->delay = delay;
    entry->duration = info->duration;
    return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    // Recorded before the name is looked up, so a refused request shows in the calls too. An
    // unknown name leaves the track playing what it played.
    _calls.push_back({Call::Kind::SET_ANIMATION, trackIndex, name, loop, 0.0f, 0.0f});
    std::shared_ptr<TrackEntry> entry = makeEntry(trackIndex, name, loop, 0.0f);
    if (entry == nullptr) {
        return nullptr;
    }
    // Listeners run below and may drop the last outside reference to this node; the extra one
    // keeps it alive until the track is set up.
    retain();
    Track& t = track(trackIndex);
    emptyTrack(t);
    // Taken after the track is emptied. Inside one of the track's own events this is the event's
    // time, not the start of the frame.
    entry->startsAt = t.now();
    holdIfStartedBeforeAdvance(t);
    // Must come before startEntry, so that a start listener asking for the current entry gets this
    // one.
    t.current = entry;
    startEntry(entry.get());
    release();
    return entry.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    _calls.push_back({Call::Kind::ADD_ANIMATION, trackIndex, name, loop, delay, 0.0f});
    std::shared_ptr<TrackEntry> entry = makeEntry(trackIndex, name, loop, delay);
    if (entry == nullptr) {
        return nullptr;
    }
    Track& t = track(trackIndex);
    // The new entry follows the last queued one, or the playing one when nothing is queued.
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (last == nullptr) {
        entry->startsAt = t.now() + std::max(0.0f, delay);
        holdIfStartedBeforeAdvance(t);
        if (delay <= 0.0f) {
            retain();
            t.current = entry;
            startEntry(entry.get());
            release();
        } else {
            t.queue.push_back(entry);
        }
        return entry.get();
    }
    // Length on the track's clock: 2 s at an entry time scale of 2 takes 1 s. A scale of 0 or less
    // would give no usable end, so the plain length stands in.
    double lastLength = last->timeScale > 0.0f ? last->duration / last->timeScale : last->duration;
    double startsAt = last->startsAt;
    if (delay > 0.0f) {
        startsAt += delay;
    } else if (lastLength > 0.0) {
        // After the entry before it ends: a loop ends with the round it is in.
        double played = last->started ? std::max(0.0, t.now() - last->startsAt) : 0.0;
        // A 1.5 s loop started at 0 with the clock at 3.2 has finished 2 rounds, so the new entry
        // starts at 1.5 * 3 = 4.5. A 2 s entry without loop, over since 2.0, gives 3.2: now, not a
        // moment in the past. The epsilon counts a round that rounding left a hair short as
        // finished.
        startsAt += last->loop ? lastLength * (1.0 + std::floor(played / lastLength + kTimeEpsilon))
                               : std::max(lastLength, played);
    }
    entry->startsAt = startsAt;
    t.queue.push_back(entry);
    return entry.get();
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const
{
    // Looks the track up without creating it, so asking about an unused index leaves no empty
    // track behind.
    auto found = _tracks.find(trackIndex);
    return found == _tracks.end() ? nullptr : found->second.current.get();
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const
{
    TrackEntry* entry = getCurrent(trackIndex);
    return entry != nullptr ? entry->animationName : std::string();
}

void SkeletonAnimation::clearTrack(int trackIndex)
{
    _calls.push_back({Call::Kind::CLEAR_TRACK, trackIndex, std::string(), false, 0.0f, 0.0f});
    auto found = _tracks.find(trackIndex);
    if (found == _tracks.end()) {
        return;
    }
    retain();
    emptyTrack(found->second);
    release();
}

void SkeletonAnimation::emptyTrack(Track& t)
{
    // Bumped before any listener runs, so an advanceTrack or fireCompletions further up the call
    // stack stops working with the entries it knew.
    ++t.version;
    // Queued entries never started: they go without a word.
    for (auto& queued : t.queue) {
        queued->ended = true;
        _ended.push_back(queued);
    }
    t.queue.clear();
    // An end listener may set another animation: end whatever is current until nothing is.
    while (t.current != nullptr) {
        // Taken off the track before its listeners run: a nested setAnimation then finds no
        // current entry and cannot end this one again, while the local pointer keeps it alive.
        // When setAnimation is the caller, whatever a listener starts here is ended by the next
        // round and the outer request wins.
        std::shared_ptr<TrackEntry> old = std::move(t.current);
        t.current = nullptr;
        endEntry(old, true);
    }
}

void SkeletonAnimation::clearTracks()
{
    _calls.push_back({Call::Kind::CLEAR_TRACKS, 0, std::string(), false, 0.0f, 0.0f});
    std::vector<int> indices;
    for (const auto& entry : _tracks) {
        indices.push_back(entry.first);
    }
    retain();
    // The tracks there were when the call came: a listener may set up new ones meanwhile.
    for (int index : indices) {
        emptyTrack(_tracks[index]);
    }
    release();
}

void SkeletonAnimation::setTimeScale(float scale)
{
    _calls.push_back({Call::Kind::SET_TIME_SCALE, 0, std::string(), false, 0.0f, scale});
    // NaN, infinite and negative scales become 0, which freezes the skeleton; the recorded call
    // keeps the value as given.
    _timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

bool SkeletonAnimation::setSkin(const std::string& skinName)
{
    _calls.push_back({Call::Kind::SET_SKIN, 0, skinName, false, 0.0f, 0.0f});
    // The name is checked only against a sidecar that lists skins. "" and "default" pass in any
    // case and are both stored as "".
    if (!skinName.empty() && skinName != "default" && _data->fromSidecar && !_data->skins.empty() &&
        std::find(_data->skins.begin(), _data->skins.end(), skinName) == _data->skins.end()) {
        log("skeleton: \"%s\" has no skin \"%s\"", _skeletonFile.c_str(), skinName.c_str());
        return false;
    }
    _skinName = skinName == "default" ? std::string() : skinName;
    return true;
}

// An entry that starts at once has fired its start before the caller gets the pointer, so a
// listener set here afterwards is of use only for a queued entry. Null is accepted, so the result
// of a refused request can be passed straight on.
void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, const Listener& listener)
{
    if (entry != nullptr) entry->onStart = listener;
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, const Listener& listener)
{
    if (entry != nullptr) entry->onComplete = listener;
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, const Listener& listener)
{
    if (entry != nullptr) entry->onEnd = listener;
}

// Both listeners come by reference and `own` is read after the skeleton-wide call, so an entry
// listener installed by that call still gets the same event. The caller must keep the entry and
// the skeleton alive throughout.
void SkeletonAnimation::fire(const Listener& skeletonWide, const Listener& own, TrackEntry* entry)
{
    // Copies: a listener may replace either while it runs.
    if (skeletonWide) {
        Listener call = skeletonWide;
        call(entry);
    }
    if (own) {
        Listener call = own;
        call(entry);
    }
}

void SkeletonAnimation::startEntry(TrackEntry* entry)
{
    // Set before the event, so a start listener that clears the track still gets the matching
    // interrupt and end.
    entry->started = true;
    entry->trackTime = 0.0f;
    fire(_startListener, entry->onStart, entry);
}

// The `ended` flag makes the end events fire once per entry. `interrupted` is false when a queued
// entry takes over in its turn: that fires end without interrupt.
void SkeletonAnimation::endEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted)
{
    if (entry->ended) {
        return;
    }
    entry->ended = true;
    _ended.push_back(entry);
    if (!entry->started) {
        return;
    }
    if (interrupted) {
        fire(_interruptListener, entry->onInterrupt, entry.get());
    }
    fire(_endListener, entry->onEnd, entry.get());
}

void SkeletonAnimation::fireCompletions(Track& t, TrackEntry* entry, double untilTime)
{
    const double scale = entry->timeScale;
    // Entry time from track time: started at 1.0 with scale 2, an entry at track time 2.5 has
    // played 3.0 s.
    double local = (untilTime - entry->startsAt) * scale;
    entry->trackTime = static_cast<float>(local);
    const double duration = entry->duration;
    int due = 0;
    if (duration <= kTimeEpsilon) {
        // An entry without length completes once on reaching its start, looping or not; dividing
        // by its length for a round count would make no sense.
        due = local >= -kTimeEpsilon ? std::max(1, entry->completions) : 0;
    } else if (entry->loop) {
        // Rounds finished since the start: 3.0 s of a 1.5 s loop makes 2, so with 1 already
        // reported one more is due. The upper bound keeps the conversion to int in range.
        due = static_cast<int>(std::min(1e9, std::floor(local / duration + kTimeEpsilon)));
    } else {
        due = local >= duration - kTimeEpsilon ? 1 : 0;
    }
    if (due - entry->completions > kMaxCompletionsPerUpdate) {
        // Skips the oldest rounds but keeps the total right: with 250 due and none reported the
        // count jumps to 150, and the last 100 reach the listeners.
        entry->completions = due - kMaxCompletionsPerUpdate;
    }
    const unsigned int version = t.version;
    while (entry->completions < due && !entry->ended) {
        ++entry->completions;
        // Each round is reported at its own time, not at the end of the frame: started at 1.0 with
        // length 1.5 and scale 2, the first ends at 1.75. That becomes "now" for anything a
        // listener sets.
        double at = scale > 0.0 ? entry->startsAt + entry->completions * duration / scale : untilTime;
        t.eventTime = std::min(at, untilTime);
        fire(_completeListener, entry->onComplete, entry);
        if (t.version != version) {
            return;
        }
    }
}

void SkeletonAnimation::holdIfStartedBeforeAdvance(Track& t)
{
    // Inside the track's own events the new entry starts at the event's time and takes the rest
    // of the frame. Anywhere else an entry started before the track moved this frame would get
    // this frame's time too, a frame ahead of an action started in the same call.
    const unsigned int frame = currentFrameNumber();
    // Once the track has moved in this frame, its next step belongs to the next frame anyway and
    // needs no hold. The mark is compared with the frame number, so it lapses by itself.
    if (!t.firing && t.advancedFrame != frame) {
        t.heldFrame = frame;
    }
}

// Moves the clock and all start times by the same amount, so nothing plays and the distances
// between entries stay as they were.
void SkeletonAnimation::holdTrack(Track& t, double dt)
{
    if (t.current != nullptr) {
        t.current->startsAt += dt;
    }
    for (auto& queued : t.queue) {
        queued->startsAt += dt;
    }
    t.time += dt;
}

void SkeletonAnimation::advanceTrack(Track& t, double dt)
{
    const double until = t.time + dt;
    const unsigned int version = t.version;
    t.firing = true;
    t.eventTime = t.time;
    // Each pass covers the time up to the next switch, so several entries can pass in one step.
    // With the clock at 1.9, a step of 0.2 and a queued entry due at 2.0, the first pass completes
    // and ends the old entry at 2.0, and the second plays the new one up to 2.1.
    while (t.version == version) {
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
        bool switching = next != nullptr && next->startsAt <= until + kTimeEpsilon;
        // A start time already behind the clock switches at the clock's time, so events do not go
        // back before this step.
        double switchAt = switching ? std::max(next->startsAt, t.time) : until;
        if (t.current != nullptr) {
            // Runs before the switch, so an entry that finishes exactly then reports complete
            // before end.
            fireCompletions(t, t.current.get(), switchAt);
            if (t.version != version) {
                break;
            }
        }
        if (!switching) {
            break;
        }
        t.eventTime = switchAt;
        std::shared_ptr<TrackEntry> incoming = t.queue.front();
        t.queue.erase(t.queue.begin());
        if (t.current != nullptr) {
            std::shared_ptr<TrackEntry> old = std::move(t.current);
            t.current = nullptr;
            endEntry(old, false);
            // The incoming entry has left the queue but not started; when an end listener sets or
            // clears the track, that takes its place and the incoming one is dropped silently.
            if (t.version != version) {
                break;
            }
        }
        t.current = incoming;
        startEntry(incoming.get());
    }
    // A listener that set or cleared the track did so at its event's time; the rest of the
    // frame belongs to what it set.
    t.firing = false;
    t.time = until;
    if (t.current != nullptr && t.current->started) {
        // Also covers an entry a listener has just set: started at 2.0 in a step to 2.1, it shows
        // 0.1 s. Completions it reached in that remainder are reported by the next update.
        t.current->trackTime = static_cast<float>((until - t.current->startsAt) * t.current->timeScale);
    }
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void SkeletonAnimation::update(float dt)
{
    // Cleared even when the skeleton is frozen. Pointers to ended entries must not be kept beyond
    // this point.
    _ended.clear();
    if (_timeScale <= 0.0f || _tracks.empty()) {
        return;
    }
    retain();
    // Read once, so a listener that changes the skeleton's time scale affects the next update, not
    // the tracks still to come in this one.
    const double step = static_cast<double>(dt) * _timeScale;
    const unsigned int frame = currentFrameNumber();
    for (auto& entry : _tracks) {
        Track& t = entry.second;
        // Set before the events fire: a listener of one track that starts something on another
        // gets it held if that track has yet to move in this frame, and not if it already has.
        t.advancedFrame = frame;
        if (t.current == nullptr && t.queue.empty()) {
            // The clock of an empty track runs on, so entries added later take their start from
            // the current time.
            t.time += step;
        } else if (t.heldFrame == frame) {
            // Everything on the track was set up during this frame: it starts with the next one.
            holdTrack(t, step);
        } else {
            advanceTrack(t, step);
        }
    }
    release();
}

} // namespace engine
