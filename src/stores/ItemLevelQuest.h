#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

class LayerQuestReward;

// The level quest: from level 20, pop a target number of bubbles of one colour within a period of
// a day or more, for an item reward. The quest lives in the saved "quest_" keys; the bubbles
// popped in a level wait in `tempCount` until the home map's widget counts them in.
class ItemLevelQuest : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemLevelQuest)

    // Quest-colour bubbles popped and not yet counted in. It may go below 0: a step that takes
    // more than was left is paid back by the bubbles of the following levels.
    static int tempCount;
    // Set while a counted-in balance will complete the quest; the home map holds its popups.
    static bool willReward;

    static constexpr int kFirstLevel = 20;
    // A period is running while its end lies 1 to this many seconds ahead.
    static constexpr int kLongestPeriodLeft = 172799;

    static bool isQuestOpen();
    static int questColor();
    static std::string questBubbleFrame();
    static bool hasPendingReward() { return willReward; }
    static int nextFinishCount(bool clear);
    static bool addProgress(int colorValue, int count);
    static bool isPeriodRunning(int now);
    // The reward of a target by the clock: the row of the reward table the new quest pays.
    static int rewardRow(int target, int now);

    static int finishCount();
    static void setFinishCount(int count);
    static int currentCount();
    static void setCurrentCount(int count);
    static int endTime();
    static int questType();
    static int rewardItem();
    static int rewardCount();

    // Starts the next quest: a new period (colour and end) when none runs, a new target and
    // reward, progress 0; the widget's old reward icon goes.
    void newQuest();

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void tick(float elapsed) { refresh(); }
    // One step of moving the balance into the quest; each step schedules the next.
    void countCollected();
    void showTipBriefly();
    void hideTip();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool isTipOpen() const { return _panelOpen; }
    engine::Node* layoutNode() const { return _layoutNode; }
    engine::Node* tipPanel() const { return _tipPanel; }
    engine::Node* rewardHolder() const { return _rewardHolder; }

protected:
    ItemLevelQuest() = default;
    ~ItemLevelQuest() override;

private:
    void showProgress(int current, int target);
    // The quest reward popup, made on first use, with the reward added; null without a holder.
    LayerQuestReward* addRewardToPopup(int kind, int count);
    void countLater(float delay);
    void flyBubbleIn(int index);
    void onBubbleArrived(int index);

    engine::Node* _buttonBubble = nullptr;
    engine::Node* _tipBubble = nullptr;
    engine::ui::Text* _timeLabel = nullptr;
    bool _panelOpen = false;
    engine::ui::Text* _plusLabel = nullptr;
    engine::Node* _holder = nullptr;
    engine::Node* _buttonBubble2 = nullptr;
    engine::Node* _tipBubble2 = nullptr;
    engine::Node* _tipPanel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _progressLabel = nullptr;
    engine::ui::Text* _descriptionLabel = nullptr;
    engine::Node* _layoutNode = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::Node* _rewardHolder = nullptr;
};
