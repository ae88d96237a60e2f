#pragma once

#include <vector>

#include "hub/ELayers.h"
#include "store/OfferPopup.h"

namespace engine::ui {
class LoadingBar;
class Text;
class Widget;
}

// The magical sale: a timed offer whose bonus grows with won levels. Every opening of the screen
// with progress pending fills the bar and completes the next of four stages (bonus 0, 60, 120,
// 150, then 210 %); after the fourth the offer can be bought (request 80). Its state is one saved
// list, "magical_sale_config": stage, bar count, progress pending, times shown by the map.
class LayerMagicalSale : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerMagicalSale)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "magical_sale_endtime";
    static constexpr int kRequest = 80;
    static constexpr ELayers kMapLayer = kLayerMagicalSale;
    static constexpr int kNameEntry = 180;
    static constexpr int kStages = 4;
    static constexpr int kBarSteps = 3;
    static const int bonusPercent[kStages + 1];

    // End of the current sale; -1 until first read from "magical_sale_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;

    static void loadConfigs();
    static void saveConfigs();
    static int secondsLeft();
    // Completed stages, 0..4, and the bar's count in the current stage, 0..3.
    static int stage();
    static int barCount();
    static int progressCount();
    static void setProgressCount(int count);
    static void setStage(int stage);
    // The map's popup chain showed the sale once more.
    static void countShown();
    // A stage is ready to be completed and the map has not shown it for this stage yet.
    static bool shouldShow();
    // A new sale: its four values start at 0.
    static void reset();

    void refresh();
    void playProgressAnimation();

protected:
    LayerMagicalSale() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    static int& slot(std::size_t index);
    void completeStage();

    engine::ui::Widget* _buyButton = nullptr;
    engine::Node* _stageNodes = nullptr;
    engine::Node* _allDone = nullptr;
    engine::Node* _progressPanel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::ui::Text* _barLabel = nullptr;
    engine::Node* _marks[kStages] = {};
    engine::ActionTimeline* _markTimelines[kStages] = {};
    engine::Node* _stageDone = nullptr;
    engine::ui::Text* _bonusLabel = nullptr;
    engine::Node* _decorations = nullptr;
};
