#pragma once

#include "stores/PopupLayer.h"

namespace engine::ui {
class Text;
}

// The lives refill: all five lives back for one refill item, or for 5,000 coins when none is
// owned. Opened by the lives widget and by the level-start popup when no life is left; it shows
// the lives and the next life's countdown every second.
class LayerLivesRefill : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerLivesRefill)

    static constexpr int kCoinPrice = 5000;

    void refresh();
    engine::ui::Widget* refillButton() const { return _refill; }

protected:
    LayerLivesRefill() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    engine::ui::Text* _livesLabel = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::ui::Text* _captionLabel = nullptr;
    engine::Node* _itemGroup = nullptr;
    engine::ui::Text* _itemCountLabel = nullptr;
    engine::Node* _priceGroup = nullptr;
    engine::ui::Text* _priceLabel = nullptr;
    engine::ui::Widget* _refill = nullptr;
    bool _paid = false;
};
