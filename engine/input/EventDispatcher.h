#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;
class Touch;

// Delivers touches, keys and custom events to listeners, in this order: fixed priorities below 0
// (lowest first), then the scene-graph listeners front-most first (higher global z first, then
// the later one in draw order: higher local z, later child), then fixed priorities above 0.
//
// A scene-graph listener gets nothing while its node is outside the running scene, invisible
// (itself or an ancestor), paused, or turning touches away (Node::acceptsTouches). A touch it
// claimed before that happened is cancelled for it: at the touch's next event, or at the end of
// the frame. Listeners added during a dispatch wait for the next event; removed ones get nothing
// more. Listeners are retained while registered, and a listener's node is held while it is
// called; a node's listeners go when the node is destroyed.
//
// Input comes in through the inject calls (synchronous, main thread only), or through the queue
// calls, which any thread may use and which the director drains at the start of a frame.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to the scene graph: a fixed listener given 0 comes right after it.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void setPriority(EventListener* listener, int fixedPriority);
    std::size_t getListenerCount() const { return _listeners.size(); }

    // While disabled (during scene transitions) nothing is dispatched.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // World coordinates, origin bottom-left. A touch id that is already down when it begins
    // again is cancelled first; moves and ends of unknown ids are ignored.
    void injectTouchBegan(int id, float x, float y);
    void injectTouchMoved(int id, float x, float y);
    void injectTouchEnded(int id, float x, float y);
    void injectTouchCancelled(int id, float x, float y);
    void injectKey(EventKeyboard::KeyCode code, bool pressed);
    // Cancels every touch that is down (the app going to the background, a reset).
    void cancelAllTouches();
    // Claims whose owner can no longer take touches (hidden itself or by an ancestor, paused,
    // out of the running scene, disabled) end with CANCELLED for that owner. The director calls
    // this at the end of each frame, before the drain; a touch's next event does it too.
    void cancelLapsedTouches();
    std::size_t getActiveTouchCount() const { return _activeTouches.size(); }

    // The touch listeners in the order a new touch would meet them, each with whether it would be
    // offered the touch now (registered, enabled, its node shown, running, not paused, taking
    // touches): what a tool sees of the touch targets without sending a touch.
    void listTouchListeners(std::vector<std::pair<EventListenerTouchOneByOne*, bool>>& out);

    void queueTouchBegan(int id, float x, float y);
    void queueTouchMoved(int id, float x, float y);
    void queueTouchEnded(int id, float x, float y);
    void queueTouchCancelled(int id, float x, float y);
    void queueKey(EventKeyboard::KeyCode code, bool pressed);
    void processQueuedInput();
    void discardQueuedInput();

private:
    struct QueuedInput {
        enum class Kind { TOUCH, KEY } kind;
        EventTouch::EventCode touchCode;
        int id;
        float x;
        float y;
        EventKeyboard::KeyCode key;
        bool pressed;
    };

    void addListener(EventListener* listener);
    template <typename Predicate>
    void removeEventListenersWhere(Predicate doomed);
    void collectListeners(EventListener::Type type, const std::string* customName,
                          std::vector<EventListener*>& out);
    void collectSceneGraph(Node* node, EventListener::Type type, const std::string* customName,
                           std::vector<std::pair<EventListener*, float>>& out);
    bool canReceive(const EventListener* listener) const;
    bool canKeepTouch(const EventListener* listener) const;
    void cancelLapsedClaims(Touch* touch);
    template <typename Listener, typename Deliver>
    void deliver(EventListener::Type type, const std::string* customName, Event& event, Deliver deliverTo);
    void dispatchTouch(EventTouch::EventCode code, Touch* touch);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);
    void injectTouchFinished(EventTouch::EventCode code, int id, float x, float y);
    void queue(const QueuedInput& input);
    void queueTouch(EventTouch::EventCode code, int id, float x, float y);

    std::vector<EventListener*> _listeners;  // in registration order
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
    std::unordered_map<int, Touch*> _activeTouches;
    unsigned long long _order = 0;
    bool _enabled = true;

    std::mutex _queueMutex;
    std::vector<QueuedInput> _queued;
};

} // namespace engine
