/*
 * Shows the current task with its progress, time left and rewards, and lets the player claim it.
 * The task itself lives in LayerAsiaJourney; refresh() copies its state into the nodes that init()
 * bound, so it has to run after every change of the task. A task whose time is over at opening is
 * replaced by a new one after a short delay. A finished one goes through claim(), which saves the
 * rewards and the next task first and only then plays the flights and refreshes.
 */
#include "events/dice/LayerAsiaJourneyTask.h"

#include <iterator>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyTaskExpired.h"
#include "events/dice/RewardFlight.h"
#include "events/wheels/NodeCountdown.h"
#include "hub/LayerGuide.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr DicePopupFrame kFrame{1155, "tf_alt_document", 200, 0, 20, 80, 100};
constexpr int kRootEntry = 2;
constexpr int kContentEntry = 1159;
constexpr int kHeadingEntry = 60;
constexpr int kBodyEntry = 116;
constexpr int kDescriptionEntry = 202;
constexpr int kBodyDecoEntry = 1166;
constexpr int kBonusAEntry = 1162;
constexpr int kBonusTextEntry = 1163;
constexpr int kOrdinalGroupEntry = 1165;
constexpr int kProgressGroupEntry = 1143;
constexpr int kBarEntry = 53;
constexpr int kLabelEntry = 700;
constexpr int kRewardIconEntry = 1114;
constexpr int kContentDecoEntry = 1171;
constexpr int kBonusBEntry = 1172;
constexpr int kBonusIconEntry = 1173;
constexpr int kBonusDecoEntry = 1174;
constexpr int kBonusLabelEntry = 1100;
constexpr int kCountdownEntry = 903;
constexpr int kCloseEntry = 4;
constexpr int kClaimEntry = 1178;
constexpr int kClaimDecoEntry = 88;
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";

enum Tag : int { kTagClose = 0, kTagClaim = 1 };

constexpr float kGuideDelay = 0.33333334f;
constexpr float kReplaceDelay = 0.16666667f;
constexpr float kClaimSettle = 1.5f;
constexpr float kIconScale = 0.6f;
// A fixed world position for the end of the dice flight; claim() converts it into the parent's
// space before use.
const engine::Vec2 kDiceTarget(610.0f, 140.0f);
const engine::Vec2 kCoinCounterOffset(15.0f, -45.0f);

// The parts of a task's description around its target: text rows before and after.
struct TaskText {
    int before;
    int after;  // -1: nothing after the target
    bool grouped;
};
// Indexed by the task type, so the order must follow the type numbers. Type 2 ends with its
// target; type 3 is the one whose target is written with grouped thousands.
constexpr TaskText kTaskTexts[] = {{35, 36, false}, {37, 38, false}, {39, -1, false}, {40, 41, true}, {42, 43, false}};
// Indexed by the number of tasks finished before this one. Every value below kBonusTasks needs an
// entry here.
constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd"};

} // namespace

LayerAsiaJourneyTask::~LayerAsiaJourneyTask()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Joins the row before, the target and the row after with single spaces: type 0 with target 12
// gives row 35, "12", row 36. A type outside the table gives an empty text instead of reading past
// its end.
std::string LayerAsiaJourneyTask::description(int type, int target)
{
    if (type < 0 || type >= static_cast<int>(std::size(kTaskTexts))) {
        return "";
    }
    const TaskText& text = kTaskTexts[type];
    std::string result = TextTable::getString(kTexts, text.before) + " " +
                         (text.grouped ? TextTable::formatThousands(target) : std::to_string(target));
    if (text.after >= 0) {
        result += " " + TextTable::getString(kTexts, text.after);
    }
    return result;
}

bool LayerAsiaJourneyTask::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* root = childByEntry(layoutNode(), kRootEntry);
    engine::Node* content = childByEntry(root, kContentEntry);
    setLabelText(childByEntry<engine::ui::Text*>(content, kHeadingEntry), TextTable::getString(kTexts, 8));
    _body = childByEntry(content, kBodyEntry);
    _description = childByEntry<engine::ui::Text*>(_body, kDescriptionEntry);
    (void)childByEntry(_body, kBodyDecoEntry);
    _bonusA = childByEntry(content, kBonusAEntry);
    setLabelText(childByEntry<engine::ui::Text*>(_bonusA, kBonusTextEntry), TextTable::getString(kTexts, 9));
    _ordinalGroup = childByEntry(content, kOrdinalGroupEntry);
    _ordinal = textLabelOf(_ordinalGroup);
    engine::Node* progress = childByEntry(_body, kProgressGroupEntry);
    _progressBar = childByEntry<engine::ui::LoadingBar*>(progress, kBarEntry);
    _progressLabel = childByEntry<engine::ui::Text*>(progress, kLabelEntry);
    _rewardIcon = childByEntry(_body, kRewardIconEntry);
    (void)childByEntry(content, kContentDecoEntry);
    _bonusB = childByEntry(content, kBonusBEntry);
    _bonusIcon = childByEntry(_bonusB, kBonusIconEntry);
    (void)childByEntry(_bonusB, kBonusDecoEntry);
    setLabelText(childByEntry<engine::ui::Text*>(_bonusB, kBonusLabelEntry), TextTable::getString(kTexts, 11));

    _countdown = NodeCountdown::create();
    _countdown->attachToLayout(childByEntry(content, kCountdownEntry), this, kCountdownTimeline);
    _countdown->setSeconds(LayerAsiaJourney::taskSecondsLeft());
    // The tick uses _countdown without a null check, so the countdown has to be created before
    // this. It changes only the time shown; texts and bar wait for refresh().
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, "asia_task_tick");

    bindButton(childByEntry(root, kCloseEntry), kTagClose);
    _claimButton = bindButton(childByEntry(root, kClaimEntry), kTagClaim);
    (void)childByEntry(_claimButton, kClaimDecoEntry);
    _claimLabel = textLabelOf(_claimButton);
    refresh();

    if (LayerAsiaJourney::taskSecondsLeft() > 0) {
        engine::Node* body = _body;
        callLater(this, engine::CallFunc::create([body] {
                      if (LayerGuide::instance != nullptr) {
                          LayerGuide::instance->HostComboAsiaTaskGuide(body);
                      }
                  }),
                  kGuideDelay);
    } else {
        // The old task stays in view for 1/6 s, then the new one is drawn, and only after that
        // does refresh() read it. The notice is added to the parent, beside this popup.
        callLater(this, engine::CallFunc::create([this] {
                      LayerAsiaJourney::drawTask();
                      refresh();
                      if (getParent() != nullptr) {
                          getParent()->addChild(LayerAsiaJourneyTaskExpired::create(), 0, "LayerAsiaJourneyTaskExpired");
                      }
                  }),
                  kReplaceDelay);
    }
    return true;
}

// finished counts the tasks claimed so far, so the task on show is number finished + 1: with 1
// finished the ordinal reads "2nd". Once kBonusTasks are done, the three bonus nodes are hidden
// together.
void LayerAsiaJourneyTask::refresh()
{
    const int type = LayerAsiaJourney::taskType();
    const int count = LayerAsiaJourney::taskCount();
    const int target = LayerAsiaJourney::taskTarget();
    const int finished = LayerAsiaJourney::tasksFinished();
    setLabelText(_description, description(type, target));
    const bool bonus = finished < kBonusTasks;
    setVisibleIf(_bonusA, bonus);
    setVisibleIf(_ordinalGroup, bonus);
    setVisibleIf(_bonusB, bonus);
    // The lower bound matters only here, where the count becomes an array index; a negative count
    // would still show the bonus nodes.
    if (finished >= 0 && finished < kBonusTasks) {
        setLabelText(_ordinal, kOrdinals[finished]);
    }
    if (_progressBar != nullptr) {
        // Multiplied as floats, so small steps aren't lost to integer division: 3 of 12 gives 25
        // percent.
        _progressBar->setPercent(static_cast<float>(count) * 100.0f / static_cast<float>(target));
    }
    setLabelText(_progressLabel, std::to_string(count) + "/" + std::to_string(target));
    // The button's text follows the same test as the tap in onButtonTouch(): row 19 once the
    // target is reached, row 10 before that.
    setLabelText(_claimLabel, TextTable::getString(kTexts, count < target ? 10 : 19));
}

void LayerAsiaJourneyTask::onTimerTick(float)
{
    _countdown->setSeconds(LayerAsiaJourney::taskSecondsLeft());
}

void LayerAsiaJourneyTask::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // The claim button claims only when the target is reached. Before that it falls through to
    // close(), like the close button, but with its own sound.
    if (static_cast<engine::Node*>(sender)->getTag() == kTagClaim) {
        playSound("tf_ric_turn");
        if (LayerAsiaJourney::taskCount() >= LayerAsiaJourney::taskTarget()) {
            claim();
            return;
        }
    }
    close();
}

// Whether the extra item is due depends on the count before this claim, so it is read before
// setTasksFinished() raises it. If kBonusTasks were 3, the claim made with 2 finished would be the
// last to bring the item.
void LayerAsiaJourneyTask::claim()
{
    const int finished = LayerAsiaJourney::tasksFinished();
    // The claim is settled at the tap: the rewards, the finished count and the next task are
    // saved together, so a screen closed or a process ended before the animation is over can
    // neither lose the claim nor make it twice.
    const bool bonus = finished < kBonusTasks;
    {
        engine::UserDefault::Batch batch;
        LayerAsiaJourney::addDice(kClaimDice);
        if (bonus) {
            ItemInventory::addItem(kItemExtraMoves, 1);
        }
        LayerAsiaJourney::setTasksFinished(finished + 1);
        // From here on the stored task is the next one, while the popup still shows the claimed
        // one until the refresh() at the end.
        LayerAsiaJourney::drawTask();
    }

    // Both flights are given the parent and converted to its space, so they don't hang on this
    // popup, which the player may close meanwhile.
    engine::Node* parent = getParent();
    if (parent != nullptr && _rewardIcon != nullptr) {
        flyRewardIcon(kItemAsiaDice, kClaimDice, parent,
                      parent->convertToNodeSpace(_rewardIcon->convertToWorldSpaceAR(engine::Vec2())),
                      parent->convertToNodeSpace(kDiceTarget), kIconScale);
    }
    playSound("tf_sel_room");
    if (bonus && parent != nullptr && _bonusIcon != nullptr) {
        flyRewardIcon(kItemExtraMoves, 1, parent,
                      parent->convertToNodeSpace(_bonusIcon->convertToWorldSpaceAR(engine::Vec2())),
                      parent->convertToNodeSpace(ItemCoins::endPos + kCoinCounterOffset), kIconScale);
    }
    // Off during the 1.5 s of animation, because a tap would already be judged against the new
    // task while the old one is still on screen.
    if (_claimButton != nullptr) {
        _claimButton->setEnabled(false);
    }
    // Display only: if the popup is gone before this runs, the claim is complete all the same.
    callLater(this, engine::CallFunc::create([this] {
                  playSound("tf_int_table");
                  if (_claimButton != nullptr) {
                      _claimButton->setEnabled(true);
                  }
                  refresh();
              }),
              kClaimSettle);
}
