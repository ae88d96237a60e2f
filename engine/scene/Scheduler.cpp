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
    return std::llround(time / kTimeEpsilon);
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
    auto found = _records.find(target);
    if (found == _records.end()) {
        found = _records.emplace(target, TargetRecord{}).first;
        found->second.target = target;
        found->second.node = dynamic_cast<Node*>(target);
        found->second.paused = paused;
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
    TargetRecord& record = recordFor(target, paused);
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

void Scheduler::pauseTarget(Ref* target)
{
    auto found = _records.find(target);
    if (found != _records.end()) {
        found->second.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target)
{
    auto found = _records.find(target);
    if (found != _records.end()) {
        found->second.paused = false;
    }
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

void Scheduler::runTimers(float dt)
{
    const double window = dt;
    auto later = [](const DueCall& a, const DueCall& b) {
        long long ta = dueTick(a.time);
        long long tb = dueTick(b.time);
        return ta != tb ? ta > tb : a.sequence > b.sequence;
    };
    // Timers due within this frame go into a heap by due time; a repeating one goes back in for
    // its next call while that still falls inside the frame.
    std::vector<DueCall>& due = _due;
    due.clear();
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = _timers[i].get();
        if (timer->dead || timer->frameAdded == _frame) {
            continue;
        }
        if (timer->owner->paused) {
            releaseIfUnreachable(timer->owner);
            continue;
        }
        timer->frameAdvanced = _frame;
        if (timer->untilNext <= window + kTimeEpsilon) {
            due.push_back(DueCall{timer->untilNext, timer->sequence, timer});
        }
    }
    std::make_heap(due.begin(), due.end(), later);

    // Calls of one timer in this frame, counted against the cap. Timers are few per frame, so a
    // linear table is cheaper than a map.
    std::vector<std::pair<Timer*, int>> firesThisFrame;
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), later);
        DueCall call = due.back();
        due.pop_back();
        Timer* timer = call.timer;
        if (timer->dead || timer->owner->paused) {
            // Paused by an earlier call of this frame: the call stays due for when it resumes.
            continue;
        }
        float argument = timer->useDelay ? static_cast<float>(timer->delay)
                         : timer->interval > 0.0 ? static_cast<float>(timer->interval)
                                                 : dt;
        timer->useDelay = false;
        ++timer->timesExecuted;
        timer->untilNext = call.time + timer->interval;
        timer->callback(argument);
        if (timer->dead) {
            continue;
        }
        if (timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat) {
            killTimer(timer);
            continue;
        }
        if (timer->interval <= kTimeEpsilon) {
            timer->untilNext = window;  // once a frame: the start of the next one
            continue;
        }
        if (timer->untilNext <= window + kTimeEpsilon) {
            auto counter = std::find_if(firesThisFrame.begin(), firesThisFrame.end(),
                                        [timer](const auto& entry) { return entry.first == timer; });
            if (counter == firesThisFrame.end()) {
                firesThisFrame.emplace_back(timer, 1);
                counter = firesThisFrame.end() - 1;
            }
            if (counter->second < kMaxFiresPerFrame) {
                ++counter->second;
                due.push_back(DueCall{timer->untilNext, timer->sequence, timer});
                std::push_heap(due.begin(), due.end(), later);
            } else {
                timer->untilNext = window;
            }
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = _timers[i].get();
        if (!timer->dead && timer->frameAdvanced == _frame && timer->frameAdded != _frame) {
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
