/*
 * Runs posted jobs one at a time, in the order they came, on a thread of its own; the report
 * methods post calls into the game's JNI entry points. _mutex guards the queue and both flags,
 * _wake rouses the worker and _idle the callers of drain().
 */
#include "HostThread.h"

#include <utility>

#include <jni.h>

// The host app reaches the game only through the exported entry points of its game class.
extern "C" {
JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoWatched(JNIEnv* env, jclass owner);
JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoStatus(JNIEnv* env, jclass owner, jint status);
JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_notifyItemBought(JNIEnv* env, jclass owner, jint id);
}

// run() uses the other members at once, so they must be constructed before _thread.
HostThread::HostThread() : _thread([this] { run(); }) {}

HostThread::~HostThread()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // Jobs still queued run before the thread ends, because run() returns only on an empty queue.
    _thread.join();
}

void HostThread::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void HostThread::drain()
{
    std::unique_lock<std::mutex> lock(_mutex);
    // A running job has already left the queue, hence _busy. A job that calls drain() would wait
    // for itself.
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void HostThread::run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) {
            return; // stopping, nothing left
        }
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        // Run without the lock, so that a job can post another.
        job();
        lock.lock();
        _busy = false;
        if (_jobs.empty()) {
            _idle.notify_all();
        }
    }
}

void HostThread::reportPurchase(int id)
{
    post([id] { Java_org_quillon_cpp_Game_notifyItemBought(nullptr, nullptr, id); });
}

void HostThread::reportVideoWatched()
{
    post([] { Java_org_quillon_cpp_Game_sendVideoWatched(nullptr, nullptr); });
}

void HostThread::reportVideoStatus(int status)
{
    post([status] { Java_org_quillon_cpp_Game_sendVideoStatus(nullptr, nullptr, status); });
}
