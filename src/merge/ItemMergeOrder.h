#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "merge/MergeOrderData.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

// One row of the orders screen: the two items an order asks for with how many of each are held,
// its reward, and the button that fulfils it. The row keeps the order's index in
// LayerMergeOrders::datas, never a pointer into it: the list is rebuilt whenever the board changes.
class ItemMergeOrder : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemMergeOrder)

    static constexpr int kNoOrder = -1;

    void attachToLayout(engine::Node* rowNode, int orderIndex);
    void setOrder(int orderIndex);
    int orderIndex() const { return order; }
    // The row's order, or null when it shows none.
    const MergeOrderData* orderData() const;
    void refresh();
    // Pays an order's reward: coins and items at once, then their picture flies to the counter.
    void payReward(const MergeOrderData& paid);

    engine::ui::Widget* button() const { return rowButton; }
    engine::ui::Text* label() const { return buttonLabel; }
    engine::ui::Text* held1() const { return heldText1; }
    engine::ui::Text* held2() const { return heldText2; }
    engine::Sprite* sprite1() const { return itemSprite1; }
    engine::Sprite* sprite2() const { return itemSprite2; }
    engine::Node* rewardNode() const { return rewardHolder; }
    engine::Node* row() const { return rowNode; }

protected:
    ItemMergeOrder() = default;
    ~ItemMergeOrder() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::ui::Text* buttonLabel = nullptr;
    engine::ui::Text* heldText1 = nullptr;
    engine::ui::Text* heldText2 = nullptr;
    int order = kNoOrder;
    engine::Node* rewardHolder = nullptr;
    engine::ui::Widget* rowButton = nullptr;
    engine::Sprite* itemSprite1 = nullptr;
    engine::Sprite* itemSprite2 = nullptr;
    engine::Node* rowNode = nullptr;
};
