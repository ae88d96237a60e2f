#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

// The coin balance ("goldCount", 5000 for a new save) and the coin counter widget that screens
// bind to a counter in their layouts. Every change of the balance goes through addCoins, which
// posts "gold_count_change"; every counter on screen follows it. Tapping a counter posts
// "show_coins_store".
class ItemCoins : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemCoins)

    // --- the balance ------------------------------------------------------------------------
    static int coins();
    // Never below 0; posts "gold_count_change" also when nothing changed. Callers check the
    // balance first where a price must be covered.
    static void addCoins(int n);

    // Where the counter attached last sits, in world coordinates: coin fly effects aim at it.
    static engine::Vec2 endPos;

    // Bursts a payment into twelve coin pieces that fly from `from` to `to` (the parent's
    // coordinates) and credit amount / 12 each as they land; the rest follows once the last can
    // have landed. Pieces that never land (their parent went) credit nothing. With `credit` false
    // the flight is a look only, for an amount that was paid already.
    static void showCoinsFlyEffect(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                                   bool credit = true);
    static engine::Vec2 controlPointLeft(const engine::Vec2& from, const engine::Vec2& to);

    // --- the counter widget -----------------------------------------------------------------
    // Binds the widget to the coin counter `layoutNode` of a screen and adds it to `holder`.
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    // Shows the balance with thousands separators.
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCoinsChanged(engine::Ref* object);

protected:
    ItemCoins() = default;
    ~ItemCoins() override;
    bool init() override;

private:
    // Held: the widget may outlive its screen's layout for a frame. The layout itself is not held:
    // its button holds the widget.
    engine::RefPtr<engine::ui::Text> _countLabel;
    engine::ui::Widget* _button = nullptr;
};
