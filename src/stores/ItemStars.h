#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The player's stars to spend on the villa, and the point from which spent stars fly off.
class ItemStars : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemStars)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    // Bound to no button: a developer's handler that adds 9 stars.
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const engine::Vec2& starPoint() const { return _starPoint; }

protected:
    ItemStars() = default;

private:
    engine::ui::Text* _countLabel = nullptr;
    engine::Vec2 _starPoint;
};
