#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/base/Timing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Due times compared on a microsecond grid: calls whose times differ only by float noise count
// as simultaneous and keep their scheduling order.
long long dueTick(double time)
{
    // Rounded to the nearest tick without a call into the maths library: this runs for every
    // call of every timer.
    const double ticks = time / kTimeEpsilon;
    return static_cast<long long>(ticks < 0.0 ? ticks - 0.5 : ticks + 0.5);
}

} // namespace

Scheduler::~Scheduler()
{
    unscheduleAll();
}

void Scheduler::releaseIfUnreachable(const TargetRecord* record)
{
    // Two references at most: the scheduler's and the action manager's.
    if (record->node != nullptr && record->target->getReferenceCount() <= 2) {
        record->node->releaseIfUnreachable();
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry)
{
    auto at = std::upper_bound(_updates.begin(), _updates.end(), entry, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    _updates.insert(at, std::move(entry));
}

Scheduler::TargetRecord& Scheduler::recordFor(Ref* target, bool paused)
{
    return recordFor(target, paused, nullptr);
}

Scheduler::TargetRecord& Scheduler::recordFor(Ref* target, bool paused, Node* node)
{
    auto found = _records.find(target);
    if (found == _records.end()) {
        found = _records.emplace(target, TargetRecord{}).first;
        found->second.target = target;
        found->second.node = node != nullptr ? node : dynamic_cast<Node*>(target);
        found->second.paused = paused;
        if (found->second.node != nullptr) {
            found->second.node->_maybeScheduled = true;
        }
        target->retain();
    }
    return found->second;
}

void Scheduler::dropRecordIfEmpty(TargetRecord* record)
{
    if (record->update != nullptr || !record->timers.empty()) {
        return;
    }
    Ref* target = record->target;
    _records.erase(target);
    // The target may be running the callback that unscheduled it: let the frame's autorelease
    // drain free it.
    target->autorelease();
}

// The record stays, even when left empty: the caller drops it or gives it a new entry.
void Scheduler::detachUpdate(TargetRecord& record)
{
    record.update->dead = true;
    record.update->owner = nullptr;
    record.update = nullptr;
    _hasDead = true;
}

void Scheduler::killTimer(Timer* timer)
{
    TargetRecord* owner = timer->owner;
    timer->dead = true;
    timer->owner = nullptr;
    _hasDead = true;
    auto& list = owner->timers;
    list.erase(std::find(list.begin(), list.end(), timer));
    dropRecordIfEmpty(owner);
}

Scheduler::Timer* Scheduler::findTimer(const TargetRecord& record, const std::string& key)
{
    for (Timer* timer : record.timers) {
        if (timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, const Callback& callback)
{
    if (target == nullptr) {
        return;
    }
    scheduleUpdateOf(recordFor(target, paused), priority, callback);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused, const Callback& callback)
{
    if (target == nullptr) {
        return;
    }
    scheduleUpdateOf(recordFor(target, paused, target), priority, callback);
}

void Scheduler::scheduleUpdateOf(TargetRecord& record, int priority, const Callback& callback)
{
    if (record.update != nullptr) {
        if (record.update->priority == priority) {
            return;
        }
        // Moved to another priority: the old entry dies, the record gets the new one.
        detachUpdate(record);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->owner = &record;
    entry->callback = callback;
    entry->priority = priority;
    entry->sequence = ++_sequence;
    entry->frameAdded = _frame;
    record.update = entry.get();
    if (_runningUpdates) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    auto found = _records.find(target);
    if (found != _records.end() && found->second.update != nullptr) {
        detachUpdate(found->second);
        dropRecordIfEmpty(&found->second);
    }
}

void Scheduler::schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key)
{
    if (target == nullptr || !callback) {
        return;
    }
    TargetRecord& record = recordFor(target, paused);
    if (Timer* existing = findTimer(record, key)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->owner = &record;
    timer->callback = callback;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->useDelay = delay > 0.0f;
    timer->untilNext = timer->useDelay ? timer->delay : timer->interval;
    timer->sequence = ++_sequence;
    timer->frameAdded = _frame;
    timer->paused = record.paused;
    record.timers.push_back(timer.get());
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    auto found = _records.find(target);
    if (found == _records.end()) {
        return;
    }
    if (Timer* timer = findTimer(found->second, key)) {
        killTimer(timer);
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const
{
    auto found = _records.find(target);
    return found != _records.end() && findTimer(found->second, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    auto found = _records.find(target);
    if (found == _records.end()) {
        return;
    }
    TargetRecord* record = &found->second;
    if (record->update != nullptr) {
        detachUpdate(*record);
    }
    for (Timer* timer : record->timers) {
        timer->dead = true;
        timer->owner = nullptr;
    }
    record->timers.clear();
    _hasDead = true;
    dropRecordIfEmpty(record);
}

void Scheduler::unscheduleAll()
{
    std::vector<Ref*> targets;
    targets.reserve(_records.size());
    for (auto& entry : _records) {
        targets.push_back(entry.second.target);
    }
    for (Ref* target : targets) {
        unscheduleAllForTarget(target);
    }
    for (auto& entry : _pendingUpdates) {
        entry->dead = true;
    }
    if (_updating == 0) {
        purgeDead();
    }
}

void Scheduler::setPaused(Ref* target, bool paused)
{
    auto found = _records.find(target);
    if (found == _records.end()) {
        return;
    }
    found->second.paused = paused;
    for (Timer* timer : found->second.timers) {
        timer->paused = paused;
    }
}

void Scheduler::pauseTarget(Ref* target)
{
    setPaused(target, true);
}

void Scheduler::resumeTarget(Ref* target)
{
    setPaused(target, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const
{
    auto found = _records.find(target);
    return found != _records.end() && found->second.paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function)
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queuedFunctions.push_back(std::move(function));
}

void Scheduler::runFunctionsFromOtherThreads()
{
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        functions.swap(_queuedFunctions);
    }
    for (auto& function : functions) {
        if (function) {
            function();
        }
    }
}

void Scheduler::discardQueuedFunctions()
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queuedFunctions.clear();
}

std::size_t Scheduler::getTimerCount() const
{
    std::size_t count = 0;
    for (const auto& timer : _timers) {
        count += timer->dead ? 0 : 1;
    }
    return count;
}

void Scheduler::update(float dt)
{
    ++_updating;
    runUpdates(dt);
    runTimers(dt);
    --_updating;
    if (_updating == 0) {
        purgeDead();
    }
}

void Scheduler::runUpdates(float dt)
{
    bool outer = !_runningUpdates;
    _runningUpdates = true;
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        UpdateEntry* entry = _updates[i].get();
        if (entry->dead || entry->frameAdded == _frame) {
            continue;
        }
        if (entry->owner->paused) {
            releaseIfUnreachable(entry->owner);
            continue;
        }
        // The entry (and its callback) outlives an unschedule from inside the call: dead
        // entries are only freed after the frame.
        entry->callback(dt);
    }
    if (!outer) {
        return;
    }
    _runningUpdates = false;
    for (auto& entry : _pendingUpdates) {
        if (!entry->dead) {
            insertUpdate(std::move(entry));
        }
    }
    _pendingUpdates.clear();
}

// Due order: by time on the microsecond grid, then by scheduling order.
bool Scheduler::DueCall::before(const DueCall& other) const
{
    return tick != other.tick ? tick < other.tick : timer->sequence < other.timer->sequence;
}

namespace {

// A planned call is one 64-bit key: its tick counted from the frame's earliest call above, the
// index of its timer among the frame's due timers (which stand in scheduling order) below. So
// keys in ascending order are calls in due order, equal times in scheduling order.
constexpr int kIndexBits = 24;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;
constexpr long long kMaxTickOffset = (1LL << (64 - kIndexBits)) - 1;

std::vector<std::uint32_t>& bucketCounts()
{
    static std::vector<std::uint32_t> counts;
    return counts;
}

// Sorts planned keys listed timer by timer: a stable radix sort on the tick part alone (equal
// ticks keep the scheduling order they were listed in), so a frame costs its calls, not calls
// times their logarithm.
void sortPlanned(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch, unsigned long long span)
{
    if (keys.size() < 64) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // Digits of about twice as many buckets as keys, at most 16 bits: most frames need one pass.
    int spanBits = 1;
    while (spanBits < 63 - kIndexBits && (span >> spanBits) != 0) {
        ++spanBits;
    }
    int widest = 1;
    while (widest < 16 && (std::size_t{1} << widest) < 2 * keys.size()) {
        ++widest;
    }
    const int passes = (spanBits + widest - 1) / widest;
    const int digitBits = (spanBits + passes - 1) / passes;
    const std::size_t buckets = std::size_t{1} << digitBits;
    scratch.resize(keys.size());
    std::vector<std::uint32_t>& counts = bucketCounts();
    for (int pass = 0; pass < passes; ++pass) {
        counts.assign(buckets, 0u);
        const int bit = kIndexBits + pass * digitBits;
        for (std::uint64_t key : keys) {
            ++counts[(key >> bit) & (buckets - 1)];
        }
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts) {
            std::uint32_t next = start + count;
            count = start;
            start = next;
        }
        for (std::uint64_t key : keys) {
            scratch[counts[(key >> bit) & (buckets - 1)]++] = key;
        }
        keys.swap(scratch);
    }
}

} // namespace

// Lists every call the timer has left in this frame: one at its due time, then one an interval
// later while that stays inside the frame, up to the per-frame cap and its repeat count. The
// times are summed exactly as the calls will sum them, so a planned call's time is always the
// timer's own next due time when its turn comes.
void Scheduler::planCalls(Timer* timer, std::uint64_t index, double window, long long firstTick)
{
    timer->plannedInterval = timer->interval;
    timer->framePlan = timer->planVersion;
    const bool once = timer->interval <= kTimeEpsilon;
    long long calls = once ? 1 : kMaxFiresPerFrame;
    if (timer->repeat != REPEAT_FOREVER) {
        calls = std::min<long long>(calls, static_cast<long long>(timer->repeat) + 1 - timer->timesExecuted);
    }
    double time = timer->untilNext;
    for (long long i = 0; i < calls && time <= window + kTimeEpsilon; ++i) {
        const long long offset = std::min(dueTick(time) - firstTick, kMaxTickOffset);
        _planned.push_back((static_cast<std::uint64_t>(offset) << kIndexBits) | index);
        time += timer->interval;
    }
}

void Scheduler::followCall(Timer* timer, double window, bool planned)
{
    if (timer->interval <= kTimeEpsilon) {
        timer->untilNext = window;  // once a frame: the start of the next one
        return;
    }
    if (timer->untilNext > window + kTimeEpsilon) {
        return;
    }
    if (timer->firesThisFrame >= kMaxFiresPerFrame) {
        // The rest of a backlog is dropped: a stall does not replay hundreds of ticks.
        timer->untilNext = window;
        return;
    }
    if (!planned) {
        _replanned.push_back(DueCall{timer->untilNext, dueTick(timer->untilNext), timer, timer->planVersion});
        std::push_heap(_replanned.begin(), _replanned.end(), [](const DueCall& a, const DueCall& b) { return b.before(a); });
    }
}

void Scheduler::runTimers(float dt)
{
    const double window = dt;
    auto later = [](const DueCall& a, const DueCall& b) { return b.before(a); };
    _planned.clear();
    _replanned.clear();
    _dueTimers.clear();
    long long firstTick = 0;
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = _timers[i].get();
        if (timer->dead || timer->frameAdded == _frame) {
            continue;
        }
        if (timer->paused) {
            releaseIfUnreachable(timer->owner);
            continue;
        }
        timer->firesThisFrame = 0;
        if (timer->untilNext <= window + kTimeEpsilon) {
            const long long tick = dueTick(timer->untilNext);
            firstTick = _dueTimers.empty() ? tick : std::min(firstTick, tick);
            _dueTimers.push_back(timer);
        } else {
            // Not due: nothing in this frame touches its time again.
            timer->untilNext -= window;
        }
    }
    if (_dueTimers.empty()) {
        return;
    }
    for (std::size_t i = 0; i < _dueTimers.size() && i <= kIndexMask; ++i) {
        planCalls(_dueTimers[i], i, window, firstTick);
    }
    const long long lastTick = std::min(dueTick(window + kTimeEpsilon) - firstTick, kMaxTickOffset);
    sortPlanned(_planned, _sortScratch, static_cast<unsigned long long>(std::max(0LL, lastTick)));

    std::size_t next = 0;
    while (next < _planned.size() || !_replanned.empty()) {
        DueCall call;
        bool planned = true;
        if (next < _planned.size()) {
            const std::uint64_t key = _planned[next];
            Timer* timer = _dueTimers[key & kIndexMask];
            call = DueCall{timer->untilNext, firstTick + static_cast<long long>(key >> kIndexBits), timer,
                           timer->framePlan};
        }
        if (!_replanned.empty() && (next == _planned.size() || _replanned.front().before(call))) {
            std::pop_heap(_replanned.begin(), _replanned.end(), later);
            call = _replanned.back();
            _replanned.pop_back();
            planned = false;
        } else {
            ++next;
        }
        Timer* timer = call.timer;
        if (timer->dead || call.planVersion != timer->planVersion) {
            continue;
        }
        if (timer->paused) {
            // Paused by an earlier call of this frame: the call stays due for when it resumes,
            // and nothing more of the timer runs in this frame.
            ++timer->planVersion;
            continue;
        }
        float argument = timer->useDelay ? static_cast<float>(timer->delay)
                         : timer->interval > 0.0 ? static_cast<float>(timer->interval)
                                                 : dt;
        timer->useDelay = false;
        ++timer->timesExecuted;
        ++timer->firesThisFrame;
        timer->untilNext = call.time + timer->interval;
        if (planned && timer->interval != timer->plannedInterval) {
            // A callback changed the interval since the plan was made: the rest of the plan goes,
            // and the timer's calls follow one another through the heap.
            ++timer->planVersion;
            planned = false;
        }
        timer->callback(argument);
        if (timer->dead) {
            continue;
        }
        if (timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat) {
            killTimer(timer);
            continue;
        }
        followCall(timer, window, planned);
    }

    for (Timer* timer : _dueTimers) {
        if (!timer->dead) {
            timer->untilNext -= window;
        }
    }
}

// Dead entries wait for the end of a frame: freeing them one by one as a big tree is cleaned up
// would cost a pass over every entry per node.
void Scheduler::purgeDead()
{
    if (!_hasDead) {
        return;
    }
    _hasDead = false;
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->dead; }),
                   _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->dead; }),
                  _timers.end());
}

} // namespace engine
