#pragma once

#include "stores/PopupLayer.h"

namespace engine::ui {
class Text;
}

// The level-lost screen: it takes a life as it opens, shows the coins the level collected, and
// leads home or into a retry through the level-start popup. What the board gives it: how many
// cells the field started with.
class LayerLevelLose : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerLevelLose)

    // The non-empty cells the field was built with; set by the board's set-up.
    inline static int totalBubbleCount = 0;

    // The tenths of the field's plain bubbles still on it, for the lose analytics; 0 when the
    // field was not counted.
    static int leftBubbleTenths(int plainBubbles, int totalBubbles);

    engine::ui::Widget* leaveButton() const { return _leave; }
    engine::ui::Widget* retryButton() const { return _retry; }

protected:
    LayerLevelLose() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    engine::ui::Widget* _leave = nullptr;
    engine::ui::Widget* _retry = nullptr;
    bool _acted = false;
};
