#pragma once

#include "stores/PopupLayer.h"

namespace engine {
struct Vec2;
}

// The give-up confirmation: lists what leaving the level would lose (level-quest items, event
// tickets, stars) and leads on to the level-lost screen, or back.
class LayerGiveUpConfirm : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerGiveUpConfirm)

    // Leaving would lose items collected in the level (the stars reached do not count here).
    static bool show();
    // The sparkle over a listed item, a moment after it appears.
    static void playItemEffect(engine::Node* node, const engine::Vec2& position);

    engine::Node* itemRow() const { return _row; }

protected:
    LayerGiveUpConfirm() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void listLostItems();

    engine::Node* _row = nullptr;
};
