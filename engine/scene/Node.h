#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// The usual factory of a node class with an `init()`: an autoreleased object, or null when init
// fails.
#define ENGINE_CREATE_FUNC(Type)                                                                  \
    static Type* create()                                                                         \
    {                                                                                             \
        Type* object = new Type();                                                                \
        if (object->init()) {                                                                     \
            object->autorelease();                                                                \
            return object;                                                                        \
        }                                                                                         \
        delete object;                                                                            \
        return nullptr;                                                                           \
    }

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// The base of everything in the scene graph: a transform, looks (visibility, opacity, colour),
// children ordered by local z then arrival, and the hooks for actions, schedules and touches.
//
// Lifetime: a parent retains its children; running actions and schedules retain their node.
// A removed child keeps the parent's reference until the frame's drain, so a closure or handler
// that removes its own node (or its popup) may go on using it for the rest of the call. Actions
// and schedules of a node outside the running scene are held paused: onEnter resumes them,
// onExit pauses them again; once nothing else holds such a node they are dropped and the node is
// freed. Removing a node with cleanup stops its actions and schedules (recursively), so no
// closure aimed at it runs afterwards.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Repeat count of a schedule that never ends.
    static constexpr unsigned int REPEAT_FOREVER = 0xFFFFFFFEu;

    ENGINE_CREATE_FUNC(Node)

    // A scene builds and drops nodes by the thousand: their memory is kept for the next ones.
    static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::release(block, size); }

    // ---- transform
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const { *x = _position.x; *y = _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Normalized: (0, 0) the bottom-left corner of the content, (1, 1) the top-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // Scenes and layers place their corner, not their anchor, at their position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // A negative scale mirrors.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise. setRotation turns both skew angles together.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationSkewX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationSkewX; }
    float getRotationSkewY() const { return _rotationSkewY; }
    // Kept for whoever draws in 3-D (the die, confetti); the 2-D transform uses only z, which is
    // also the node's 2-D rotation.
    virtual void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return {_rotationX, _rotationY, _rotationSkewX}; }

    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // ---- looks
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // 0..255. With cascading on, the displayed value is this node's own times its parent's
    // displayed value, passed down to children that cascade too.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- identity and data
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name);
    const std::string& getName() const { return _name; }
    void setUserDataString(const std::string& data) { _userDataString = data; }
    const std::string& getUserDataString() const { return _userDataString; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    // ---- draw order
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    // ---- children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The first direct child of that name in child order, or null. Constant time on average for
    // a node with many children.
    // Virtual for containers whose children live in an inner node (a scroll view).
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    Node* getChildByTag(int tag) const;
    template <typename T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    // Depth-first through all descendants, each level in child order; the node itself is not
    // matched.
    Node* findChildByName(const std::string& name) const;
    // Children ordered by local z, then by arrival (addChild or the last z change).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Sorts now; otherwise children are sorted when next read.
    void sortAllChildren() const;

    // ---- coordinates
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The AR forms measure node points from the anchor point instead of the corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // ---- drawing
    // Draws the node and its visible subtree through the renderer (see Renderer).
    void visit();
    // The node's own drawing: hands the renderer its commands. `transform` is the node's world
    // transform; `flags` tell whether it changed since the last walk.
    virtual void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) {}

    // ---- life
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // ---- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- schedules
    // Every frame, after actions; negative priorities first, then 0, then positive, ties in
    // registration order.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // `callback` every `interval` seconds (0: every frame), `repeat` + 1 times in all, the first
    // after `delay` (or after `interval` when delay is 0). Scheduling the same key again changes
    // only the interval.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds this node's actions, schedules and touch listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // For the action manager and the scheduler, which hold their targets: a node outside the
    // running scene that nothing but its own actions and schedules holds can never be added
    // again, so they go, and the node with them at the frame's drain. True when that happened.
    bool releaseIfUnreachable();

    // False while the node's own rules turn touches away (a widget under a paused parent): its
    // touch listeners then get nothing, and the touches they hold are cancelled.
    virtual bool acceptsTouches() const { return true; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // Set by the event dispatcher; lets the destructor skip the listener look-up for the many
    // nodes that never had one.
    void markHasEventListeners() { _hasEventListeners = true; }

protected:
    Node();
    ~Node() override;
    virtual bool init() { return true; }

private:
    void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, bool cleanup);
    void indexChildName(Node* child);
    void unindexChildName(Node* child, const std::string& name);
    void updateCascadeOpacity();
    void disableCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeColor();
    static std::uint64_t nextOrderOfArrival();

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotationSkewX = 0.0f;
    float _rotationSkewY = 0.0f;
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    std::string _userDataString;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    std::uint64_t _orderOfArrival = 0;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenOrderDirty = false;
    // Built on the first name look-up among more than this many children, then kept up.
    static constexpr std::size_t kChildrenWithoutNameIndex = 8;
    mutable std::unique_ptr<std::unordered_multimap<std::string, Node*>> _childrenByName;

    bool _running = false;
    bool _paused = true;
    bool _transitionFinished = false;
    bool _hasEventListeners = false;
    // Set by the action manager and the scheduler once the node runs an action or is scheduled
    // (and kept after they end).
    bool _maybeRunsActions = false;
    bool _maybeScheduled = false;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    friend class ActionManager;
    friend class Scheduler;

};

} // namespace engine
