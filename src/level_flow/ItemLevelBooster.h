#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
}

// One of the HUD's four in-level booster buttons: locked (greyed) until its level, else the count
// owned, the coin price when none is owned, or the lying eight of an unlimited booster. A tap arms
// the booster's ball for the next shot when it can be had; nothing is paid until it is fired.
class ItemLevelBooster : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemLevelBooster)

    // The booster-bar slot the item arms; -1 for items that arm none.
    static int slotOfItem(GameItem item);

    void attachToLayout(engine::Node* holder, engine::Node* parent, GameItem item);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void useBooster();
    void onBoosterCountChanged();

    GameItem item() const { return _item; }
    engine::Node* holder() const { return _holder; }
    engine::ui::Widget* button() const { return _button; }
    engine::ui::Text* countText() const { return _countText; }
    engine::ui::Text* priceText() const { return _priceText; }

protected:
    ItemLevelBooster() = default;
    ~ItemLevelBooster() override;

private:
    GameItem _item = kItemNone;
    engine::Node* _holder = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _icon = nullptr;
    engine::Node* _priceBox = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::Node* _countBox = nullptr;
    engine::ui::Text* _countText = nullptr;
};
