#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class Ref;

// Per-frame updates and interval timers. Every target is retained while it has anything
// scheduled.
//
// Order inside one frame (the director's step 4 and 5):
//   1. per-frame updates: negative priorities first, then 0, then positive; equal priorities in
//      registration order;
//   2. timers in the order they fall due within the frame (a timer due at 0.004 s into the frame
//      runs before one due at 0.010 s), equal times in scheduling order.
// Anything scheduled during a frame is first advanced in the next frame, so a delay shorter than
// a frame fires on the next frame, never in the one it was scheduled in. A repeating timer whose
// interval is shorter than the frame fires several times in that frame, each at its own time,
// at most kMaxFiresPerFrame times (the rest of the backlog is dropped, so a stall does not
// replay hundreds of ticks). An interval of 0 means once a frame. Callbacks may schedule and
// unschedule anything, themselves included. A frame costs its timers plus their calls in it:
// the calls are planned ahead and sorted by a radix sort on their time (a callback that changes
// a timer's interval or pauses it changes only that timer's later calls).
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    static constexpr unsigned int REPEAT_FOREVER = 0xFFFFFFFEu;
    static constexpr int kMaxFiresPerFrame = 100;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // One per-frame callback per target; scheduling again with the same priority changes
    // nothing, with another priority moves it (it then counts as registered anew).
    void scheduleUpdate(Ref* target, int priority, bool paused, const Callback& callback);
    // The same for a node, which the record then knows without a look at the object's type.
    void scheduleUpdate(Node* target, int priority, bool paused, const Callback& callback);
    void unscheduleUpdate(Ref* target);

    // `callback` every `interval` seconds, repeat + 1 times in all (REPEAT_FOREVER: without end);
    // the first call comes `delay` seconds after the frame of scheduling, or `interval` seconds
    // when delay is 0. A callback gets the time its call stands for: the delay for the first
    // call after a delay, else the interval, or the frame time for interval 0.
    // The same target and key again only changes the interval.
    void schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const Callback& callback, Ref* target, float interval, bool paused,
                  const std::string& key)
    {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // A paused target gets neither updates nor timer calls; its timers do not advance.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // True while anything is scheduled for `target` (and the scheduler retains it).
    bool holdsTarget(const Ref* target) const { return _records.count(target) != 0; }

    // Thread-safe: queues `function` for the main thread, which runs the queue at the start of
    // the next frame in the order it was filled.
    void performFunctionInMainThread(std::function<void()> function);
    void runFunctionsFromOtherThreads();
    void discardQueuedFunctions();

    // The director calls this at the start of each frame, before input is handled.
    void beginFrame() { ++_frame; }
    void update(float dt);

    std::size_t getTimerCount() const;

private:
    struct TargetRecord;
    struct UpdateEntry {
        TargetRecord* owner = nullptr;
        Callback callback;
        int priority = 0;
        std::uint64_t sequence = 0;
        std::uint64_t frameAdded = 0;
        bool dead = false;
    };
    // What a frame reads for every call comes first, so that a call touches one cache line of
    // its timer besides the callback.
    struct Timer {
        // Seconds from the start of the current frame's window to the next call.
        double untilNext = 0.0;
        double interval = 0.0;
        // The frame's calls are planned ahead with this interval; a plan is dropped (the version
        // moves on) when a callback changes the interval or a call finds the target paused.
        double plannedInterval = 0.0;
        unsigned int planVersion = 0;
        // The version the frame's plan was made with: its planned calls stand while it is current.
        unsigned int framePlan = 0;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        // Calls in the frame being run, against kMaxFiresPerFrame.
        int firesThisFrame = 0;
        // The target's paused state, kept beside the timer.
        bool paused = false;
        bool dead = false;
        bool useDelay = false;
        std::uint64_t frameAdded = 0;
        std::uint64_t sequence = 0;
        Callback callback;
        TargetRecord* owner = nullptr;
        double delay = 0.0;
        std::string key;
    };
    struct TargetRecord {
        Ref* target = nullptr;
        // The same object when it is a node: paused nodes nothing else holds are let go.
        Node* node = nullptr;
        bool paused = false;
        UpdateEntry* update = nullptr;
        std::vector<Timer*> timers;
    };
    struct DueCall {
        double time;
        // The time on a microsecond grid, so that float noise never reorders equal times.
        long long tick;
        Timer* timer;
        unsigned int planVersion;
        bool before(const DueCall& other) const;
    };

    TargetRecord& recordFor(Ref* target, bool paused);
    // `node` is the target when it is a node, null when that is not known yet.
    TargetRecord& recordFor(Ref* target, bool paused, Node* node);
    void scheduleUpdateOf(TargetRecord& record, int priority, const Callback& callback);
    void dropRecordIfEmpty(TargetRecord* record);
    void detachUpdate(TargetRecord& record);
    void killTimer(Timer* timer);
    void setPaused(Ref* target, bool paused);
    // A paused node outside the scene that only the engine holds goes (Node::releaseIfUnreachable);
    // the record and its entries may be gone afterwards.
    static void releaseIfUnreachable(const TargetRecord* record);
    static Timer* findTimer(const TargetRecord& record, const std::string& key);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void runUpdates(float dt);
    void runTimers(float dt);
    void planCalls(Timer* timer, std::uint64_t index, double window, long long firstTick);
    // After a call: the timer's next due time, and its next call in this frame when the plan
    // no longer holds it.
    void followCall(Timer* timer, double window, bool planned);
    void purgeDead();

    std::unordered_map<const Ref*, TargetRecord> _records;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;        // sorted by (priority, sequence)
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;  // added while updates run
    std::vector<std::unique_ptr<Timer>> _timers;                // in scheduling order
    // Reused every frame: the timers due in it (in scheduling order), their planned calls in due
    // order, the sort's scratch, and a heap of the calls of timers whose plan a callback changed.
    std::vector<Timer*> _dueTimers;
    std::vector<std::uint64_t> _planned;
    std::vector<std::uint64_t> _sortScratch;
    std::vector<DueCall> _replanned;
    std::uint64_t _sequence = 0;
    std::uint64_t _frame = 0;
    bool _runningUpdates = false;
    int _updating = 0;
    bool _hasDead = false;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queuedFunctions;
};

} // namespace engine
