#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
}
}

class ItemLevelBooster;
class NodeMagicPairTickets;
class NodeMergeTicketCounter;
class NodeMonkeyRunTickets;
class NodeTreasureExpressTicket;
class NodeWishWheelTicketCounter;

// The HUD of the level in play: the goal counter (a bar in the villain modes), the coins collected
// on the field, the coin balance and the star bar, the four in-level booster buttons (or the button
// that cancels an armed booster), the settings button and the counters of the running events'
// tickets.
class LayerBubbleHud : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleHud)

    // Coins collected on the field in the current level; every HUD starts it at 0.
    inline static int coinsCount = 0;

    bool init() override;
    // The goal count, and the most it has been (the goal bar's full length).
    void setGoalCount(int count);
    // Never below 0.
    void addGoalProgress(int delta);
    // Never below 0.
    void addCoins(int delta);
    // The booster buttons while no booster is armed, the cancel button while one is.
    void refresh();
    // After a booster was used: the booster buttons again.
    void hideBoosterButtons();
    // The world points the coin and goal fly effects aim at.
    engine::Vec2 coinIconPosition() const;
    engine::Vec2 goalIconPosition() const;
    // Points the guide at the first booster whose unlimited time runs.
    void tryShowBoosterGuide();
    // The visible event counters stacked at the right edge, above the blue meter when it shows.
    void placeTicketCounters();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int goalCount() const { return _goalCount; }
    int maxGoalCount() const { return _maxGoalCount; }
    engine::Node* layoutRoot() const { return _root; }
    engine::ui::LoadingBar* goalBar() const { return _goalBar; }
    engine::ui::Text* goalText() const { return _goalText; }
    engine::ui::Text* coinText() const { return _coinText; }
    engine::Node* boosterGroup() const { return _boosterGroup; }
    engine::ui::Widget* cancelButton() const { return _cancelButton; }
    ItemLevelBooster* booster(int index) const { return _boosters[static_cast<std::size_t>(index)]; }
    // The layout nodes of the event counters, in the order magic pair, monkey run, merge, wish
    // wheel, treasure express.
    engine::Node* ticketCounterNode(int index) const { return _ticketNodes[static_cast<std::size_t>(index)]; }
    engine::SkeletonAnimation* pandaHead() const { return _pandaHead; }
    // The counters that the field's ticket bubbles fly their tickets to.
    NodeMagicPairTickets* magicPairTickets() const { return _magicPairTickets; }
    NodeMergeTicketCounter* mergeTickets() const { return _mergeTickets; }
    NodeWishWheelTicketCounter* wishWheelTickets() const { return _wishWheelTickets; }
    NodeTreasureExpressTicket* treasureExpressTickets() const { return _treasureExpressTickets; }

    static constexpr int kTicketCounters = 5;

protected:
    LayerBubbleHud() = default;
    ~LayerBubbleHud() override;

private:
    void showGoalPicture();

    int _goalCount = 0;
    int _maxGoalCount = 0;
    int _level = 0;
    engine::Node* _root = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::Node* _goalPanel = nullptr;
    engine::ui::LoadingBar* _fullBar = nullptr;
    engine::ui::LoadingBar* _goalBar = nullptr;
    engine::Node* _boosterGroup = nullptr;
    engine::ui::Widget* _cancelButton = nullptr;
    engine::ui::Widget* _settingsButton = nullptr;
    engine::Node* _goalIcon = nullptr;
    engine::ui::Text* _goalText = nullptr;
    engine::Node* _coinIcon = nullptr;
    engine::ui::Text* _coinText = nullptr;
    engine::SkeletonAnimation* _pandaHead = nullptr;
    std::array<ItemLevelBooster*, 4> _boosters{};
    std::array<engine::Node*, kTicketCounters> _ticketNodes{};
    NodeMagicPairTickets* _magicPairTickets = nullptr;
    NodeMonkeyRunTickets* _monkeyRunTickets = nullptr;
    NodeMergeTicketCounter* _mergeTickets = nullptr;
    NodeWishWheelTicketCounter* _wishWheelTickets = nullptr;
    NodeTreasureExpressTicket* _treasureExpressTickets = nullptr;
};
