#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

// One cell of the storage popup: an owned slot (a tap takes its item back to the board, its info
// button describes it) or, past the owned ones, the next slot for sale.
class ItemMergeStorageSlot : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemMergeStorageSlot)

    static constexpr int kSlotTag = 0;
    static constexpr int kBuyTag = 1;
    static constexpr int kInfoTag = 2;

    void setSlotIndex(int index);
    int slotIndex() const { return _slotIndex; }
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Buys this slot when the coins cover its price, else opens the shop.
    void doBuy();

    engine::ui::Widget* slotButton() const { return _slotButton; }
    engine::ui::Widget* buyButton() const { return _buyButton; }
    engine::ui::Widget* infoButton() const { return _infoButton; }
    engine::Sprite* itemSprite() const { return _itemSprite; }
    engine::ui::Text* priceLabel() const { return _priceLabel; }

protected:
    ItemMergeStorageSlot() = default;
    ~ItemMergeStorageSlot() override;
    bool init() override;

private:
    void takeOut();

    int _slotIndex = 0;
    engine::Node* _layoutNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _slotButton = nullptr;
    engine::ui::Widget* _buyButton = nullptr;
    engine::ui::Widget* _infoButton = nullptr;
    engine::Sprite* _itemSprite = nullptr;
    engine::ui::Text* _priceLabel = nullptr;
};
