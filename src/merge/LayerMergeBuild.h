#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "merge/MergeItemModel.h"
#include "merge/MergePopupLayer.h"

namespace engine::ui {
class Text;
}

// The merge build: five stages, each a fixed list of items to deliver from the board or the
// storage. The current stage ("merge_build_index", 0..4) also widens the chains that chests,
// chain jumps and orders draw from. Delivered items are saved per stage as 29 flags
// ("merge_build_finished" + stage, "1" or "0" joined by "*").
//
// The build screen shows one stage: its picture with the delivered items, the reward and the
// progress, and for the current stage the row of held items it can take, one tap each.
class LayerMergeBuild : public MergePopupLayer {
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

    static constexpr int kCloseTag = 0;
    static constexpr int kHelpTag = 1;
    static constexpr int kPreviousTag = 2;
    static constexpr int kNextTag = 3;
    static constexpr int kOverviewTag = 4;
    static constexpr int kGoTag = 5;
    static constexpr int kDeliverTag = 10;

    void refresh();
    // Shows another stage; `recollect` rebuilds the deliverable list first.
    void showStage(int stage, bool recollect);
    void bindSlotNodes();
    void layoutFinishedItems();
    engine::Node* createFinishedItemNode(int type, int level);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onTimerTick(float dt);

    engine::Node* stagePanel(int stage) const;
    engine::Node* deliveryRowNode() const { return deliveryRow; }
    engine::Node* deliveryAreaNode() const { return deliveryArea; }
    engine::Node* completedMarkNode() const { return completedMark; }
    engine::Node* infoBoxNode() const { return infoBox; }
    engine::ui::Text* progressLabel() const { return progressText; }
    engine::ui::Text* rewardLabel() const { return rewardText; }
    engine::Node* previous() const { return previousButton; }
    engine::Node* next() const { return nextButton; }
    engine::Node* go() const { return goButton; }
    engine::ui::Text* hint() const { return hintText; }
    const std::vector<engine::RefPtr<engine::Node>>& slots() const { return slotNodes; }

protected:
    LayerMergeBuild() = default;
    ~LayerMergeBuild() override;
    bool init() override;

private:
    void deliver(engine::Node* pressedButton);
    // Takes the item of slot `slot` of the current stage from the board or the storage and marks
    // it delivered; false, and nothing changes, when neither holds it.
    bool deliverySucceeds(int slot);
    void showDelivered(engine::Node* slotNode);
    void runCompletionStep(int finishedStage);
    void moveRemainingItems();

    engine::Node* completedMark = nullptr;
    engine::ui::Widget* closeButton = nullptr;
    engine::ui::Widget* nextButton = nullptr;
    engine::Node* deliveryArea = nullptr;
    engine::ui::Text* rewardText = nullptr;
    engine::ui::Text* hintText = nullptr;
    engine::ui::Widget* previousButton = nullptr;
    engine::Node* infoBox = nullptr;
    std::array<engine::Node*, 6> panels{};
    std::vector<engine::RefPtr<engine::Node>> slotNodes;
    engine::ui::Text* progressText = nullptr;
    engine::ui::Widget* goButton = nullptr;
    engine::Node* deliveryRow = nullptr;
};
