#include "stores/ItemVillaButton.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "build/LayerVilla.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/LayoutLookup.h"
#include "stores/PendingRewards.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 698;
constexpr int kButtonEntry = 50;
constexpr int kProgressLabelEntry = 700;
constexpr int kProgressBarEntry = 53;
constexpr int kBadgeEntry = 702;
constexpr int kVillaNameTextId = 292;

constexpr int kCompleteTarget = -1;

constexpr float kBarTime = 0.3f;
constexpr float kGiftLaterDelay = 1.3f;
constexpr float kCompletionRefreshDelay = 0.5f;
constexpr float kRewardDelayWithGift = 2.4f;
constexpr float kRewardDelay = 1.0f;
// The last villa has no next villa to give.
constexpr int kLastVillaWithGift = 3;
const engine::Vec2 kNoStartPosition(-1000.0f, -1000.0f);

std::string builtKey(int villa)
{
    return "furnitureIndex_" + std::to_string(villa);
}

std::string stageKey(int villa)
{
    return "villaCollectTimes_" + std::to_string(villa);
}

// Set, with the stage, when a villa is completed; cleared when its reward popup opens, which owes
// the rewards itself from then on.
std::string rewardOwedKey(int villa)
{
    return "villaRewardOwed_" + std::to_string(villa);
}

int builtPieces(int villa)
{
    return getSavedInt(builtKey(villa).c_str(), 0);
}

int completionStage(int villa)
{
    return getSavedInt(stageKey(villa).c_str(), 0);
}

int clampVilla(int villa)
{
    return std::clamp(villa, 0, ItemVillaButton::kVillaCount - 1);
}

} // namespace

bool ItemVillaButton::showVillaGift = false;

int ItemVillaButton::furniturePieces(int villa)
{
    return LayerVilla::pieceCounts[static_cast<std::size_t>(clampVilla(villa))];
}

int ItemVillaButton::starsPerPiece(int villa)
{
    return LayerVilla::pieceStarCostOf(villa);
}

int ItemVillaButton::stageTarget(int villa, int stage)
{
    // Stage 0 furnishes the villa; every later stage, saved or strange, finds it complete.
    return stage <= 0 ? furniturePieces(villa) : kCompleteTarget;
}

void ItemVillaButton::attachToLayout(engine::Node* layoutNode, int villa, engine::Node* holder)
{
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    addToHolder(holder, this);
    _villa = clampVilla(villa);
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _progressLabel = dynamic_cast<engine::ui::Text*>(childByEntry(_button, kProgressLabelEntry));
    _progressBar = dynamic_cast<engine::ui::LoadingBar*>(childByEntry(_button, kProgressBarEntry));
    setLabelText(textLabelOf(_button), getStringById(kVillaNameTextId) + std::to_string(_villa + 2));
    _badge = childByEntry(_button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    refreshProgress(false);
    // The home map opens: what earlier screens or runs still owe is paid now (flights and popups
    // lost with a killed process), and a completion whose popup never opened opens it.
    PendingRewards::payAll();
    for (int owed = 0; owed < kVillaCount; ++owed) {
        openReward(owed);
    }
}

void ItemVillaButton::refreshProgress(bool animate)
{
    const int built = builtPieces(_villa);
    const int stage = completionStage(_villa);
    const int target = stageTarget(_villa, stage);
    if (target == kCompleteTarget) {
        if (_progressBar != nullptr) {
            _progressBar->setPercent(100.0f);
        }
        setLabelText(_progressLabel, std::to_string(built) + "/" + std::to_string(built));
    } else {
        setLabelText(_progressLabel, std::to_string(built) + "/" + std::to_string(target));
        // In floating point: a strange saved count near INT_MAX must not overflow.
        const float percent = static_cast<float>(built) * 100.0f / static_cast<float>(target);
        if (_progressBar != nullptr) {
            if (animate) {
                _progressBar->runAction(engine::ProgressFromTo::create(kBarTime, _progressBar->getPercent(), percent));
            } else {
                _progressBar->setPercent(percent);
            }
        }
        // Only a villa still being furnished can complete: its reward is paid once.
        if (built >= target && animate) {
            {
                // A strange negative stage still ends at 1: the reward must not be paid again.
                // The stage and the reward it owes are saved together.
                engine::UserDefault::Batch batch;
                setSavedInt(stageKey(_villa).c_str(), std::max(stage, 0) + 1);
                setSavedInt(rewardOwedKey(_villa).c_str(), 1);
            }
            // The label belongs to the layout, which may outlive the widget.
            auto afterCompletion = engine::CallFunc::create(holding(this, [built](ItemVillaButton* self) {
                self->refreshProgress(false);
                float delay = kRewardDelay;
                if (self->_villa <= kLastVillaWithGift && built >= furniturePieces(self->_villa)) {
                    showVillaGift = true;
                    delay = kRewardDelayWithGift;
                }
                // The timer is the widget's child and goes with it; the reward stays owed.
                const int villa = self->_villa;
                callLater(self, engine::CallFunc::create([self, villa] { self->openReward(villa); }), delay);
            }));
            engine::Node* runner = _progressLabel != nullptr ? static_cast<engine::Node*>(_progressLabel) : this;
            runner->runAction(engine::Sequence::create(engine::DelayTime::create(kCompletionRefreshDelay),
                                                       afterCompletion, nullptr));
        }
    }
    const int buildable = buildableCount();
    setLabelText(_badgeLabel, std::to_string(buildable));
    setVisibleIf(_badge, buildable > 0);
}

void ItemVillaButton::openReward(int villa)
{
    if (_holder == nullptr || getSavedInt(rewardOwedKey(villa).c_str(), 0) == 0) {
        return;
    }
    // The popup owes its rewards from the moment they are added, in the write that clears the mark.
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->deleteValueForKey(rewardOwedKey(villa).c_str());
    LayerRewardList3* popup = LayerRewardList3::create();
    popup->addDrop(kItemCoins, 5000 + (std::rand() % 4) * 1000, kNoStartPosition);
    const GameItem booster = static_cast<GameItem>(std::rand() % 2);
    popup->addDrop(booster, std::rand() % 2 + 1, kNoStartPosition);
    const GameItem timedBooster = static_cast<GameItem>(std::rand() % 4 + kItemLightningTimed);
    popup->addDrop(timedBooster, 30, kNoStartPosition);
    _holder->addChild(popup);
}

void ItemVillaButton::showGiftLater(const engine::Vec2&)
{
    callLater(this, engine::CallFunc::create([this] { refreshProgress(true); }), kGiftLaterDelay);
}

int ItemVillaButton::buildableCount() const
{
    int stars = LayerVilla::villaStars();
    const int built = builtPieces(_villa);
    const int pieces = furniturePieces(_villa);
    const int cost = starsPerPiece(_villa);
    int count = 0;
    for (int i = 0; i < std::max(pieces, 1); ++i) {
        if (stars >= cost && built + count < pieces) {
            ++count;
            stars -= cost;
        }
    }
    return count;
}

void ItemVillaButton::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    playSound("tf_win_pet");
    engine::NotificationCenter::getInstance()->postNotification("show_villa_view");
}
