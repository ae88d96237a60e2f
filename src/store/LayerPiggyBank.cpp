/*
 * Runs a bank that collects coins during a limited period and offers them for sale once enough are
 * stored. All state lives in saved settings: end time, coins, bought flag and a counter of
 * automatic showings. secondsLeft() is more than a reader, since it starts a new period when the
 * old one is out of date, and shouldShow() relies on that. The popup draws the same values through
 * refresh(), and its buy button only sends a request to the platform.
 */
#include "store/LayerPiggyBank.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "store/LayerPiggyBankHelp.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kEndTimeKey = "piggy_endtime";
constexpr const char* kCoinsKey = "piggy_coins";
constexpr const char* kBoughtKey = "piggy_buy";
constexpr const char* kShownKey = "piggy_show";
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";

constexpr int kLayoutEntry = 2253;
constexpr int kOpeningEndFrame = 60;
constexpr int kClosingFrames[] = {160, 180};
constexpr int kPanelEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kLastDayAreaEntry = 2259;
constexpr int kProgressTextEntry = 1038;
constexpr int kLastDayCoinsEntry = 77;
constexpr int kLastDayTitlePictureEntry = 2268;
constexpr int kLastDayTitleLabelEntry = 2267;
constexpr int kLastDayNoteEntry = 2269;
constexpr int kBuyEntry = 893;
constexpr int kLockedCaptionEntry = 2263;
constexpr int kHelpEntry = 894;
constexpr int kBarGroupEntry = 625;
constexpr int kBarEntry = 53;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitlePictureEntry = 9;

constexpr int kTitleText = 579;
constexpr int kNeedTextBefore = 580;
constexpr int kNeedTextAfter = 581;
constexpr int kLastDayTitleText = 582;
constexpr int kLastDayNoteText = 583;
constexpr int kBuyableText = 584;
constexpr int kFullText = 589;

enum Tag { kClose = 0, kBuy = 1, kHelp = 2 };

// The popup's stages of opening by itself: what must hold at each.
bool stageDue(int stage, int left, bool bought, int stored)
{
    // The stage is the number of showings so far, and stages are taken strictly in order. With the
    // counter at 2 the popup waits for a full bank, even if the last day has begun; from 4 on it
    // is not due again until reset() sets the counter back to 0.
    switch (stage) {
    case 0:
        return left >= 1;
    case 1:
        return !bought && left >= 1 && stored >= LayerPiggyBank::openCoinsCount;
    case 2:
        return !bought && left >= 1 && stored >= LayerPiggyBank::fullCoinsCount;
    case 3:
        return !bought && left >= 1 && left < LayerPiggyBank::kLastDaySeconds;
    default:
        return false;
    }
}

} // namespace

// Periods alternate with pauses of equal length. With period P and saved end E, a time from E - P
// to E - 1 returns the seconds left, one from E to E + P - 1 returns -1, and at E + P a new period
// starts. Calling this can therefore empty the bank. Below the minimum level it returns -1 and
// changes nothing.
int LayerPiggyBank::secondsLeft()
{
    if (LevelData::currentLevel() < kMinimumLevel) {
        return -1;
    }
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = savedEventEndTime(kEndTimeKey);
    if (end != 0 && now - end < kPeriodSeconds) {
        if (now >= end) {
            return -1;
        }
        // An end further away than one whole period cannot come from the current clock, for
        // example after the clock was set back, so it falls through to a new period.
        if (end - now <= kPeriodSeconds) {
            return static_cast<int>(end - now);
        }
    }
    reset();
    return kPeriodSeconds;
}

int LayerPiggyBank::coins()
{
    // The saved number may lie above the full amount after addCoins(), so readers get it limited
    // here.
    return std::clamp(getSavedInt(kCoinsKey, 0), 0, fullCoinsCount);
}

void LayerPiggyBank::addCoins(int amount)
{
    // The cap is applied before adding, not after. With a full amount F, a stored F - 10 plus 50
    // saves F + 40; coins() reports F, and the next call starts from F again. A negative amount
    // cannot take the result below 0.
    const int stored = std::min(getSavedInt(kCoinsKey, 0), fullCoinsCount);
    setSavedInt(kCoinsKey, std::max(saturatingAdd(stored, amount), 0));
    // Sent after the save, so a listener that calls coins() gets the new amount.
    engine::NotificationCenter::getInstance()->postNotification(kCountChangedNotice);
}

bool LayerPiggyBank::isBought()
{
    return getSavedInt(kBoughtKey, 0) == 1;
}

void LayerPiggyBank::markBought()
{
    setSavedInt(kBoughtKey, 1);
}

bool LayerPiggyBank::shouldShow()
{
    // The period first: a new one starts the stages over.
    const int left = secondsLeft();
    // The raw coin value is enough here, because the stages only test whether it reaches a limit.
    return stageDue(getSavedInt(kShownKey, 0), left, isBought(), getSavedInt(kCoinsKey, 0));
}

void LayerPiggyBank::markShown()
{
    setSavedInt(kShownKey, saturatingAdd(getSavedInt(kShownKey, 0), 1));
}

void LayerPiggyBank::reset()
{
    // The batch groups the four writes, so a new end time is not saved apart from the cleared
    // coins, counter and bought flag.
    engine::UserDefault::Batch batch;
    setSavedInt(kShownKey, 0);
    setSavedInt(kCoinsKey, 0);
    // The end time is kept as a double, which holds whole seconds exactly far beyond any clock
    // value.
    engine::UserDefault::getInstance()->setDoubleForKey(
        kEndTimeKey, static_cast<double>(saturatingAdd(gameClockSeconds(), kPeriodSeconds)));
    setSavedInt(kBoughtKey, 0);
}

bool LayerPiggyBank::init()
{
    if (!initWithLayout(kLayoutEntry, kOpeningEndFrame)) {
        return false;
    }
    engine::Node* panel = childByEntry(layoutNode(), kPanelEntry);
    bindButton(childByEntry(panel, kCloseEntry), kClose);

    _lastDayArea = childByEntry(panel, kLastDayAreaEntry);
    _progressText = childByEntry<engine::ui::Text*>(panel, kProgressTextEntry);
    _lastDayCoins = childByEntry<engine::ui::Text*>(_lastDayArea, kLastDayCoinsEntry);
    showTitle(childByEntry(_lastDayArea, kLastDayTitlePictureEntry),
              childByEntry<engine::ui::Text*>(_lastDayArea, kLastDayTitleLabelEntry), getStringById(kLastDayTitleText));
    setLabelTextById(textLabelOf(childByEntry(_lastDayArea, kLastDayNoteEntry)), kLastDayNoteText);

    _buyButton = bindButton(childByEntry(panel, kBuyEntry), kBuy);
    // Both captions sit on the buy button; refresh() shows one and hides the other depending on
    // whether the bank can be bought.
    _priceCaption = textLabelOf(_buyButton);
    _lockedCaption = childByEntry(_buyButton, kLockedCaptionEntry);
    bindButton(childByEntry(panel, kHelpEntry), kHelp);
    _progressBar = dynamic_cast<engine::ui::LoadingBar*>(childByEntries(panel, {kBarGroupEntry, kBarEntry}));
    showTitle(childByEntry(panel, kTitlePictureEntry), childByEntry<engine::ui::Text*>(panel, kTitleLabelEntry),
              getStringById(kTitleText));

    showCountdown(panel, kCountdownTimeline, &LayerPiggyBank::secondsLeft);
    refresh();
    return true;
}

void LayerPiggyBank::refresh()
{
    const int banked = coins();
    const int left = secondsLeft();
    const bool buyable = banked >= openCoinsCount;
    if (_buyButton != nullptr) {
        _buyButton->setEnabled(buyable);
    }
    setVisibleIf(_lockedCaption, !buyable);
    setVisibleIf(_priceCaption, buyable);
    if (_progressBar != nullptr) {
        // Multiplying by a float first keeps the fraction: a half-full bank gives 50, where
        // integer division would give 0.
        _progressBar->setPercent(static_cast<float>(banked) * 100.0f / fullCoinsCount);
    }
    setLabelText(_lastDayCoins, TextTable::formatThousands(banked));

    // The last-day area and the progress text exclude each other. A result of -1, when no period
    // is running, is also below the limit and shows the last-day area.
    const bool lastDay = left < kLastDaySeconds;
    setVisibleIf(_lastDayArea, lastDay);
    setVisibleIf(_progressText, !lastDay);
    // The progress text is hidden now, so choosing its wording would have no effect.
    if (lastDay) {
        return;
    }
    // The full case is tested before the buyable one, since a full bank would pass both tests and
    // get the wrong text.
    if (banked >= fullCoinsCount) {
        setLabelTextById(_progressText, kFullText);
    } else if (buyable) {
        setLabelTextById(_progressText, kBuyableText);
    } else {
        // Reached only below the opening amount, so the number shown is at least 1: a bank 40
        // coins short puts "40" between the two texts.
        setLabelText(_progressText, getStringById(kNeedTextBefore) + " " + std::to_string(openCoinsCount - banked) +
                                        " " + getStringById(kNeedTextAfter));
    }
}

void LayerPiggyBank::onButtonReleased(int tag, engine::Node* /*button*/)
{
    switch (tag) {
    case kClose:
        closeWithFrames(kClosingFrames[0], kClosingFrames[1], kChainNotice);
        break;
    case kBuy:
        playSound("tf_win_pet");
        // Neither the coins nor the bought flag change here.
        sendPlatformMessage(kRequest);
        break;
    case kHelp:
        // The help becomes a sibling of this popup, so it needs a parent to be added to.
        if (getParent() != nullptr) {
            getParent()->addChild(LayerPiggyBankHelp::create(), 0, "LayerPiggyBankHelp");
        }
        break;
    default:
        break;
    }
}
