// The level quest's home-map widget: the quest on show, the bubbles of a played level flying in,
// and the counting of the balance into the quest.
#include "stores/ItemLevelQuest.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/LayerQuestReward.h"
#include "level_data/LevelData.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 661;
constexpr int kWidgetNameEntry = 512;
constexpr int kButtonEntry = 50;
constexpr int kBubbleGroupEntry = 667;
constexpr int kBubbleImageEntry = 670;
constexpr int kBubbleImage2Entry = 668;
constexpr int kTipPanelEntry = 663;
constexpr int kTimerGroupEntry = 25;
constexpr int kPlusLabelEntry = 71;
constexpr int kProgressGroupEntry = 675;
constexpr int kProgressBarEntry = 53;
constexpr int kRewardHolderEntry = 622;
constexpr int kHitEffectEntry = 678;
constexpr int kBurstEffectEntry = 680;
constexpr int kRewardPopupEntry = 682;
constexpr int kDescriptionFirstRow = 119;
constexpr const char* kTickKey = "ItemLevelQuest.tick";

// Frame ranges of the layout's timeline: the first pair opens the tip, the second closes it.
constexpr int kTipOpenFrom = 0;
constexpr int kTipOpenTo = 15;
constexpr int kTipCloseFrom = 35;
constexpr int kTipCloseTo = 50;
constexpr float kTipShowTime = 3.0f;
constexpr float kTipHideAfterCount = 2.9f;

// Two days in seconds, above the longest period newQuest can set (86400 + 4 * 3600 = 100800). More
// time left than this means the clock or the saved end is off.
constexpr int kRenewLeft = 172800;
constexpr float kBubbleScale = 0.48f;
constexpr float kRewardIconScale = 0.65f;
constexpr int kRewardIconRaise = 10;

constexpr int kFlyingBubbles = 15;
const engine::Vec2 kBubbleStart(120.0f, 43.0f);
const engine::Vec2 kBubbleEnd(0.0f, 20.0f);
constexpr float kBubbleStagger = 0.043f;
constexpr float kBubbleFlightTime = 1.0f;
constexpr float kBubbleStartScale = 0.4f;
constexpr int kHitEffectFrames = 12;
constexpr int kBurstEffectFrames = 26;
constexpr float kFirstCountDelay = 0.2667f;
constexpr float kJumpStepDelay = 0.01f;
constexpr float kStepDelay = 0.02f;

constexpr float kPlusWait = 1.0f;
constexpr float kPlusRise = 50.0f;
constexpr float kPlusRiseTime = 2.0f;
constexpr float kPlusFadeWait = 1.5f;
constexpr float kPlusFadeTime = 0.5f;

// The layouts may hold the bubble as a sprite or as an image view, so both are tried. An empty
// frame name, given when the quest has no colour, keeps the old picture but still sets the scale.
void showBubblePicture(engine::Node* node, const std::string& frame)
{
    if (node == nullptr) {
        return;
    }
    node->setScale(kBubbleScale);
    if (frame.empty()) {
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setSpriteFrame(frame);
    } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        image->setSpriteFrame(frame);
    }
}

} // namespace

ItemLevelQuest::~ItemLevelQuest()
{
    // The scheduled tick captures the bare `this`, so it must not outlive the widget.
    unschedule(kTickKey);
}

// Joins the widget to its layout and starts the show for the waiting balance. The children are
// looked up first, because newQuest and refresh work on them; the balance is only looked at once a
// quest exists.
void ItemLevelQuest::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    if (layoutNode != nullptr) {
        layoutNode->setVisible(isQuestOpen());
    }
    // Rests on frame 0 with the tip closed; the timeline is kept to open and close the tip later.
    _timeline = playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    if (holder != nullptr) {
        holder->addChild(this, 0, stringTableEntry(kWidgetNameEntry));
    }
    engine::ui::Widget* button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _buttonBubble = childByEntries(button, {kBubbleGroupEntry, kBubbleImageEntry});
    _buttonBubble2 = childByEntries(button, {kBubbleGroupEntry, kBubbleImage2Entry});
    _timeLabel = textLabelOf(childByEntry(button, kTimerGroupEntry));
    _plusLabel = childByEntry<engine::ui::Text*>(button, kPlusLabelEntry);
    _tipPanel = childByEntry(button, kTipPanelEntry);
    _tipBubble = childByEntries(_tipPanel, {kBubbleGroupEntry, kBubbleImageEntry});
    _tipBubble2 = childByEntries(_tipPanel, {kBubbleGroupEntry, kBubbleImage2Entry});
    engine::Node* progressGroup = childByEntry(_tipPanel, kProgressGroupEntry);
    _progressLabel = textLabelOf(progressGroup);
    _progressBar = dynamic_cast<engine::ui::LoadingBar*>(childByEntry(progressGroup, kProgressBarEntry));
    _descriptionLabel = textLabelOf(_tipPanel);
    _rewardHolder = childByEntry(_tipPanel, kRewardHolderEntry);

    _panelOpen = false;
    if (_plusLabel != nullptr) {
        _plusLabel->setString(std::to_string(tempCount));
        // Hidden until the rising "+" animation shows it, which happens only with a balance above
        // 0.
        _plusLabel->setVisible(false);
    }
    // A strange saved target below 1 is no quest either: it would be complete at once.
    if (finishCount() <= 0) {
        newQuest();
    }
    refresh();
    schedule([this](float elapsed) { tick(elapsed); }, 1.0f, kTickKey);

    // Cleared on every attach, so a flag from an earlier visit cannot hold back the popups of the
    // home map when nothing is waiting.
    willReward = false;
    if (tempCount <= 0) {
        return;
    }
    // With 40 of 50 counted and 12 waiting, 52 >= 50 announces a reward before any bubble has been
    // counted in. The sum is taken in 64 bits because the saved progress may be any int.
    willReward = static_cast<std::int64_t>(currentCount()) + tempCount >= finishCount() && isQuestOpen();
    if (_plusLabel != nullptr) {
        _plusLabel->setString("+" + std::to_string(tempCount));
        // The rise takes 2 s and the fade 1.5 + 0.5 s, so both end together and the label is
        // hidden when it has faded out.
        _plusLabel->runAction(engine::Sequence::create(
            engine::DelayTime::create(kPlusWait), engine::Show::create(),
            engine::EaseCubicActionOut::create(engine::Spawn::create(
                engine::MoveBy::create(kPlusRiseTime, engine::Vec2(0.0f, kPlusRise)),
                engine::Sequence::create(engine::DelayTime::create(kPlusFadeWait),
                                         engine::FadeOut::create(kPlusFadeTime), nullptr),
                nullptr)),
            engine::Hide::create(), nullptr));
    }
    // The number of bubbles is fixed and does not follow the balance; the "+" label tells the true
    // amount.
    for (int i = 0; i < kFlyingBubbles; ++i) {
        flyBubbleIn(i);
    }
}

void ItemLevelQuest::flyBubbleIn(int index)
{
    if (_layoutNode == nullptr) {
        return;
    }
    engine::Sprite* bubble = engine::Sprite::create();
    const std::string frame = questBubbleFrame();
    if (!frame.empty()) {
        bubble->setSpriteFrame(frame);
    }
    bubble->setVisible(false);
    bubble->setPosition(kBubbleStart);
    // Runs from 25 for index 0 to 14 * 16 + 25 = 249 for index 14. More than 15 bubbles would pass
    // 255 and wrap in the cast.
    bubble->setOpacity(static_cast<std::uint8_t>(index * 16 + 25));
    bubble->setScale(kBubbleStartScale);
    _layoutNode->addChild(bubble);

    engine::BezierConfig path;
    path.controlPoint_1 = controlPointRight(kBubbleStart, kBubbleEnd, 1.0f, 0.3f);
    path.controlPoint_2 = controlPointRight(kBubbleStart, kBubbleEnd, 1.0f, 0.7f);
    path.endPosition = kBubbleEnd;
    // The bubble belongs to the layout, which may outlive the widget.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(kFlyingBubbles - index) * kBubbleStagger), engine::Show::create(),
        engine::BezierTo::create(kBubbleFlightTime, path),
        engine::CallFunc::create(holding(this, [index](ItemLevelQuest* self) { self->onBubbleArrived(index); })),
        engine::RemoveSelf::create(), nullptr));
}

void ItemLevelQuest::onBubbleArrived(int index)
{
    playSound("tf_cro_integrity");
    playLayoutEffectOnce(_layoutNode, stringTableEntry(kHitEffectEntry), kBubbleEnd, kHitEffectFrames);
    // The highest index has the shortest delay, (15 - 14) * 0.043 s, so this is the first bubble
    // to land, not the last. It opens the tip and starts the count while the others are still
    // arriving.
    if (index != kFlyingBubbles - 1) {
        return;
    }
    playLayoutEffectOnce(_layoutNode, stringTableEntry(kBurstEffectEntry), kBubbleEnd, kBurstEffectFrames);
    playRange(_timeline.get(), kTipOpenFrom, kTipOpenTo, false);
    _panelOpen = true;
    countLater(kFirstCountDelay);
}

// Schedules the next counting step on the layout, wrapped in holding() because the layout may
// outlive this widget.
void ItemLevelQuest::countLater(float delay)
{
    callLater(_layoutNode, engine::CallFunc::create(holding(this, [](ItemLevelQuest* self) { self->countCollected(); })),
              delay);
}

void ItemLevelQuest::showProgress(int current, int target)
{
    setLabelText(_progressLabel, std::to_string(current) + "/" + std::to_string(target));
    if (_progressBar != nullptr && target != 0) {
        // Clamped before the cast: a strange saved progress far beyond its target would not fit.
        const double percent = std::clamp(static_cast<double>(current) / target * 100.0, 0.0, 100.0);
        // Whole percents, cut down: 37 of 150 is 24.67 and shows as 24. The bar is therefore full
        // only when the target is reached.
        _progressBar->setPercent(static_cast<float>(static_cast<int>(percent)));
    }
}

void ItemLevelQuest::refresh()
{
    const int target = finishCount();
    if (target == 0) {
        return;
    }
    // In 64 bits, since a strange saved end minus the clock could overflow an int.
    long long left = static_cast<long long>(endTime()) - gameClockSeconds();
    // An expired quest is replaced here, by the tick of each second, even if its target was not
    // reached; newQuest sets the progress back to 0. The time left has to be read again for the
    // new period.
    if (left < 0 || left > kRenewLeft) {
        newQuest();
        left = static_cast<long long>(endTime()) - gameClockSeconds();
    }
    setLabelTextLines(_descriptionLabel, clampToInt(static_cast<std::int64_t>(kDescriptionFirstRow) + questType()), 2);
    // The target is read again because newQuest above may have changed it.
    showProgress(currentCount(), finishCount());
    setLabelText(_timeLabel, formatCountdown(static_cast<int>(std::clamp<long long>(left, 0, kRenewLeft))));
    const std::string frame = questBubbleFrame();
    for (engine::Node* bubble : {_buttonBubble, _tipBubble, _buttonBubble2, _tipBubble2}) {
        showBubblePicture(bubble, frame);
    }
    // The icon is built only when the holder has none, not on each tick. newQuest removes the old
    // one, and the next refresh puts in the icon of the new reward.
    if (_rewardHolder != nullptr && _rewardHolder->getChildByName("item") == nullptr) {
        engine::Node* icon =
            ItemInventory::itemIconNode(static_cast<GameItem>(rewardItem()), rewardCount(), kRewardIconRaise, true);
        if (icon != nullptr) {
            icon->setScale(kRewardIconScale);
            _rewardHolder->addChild(icon, 0, "item");
        }
    }
}

LayerQuestReward* ItemLevelQuest::addRewardToPopup(int kind, int count)
{
    if (_holder == nullptr) {
        return nullptr;
    }
    const std::string name = stringTableEntry(kRewardPopupEntry);
    // Found by name under the holder, so several quests completed in one count gather their
    // rewards in the same popup.
    auto* popup = dynamic_cast<LayerQuestReward*>(_holder->getChildByName(name));
    if (popup == nullptr) {
        popup = LayerQuestReward::create();
        _holder->addChild(popup, 1, name);
    }
    engine::Vec2 at;
    if (_rewardHolder != nullptr && _rewardHolder->getParent() != nullptr) {
        // The holder's position is in its parent's coordinates, so the parent does the conversion.
        // Without a reward holder the point stays at its default.
        at = _rewardHolder->getParent()->convertToWorldSpace(_rewardHolder->getPosition());
    }
    popup->addRewardItem(static_cast<GameItem>(kind), count, at);
    return popup;
}

// Moves the balance into the quest, one step for each call. A step either finishes a whole quest
// at once, raises the progress a little, or pays out a full quest; the steps that go on schedule
// the next call themselves.
void ItemLevelQuest::countCollected()
{
    // The test is below 0, not at 0: with exactly 0 left and the target not reached, one more step
    // is taken and leaves a debt, which ends the count and closes the tip.
    if (tempCount < 0) {
        callLater(_layoutNode, engine::CallFunc::create(holding(this, [](ItemLevelQuest* self) { self->hideTip(); })),
                  kTipHideAfterCount);
        return;
    }
    if (finishCount() <= 0) {
        newQuest();
    }
    const int target = finishCount();
    // A strange saved progress beyond its target counts as the target, one below 0 as none.
    const int done = std::clamp(currentCount(), 0, target);
    // Passing false keeps the drawn target saved, so that newQuest later takes the same number
    // this comparison is made with.
    const int next = std::max(nextFinishCount(false), 0);
    // Read before newQuest, which overwrites the saved reward with that of the next quest.
    const int kind = rewardItem();
    const int count = rewardCount();

    if (static_cast<long long>(done) + tempCount > static_cast<long long>(target) + next) {
        // The balance completes this quest and the next one: this reward waits in the popup.
        tempCount -= target - done;
        setCurrentCount(target);
        refresh();
        newQuest();
        refresh();
        countLater(kJumpStepDelay);
        addRewardToPopup(kind, count);
        return;
    }
    if (done < target) {
        // Large targets count faster: 300 moves by 3 for each step, targets below 200 by 1. Near
        // the end the step falls back to 1, as from 299, so the progress lands exactly on the
        // target.
        const int unit = target >= 100 ? target / 100 : 1;
        const int stepSize = static_cast<std::int64_t>(done) + unit <= target ? unit : 1;
        setCurrentCount(done + stepSize);
        tempCount -= stepSize;
        showProgress(done + stepSize, target);
        countLater(kStepDelay);
        return;
    }
    if (LayerQuestReward* popup = addRewardToPopup(kind, count)) {
        popup->show();
    }
    // Draws the full quest once more before newQuest replaces it; the second refresh shows the new
    // one.
    refresh();
    newQuest();
    refresh();
    if (tempCount >= 1) {
        countLater(kStepDelay);
    }
}

void ItemLevelQuest::showTipBriefly()
{
    playRange(_timeline.get(), kTipOpenFrom, kTipOpenTo, false);
    _panelOpen = true;
    if (_tipPanel != nullptr) {
        // Drops the hide of an earlier call, which would close the tip before its 3 s are over.
        _tipPanel->stopAllActions();
        _tipPanel->runAction(engine::Sequence::create(engine::DelayTime::create(kTipShowTime),
                                                      engine::CallFunc::create(holding(this, [](ItemLevelQuest* self) {
                                                          self->hideTip();
                                                      })),
                                                      nullptr));
    }
}

void ItemLevelQuest::hideTip()
{
    // The timer, the end of the count and a touch can each ask for this; a tip already closed must
    // not play its closing frames again.
    if (!_panelOpen) {
        return;
    }
    playRange(_timeline.get(), kTipCloseFrom, kTipCloseTo, false);
    _panelOpen = false;
}

void ItemLevelQuest::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    if (!_panelOpen) {
        showTipBriefly();
        return;
    }
    if (_tipPanel != nullptr) {
        // The player closes the tip by hand, so the timed hide is no longer needed.
        _tipPanel->stopAllActions();
    }
    hideTip();
}
