#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
}

// One pre-level booster (kinds 3 to 6) of the level-start popup: locked until its level, else
// the count owned or the coin price; a tap picks or unpicks it, or buys one when none is owned.
// While the booster's timed twin runs it shows the time left and is picked by itself.
class ItemBoosterSelect : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemBoosterSelect)

    // Spends one booster of the kind unless its unlimited use runs; the board calls it for every
    // picked booster when the level starts.
    static void useItem(GameItem kind);

    // The creator sets the kind before attaching.
    void setKind(int kind) { _kind = kind; }
    int kind() const { return _kind; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void show() {}
    void hide() {}

    bool isPicked() const;

protected:
    ItemBoosterSelect() = default;

private:
    void setPicked(bool picked);

    engine::ui::Text* _timerLabel = nullptr;
    engine::Node* _priceTag = nullptr;
    engine::Node* _pickedFrame = nullptr;
    engine::ui::Text* _priceLabel = nullptr;
    engine::Node* _icon = nullptr;
    engine::ui::Text* _countLabel = nullptr;
    engine::Node* _countBadge = nullptr;
    int _kind = kItemLightning;
    engine::Node* _pickedMark = nullptr;
    engine::Node* _unlimitedPanel = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _normalFrame = nullptr;
};
