#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class MergeBoard;

// A chest button of the merge main layer, and the store of chests and tickets behind it. Chests
// of kind 0 come from tickets (15 a chest) and the shop, kinds 1 and 2 from purchases; a chest
// spawns its items on the board. Counts are saved as "merge_chest_count" + kind and never go
// below 0; "merge_chest_changed" follows every change. Exactly one of the three buttons shows:
// kind 2 while there is one, else kind 1 while there is one, else kind 0.
class NodeMergeChest : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMergeChest)

    static constexpr int kKinds = 3;
    static constexpr int kTicketsPerChest = 15;

    static int chestCount(int kind);
    static void addChests(int n, int kind);
    // Tickets not yet turned into chests; a negative saved total reads as none.
    static int tickets();
    static void addTickets(int n);
    // The season reset: two chests of kind 0, none of the others. Tickets stay.
    static void reset();
    // The items a chest of the kind spawns, and their highest level.
    static int itemsOf(int kind);
    static int maxLevelOf(int kind);
    // Whether the button of the kind is the one that shows.
    static bool showsButton(int kind);

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent, int kind);
    void setBoard(MergeBoard* board) { _board = board; }
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }
    engine::ui::Widget* button() const { return _button; }
    engine::ui::Text* countText() const { return _countText; }

protected:
    NodeMergeChest() = default;
    ~NodeMergeChest() override;
    bool init() override { return engine::Node::init(); }

private:
    // Every 15 saved tickets become a chest of kind 0 when the merge layer opens.
    void convertTicketsToChests();
    void flyConvertedChests(int chests);

    engine::ui::Text* _countText = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _parent = nullptr;
    engine::ui::Widget* _button = nullptr;
    int _kind = 0;
    engine::Node* _layoutNode = nullptr;
    MergeBoard* _board = nullptr;
};
