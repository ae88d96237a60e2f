#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "merge/MergeItemModel.h"

// The merge build: five stages, each a fixed list of items to deliver from the board or the
// storage. The current stage ("merge_build_index", 0..4) also widens the chains that chests,
// chain jumps and orders draw from. Delivered items are saved per stage as 29 flags
// ("merge_build_finished" + stage, "1" or "0" joined by "*").
class LayerMergeBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeBuild)

    static constexpr int kStageCount = 5;
    static constexpr int kSlotsPerStage = 29;
    // Items below this level are never asked for.
    static constexpr int kFirstBuildLevel = 5;

    static const std::array<int, kStageCount> counts;
    static const std::array<int, kStageCount> rewardCoins;
    static const std::array<std::array<MergeItem, kSlotsPerStage>, kStageCount> buildItems;

    // The stage the build screen shows.
    inline static int selectIndex = 0;
    // The delivered flags of one stage, as last loaded.
    static std::vector<bool> finished;

    static int index();
    static void loadFinished(int stage);
    static void saveFinished();
    static bool isDeliverable(int type, int level);
    static int typesInPlay();
    static int deliveredCount(int stage);
    static int currentDeliveredCount();
    static int currentRequiredCount();
    static bool hasDeliverableItems();
    static int clampedSelectIndex();
    static void setSelectIndex(int stage) { selectIndex = stage; }
    // The slot of an item in a stage, or -1.
    static int slotOf(int stage, int type, int level);
    // Where the j-th of n deliverable items stands in the delivery row.
    static float finishedItemOffset(int j, int n);
    static engine::Vec2 curveControlPoint(const engine::Vec2& p1, const engine::Vec2& p2);
    // The season reset.
    static void reset();

protected:
    LayerMergeBuild() = default;
};
