#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The time left of the double-coins buff on the home map; out of sight while the buff does not
// run. A tap explains the buff in a popup.
class ItemDoubleCoins : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemDoubleCoins)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void tick(float elapsed) { refresh(); }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    ItemDoubleCoins() = default;
    ~ItemDoubleCoins() override;

private:
    engine::ui::Text* _timerLabel = nullptr;
    engine::Node* _layoutNode = nullptr;
};
