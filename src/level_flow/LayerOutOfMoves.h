#pragma once

#include "stores/PopupLayer.h"

namespace engine::ui {
class Text;
}

// The out-of-moves popup, opened at a move end with no shot left: five more shots for one
// extra-moves item, or for coins by a price ladder that climbs with each coin purchase in the
// level; or giving up, through the quit prompts. Its per-level state, reset by every new play
// scene: the ladder step reached, and whether a cancelled quit prompt opens it again.
class LayerOutOfMoves : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerOutOfMoves)

    static constexpr int kAddedShots = 5;

    inline static int purchaseCount = 0;
    inline static bool reopenOnCancel = false;

    // The coin price of the next purchase in the current level.
    static int nextPrice();
    // Adds a new popup to `parent` unless one is open there already.
    static void openOn(engine::Node* parent);

    engine::ui::Widget* buyButton() const { return _buy; }
    engine::ui::Widget* giveUpButton() const { return _giveUp; }
    engine::ui::Text* priceLabel() const { return _price; }
    engine::ui::Text* itemsLabel() const { return _items; }

protected:
    LayerOutOfMoves() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void buy();
    void giveUp();
    void leave(int fromFrame, int toFrame);

    engine::ui::Widget* _buy = nullptr;
    engine::ui::Widget* _giveUp = nullptr;
    engine::ui::Text* _price = nullptr;
    engine::ui::Text* _items = nullptr;
    bool _acted = false;
};
