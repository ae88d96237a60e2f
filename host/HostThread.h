#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The host app's own thread. A phone's host calls the game's entry points from its thread, not
// from the engine's: the desktop host does the same, so that what the entry points do off the
// main thread is exercised as it will be on the phone.
class HostThread {
public:
    HostThread();
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    // Runs `job` on the host thread, after the jobs posted before it.
    void post(std::function<void()> job);
    // Returns once every job posted so far has run. A replay waits here before each frame, so
    // that a report lands between the same two frames every time.
    void drain();

    // The entry points as the host app calls them: a purchase of `id` completed, a rewarded video
    // watched to its end, the rewarded-video status (1: a video can be shown).
    void reportPurchase(int id);
    void reportVideoWatched();
    void reportVideoStatus(int status);

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};
