#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// The storage button of the merge main layer: a tap opens the storage, and it is the drop target
// for items dragged off the board. While an item hovers within 70 of it, it shows whether the
// storage has room.
class MergeStorageButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeStorageButton)

    static constexpr float kDropReach = 70.0f;

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onItemHover(const engine::Vec2& worldPoint);
    // Stores the item when the drop lies on the button and the storage has room.
    bool onItemDrop(const engine::Vec2& worldPoint, int type, int level);

    engine::Node* layoutNode() const { return _layoutNode; }
    engine::ActionTimeline* hoverTimeline() const { return _hoverTimeline.get(); }

protected:
    MergeStorageButton() = default;
    ~MergeStorageButton() override;
    bool init() override { return engine::Node::init(); }

private:
    bool isWithinReach(const engine::Vec2& worldPoint) const;

    engine::RefPtr<engine::ActionTimeline> _hoverTimeline;
    engine::Node* _layoutNode = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _parent = nullptr;
};
