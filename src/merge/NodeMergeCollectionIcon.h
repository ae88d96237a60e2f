/*
 * Declares a button node that keeps pointers to the parts of a layout handed to it. attachToLayout
 * fills them and has to come first; until then they are null and the accessors return null.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The collection button of the merge main layer; its red dot counts the rewards waiting to be
// claimed.
class NodeMergeCollectionIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMergeCollectionIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The new count is not passed along; refresh asks for it afresh.
    void onRewardCountChanged() { refresh(); }

    engine::Node* dot() const { return _redDot; }
    engine::ui::Text* dotLabel() const { return _redDotLabel; }
    engine::ui::Widget* button() const { return _button; }

protected:
    NodeMergeCollectionIcon() = default;
    ~NodeMergeCollectionIcon() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::Node* _layoutNode = nullptr;
    // Held by a counted reference, unlike the raw node pointers around it, which do not keep their
    // nodes alive.
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _holder = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _redDot = nullptr;
    engine::ui::Text* _redDotLabel = nullptr;
};
