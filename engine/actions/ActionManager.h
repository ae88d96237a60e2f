#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once a frame, in the order the actions were started. A node's
// actions keep it alive (the manager retains each target while it has actions). Actions started
// during a frame are first stepped in the next one.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // `paused` applies when the target has no running actions yet; otherwise the target keeps
    // its current paused state. An action that is already running somewhere is ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const { return _slots.size() - _holes; }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // The director calls this at the start of each frame, before input is handled.
    void beginFrame() { ++_frame; }
    void update(float dt);

private:
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
    };
    struct Slot {
        Action* action = nullptr;
        TargetEntry* owner = nullptr;
        std::uint64_t frameAdded = 0;
    };

    void removeAt(std::size_t slot);
    void compact();

    std::unordered_map<const Node*, TargetEntry> _targets;
    std::vector<Slot> _slots;
    std::size_t _holes = 0;
    std::uint64_t _frame = 0;
    int _updating = 0;
};

} // namespace engine
