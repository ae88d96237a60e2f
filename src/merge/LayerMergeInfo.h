#pragma once

#include "merge/MergePopupLayer.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

// The information popup of one merge item: its picture, name and level, and its whole chain as
// a row of cells, locked where an item was never discovered.
class LayerMergeInfo : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeInfo)

    static constexpr int kChainCells = 16;

    void setItem(int type, int level);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    // The chain cell of level index i (0..15), or null.
    engine::Node* chainCell(int i) const;
    engine::Sprite* itemSprite() const { return _itemSprite; }
    engine::ui::Text* nameLabel() const { return _nameLabel; }

protected:
    LayerMergeInfo() = default;
    ~LayerMergeInfo() override;
    bool init() override;

private:
    engine::Node* _closeButton = nullptr;
    engine::Sprite* _itemSprite = nullptr;
    engine::ui::Text* _nameLabel = nullptr;
    engine::Node* _chainNode = nullptr;
};
