/*
 * Keeps a tree of reference-counted nodes and carries transforms, tints and life-cycle hooks
 * through it. Setters mostly store a value and mark it stale; the matrix and the child order are
 * worked out when next read, while opacity and colour are pushed down to the children at once.
 * Attaching and detaching go through shared helpers that keep the parent pointer, the child list,
 * the optional name index and the reference counts in step. Entering and leaving the running scene
 * flips the paused and running flags, which decide whether actions and schedules handed to the
 * managers advance or wait.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// The schedule overloads below hand Node's constant straight to the scheduler, so the two values
// must stay equal.
static_assert(Node::REPEAT_FOREVER == Scheduler::REPEAT_FOREVER, "one forever");

namespace {

constexpr std::size_t kFirstChildrenCapacity = 4;

// Hooks run on a retained copy of the child list: a child's onEnter or onExit may add or remove
// siblings. A child that left this parent meanwhile is skipped.
template <typename Function>
void forEachChildSafely(const Node* parent, const std::vector<Node*>& children, Function function)
{
    if (children.empty()) {
        return;
    }
    // Most nodes have a few children: their copy stays on the stack.
    constexpr std::size_t kOnStack = 8;
    Node* onStack[kOnStack];
    std::vector<Node*> onHeap;
    Node** snapshot = onStack;
    // The count is fixed before the first hook, because the list passed in is the parent's live
    // one and may grow or shrink while hooks run. It is copied as stored, so hooks follow z order
    // only if a sort has already happened.
    const std::size_t count = children.size();
    if (count > kOnStack) {
        onHeap.assign(children.begin(), children.end());
        snapshot = onHeap.data();
    } else {
        std::copy(children.begin(), children.end(), onStack);
    }
    // All are retained before the first call: an early child's hook could otherwise drop the last
    // reference to one that is still waiting for its turn.
    for (std::size_t i = 0; i < count; ++i) {
        snapshot[i]->retain();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (snapshot[i]->getParent() == parent) {
            function(snapshot[i]);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        snapshot[i]->release();
    }
}

// A child leaving its parent: out of the running scene if the parent is in it, then, with
// cleanup, its actions and schedules stopped.
void leaveParent(Node* child, bool parentRunning, bool cleanup)
{
    // Exit hooks run before cleanup, so the subtree is already paused when its actions and
    // schedules are dropped. Without cleanup they stay with the managers, paused, and go on if the
    // child enters a running scene again.
    if (parentRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
}

// A node removed with cleanup that nothing but the frame's drain holds any more is gone in all but
// memory: the observers it and its descendants registered must not run until the drain, since they
// reach into children whose actions were just stopped. A node something else still holds (a
// widget kept by the layout it serves) keeps listening.
void forgetObserversOfDroppedTree(Node* node, unsigned int owners)
{
    // `owners` is how many lasting references the caller can account for: 0 for the removed node,
    // whose parent's reference is already waiting for the drain, and 1 for a descendant, held by
    // its own parent. A node with one more owner ends the walk, so its descendants keep their
    // observers too.
    if (node->getReferenceCount() - node->getPendingReleaseCount() != owners) {
        return;
    }
    NotificationCenter::getInstance()->removeAllObservers(node);
    for (Node* child : node->getChildren()) {
        forgetObserversOfDroppedTree(child, 1);
    }
}

} // namespace

Node::Node()
{
    // The director must already have its managers when the first node is built: the pointers are
    // taken once and later used without a check.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
}

Node::~Node()
{
    if (_hasEventListeners) {
        _eventDispatcher->removeEventListenersForTarget(this);
    }
    // A child that something else still holds outlives this node, so its parent pointer is cleared
    // before the release. No exit hook or cleanup runs here.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    if (_userObject != nullptr) {
        _userObject->release();
    }
}

std::uint64_t Node::nextOrderOfArrival()
{
    // One counter serves all parents, so no two children share a number and a larger one means a
    // later arrival. The first number given is 1; 0 marks a node that was never added or
    // reordered.
    static std::uint64_t counter = 0;
    return ++counter;
}

// ---- transform

void Node::setPosition(const Vec2& position)
{
    _position = position;
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
    // Depends on both size and anchor, so setContentSize repeats this product. A 200 by 100 node
    // with anchor (0.5, 1) gets (100, 100).
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    _transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    _transformDirty = true;
}

void Node::setScale(float scale)
{
    _scaleX = _scaleY = scale;
    _transformDirty = true;
}

void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setScaleX(float scaleX)
{
    _scaleX = scaleX;
    _transformDirty = true;
}

void Node::setScaleY(float scaleY)
{
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setRotation(float degrees)
{
    _rotationSkewX = _rotationSkewY = degrees;
    _transformDirty = true;
}

void Node::setRotationSkewX(float degrees)
{
    _rotationSkewX = degrees;
    _transformDirty = true;
}

void Node::setRotationSkewY(float degrees)
{
    _rotationSkewY = degrees;
    _transformDirty = true;
}

void Node::setRotation3D(const Vec3& degrees)
{
    _rotationX = degrees.x;
    _rotationY = degrees.y;
    _rotationSkewX = _rotationSkewY = degrees.z;
    _transformDirty = true;
}

void Node::setSkewX(float degrees)
{
    _skewX = degrees;
    _transformDirty = true;
}

void Node::setSkewY(float degrees)
{
    _skewY = degrees;
    _transformDirty = true;
}

// Only the node's own matrix is cached, relative to its parent. That is why moving a parent need
// not mark its children: their matrices do not depend on it.
const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!_transformDirty) {
        return _transform;
    }
    float x = _position.x;
    float y = _position.y;
    // Shifting by the anchor makes the position mean the corner, while scale and rotation still
    // pivot on the anchor. With an anchor 20 points in, x = 100 and scale 1, tx is 100 + 20 - 20 =
    // 100; at scale 2 it is 100 + 20 - 40 = 80.
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    // Rotation is clockwise in degrees; the skew pair turns the x and y axes separately.
    float cx = 1.0f, sx = 0.0f, cy = 1.0f, sy = 0.0f;
    if (_rotationSkewX != 0.0f || _rotationSkewY != 0.0f) {
        // The angles are negated because positive degrees turn clockwise while y points up. At 90
        // on both, the cosines are 0 and the sines -1, so the x axis maps to (0, -1), straight
        // down.
        float rx = -degreesToRadians(_rotationSkewX);
        float ry = -degreesToRadians(_rotationSkewY);
        cx = std::cos(rx);
        sx = std::sin(rx);
        cy = std::cos(ry);
        sy = std::sin(ry);
    }
    AffineTransform linear(cy * _scaleX, sy * _scaleX, -sx * _scaleY, cx * _scaleY, 0.0f, 0.0f);
    if (_skewX != 0.0f || _skewY != 0.0f) {
        AffineTransform skew(1.0f, std::tan(degreesToRadians(_skewY)), std::tan(degreesToRadians(_skewX)), 1.0f,
                             0.0f, 0.0f);
        // The first argument of concat is applied first: skew acts on the content before scale and
        // rotation.
        linear = AffineTransform::concat(skew, linear);
    }
    // The anchor point lands on the position.
    linear.tx = x - (linear.a * _anchorPointInPoints.x + linear.c * _anchorPointInPoints.y);
    linear.ty = y - (linear.b * _anchorPointInPoints.x + linear.d * _anchorPointInPoints.y);
    _transform = linear;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Goes from the node outwards, applying each ancestor's matrix after those below it, the
    // root's included. The result is not cached, so each call costs a walk up the tree.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = AffineTransform::concat(t, p->getNodeToParentTransform());
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // The offset is taken off after the conversion because it is measured in node space; a world
    // point lying on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Rect Node::getBoundingBox() const
{
    // Counts only this node's own content size; children that reach outside it do not widen the
    // box.
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

// ---- looks

void Node::setOpacity(std::uint8_t opacity)
{
    _realOpacity = _displayedOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // The product is computed as int, so it cannot overflow a byte before the division, which
    // rounds down: 128 under a parent at 128 gives 16384 / 255 = 64. A parent value of 255 leaves
    // the node's own value unchanged.
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::updateCascadeOpacity()
{
    std::uint8_t parentOpacity = 255;
    if (_parent != nullptr && _parent->_cascadeOpacityEnabled) {
        // The parent's displayed value already includes its cascading ancestors, so one step up is
        // enough.
        parentOpacity = _parent->_displayedOpacity;
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity()
{
    _displayedOpacity = _realOpacity;
    for (Node* child : _children) {
        // 255 is the neutral factor: each child returns to its own opacity, then passes that on if
        // it cascades itself.
        child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    // Set before the update, since updateDisplayedOpacity reads the flag to decide whether to go
    // on to the children.
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

void Node::setColor(const Color3B& color)
{
    _realColor = _displayedColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel is scaled like opacity: 200 under a parent's 100 shows as 20000 / 255 = 78.
    // White is the neutral parent colour.
    _displayedColor.r = static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255);
    if (_cascadeColorEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::updateCascadeColor()
{
    Color3B parentColor = Color3B::WHITE;
    if (_parent != nullptr && _parent->_cascadeColorEnabled) {
        parentColor = _parent->_displayedColor;
    }
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor()
{
    _displayedColor = _realColor;
    for (Node* child : _children) {
        child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    // As with opacity, the flag must be in place before updateDisplayedColor runs.
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

// ---- identity

void Node::setName(const std::string& name)
{
    // The index is keyed by name, so the entry has to go while the old name is still known, and
    // come back under the new one.
    if (_parent != nullptr) {
        _parent->unindexChildName(this, _name);
    }
    _name = name;
    if (_parent != nullptr) {
        _parent->indexChildName(this);
    }
}

void Node::setUserObject(Ref* object)
{
    // Retained before the old object is released, so setting the same object again cannot drop its
    // last reference in between.
    if (object != nullptr) {
        object->retain();
    }
    if (_userObject != nullptr) {
        _userObject->release();
    }
    _userObject = object;
}

void Node::setLocalZOrder(int z)
{
    if (_localZOrder == z) {
        return;
    }
    // The parent has to mark its list for sorting, so a change of z goes through it. This also
    // renews the arrival number, putting the node last among siblings of the new z.
    if (_parent != nullptr) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// ---- children

void Node::indexChildName(Node* child)
{
    // Unnamed children stay out of the index, as a look-up of an empty name returns null anyway.
    // Until a look-up builds the index there is nothing to update.
    if (_childrenByName != nullptr && !child->_name.empty()) {
        _childrenByName->emplace(child->_name, child);
    }
}

void Node::unindexChildName(Node* child, const std::string& name)
{
    if (_childrenByName == nullptr || name.empty()) {
        return;
    }
    auto range = _childrenByName->equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        // Siblings may share a name, so the entry is matched by pointer and only this child's is
        // erased.
        if (it->second == child) {
            _childrenByName->erase(it);
            return;
        }
    }
}

void Node::addChild(Node* child)
{
    if (child != nullptr) {
        // Passing the child's own name by reference tells the helper to leave it alone. The null
        // check stays here because the child's fields are read before the call.
        addChildHelper(child, child->_localZOrder, INVALID_TAG, child->_name, false);
    }
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child != nullptr) {
        addChildHelper(child, localZOrder, INVALID_TAG, child->_name, false);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    addChildHelper(child, localZOrder, tag, std::string(), true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    addChildHelper(child, localZOrder, INVALID_TAG, name, false);
}

void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag)
{
    // A child already elsewhere in the tree, or the node itself, would corrupt both lists.
    if (child == nullptr || child == this || child->_parent != nullptr) {
        return;
    }
    child->retain();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    // The tag form leaves the child's name as it was, and the name forms leave its tag. Comparing
    // addresses, not text, spots the forms that pass the child's own name and saves a
    // self-assignment.
    if (setTag) {
        child->_tag = tag;
    } else if (&name != &child->_name) {
        child->_name = name;
    }
    child->_parent = this;
    if (_children.capacity() == 0) {
        // Most nodes that get a child get a few: one allocation for them, not one per doubling.
        _children.reserve(kFirstChildrenCapacity);
    }
    _children.push_back(child);
    _childrenOrderDirty = true;
    // Indexed only now, when the child has its final name.
    indexChildName(child);

    // The hooks come after the child is fully linked, so they can already reach the parent and
    // siblings. While the parent's transition is unfinished the second hook is held back, and
    // comes with the parent's own onEnterTransitionDidFinish.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
    if (_cascadeColorEnabled) {
        child->updateCascadeColor();
    }
    if (_cascadeOpacityEnabled) {
        child->updateCascadeOpacity();
    }
}

Node* Node::getChildByName(const std::string& name) const
{
    if (name.empty()) {
        return nullptr;
    }
    // The first in child order: the lowest local z, then the earliest arrival.
    Node* best = nullptr;
    // Picks the smallest by comparison, so a look-up by name never needs the list sorted. Of two
    // with z 0, arrival 3 beats arrival 7; a child with z -1 beats both.
    auto consider = [&best](Node* candidate) {
        if (best == nullptr || candidate->_localZOrder < best->_localZOrder ||
            (candidate->_localZOrder == best->_localZOrder && candidate->_orderOfArrival < best->_orderOfArrival)) {
            best = candidate;
        }
    };
    // Most nodes have a few children: a look at each costs less than keeping an index. A big
    // one (a field of cells, a list) gets its index on the first look-up and keeps it.
    if (_childrenByName == nullptr && _children.size() <= kChildrenWithoutNameIndex) {
        for (Node* child : _children) {
            if (child->_name == name) {
                consider(child);
            }
        }
        return best;
    }
    // Built at 9 children or more. Once there it is used even if the count falls again, until
    // removeAllChildrenWithCleanup drops it.
    if (_childrenByName == nullptr) {
        _childrenByName = std::make_unique<std::unordered_multimap<std::string, Node*>>();
        for (Node* child : _children) {
            if (!child->_name.empty()) {
                _childrenByName->emplace(child->_name, child);
            }
        }
    }
    auto range = _childrenByName->equal_range(name);
    // The multimap does not keep equal names in child order, so all matches are compared.
    for (auto it = range.first; it != range.second; ++it) {
        consider(it->second);
    }
    return best;
}

Node* Node::getChildByTag(int tag) const
{
    // The sorted list makes the first match in child order win. Untagged children carry
    // INVALID_TAG, so asking for that value returns the first of them.
    for (Node* child : getChildren()) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::findChildByName(const std::string& name) const
{
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->_name == name) {
            return child;
        }
        // Each subtree is searched before the next sibling, so a deep match under the first child
        // wins over a second child of the same name.
        if (Node* found = child->findChildByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::sortAllChildren() const
{
    if (!_childrenOrderDirty) {
        return;
    }
    // std::sort is not stable, but arrival numbers are unique among siblings, so no two children
    // compare equal and the order is fully determined.
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenOrderDirty = false;
}

const std::vector<Node*>& Node::getChildren() const
{
    sortAllChildren();
    // This is the live list, not a copy: adding or removing children while looping over it can
    // invalidate the iterators.
    return _children;
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    // Null when the topmost node is not a scene, as in a detached subtree; a scene asked for its
    // scene returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (child == nullptr || child->_parent != this) {
        return;
    }
    child->_localZOrder = localZOrder;
    // A new arrival number is given even if z is unchanged, so a direct call moves the child
    // behind its equals in the list; setLocalZOrder returns early in that case.
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenOrderDirty = true;
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr) {
        // Goes through the parent's virtual removeChild, so a container's override takes part. A
        // node without a parent is left as it is: nothing is cleaned up, even with `cleanup` true.
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child != nullptr && child->_parent == this) {
        detachChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Held until the end: the parent's reference goes below, and hooks may drop others.
    child->retain();
    leaveParent(child, _running, cleanup);
    // A hook may already have taken the child away.
    if (child->_parent == this) {
        auto found = std::find(_children.begin(), _children.end(), child);
        if (found != _children.end()) {
            _children.erase(found);
        }
        unindexChildName(child, child->_name);
        child->_parent = nullptr;
        // The parent's reference goes with the frame's drain: whatever removed the child (its own
        // closure, a child's, a touch handler) may go on using it until the frame ends.
        child->autorelease();
    }
    child->release();
    // Checked after the local hold is gone, so the counts add up: a child held only by its parent
    // now has one reference and one pending release, and 1 - 1 matches the 0 owners passed. A
    // child that a hook gave a new parent is left alone.
    if (cleanup && child->getParent() == nullptr && NotificationCenter::getInstance()->hasObservers()) {
        forgetObserversOfDroppedTree(child, 0);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    std::vector<Node*> children;
    // List, index and sort flag are reset before any hook runs: hooks find the parent empty, and a
    // child they add goes into the new list and marks it for sorting.
    children.swap(_children);
    _childrenByName.reset();
    _childrenOrderDirty = false;
    for (Node* child : children) {
        leaveParent(child, _running, cleanup);
        child->_parent = nullptr;
    }
    for (Node* child : children) {
        child->autorelease();
    }
}

// ---- drawing

void Node::visit()
{
    Renderer::getInstance()->visit(this);
}

// ---- life

void Node::onEnter()
{
    _transitionFinished = false;
    // Children enter first, so they are already resumed when this node's own actions and schedules
    // start again.
    forEachChildSafely(this, _children, [](Node* child) { child->onEnter(); });
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the loop: a child that a hook adds to this running node is not in the copied list
    // and gets its call from addChildHelper instead.
    _transitionFinished = true;
    forEachChildSafely(this, _children, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart()
{
    forEachChildSafely(this, _children, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit()
{
    pause();
    // Cleared before the children's hooks, so a child added by one of them is not sent onEnter by
    // a parent that is leaving.
    _running = false;
    forEachChildSafely(this, _children, [](Node* child) { child->onExit(); });
}

void Node::cleanup()
{
    if (_maybeRunsActions) {
        stopAllActions();
    }
    if (_maybeScheduled) {
        unscheduleAllCallbacks();
    }
    forEachChildSafely(this, _children, [](Node* child) { child->cleanup(); });
}

// ---- actions

Action* Node::runAction(Action* action)
{
    // A node starts out paused, so an action run before it enters the scene is registered as
    // paused and waits for resume.
    _actionManager->addAction(action, this, _paused);
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // An action that belongs to another node is ignored, not stopped.
    if (action != nullptr && action->getTarget() == this) {
        _actionManager->removeAction(action);
    }
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return _actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// ---- schedules

void Node::scheduleUpdateWithPriority(int priority)
{
    // The closure holds a bare pointer and relies on the schedule retaining the node; the call is
    // virtual, so a subclass's update runs.
    _scheduler->scheduleUpdate(this, priority, _paused, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    _scheduler->schedule(callback, this, interval, repeat, delay, _paused, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.0f, REPEAT_FOREVER, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    // Repeat 0 means one call in all: with a delay of 2 it fires once, after 2 seconds, and the
    // interval of 0 plays no further part.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

bool Node::releaseIfUnreachable()
{
    if (_running) {
        return false;
    }
    // Each manager counts for one reference, however many actions or schedules it has for the
    // node. With both, held is 2: a count of 2 means nobody else has the node, a count of 3 means
    // someone does. References still waiting for the drain count as holders here, so a freshly
    // created node is not dropped early.
    const unsigned int held = (_actionManager->getNumberOfRunningActionsInTarget(this) > 0 ? 1u : 0u) +
                              (_scheduler->holdsTarget(this) ? 1u : 0u);
    if (held == 0 || getReferenceCount() > held) {
        return false;
    }
    stopAllActions();
    unscheduleAllCallbacks();
    return true;
}

// Most nodes never run an action or a schedule: they skip the managers' look-ups as they enter
// and leave the scene.
void Node::pause()
{
    // Recorded even if neither manager knows the node, since runAction and the schedule calls pass
    // this flag on for whatever is added later.
    _paused = true;
    if (_maybeScheduled) {
        _scheduler->pauseTarget(this);
    }
    if (_maybeRunsActions) {
        _actionManager->pauseTarget(this);
    }
}

void Node::resume()
{
    _paused = false;
    if (_maybeScheduled) {
        _scheduler->resumeTarget(this);
    }
    if (_maybeRunsActions) {
        _actionManager->resumeTarget(this);
    }
}

} // namespace engine
