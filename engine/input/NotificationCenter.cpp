/*
 * Delivers named messages synchronously by walking a per-name list of observers, and keeps those
 * lists valid while callbacks change them. Adding appends to the list in _byName and records the
 * name under the target in _namesByTarget; removing undoes both. While a post runs, removal only
 * sets a flag on the entry, and flagged entries are swept when _postDepth falls back to zero. No
 * lock guards this state.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine {

// Counts the posts in progress so that lists are compacted (and erased) only when nothing walks
// them, even when a callback throws.
class NotificationCenter::PostScope {
public:
    explicit PostScope(NotificationCenter& center) : _center(center) { ++_center._postDepth; }
    ~PostScope()
    {
        // For a post nested in another the depth goes 2, 1, 0. The sweep has to wait for 0,
        // because the outer loop still reads its list by index.
        if (--_center._postDepth == 0 && _center._needsCompaction) {
            _center.compactAll();
        }
    }
    // A copy would lower the depth a second time for a single increment.
    PostScope(const PostScope&) = delete;
    PostScope& operator=(const PostScope&) = delete;

private:
    NotificationCenter& _center;
};

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter center;
    return &center;
}

const NotificationCenter::ObserverList* NotificationCenter::listFor(const std::string& name) const
{
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &it->second;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback)
{
    if (!callback) {
        return;
    }
    // Flagged entries do not count as present, so a pair removed and added again within one post
    // gets a fresh entry at the end of the list.
    if (hasObserver(target, name)) {
        return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    // A new name may rehash the map, but a list being walked by a post stays where it is.
    _byName[name].observers.push_back(std::move(observer));
    // Must stay in step with the list: removeAllObservers finds a target's lists through these
    // names alone.
    _namesByTarget[target].push_back(name);
}

bool NotificationCenter::markRemoved(const void* target, const std::string& name)
{
    const auto it = _byName.find(name);
    if (it == _byName.end()) {
        return false;
    }
    ObserverList& list = it->second;
    for (const auto& observer : list.observers) {
        // An older, flagged entry of the same pair may still be in the list; skipping it keeps
        // removedCount equal to the number of flagged entries.
        if (!observer->removed && observer->target == target) {
            observer->removed = true;
            ++list.removedCount;
            if (_postDepth > 0) {
                _needsCompaction = true;
            } else {
                // This can erase the whole list, so `list` and the loop over it must not be used
                // afterwards; hence the return right below.
                compactList(name);
            }
            return true;
        }
    }
    return false;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name)
{
    if (!markRemoved(target, name)) {
        return;
    }
    const auto names = _namesByTarget.find(target);
    if (names == _namesByTarget.end()) {
        return;
    }
    std::vector<std::string>& observed = names->second;
    const auto it = std::find(observed.begin(), observed.end(), name);
    if (it != observed.end()) {
        observed.erase(it);
    }
    // An emptied entry has to go, because hasObservers only asks whether the map itself is empty.
    if (observed.empty()) {
        _namesByTarget.erase(names);
    }
}

int NotificationCenter::removeAllObservers(const void* target)
{
    const auto names = _namesByTarget.find(target);
    if (names == _namesByTarget.end()) {
        return 0;
    }
    // The names are taken out and the map entry dropped first. markRemoved leaves _namesByTarget
    // alone, so the loop walks a local vector that nothing else changes.
    const std::vector<std::string> observed = std::move(names->second);
    _namesByTarget.erase(names);
    int removed = 0;
    for (const std::string& name : observed) {
        if (markRemoved(target, name)) {
            ++removed;
        }
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    const auto it = _byName.find(name);
    if (it == _byName.end()) {
        return;
    }
    // This reference holds across callbacks: an unordered_map does not move its elements when it
    // rehashes, and no list is erased while the scope below is open.
    ObserverList& list = it->second;
    PostScope post(*this);
    // Held for the length of the post, whatever the observers do to it.
    const RefPtr<Ref> retained(object);
    // Observers that callbacks add land past this end and wait for the next post.
    const std::size_t end = list.observers.size();
    for (std::size_t i = 0; i < end; ++i) {
        // A copy: a callback may add to this list, which can move the vector, or remove its own
        // observer, which must not free the callback while it runs.
        const std::shared_ptr<Observer> observer = list.observers[i];
        // With three observers of which the first removes the third, the vector keeps its size of
        // 3 and the flag makes index 2 a skip.
        if (!observer->removed) {
            observer->callback(object);
        }
    }
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const
{
    const ObserverList* list = listFor(name);
    return list != nullptr &&
           std::any_of(list->observers.begin(), list->observers.end(),
                       [target](const auto& o) { return !o->removed && o->target == target; });
}

void NotificationCenter::clear()
{
    _namesByTarget.clear();
    if (_postDepth == 0) {
        _byName.clear();
        _needsCompaction = false;
        return;
    }
    // A post is walking one of these lists, so entries are flagged instead of destroyed. Observers
    // added later in the same post are not flagged and survive the sweep.
    for (auto& entry : _byName) {
        ObserverList& list = entry.second;
        for (const auto& observer : list.observers) {
            if (!observer->removed) {
                observer->removed = true;
                ++list.removedCount;
            }
        }
    }
    _needsCompaction = true;
}

void NotificationCenter::dropRemoved(ObserverList& list)
{
    // remove_if keeps the survivors in their relative order, which is the order of delivery.
    list.observers.erase(std::remove_if(list.observers.begin(), list.observers.end(),
                                        [](const auto& o) { return o->removed; }),
                         list.observers.end());
    list.removedCount = 0;
}

void NotificationCenter::compactList(const std::string& name)
{
    const auto it = _byName.find(name);
    if (it == _byName.end()) {
        return;
    }
    dropRemoved(it->second);
    if (it->second.observers.empty()) {
        _byName.erase(it);
    }
}

void NotificationCenter::compactAll()
{
    for (auto it = _byName.begin(); it != _byName.end();) {
        ObserverList& list = it->second;
        if (list.removedCount > 0) {
            dropRemoved(list);
        }
        // erase hands back the next valid iterator; stepping on from an erased one would be
        // undefined.
        it = list.observers.empty() ? _byName.erase(it) : std::next(it);
    }
    _needsCompaction = false;
}

} // namespace engine
