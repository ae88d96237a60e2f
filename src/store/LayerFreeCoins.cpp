/*
 * Runs the free coins popup around a saved stock of video watches that refills with time. The
 * stock and the start of the current refill are saved settings; renewWatches brings them up to
 * date from the game clock, and refresh calls it before drawing, once a second while the popup is
 * open. The watch button only requests a video, and changeWatchLeftBy adjusts the stock. The
 * rolled rewards sit in the statics items and counts, so they outlast the popup.
 */
#include "store/LayerFreeCoins.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/LayerMessage.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kWatchesKey = "free_coins_w_times";
constexpr const char* kStartKey = "free_coins_add_start_time";
constexpr const char* kTimerKey = "LayerFreeCoins::onTimerTick";
constexpr int kMinimumLevel = 31;
constexpr int kLayoutEntry = 1727;
constexpr int kHintLayoutEntry = 104;
constexpr int kWatchCaption = 23;
constexpr int kNoVideoCaption = 24;

// Coins of 1000 to 1150; four times in five one reward is a booster instead.
constexpr int kBaseCoins = 1000;
constexpr int kCoinSteps = 4;
constexpr int kCoinStep = 50;
constexpr int kBoosterChance = 80;
// The order matters: rollRewardItems picks by index and treats index 2 as the one that may be
// doubled.
constexpr GameItem kBoosterChoices[] = {kItemLightning, kItemExtraShots, kItemBlueBall};
constexpr int kDoubleBlueBallChance = 28;

enum Tag { kClose = 0, kWatch = 1, kRollAgain = 2 };

} // namespace

std::array<GameItem, LayerFreeCoins::kRewards> LayerFreeCoins::items = {kItemCoins, kItemCoins, kItemCoins};
std::array<int, LayerFreeCoins::kRewards> LayerFreeCoins::counts = {kBaseCoins, kBaseCoins, kBaseCoins};

bool LayerFreeCoins::shouldShow()
{
    return LevelData::currentLevel() >= kMinimumLevel;
}

int LayerFreeCoins::watchesLeft()
{
    // Without a saved value the player starts with a full stock; a saved value outside the range
    // is pulled back into it.
    return std::clamp(getSavedInt(kWatchesKey, kMaxWatches), 0, kMaxWatches);
}

int LayerFreeCoins::regainStartTime()
{
    // 0 means that no refill is running.
    return getSavedInt(kStartKey, 0);
}

void LayerFreeCoins::changeWatchLeftBy(int n)
{
    const int left = saturatingAdd(watchesLeft(), n);
    engine::UserDefault::Batch batch;
    // The refill clock starts when the stock runs out, not at the first watch used. Going from 3
    // to 2 leaves the start time alone; going from 1 to 0 sets it to now.
    if (left < 1) {
        setSavedInt(kStartKey, gameClockSeconds());
    }
    setSavedInt(kWatchesKey, std::clamp(left, 0, kMaxWatches));
}

void LayerFreeCoins::renewWatches()
{
    const int start = regainStartTime();
    const int now = gameClockSeconds();
    const int left = watchesLeft();
    // No refill is running. An empty stock starts one now, and a partly used stock is left as it
    // is.
    if (start <= 0) {
        if (left == 0) {
            setSavedInt(kStartKey, now);
        }
        return;
    }
    // Widened to 64 bits before subtracting, so that an extreme saved start time cannot overflow
    // an int.
    const std::int64_t elapsed = static_cast<std::int64_t>(now) - start;
    if (elapsed < 0) {
        // The clock went back: the regain starts again.
        setSavedInt(kStartKey, left == 0 ? now : 0);
        return;
    }
    if (left > kMaxWatches - 1) {
        return;
    }
    // Counts whole refill periods only; each is worth one watch.
    const std::int64_t hours = elapsed / kRegainSeconds;
    const int missing = kMaxWatches - left;
    engine::UserDefault::Batch batch;
    if (hours < missing) {
        setSavedInt(kWatchesKey, left + static_cast<int>(hours));
        // The start moves forward by the periods just paid out, not to now, so the unfinished part
        // still counts. From an empty stock after 2.5 periods, with more than two watches missing,
        // the player gets 2 and the next one is half a period away. hours is below missing here,
        // so the casts to int lose nothing.
        setSavedInt(kStartKey, start + static_cast<int>(hours) * kRegainSeconds);
    } else {
        // Enough periods have passed to fill the stock. Any surplus is dropped, and the start time
        // goes back to 0, meaning no refill.
        setSavedInt(kWatchesKey, kMaxWatches);
        setSavedInt(kStartKey, 0);
    }
}

void LayerFreeCoins::rollRewardItems()
{
    for (int i = 0; i < kRewards; ++i) {
        items[static_cast<std::size_t>(i)] = kItemCoins;
        // A remainder of 3 gives 1000 + 50 x 3 = 1150. Every reward starts as coins, and one of
        // them may be replaced below.
        counts[static_cast<std::size_t>(i)] = kBaseCoins + kCoinStep * (std::rand() % kCoinSteps);
    }
    const int roll = std::rand();
    // The same roll decides whether there is a booster and which one. A roll of 250 has remainder
    // 50, below 80, so there is one, and 250 % 3 = 1 makes it kItemExtraShots. A roll of 285 stops
    // here and leaves only coins.
    if (roll % 100 >= kBoosterChance) {
        return;
    }
    const int now = gameClockSeconds();
    const std::size_t slot = static_cast<std::size_t>(now % kRewards);
    const int choice = roll % 3;
    items[slot] = kBoosterChoices[choice];
    // Only kItemBlueBall can come as two, when the last two digits of the clock are below 28: a
    // time ending in 27 gives two, one ending in 28 gives one. The other boosters are always
    // single.
    counts[slot] = choice == 2 && now % 100 < kDoubleBlueBallChance ? 2 : 1;
}

// ---- the popup --------------------------------------------------------------------------------

bool LayerFreeCoins::init()
{
    if (!initWithLayout(kLayoutEntry, 20, "tf_cha_associative")) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    bindButton(childByEntry(panel, 4), kClose);
    _watchButton = bindButton(childByEntry(panel, 203), kWatch);
    setLabelTextById(textLabelOf(_watchButton), kWatchCaption);
    bindButton(childByEntry(panel, 1735), kRollAgain);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, 989), 25);
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), getStringById(22));
    const std::string markPrefix = stringTableEntry(625);
    const std::string holderPrefix = stringTableEntry(1739);
    for (int i = 0; i < kMaxWatches; ++i) {
        // The layout numbers its nodes from 1, the arrays from 0.
        _usedMarks[static_cast<std::size_t>(i)] = panel != nullptr ? panel->getChildByName(markPrefix + std::to_string(i + 1)) : nullptr;
    }
    for (int i = 0; i < kRewards; ++i) {
        _holders[static_cast<std::size_t>(i)] = panel != nullptr ? panel->getChildByName(holderPrefix + std::to_string(i + 1)) : nullptr;
    }
    if (panel != nullptr) {
        _usedLabel = panel->getChildByName<engine::ui::Text*>("UsedLabel");
        _countdown = panel->getChildByName<engine::ui::Text*>("WaitLabel");
        _waiting = panel->getChildByName("WaitingNode");
        _hintHolder = panel->getChildByName("HintHolder");
        if (engine::Node* turning = panel->getChildByName("Decoration1")) {
            turning->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        }
        if (engine::Node* floating = panel->getChildByName("Decoration2")) {
            floating->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.66f, engine::Vec2(0, 10)), engine::MoveBy::create(0.66f, engine::Vec2(0, -10)),
                nullptr)));
        }
    }
    // Comes before the first roll, because rollRewards checks watchesLeft and needs the stock
    // already renewed.
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTimerKey);
    rollRewards(0.5f);
    return true;
}

LayerFreeCoins::~LayerFreeCoins()
{
    // The scheduled callback captures this, so it must not outlive the popup. The key has to be
    // the one used in init.
    unschedule(kTimerKey);
}

void LayerFreeCoins::rollRewards(float delay)
{
    rollRewardItems();
    for (int i = 0; i < kRewards; ++i) {
        engine::Node* holder = _holders[static_cast<std::size_t>(i)];
        if (holder == nullptr) {
            continue;
        }
        // Clears the icons of the previous roll, since this also runs for the roll again button.
        // The rewards change at once; delay affects only the animation below.
        holder->removeAllChildren();
        const std::size_t at = static_cast<std::size_t>(i);
        if (engine::Node* icon = ItemInventory::itemIconNode(items[at], counts[at], 0, false)) {
            icon->setPosition(45.0f, 80.0f);
            icon->setScale(0.6f);
            holder->addChild(icon);
        }
    }
    if (watchesLeft() > 0 && VideoAdBridge::isReady.load()) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                if (timeline() != nullptr) {
                    timeline()->gotoFrameAndPlay(32, 72, false);
                }
                playSound("tf_ice_understand");
            }),
            engine::DelayTime::create(0.38333f), engine::CallFunc::create([this] {
                if (_hintHolder == nullptr) {
                    return;
                }
                engine::Node* hint = engine::CSLoader::createNode(stringTableEntry(kHintLayoutEntry));
                hint->setPosition(121.0f, 101.0f);
                _hintHolder->addChild(hint);
                hint->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create(), nullptr));
            }),
            nullptr));
    } else if (delay == 1.5f && timeline() != nullptr) {
        timeline()->gotoFrameAndPlay(20, 20, false);
    }
}

void LayerFreeCoins::refresh()
{
    renewWatches();
    const int left = watchesLeft();
    setLabelText(_usedLabel, std::to_string(kMaxWatches - left) + "/4");
    for (int i = 0; i < kMaxWatches; ++i) {
        // Marks fill from the first one. With one watch used, left is kMaxWatches - 1 and only i =
        // 0 passes; with none left, all of them show.
        setVisibleIf(_usedMarks[static_cast<std::size_t>(i)], left < kMaxWatches - i);
    }
    if (left > 0) {
        setVisibleIf(_countdown, false);
        setVisibleIf(_waiting, false);
        setVisibleIf(_watchButton, true);
        const bool ready = VideoAdBridge::isReady.load();
        setLabelTextById(textLabelOf(_watchButton), ready ? kWatchCaption : kNoVideoCaption);
        if (_watchButton != nullptr) {
            // Repeated by each timer tick, so the button and its caption follow the video becoming
            // ready or unavailable within about a second.
            _watchButton->setEnabled(ready);
        }
        return;
    }
    // The stock is empty here, and renewWatches has just made sure that a start time is saved, so
    // this counts down from kRegainSeconds.
    const int wait = regainStartTime() + kRegainSeconds - gameClockSeconds();
    if (wait >= 0) {
        setLabelText(_countdown, formatCountdownShort(wait));
        setVisibleIf(_countdown, true);
    }
    setVisibleIf(_watchButton, false);
    setVisibleIf(_waiting, true);
}

void LayerFreeCoins::onTimerTick(float /*dt*/)
{
    refresh();
}

void LayerFreeCoins::onButtonReleased(int tag, engine::Node* /*button*/)
{
    switch (tag) {
    case kClose:
        closeWithFrames(200, 220);
        break;
    case kWatch:
        // Checked again on the tap, because the button's state can be up to a second old and the
        // roll again button enables it without looking at readiness.
        if (!VideoAdBridge::isReady.load()) {
            if (getParent() != nullptr) {
                LayerMessage* message = LayerMessage::create();
                getParent()->addChild(message);
                message->init("tftf_batt_disco.csb", 46, 47, 48, 2);
            }
        } else if (watchesLeft() > 0) {
            VideoAdBridge::requestVideo(kVideoFreeCoins);
        }
        break;
    case kRollAgain:
        rollRewards(0.01f);
        if (_watchButton != nullptr) {
            // Blocks the watch button for half a second while the new rewards appear; a timer tick
            // in between may enable it sooner.
            _watchButton->setEnabled(false);
            engine::ui::Widget* watch = _watchButton;
            runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                               engine::CallFunc::create([watch] { watch->setEnabled(true); }), nullptr));
        }
        break;
    default:
        break;
    }
}
