/*
 * Keeps running actions in one flat slot list, in start order, with a map from each target to its
 * own actions. The two sides point at each other: a slot knows its target's entry, and an action
 * knows its slot index. Every removal goes through removeAt, which only empties the slot, so
 * indices stay valid while update walks the list. The outermost update closes the gaps at its end.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr || action->_managed) {
        return;
    }
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        found = _targets.emplace(target, TargetEntry{}).first;
        found->second.target = target;
        found->second.paused = paused;
        target->retain();
    }
    TargetEntry& entry = found->second;
    target->_maybeRunsActions = true;
    // This reference and the one on the target are given back in removeAt.
    action->retain();
    action->_managed = true;
    action->_slot = _slots.size();
    // The entry's address can be stored because unordered_map keeps elements in place when it
    // rehashes. The action is started last, once the slot and entry can already be found.
    _slots.push_back(Slot{action, &entry, _frame});
    entry.actions.push_back(action);
    action->startWithTarget(target);
}

// The slot must still hold an action. All bookkeeping is done before stop() runs, so calls made
// from there find the action already gone.
void ActionManager::removeAt(std::size_t slot)
{
    Slot& s = _slots[slot];
    Action* action = s.action;
    TargetEntry* owner = s.owner;
    s.action = nullptr;
    s.owner = nullptr;
    // Holes can outlive this call; the count keeps getNumberOfRunningActions right until compact
    // runs.
    ++_holes;
    action->_managed = false;

    auto& list = owner->actions;
    list.erase(std::find(list.begin(), list.end(), action));
    if (list.empty()) {
        Node* target = owner->target;
        // This destroys the entry that owner and list refer to, so neither may be used afterwards.
        _targets.erase(target);
        // The target may be the object whose method brought us here (a closure removing its own
        // node): it goes with the frame's autorelease drain, not now.
        target->autorelease();
    }
    if (action->isRunning()) {
        action->stop();
    }
    action->release();
}

void ActionManager::removeAllActions()
{
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].action != nullptr) {
            removeAt(i);
        }
    }
    // During an update the slots must not shift, because its loop holds an index into them.
    if (_updating == 0) {
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return;
    }
    // removeAt erases the entry with the last action: walk a copy of the slots.
    std::vector<std::size_t> slots;
    slots.reserve(found->second.actions.size());
    for (Action* action : found->second.actions) {
        slots.push_back(action->_slot);
    }
    for (std::size_t slot : slots) {
        // Stopping an earlier action may have removed this one too.
        if (_slots[slot].action != nullptr) {
            removeAt(slot);
        }
    }
}

void ActionManager::removeAction(Action* action)
{
    if (action != nullptr && action->_managed) {
        removeAt(action->_slot);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (Action* action = getActionByTag(tag, target)) {
        removeAt(action->_slot);
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    while (Action* action = getActionByTag(tag, target)) {
        removeAt(action->_slot);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return nullptr;
    }
    for (Action* action : found->second.actions) {
        if (action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto found = _targets.find(target);
    return found == _targets.end() ? 0 : found->second.actions.size();
}

// Without running actions there is no entry, so the pause is not remembered.
void ActionManager::pauseTarget(Node* target)
{
    auto found = _targets.find(target);
    if (found != _targets.end()) {
        found->second.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    auto found = _targets.find(target);
    if (found != _targets.end()) {
        found->second.paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    auto found = _targets.find(target);
    return found != _targets.end() && found->second.paused;
}

void ActionManager::update(float dt)
{
    ++_updating;
    // Actions started during this loop land past `count` and wait for the next frame.
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Action* action = _slots[i].action;
        // If beginFrame sets _frame to 8 and input then starts an action, update skips it in frame
        // 8 and first steps it in 9.
        if (action == nullptr || _slots[i].frameAdded == _frame) {
            continue;
        }
        if (_slots[i].owner->paused) {
            // Two references at most: this manager's and the scheduler's.
            Node* target = _slots[i].owner->target;
            if (target->getReferenceCount() <= 2) {
                target->releaseIfUnreachable();
            }
            continue;
        }
        // A step may stop this action (a closure calling stopAllActions or removing the node);
        // the extra reference keeps it valid until the step returns.
        action->retain();
        action->step(dt);
        // The step may have removed the action, or removed and restarted it in another slot; only
        // the run that still owns slot i is ended here.
        if (action->_managed && action->_slot == i && action->isDone()) {
            removeAt(i);
        }
        action->release();
    }
    --_updating;
    if (_updating == 0) {
        compact();
    }
}

void ActionManager::compact()
{
    if (_holes == 0) {
        return;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].action != nullptr) {
            // Slots A, hole, C become A, C, and C's _slot goes from 2 to 1. Order is kept, and out
            // never passes i, so no unread slot is overwritten.
            _slots[out] = _slots[i];
            _slots[out].action->_slot = out;
            ++out;
        }
    }
    _slots.resize(out);
    _holes = 0;
}

} // namespace engine
