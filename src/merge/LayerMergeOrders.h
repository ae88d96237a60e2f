#pragma once

#include <array>
#include <functional>
#include <vector>

#include "merge/MergeOrderData.h"
#include "merge/MergePopupLayer.h"
#include "stores/GameItem.h"

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

class ItemMergeOrder;

// The merge orders: trades of two held items for a reward, in periods of four hours
// ("merge_order_datas", "merge_order_end"). How many there are (3, 4, 5 or 7) follows the items
// discovered; a new period, or 500 coins, brings new ones. An order stays after it is fulfilled
// and can be fulfilled again while its items are held.
class LayerMergeOrders : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeOrders)

    using Draw = std::function<int()>;

    static constexpr int kPeriodSeconds = 14400;
    static constexpr int kRefreshPrice = 500;
    static constexpr int kRows = 7;

    // The current orders, in row order.
    static std::vector<MergeOrderData> datas;

    static int orderCount();
    // Seconds left of the period; a new period starts, with new orders, when none runs.
    static int secondsLeft();
    static void loadOrders();
    static bool generateOrders();
    static bool generateOrders(const Draw& draw);
    static void setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<GameItem>& kinds,
                                    const std::vector<int>& amounts, const Draw& draw);
    // The reward row of an order level (7 to 14, 13 reads as 7).
    static void rewardsOf(int level, std::vector<GameItem>& kinds, std::vector<int>& amounts);
    static bool recountHeldItems();
    // The season reset: no orders, no period.
    static void reset();

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onTimerTick(float dt);

    ItemMergeOrder* row(int i) const;
    engine::ui::Text* countdown() const { return countdownText; }
    engine::ui::Widget* refreshOrdersButton() const { return refreshButton; }

protected:
    LayerMergeOrders() = default;
    ~LayerMergeOrders() override;
    bool init() override;

private:
    void buyNewOrders();
    void fulfil(int index);

    std::array<engine::Node*, kRows> rows{};
    engine::ui::Widget* refreshButton = nullptr;
    engine::ui::ScrollView* scrollView = nullptr;
    engine::ui::Widget* closeButton = nullptr;
    engine::ui::Text* countdownText = nullptr;
};
