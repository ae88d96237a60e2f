#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}
class LayerWonderDeals;

// One row of the deals ladder: a step's rewards on two faces (locked and open), its price or the
// free text, and the claim button. A free step pays at once and saves the claim before its
// rewards fly; a bought step asks the host app for it.
class ItemWonderDeal : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemWonderDeal)

    static constexpr const char* kNodeName = "WonderDealsItem";

    // Binds the row to a node of the ladder's list and adds it to the ladder.
    void attachToLayout(engine::Node* rowNode, LayerWonderDeals* ladder);
    void setStep(int step) { _step = step; }
    int step() const { return _step; }
    void setTopRow(bool top) { _top = top; }
    bool isTopRow() const { return _top; }
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* rowNode() const { return _rowNode.get(); }
    engine::ActionTimeline* timeline() const { return _timeline; }
    engine::ui::Widget* claimButton() const { return _claimButton; }

protected:
    ItemWonderDeal() = default;
    ~ItemWonderDeal() override;
    bool init() override;

private:
    static constexpr int kFaces = 2;
    static constexpr int kGroups = 3;
    // The reward slots of a face for one, two or four rewards.
    struct Face {
        std::array<engine::Node*, kGroups> groups{};
        std::array<std::array<engine::Node*, 4>, kGroups> slots{};
    };
    void claimFree();

    LayerWonderDeals* _ladder = nullptr;
    // Held: the claim button is a part of it, and the row is destroyed with its ladder's layout,
    // which may go before the row's item.
    engine::RefPtr<engine::Node> _rowNode;
    engine::ActionTimeline* _timeline = nullptr;
    engine::ui::Widget* _claimButton = nullptr;
    std::array<engine::ui::Text*, 2> _priceLabels{};
    std::array<Face, kFaces> _faces{};
    int _step = 0;
    bool _top = false;
};
