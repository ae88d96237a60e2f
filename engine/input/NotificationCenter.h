#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Named messages from one feature to whoever listens, delivered at once, in the order the
// observers registered. An observer is a (target, name) pair: registering the same pair again is
// ignored. Observers may add and remove observers, and post, from inside a callback: one removed
// during a post is not called afterwards in that post, one added during a post is first called
// by the next one. Main thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    int removeAllObservers(const void* target); // returns how many were removed
    // The object, when given, is retained while the observers run.
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(const void* target, const std::string& name) const;
    bool hasObservers() const { return !_namesByTarget.empty(); }
    void clear(); // tests

private:
    struct Observer {
        const void* target = nullptr;
        Callback callback;
        bool removed = false;
    };
    struct ObserverList {
        // Shared so that an observer running its callback survives its own removal.
        std::vector<std::shared_ptr<Observer>> observers;
        std::size_t removedCount = 0;
    };
    class PostScope;

    const ObserverList* listFor(const std::string& name) const;
    // Marks the target's observer of `name` removed; true when there was one. Lists are
    // compacted at once when no post is running, else when the outermost post ends.
    bool markRemoved(const void* target, const std::string& name);
    static void dropRemoved(ObserverList& list);
    void compactList(const std::string& name);
    void compactAll();

    std::unordered_map<std::string, ObserverList> _byName;
    // The names each target observes, so that removeAllObservers (run by destructors) looks only
    // at the lists it is in.
    std::unordered_map<const void*, std::vector<std::string>> _namesByTarget;
    int _postDepth = 0;
    bool _needsCompaction = false;
};

} // namespace engine
