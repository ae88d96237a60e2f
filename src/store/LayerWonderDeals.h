#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "hub/ELayers.h"
#include "store/OfferPopup.h"
#include "stores/GameItem.h"

class ItemWonderDeal;

// The deals ladder: a timed event of up to two days, a list of reward steps claimed one after
// the other from the top. Most steps are free; a few are bought (request 96). Claiming moves the
// list up by one row. After step 32 the rows 12 to 32 repeat for ever. Its state is one saved
// list, "wonderdeals_config": steps claimed, the last time the map opened it, the step whose
// purchase was asked for last.
class LayerWonderDeals : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerWonderDeals)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "wonder_deals_endtime";
    static constexpr int kRequest = 96;
    static constexpr ELayers kMapLayer = kLayerWonderDeals;
    static constexpr int kNameEntry = 184;
    static constexpr int kRows = 7;
    static constexpr int kRewardRows = 33;
    static constexpr int kRowValues = 10;
    static constexpr int kMinimumAutoShowLevel = 32;
    static constexpr int kAutoShowGapSeconds = 1200;

    // Per row: reward count (1, 2 or 4), price in cents (0 free), then four (GameItem, count).
    static const int rewards[kRewardRows][kRowValues];

    // End of the current run; -1 until first read from "wonder_deals_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;

    static void loadConfigs();
    static void saveConfigs();
    static int secondsLeft();
    // From level 32, while a run lasts, at most every twenty minutes.
    static bool shouldAutoShow();
    static void markAutoShown();
    // A new ladder: nothing claimed.
    static void reset();
    static void setPendingStep(int step);
    static int pendingStep();
    // Steps claimed in this run (0 for a strange saved value below 0).
    static int progress();
    // A step is claimed: the progress moves on by one and is saved at once.
    static void advanceProgress();
    // The row of rewards of a step.
    static int rowOfStep(int step);
    // One value of a step's row; 0 for an index outside 0..9.
    static int rewardValue(int step, int index);
    static int rewardCount(int step);
    static int price(int step);
    static Item reward(int step, int i);

    void refresh();
    // The claimed top row goes, the others move up, and the list then shows the progress.
    void advanceLadder();

    void showBlocking(bool shown);
    bool isAdvancing() const { return _advancing; }

protected:
    LayerWonderDeals() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    static int& slot(std::size_t index);

    engine::Node* _blocking = nullptr;
    std::array<ItemWonderDeal*, kRows> _items{};
    std::array<engine::Node*, kRows> _rowNodes{};
    std::array<engine::Vec2, kRows> _rowPositions{};
    // The progress the rows show; the saved one is ahead while the advance plays.
    int _shownProgress = 0;
    bool _advancing = false;
};
