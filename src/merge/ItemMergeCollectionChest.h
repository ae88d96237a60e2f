/*
 * Declares a chest node that carries an item type and level, offers three display states and takes
 * touches through onButtonTouch(). Accessors expose its item, button, shaded copy and timeline
 * without giving up ownership.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class SpriteShaderEffect;

// The reward chest of one collection cell: locked until the item is discovered, then claimable
// once. Its tag is the level.
class ItemMergeCollectionChest : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemMergeCollectionChest)

    void setItem(int type, int level);
    void showLocked();
    void showClaimable();
    void showClaimed();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int itemType() const { return type; }
    int itemLevel() const { return level; }
    engine::ui::Widget* button() const { return _button; }
    SpriteShaderEffect* shadedCopy() const { return _shadedCopy; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    // The constructor is protected, so outside code cannot build a bare chest and has to use the
    // creation function declared above.
    ItemMergeCollectionChest() = default;
    ~ItemMergeCollectionChest() override;
    bool init() override;

private:
    void claim();

    int type = 0;
    int level = 0;
    engine::Node* _layoutNode = nullptr;
    // A counted reference keeps the timeline alive while the chest holds it; the node and widget
    // pointers around it are plain and own nothing.
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _button = nullptr;
    SpriteShaderEffect* _shadedCopy = nullptr;
};
