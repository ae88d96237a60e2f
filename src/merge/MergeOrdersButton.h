#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// The orders button of the merge main layer: locked until three orders are open, with a red dot
// while some order can be fulfilled. It follows every change of the board.
class MergeOrdersButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeOrdersButton)

    // The held counts of every order; true when some order has both of its items.
    static bool recountHeldItems();

    void attachToLayout(engine::Node* layoutNode, engine::Node* ownerLayer);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBoardChanged() { refresh(); }

    engine::ui::Widget* buttonWidget() const { return button; }
    engine::Node* lock() const { return lockMark; }
    engine::Node* dot() const { return redDot; }

protected:
    MergeOrdersButton() = default;
    ~MergeOrdersButton() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::Node* lockMark = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* layoutNode = nullptr;
    engine::ui::Widget* button = nullptr;
    engine::Node* redDot = nullptr;
    engine::Node* ownerLayer = nullptr;
};
