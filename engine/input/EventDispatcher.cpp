/*
 * Routes input and custom events to registered listeners and remembers which listener claimed
 * which touch. Input arrives through the inject calls, or through a locked queue that
 * processQueuedInput replays into them. Each dispatch builds a fresh ordered list with
 * collectListeners, and deliver then walks it, testing each listener with canReceive just before
 * its turn. A touch is offered to listeners when it begins; later events of that touch go only to
 * those that claimed it. Since callbacks may change listeners, nodes and touches, loops that call
 * them run over copies and hold references.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
    // Gives up the references that injectTouchBegan took. No CANCELLED is sent, since the
    // listeners are already gone.
    for (auto& entry : _activeTouches) {
        entry.second->release();
    }
}

// Shared tail of both add calls. They must have set _node beforehand, because it decides whether
// the listener is also indexed by node.
void EventDispatcher::addListener(EventListener* listener)
{
    // Balanced by the release at the end of removeEventListener.
    listener->retain();
    listener->_registered = true;
    listener->_order = ++_order;
    _listeners.push_back(listener);
    if (listener->_node != nullptr) {
        _nodeListeners[listener->_node].push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A registered listener is left as it is, so moving one to another node or priority kind takes
    // a removal first.
    if (listener == nullptr || node == nullptr || listener->_registered) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    node->markHasEventListeners();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr || listener->_registered) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places it after the scene-graph listeners. The returned pointer is what a caller
    // passes to removeEventListener later.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->_registered) {
        return;
    }
    // Cleared first: a dispatch that already has this listener in its list sees the flag in
    // canReceive and skips it.
    listener->_registered = false;
    // Relies on _registered being true exactly while the listener is in _listeners; erasing the
    // end iterator would be undefined.
    _listeners.erase(std::find(_listeners.begin(), _listeners.end(), listener));
    if (listener->_node != nullptr) {
        auto found = _nodeListeners.find(listener->_node);
        if (found != _nodeListeners.end()) {
            auto& list = found->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // The map is keyed by address, so an empty entry is dropped rather than left behind
            // for a node that may be gone.
            if (list.empty()) {
                _nodeListeners.erase(found);
            }
        }
        listener->_node = nullptr;
    }
    // Claims are forgotten without an onTouchCancelled call: a removed listener hears no more of
    // its touches.
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    }
    // May free the listener, so it has to stay the last use of it.
    listener->release();
}

template <typename Predicate>
void EventDispatcher::removeEventListenersWhere(Predicate doomed)
{
    // Removing changes _listeners: pick first, then remove.
    std::vector<EventListener*> picked;
    for (EventListener* listener : _listeners) {
        if (doomed(listener)) {
            picked.push_back(listener);
        }
    }
    for (EventListener* listener : picked) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    removeEventListenersWhere([type](const EventListener* listener) { return listener->_type == type; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (node == nullptr) {
        return;
    }
    auto found = _nodeListeners.find(node);
    if (found != _nodeListeners.end()) {
        // A copy is needed: removeEventListener shrinks the stored list and erases the map entry
        // with the last one.
        std::vector<EventListener*> doomed = found->second;
        for (EventListener* listener : doomed) {
            removeEventListener(listener);
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    removeEventListenersWhere([&eventName](const EventListener* listener) {
        // A custom listener's _listenerID is compared with the whole event name, so there is no
        // prefix or wildcard matching.
        return listener->_type == EventListener::Type::CUSTOM && listener->_listenerID == eventName;
    });
}

void EventDispatcher::removeAllEventListeners()
{
    removeEventListenersWhere([](const EventListener*) { return true; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Ignored for scene-graph listeners, whose place comes from the node. No sorting is needed
    // here, because the order is worked out anew for each dispatch; one already under way keeps
    // its order.
    if (listener != nullptr && listener->_registered && listener->_node == nullptr) {
        listener->_fixedPriority = fixedPriority;
    }
}

bool EventDispatcher::canReceive(const EventListener* listener) const
{
    if (!listener->_registered || !listener->_enabled || !listener->checkAvailable()) {
        return false;
    }
    const Node* node = listener->_node;
    // A fixed listener has no node to check. acceptsTouches counts for touch listeners only, so a
    // node that turns touches away still gets keys and custom events. Visibility is not tested
    // here: collectSceneGraph leaves hidden subtrees out.
    return node == nullptr ||
           (node->isRunning() && !node->isPaused() &&
            (listener->_type != EventListener::Type::TOUCH_ONE_BY_ONE || node->acceptsTouches()));
}

bool EventDispatcher::canKeepTouch(const EventListener* listener) const
{
    if (!canReceive(listener)) {
        return false;
    }
    // A new touch never reaches a hidden subtree; one already claimed must not stay with it.
    for (const Node* node = listener->_node; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void EventDispatcher::cancelLapsedClaims(Touch* touch)
{
    // Collected before any callback runs, because a callback may add or remove listeners and so
    // change _listeners.
    std::vector<EventListenerTouchOneByOne*> lapsed;
    for (EventListener* listener : _listeners) {
        if (listener->_type != EventListener::Type::TOUCH_ONE_BY_ONE) {
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        const auto& claimed = touchListener->_claimedTouches;
        if (std::find(claimed.begin(), claimed.end(), touch) != claimed.end() && !canKeepTouch(listener)) {
            lapsed.push_back(touchListener);
        }
    }
    if (lapsed.empty()) {
        return;
    }
    touch->retain();
    EventTouch event(EventTouch::EventCode::CANCELLED, touch);
    for (EventListenerTouchOneByOne* listener : lapsed) {
        auto& claimed = listener->_claimedTouches;
        // The claim goes before the callback, so a dispatch started from inside it does not find
        // this claim and cancel it again.
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
        // Null for a fixed-priority listener, whose claim can lapse too, for example when it is
        // disabled.
        Node* node = listener->_node;
        listener->retain();
        if (node != nullptr) {
            node->retain();
        }
        event.setCurrentTarget(node);
        // The stop flag is not looked at in this loop, so stopPropagation does not keep the cancel
        // from the other lapsed claimers.
        if (listener->onTouchCancelled) {
            listener->onTouchCancelled(touch, &event);
        }
        if (node != nullptr) {
            node->release();
        }
        listener->release();
    }
    touch->release();
}

void EventDispatcher::cancelLapsedTouches()
{
    // While dispatching is disabled, lapsed claims stay as they are; a later call after enabling
    // picks them up.
    if (!_enabled || _activeTouches.empty()) {
        return;
    }
    // Copied because callbacks may begin or end touches, and sorted because an unordered_map has
    // no fixed order: ids 7, 2 and 5 are handled as 2, 5, 7.
    std::vector<std::pair<int, Touch*>> touches(_activeTouches.begin(), _activeTouches.end());
    std::sort(touches.begin(), touches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : touches) {
        // All are held before the first callback, since that callback may end any of them and drop
        // the dispatcher's own reference.
        entry.second->retain();
    }
    for (const auto& entry : touches) {
        cancelLapsedClaims(entry.second);
        entry.second->release();
    }
}

void EventDispatcher::collectSceneGraph(Node* node, EventListener::Type type, const std::string* customName,
                                        std::vector<std::pair<EventListener*, float>>& out)
{
    // Cuts off the whole subtree, so a visible child of a hidden node is not reached either.
    if (!node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Needs the children sorted by local z, as it stops at the first one that is not negative.
    // With children at -1, 0 and 2 the output order is child -1, the node itself, child 0, child
    // 2, which is back to front.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectSceneGraph(children[i], type, customName, out);
    }
    auto found = _nodeListeners.find(node);
    if (found != _nodeListeners.end()) {
        for (EventListener* listener : found->second) {
            if (listener->_type == type && (customName == nullptr || listener->_listenerID == *customName)) {
                // Global z cannot be applied during the walk, because it ranks nodes across the
                // whole tree; it is noted here and sorted on in collectListeners.
                out.emplace_back(listener, node->getGlobalZOrder());
            }
        }
    }
    for (; i < children.size(); ++i) {
        collectSceneGraph(children[i], type, customName, out);
    }
}

void EventDispatcher::collectListeners(EventListener::Type type, const std::string* customName,
                                       std::vector<EventListener*>& out)
{
    std::vector<EventListener*> fixed;
    // Spares the walk over the scene when no matching listener is attached to a node.
    bool anySceneGraph = false;
    for (EventListener* listener : _listeners) {
        if (listener->_type != type || (customName != nullptr && listener->_listenerID != *customName)) {
            continue;
        }
        if (listener->_node == nullptr) {
            fixed.push_back(listener);
        } else {
            anySceneGraph = true;
        }
    }
    // _listeners is in registration order, so a stable sort keeps equal priorities in that order.
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    });
    // Splits the sorted list around the scene graph: with priorities 1, -5 and 0 the result is -5,
    // then the scene-graph listeners, then 0 and 1.
    auto firstNonNegative = std::find_if(fixed.begin(), fixed.end(),
                                         [](const EventListener* l) { return l->_fixedPriority >= 0; });
    out.insert(out.end(), fixed.begin(), firstNonNegative);

    Scene* scene = Director::getInstance()->getRunningScene();
    // Without a running scene only the fixed listeners are delivered to. A node outside the scene
    // is not met by the walk, so its listeners drop out here.
    if (anySceneGraph && scene != nullptr) {
        std::vector<std::pair<EventListener*, float>> drawOrder;
        collectSceneGraph(scene, type, customName, drawOrder);
        // Front-most first: last drawn first, then by global z (which draws above local order).
        std::reverse(drawOrder.begin(), drawOrder.end());
        // Stability keeps the reversed order among equals. Drawn as A (z 0), B (z 1), C (z 0), the
        // list reverses to C, B, A and sorts to B, C, A. Listeners on the same node are reversed
        // too, so the one added last comes first, unlike fixed listeners of equal priority.
        std::stable_sort(drawOrder.begin(), drawOrder.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& entry : drawOrder) {
            out.push_back(entry.first);
        }
    }
    out.insert(out.end(), firstNonNegative, fixed.end());
}

void EventDispatcher::listTouchListeners(std::vector<std::pair<EventListenerTouchOneByOne*, bool>>& out)
{
    std::vector<EventListener*> listeners;
    collectListeners(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr, listeners);
    out.clear();
    for (EventListener* listener : listeners) {
        // Listeners in hidden subtrees are missing from the list altogether rather than marked
        // false, since collectSceneGraph skipped them. The pointers are not retained for the
        // caller.
        out.emplace_back(static_cast<EventListenerTouchOneByOne*>(listener), canKeepTouch(listener));
    }
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_enabled || event == nullptr) {
        return;
    }
    switch (event->getType()) {
    case Event::Type::TOUCH: {
        auto* touchEvent = static_cast<EventTouch*>(event);
        // dispatchTouch makes its own EventTouch for each touch, so a listener's stopPropagation
        // ends delivery of that touch only and does not show on the event passed in.
        for (Touch* touch : touchEvent->getTouches()) {
            dispatchTouch(touchEvent->getEventCode(), touch);
        }
        break;
    }
    case Event::Type::KEYBOARD:
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
        break;
    case Event::Type::CUSTOM:
        dispatchCustom(static_cast<EventCustom*>(event));
        break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // The event can live on the stack because every callback has run by the time dispatchEvent
    // returns; userData need not last longer either.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// Hands `event` to each listener of `type` (and of `customName`) that may receive it, in
// dispatch order, until one stops the event or `deliverTo` returns true (a swallowed touch).
template <typename Listener, typename Deliver>
void EventDispatcher::deliver(EventListener::Type type, const std::string* customName, Event& event,
                              Deliver deliverTo)
{
    std::vector<EventListener*> listeners;
    // This list is fixed for the whole dispatch, which is why listeners added by a callback are
    // not called for this event.
    collectListeners(type, customName, listeners);
    // Callbacks may remove listeners (and free their nodes): hold them for the dispatch.
    for (EventListener* listener : listeners) {
        listener->retain();
    }
    for (EventListener* listener : listeners) {
        // Tested at each turn and not once up front, so a listener that an earlier callback
        // removed, disabled or paused is passed over.
        if (!canReceive(listener)) {
            continue;
        }
        // A callback may remove its own node, or free it by other means: it lasts the call.
        Node* node = listener->_node;
        if (node != nullptr) {
            node->retain();
        }
        event.setCurrentTarget(node);
        // The callback runs first and the stop flag is read afterwards, so the listener that stops
        // the event has still handled it.
        bool done = deliverTo(static_cast<Listener*>(listener)) || event.isStopped();
        if (node != nullptr) {
            node->release();
        }
        if (done) {
            break;
        }
    }
    // Covers the whole list, including listeners that were skipped or not reached after a break,
    // to match the retains above.
    for (EventListener* listener : listeners) {
        listener->release();
    }
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch)
{
    // Repeats the test in dispatchEvent because the inject calls come straight here.
    if (!_enabled) {
        return;
    }
    // A callback may end this very touch through an inject call, which drops the reference held in
    // _activeTouches.
    touch->retain();
    if (code != EventTouch::EventCode::BEGAN) {
        // A claimer hidden, paused or gone from the scene since gets CANCELLED, whatever this is.
        cancelLapsedClaims(touch);
    }
    EventTouch event(code, touch);
    deliver<EventListenerTouchOneByOne>(
        EventListener::Type::TOUCH_ONE_BY_ONE, nullptr, event, [&](EventListenerTouchOneByOne* listener) {
            if (code == EventTouch::EventCode::BEGAN) {
                // A listener that removes itself inside onTouchBegan gets no claim, even when it
                // returns true.
                bool claimed = listener->onTouchBegan(touch, &event) && listener->_registered;
                if (claimed) {
                    listener->_claimedTouches.push_back(touch);
                }
                // Only a claimed touch is swallowed. If the front listener returns false, the one
                // behind it is offered the touch; if it claims and swallows, the one behind hears
                // nothing of it.
                return claimed && listener->_swallowTouches;
            }
            auto& claimed = listener->_claimedTouches;
            auto found = std::find(claimed.begin(), claimed.end(), touch);
            // Not a claimer: returning false lets the event go on to the next listener.
            if (found == claimed.end()) {
                return false;
            }
            // Erased before the callback, which may remove the listener and clear the list that
            // found points into.
            if (code != EventTouch::EventCode::MOVED) {
                claimed.erase(found);
            }
            switch (code) {
            case EventTouch::EventCode::MOVED:
                if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
                break;
            case EventTouch::EventCode::ENDED:
                if (listener->onTouchEnded) listener->onTouchEnded(touch, &event);
                break;
            case EventTouch::EventCode::CANCELLED:
                if (listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
                break;
            case EventTouch::EventCode::BEGAN:
                break;
            }
            // Swallowing applies to later events as well: a claimer that does not swallow lets the
            // next claimer get them too.
            return listener->_swallowTouches;
        });
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        // A claimer that was skipped (its node left the scene) must not keep a dead touch.
        for (EventListener* listener : _listeners) {
            if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
                auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches;
                claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
            }
        }
    }
    touch->release();
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event)
{
    deliver<EventListenerKeyboard>(EventListener::Type::KEYBOARD, nullptr, *event,
                                   [event](EventListenerKeyboard* listener) {
                                       const auto& callback =
                                           event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
                                       if (callback) {
                                           callback(event->getKeyCode(), event);
                                       }
                                       // Keys are not swallowed by a listener; only
                                       // stopPropagation ends the round.
                                       return false;
                                   });
}

void EventDispatcher::dispatchCustom(EventCustom* event)
{
    // The name is passed by pointer into the event, so the event must outlive the call.
    deliver<EventListenerCustom>(EventListener::Type::CUSTOM, &event->getEventName(), *event,
                                 [event](EventListenerCustom* listener) {
                                     listener->invoke(event);
                                     return false;
                                 });
}

void EventDispatcher::injectTouchBegan(int id, float x, float y)
{
    auto found = _activeTouches.find(id);
    if (found != _activeTouches.end()) {
        // Cancelled where it last was: id 3 down at (10, 20) and begun again at (50, 60) gives
        // CANCELLED at (10, 20), then BEGAN at (50, 60) with a new Touch.
        Vec2 at = found->second->getLocation();
        injectTouchCancelled(id, at.x, at.y);
    }
    Touch* touch = Touch::create(id, x, y);
    // This reference belongs to _activeTouches and is released in injectTouchFinished or the
    // destructor.
    touch->retain();
    // Stored before the dispatch, so a callback can already move or cancel the touch by its id. It
    // is stored even while dispatching is disabled; nobody claims it then, so its later events
    // reach no listener.
    _activeTouches[id] = touch;
    dispatchTouch(EventTouch::EventCode::BEGAN, touch);
}

void EventDispatcher::injectTouchMoved(int id, float x, float y)
{
    auto found = _activeTouches.find(id);
    if (found == _activeTouches.end()) {
        return;
    }
    Touch* touch = found->second;
    touch->moveTo(x, y);
    dispatchTouch(EventTouch::EventCode::MOVED, touch);
}

void EventDispatcher::injectTouchEnded(int id, float x, float y)
{
    injectTouchFinished(EventTouch::EventCode::ENDED, id, x, y);
}

void EventDispatcher::injectTouchCancelled(int id, float x, float y)
{
    injectTouchFinished(EventTouch::EventCode::CANCELLED, id, x, y);
}

void EventDispatcher::injectTouchFinished(EventTouch::EventCode code, int id, float x, float y)
{
    auto found = _activeTouches.find(id);
    if (found == _activeTouches.end()) {
        return;
    }
    Touch* touch = found->second;
    // Removed before the dispatch: if a callback begins the same id again, that is a new touch and
    // does not cancel this one. The map's reference passes to the local pointer until the release
    // below.
    _activeTouches.erase(found);
    touch->moveTo(x, y);
    dispatchTouch(code, touch);
    touch->release();
}

void EventDispatcher::cancelAllTouches()
{
    std::vector<int> ids;
    for (const auto& entry : _activeTouches) {
        ids.push_back(entry.first);
    }
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        // Looked up again for each id, because the callbacks of an earlier cancel may have ended
        // this touch already.
        auto found = _activeTouches.find(id);
        if (found != _activeTouches.end()) {
            Vec2 at = found->second->getLocation();
            injectTouchCancelled(id, at.x, at.y);
        }
    }
}

void EventDispatcher::injectKey(EventKeyboard::KeyCode code, bool pressed)
{
    EventKeyboard event(code, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::queue(const QueuedInput& input)
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.push_back(input);
}

void EventDispatcher::queueTouch(EventTouch::EventCode code, int id, float x, float y)
{
    // The values follow the field order of QueuedInput; the last two are fillers that
    // processQueuedInput does not read for a touch.
    queue({QueuedInput::Kind::TOUCH, code, id, x, y, EventKeyboard::KeyCode::KEY_NONE, false});
}

void EventDispatcher::queueTouchBegan(int id, float x, float y) { queueTouch(EventTouch::EventCode::BEGAN, id, x, y); }
void EventDispatcher::queueTouchMoved(int id, float x, float y) { queueTouch(EventTouch::EventCode::MOVED, id, x, y); }
void EventDispatcher::queueTouchEnded(int id, float x, float y) { queueTouch(EventTouch::EventCode::ENDED, id, x, y); }
void EventDispatcher::queueTouchCancelled(int id, float x, float y)
{
    queueTouch(EventTouch::EventCode::CANCELLED, id, x, y);
}

void EventDispatcher::queueKey(EventKeyboard::KeyCode code, bool pressed)
{
    // For a key the touch fields are fillers: kind is checked first, so BEGAN here starts no
    // touch.
    queue({QueuedInput::Kind::KEY, EventTouch::EventCode::BEGAN, 0, 0.0f, 0.0f, code, pressed});
}

void EventDispatcher::discardQueuedInput()
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    // Drops only what is still waiting; inputs that a running processQueuedInput has already taken
    // are delivered all the same.
    _queued.clear();
}

void EventDispatcher::processQueuedInput()
{
    std::vector<QueuedInput> inputs;
    {
        // Locked only for the swap. Callbacks run unlocked, because they may queue input
        // themselves and one thread must not lock a std::mutex twice.
        std::lock_guard<std::mutex> lock(_queueMutex);
        if (_queued.empty()) {
            return;
        }
        // Takes the whole batch and leaves the queue empty; input queued by callbacks waits for
        // the next call. Touches and keys share one list, so they replay in the order they were
        // queued.
        inputs.swap(_queued);
    }
    for (const QueuedInput& input : inputs) {
        if (input.kind == QueuedInput::Kind::KEY) {
            injectKey(input.key, input.pressed);
            continue;
        }
        switch (input.touchCode) {
        case EventTouch::EventCode::BEGAN: injectTouchBegan(input.id, input.x, input.y); break;
        case EventTouch::EventCode::MOVED: injectTouchMoved(input.id, input.x, input.y); break;
        case EventTouch::EventCode::ENDED: injectTouchEnded(input.id, input.x, input.y); break;
        case EventTouch::EventCode::CANCELLED: injectTouchCancelled(input.id, input.x, input.y); break;
        }
    }
}

} // namespace engine
