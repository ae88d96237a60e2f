#pragma once

#include <array>

#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class Text;
class TextBMFont;
} // namespace ui
} // namespace engine

class LayerAsiaJourney;

// The building screen of the asia journey: one building growing toward 60. Each roll turns the
// rolled steps into pieces that fly into the building, one point each; the roll that brings it to
// 60 completes it, which pays its coins and, while its hour runs, three prizes.
class LayerAsiaJourneyBuilding : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyBuilding)

    static constexpr int kBuildings = 7;
    static constexpr int kPrizes = 3;
    static constexpr int kNodeNameEntry = 1148;

    // The building shown, 0..6; set by the opener.
    static int buildingIndex;
    // The prizes of each building: entries 3b, 3b + 1, 3b + 2 for building b.
    static const std::array<GameItem, kBuildings * kPrizes> rewardItems;
    static const std::array<int, kBuildings * kPrizes> rewardCounts;

    // The building index kept within the buildings, for the tables.
    static int clampedBuilding();
    static Item prize(int building, int index);
    // 10000 coins for buildings 0..2, 11000 for the others.
    static int completionCoins(int building);

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onDiceChanged(engine::Ref* sender);
    void showLoadAnimation(int n);

    engine::Node* dieNode() const { return _dieNode; }
    engine::Node* pieceTarget() const { return _pieceTarget; }

protected:
    LayerAsiaJourneyBuilding() = default;
    ~LayerAsiaJourneyBuilding() override;
    bool init() override;

private:
    void bindNodes();
    void roll();
    void rollResult();
    void pieceArrived(int index, int count);
    // Pays the filled building; true when its prizes were paid with it.
    bool payCompletion();
    void complete();
    void openShop();
    LayerAsiaJourney* eventScreen() const;
    void refreshEventScreen() const;

    engine::Node* _diePanel = nullptr;
    engine::ActionTimeline* _diePanelTimeline = nullptr;
    engine::ActionTimeline* _dieTimeline = nullptr;
    engine::Node* _dieBacking = nullptr;
    engine::Node* _dieNode = nullptr;
    engine::Sprite* _diePicture = nullptr;
    engine::ui::Text* _diceLabel = nullptr;
    engine::Node* _tip = nullptr;
    engine::Node* _starPanel = nullptr;
    engine::ActionTimeline* _starPanelTimeline = nullptr;
    engine::ui::LoadingBar* _starBar = nullptr;
    engine::ui::Text* _starLabel = nullptr;
    engine::Node* _playButton = nullptr;
    engine::Node* _timerHolder = nullptr;
    engine::Node* _tint = nullptr;
    engine::Sprite* _picture = nullptr;
    engine::Node* _coinsGroup = nullptr;
    engine::ui::TextBMFont* _coinLabel = nullptr;
    engine::Node* _barGroup = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::ui::Text* _barLabel = nullptr;
    engine::Node* _pieceTarget = nullptr;
    engine::Node* _flash = nullptr;
    // The building's progress when the roll began: a building complete before it pays nothing.
    int _progressAtRoll = 0;
    bool _completionPaid = false;
    bool _prizesPaid = false;
};
