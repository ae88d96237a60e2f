#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class MergeBoard;
class MergeBoardItem;

// The bar under the merge board that describes the selected item: its name and level, what it
// merges into or that it is at the top, its sell price and a sell button; for a bubble copy the
// price that frees it and its seconds left; for a copier its reach. Refreshes every second.
class MergeInfoBar : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeInfoBar)

    static constexpr int kInfoTag = 0;
    static constexpr int kSellTag = 1;
    static constexpr int kBuyTag = 2;

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void setBoard(MergeBoard* board) { _board = board; }
    void setItem(MergeBoardItem* item, int column, int row);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTimerTick(float dt);

    MergeBoardItem* item() const { return _item; }
    engine::Node* layoutNode() const { return _layoutNode; }
    // The bubble panel's holder of the buy button, which the guide points at.
    engine::Node* buyHolder() const { return _bubbleHolder; }
    engine::Node* emptyPanel() const { return _emptyPanel; }
    engine::Node* normalPanel() const { return _normalPanel; }
    engine::Node* bubblePanel() const { return _bubblePanel; }
    engine::Node* copierPanel() const { return _copierPanel; }
    engine::Node* infoButton() const { return _infoButton; }
    engine::ui::Text* normalTitle() const { return _normalTitle; }
    engine::ui::Text* nextLevelText() const { return _nextLevelText; }
    engine::ui::Text* topLevelText() const { return _topLevelText; }
    engine::ui::Text* sellPriceText() const { return _sellPrice; }
    engine::ui::Text* bubblePriceText() const { return _bubblePrice; }
    engine::ui::Text* countdownText() const { return _countdown; }
    engine::ui::Text* copierDescription() const { return _copierDescription; }

protected:
    MergeInfoBar() = default;
    ~MergeInfoBar() override;
    bool init() override { return engine::Node::init(); }

private:
    void sell();
    void buyBubble();
    void showItem();

    MergeBoardItem* _item = nullptr;
    engine::ui::Text* _normalTitle = nullptr;
    engine::ui::Text* _sellLabel = nullptr;
    engine::ui::Text* _copierTitle = nullptr;
    int _row = -1;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _bubbleTitle = nullptr;
    engine::ui::Text* _bubblePrice = nullptr;
    engine::ui::Text* _sellPrice = nullptr;
    engine::Node* _bubblePanel = nullptr;
    engine::ui::Text* _topLevelText = nullptr;
    engine::ui::Text* _bubbleDescription = nullptr;
    engine::ui::Text* _nextLevelText = nullptr;
    engine::ui::Text* _copierDescription = nullptr;
    engine::Node* _emptyPanel = nullptr;
    int _column = -1;
    MergeBoard* _board = nullptr;
    engine::Node* _bubbleHolder = nullptr;
    engine::Node* _layoutNode = nullptr;
    engine::ui::Widget* _infoButton = nullptr;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _parent = nullptr;
    engine::Node* _copierPanel = nullptr;
    engine::Node* _normalPanel = nullptr;
};
