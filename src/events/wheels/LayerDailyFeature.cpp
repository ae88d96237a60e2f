/*
 * Shows the daily reward popup with its row of days and a flower that grows with each claim. The
 * day index is worked out from the saved claim date and index: the day after a claim moves it on,
 * a gap sends it back to 0. A press on the claim button runs claim, which plays the rain, then
 * saves and pays through saveClaim, grows the flower and starts playRewards. The flying icons are
 * display only, and the last of them closes the layer. The boosters drawn in saveClaim are kept in
 * a static array so that playRewards shows the same ones.
 */
#include "events/wheels/LayerDailyFeature.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "events/dice/RewardFlight.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kDayOfYearKey = "daily_time_day";
constexpr const char* kDateKey = "daily_time_date";
constexpr const char* kIndexKey = "daily_time_index";

constexpr int kLayoutEntry = 992;
constexpr int kContentEntry = 994;
constexpr int kButtonsEntry = 2;
constexpr int kClaimEntry = 1005;
constexpr int kDayRowEntry = 1006;
constexpr int kCloseEntry = 4;
constexpr int kTitleEntry = 9;
constexpr int kTitleImageEntry = 339;
constexpr int kStretchEntry = 1000;
constexpr int kFlowerGroupEntry = 1001;
constexpr int kFlowerHolderEntry = 1002;
constexpr int kMessageEntry = 1004;
constexpr int kDayEntry = 1007;
constexpr int kTodayMarkerEntry = 433;
constexpr int kPlainFrameEntry = 902;
constexpr int kTodayFrameEntry = 1010;
constexpr int kClaimedMarkEntry = 1012;
constexpr int kSecondClaimedMarkEntry = 690;
constexpr int kDayLabelHolderEntry = 1013;
constexpr int kDayLabelEntry = 1014;
constexpr int kOpenTo = 30;
constexpr int kCloseFrom = 483;
constexpr int kCloseTo = 513;
constexpr int kRainFrom = 120;
constexpr int kRainTo = 247;
constexpr float kTallRaise = 160.0f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kAnimatedCloseSeconds = 5.0f / 12.0f;
constexpr float kRainSeconds = 2.2f;
constexpr int kCoinsDayOne = 2000;
constexpr int kCoinsPerDay = 500;
constexpr int kFirstBoosterDay = 3; // index of day 4
constexpr int kLastDay = 6;

// Stored on the buttons as tags, by which the shared touch handler tells them apart.
enum Tag { kClose = 0, kClaim = 2 };

// Days since 1 January 1970 of a calendar date (the proleptic Gregorian calendar).
int daysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so the leap day falls at the end and needs no special case.
    // Worked through for 1 January 1970: the year becomes 1969, era 4, yearOfEra 369 and dayOfYear
    // 306, so dayOfEra is 135080 and 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int year)
{
    // Years divisible by 100 are leap years only if 400 divides them too: 2000 was one, 1900 was
    // not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

// Set when the popup is built and kept in memory only, so shouldShow offers it at most once per
// run of the game.
bool LayerDailyFeature::hasShow = false;
// One more name than there are days: growNames[i] leads from idleNames[i] to idleNames[i + 1], so
// the seventh day ends at the eighth plant.
const char* const LayerDailyFeature::idleNames[8] = {"plant1", "plant2", "plant3", "plant4",
                                                     "plant5", "plant6", "plant7", "plant8"};
const char* const LayerDailyFeature::growNames[7] = {"plant1_2", "plant2_3", "plant3_4", "plant4_5",
                                                     "plant5_6", "plant6_7", "plant7_8"};
const float LayerDailyFeature::growTime[7] = {1.8333f, 1.8333f, 1.8333f, 1.8333f, 1.8333f, 1.8333f, 1.8333f};
GameItem LayerDailyFeature::boosters[2] = {kItemLightning, kItemLightning};

int LayerDailyFeature::today()
{
    // Local time, so the day changes at the player's own midnight. tm_year counts from 1900 and
    // tm_mon from 0, hence the corrections.
    const std::tm local = engine::Clock::localNow();
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int LayerDailyFeature::lastClaimDay()
{
    // The full date wins when it is there; -1 as the result means that no claim is known.
    const int date = getSavedInt(kDateKey, -1);
    if (date >= 0) {
        return date;
    }
    // A claim saved before calendar days were kept names only its day of the year: the latest
    // such day up to today.
    const int dayOfYear = getSavedInt(kDayOfYearKey, -1);
    if (dayOfYear < 0 || dayOfYear > 365) {
        return -1;
    }
    const std::tm local = engine::Clock::localNow();
    // A saved day later than today's must belong to last year, so that year's length is added.
    // With 363 saved and today at 2, after a year of 365 days, this gives -361 + 365 = 4 days ago.
    int behind = local.tm_yday - dayOfYear;
    if (behind < 0) {
        behind += isLeapYear(local.tm_year + 1900 - 1) ? 366 : 365;
    }
    return today() - behind;
}

int LayerDailyFeature::todayIndex()
{
    const int last = lastClaimDay();
    // A missing or damaged index is brought into range, so callers can use the result as an array
    // index.
    const int index = std::clamp(getSavedInt(kIndexKey, -1), 0, kDays - 1);
    const int now = today();
    // Claimed yesterday, so the run goes on: a saved 2 becomes 3, and 6 wraps round to 0 for a new
    // week.
    if (last >= 0 && now == last + 1) {
        return (index + 1) % kDays;
    }
    // Already claimed today, so the index stays on the day that was claimed. playRewards counts on
    // this when it asks again after the save.
    if (last >= 0 && now == last) {
        return index;
    }
    // No claim yet, a missed day, or a clock set back before the last claim: the run starts over.
    // The reset is saved, so this getter can write to the settings.
    setSavedInt(kIndexKey, 0);
    return 0;
}

bool LayerDailyFeature::shouldShow()
{
    // Needs all three: not shown in this run, not claimed today, and a level above
    // kFirstLevelAfter.
    return !hasShow && !claimedToday() && LevelData::currentLevel() > kFirstLevelAfter;
}

bool LayerDailyFeature::claimedToday()
{
    return lastClaimDay() == today();
}

void LayerDailyFeature::markClaimed()
{
    // Must be worked out before the date is saved. Once the date is today, todayIndex returns the
    // stored index as it stands and the step to the next day would be lost.
    const int index = todayIndex();
    engine::UserDefault::Batch batch;
    setSavedInt(kIndexKey, index);
    // The day of the year is still written beside the full date, although lastClaimDay uses it
    // only when the date is missing.
    setSavedInt(kDayOfYearKey, currentDayOfYear());
    setSavedInt(kDateKey, today());
}

int LayerDailyFeature::rewardCoins(int index)
{
    // Index 0 pays 2000, index 3 pays 3500 and index 6 pays 5000; the clamp holds other values to
    // that range.
    return kCoinsDayOne + kCoinsPerDay * std::clamp(index, 0, kLastDay);
}

bool LayerDailyFeature::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    const bool tall = isTallScreen();
    _root = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpenTo, _timeline);
    addPopupDim(_root);
    _dim = childByEntry(_root, 11);
    engine::Node* content = childByEntry(_root, kContentEntry);
    // Tall screens raise the content by 160 points; the stretch node below becomes wider by the
    // same amount.
    if (content != nullptr && tall) {
        content->setPositionY(content->getPositionY() + kTallRaise);
    }
    // Both buttons share one handler, and the tag set here is what it reads to choose between
    // closing and claiming.
    auto bind = [this](engine::Node* node, int tag) {
        engine::ui::Widget* button = bindTouch(node, [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        if (button != nullptr) {
            button->setTag(tag);
        }
        return button;
    };
    engine::Node* buttons = childByEntry(content, kButtonsEntry);
    _closeButton = bind(childByEntry(content, kCloseEntry), kClose);
    _claimButton = bind(childByEntry(buttons, kClaimEntry), kClaim);
    setLabelTextById(textLabelOf(_claimButton), 106);
    _dayRow = childByEntry(buttons, kDayRowEntry);
    engine::Node* title = childByEntry(content, kTitleEntry);
    // Language 0 has its title as a picture, the others as a text label, so exactly one of the two
    // is switched on.
    const bool firstLanguage = getLanguage() == 0;
    auto* titleLabel = textLabelOf(title);
    setVisibleIf(titleLabel, !firstLanguage);
    setLabelTextById(titleLabel, 104);
    setVisibleIf(childByEntry(title, kTitleImageEntry), firstLanguage);
    if (engine::Node* stretch = childByEntry(content, kStretchEntry); stretch != nullptr && tall) {
        stretch->setContentSize(engine::Size(stretch->getContentSize().width + kTallRaise, stretch->getContentSize().height));
    }
    for (int index = 0; index < kDays; ++index) {
        setLabelTextById(childByEntry<engine::ui::Text*>(childByEntry(day(index), kDayLabelHolderEntry), kDayLabelEntry), 108);
    }
    engine::Node* flowerGroup = childByEntry(content, kFlowerGroupEntry);
    _flowerHolder = childByEntry(flowerGroup, kFlowerHolderEntry);
    _message = childByEntry(flowerGroup, kMessageEntry);
    _messageLabel = textLabelOf(_message);
    _flower = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_close/daily_flower.skel",
                                                              "les_checked/les_close/daily_flower.atlas", 1.0f);
    _flower->setTimeScale(1.0f);
    _flower->setPosition(0.0f, 0.0f);
    // The flower needs a parent even if the layout has no holder, so the layer itself takes it
    // then.
    if (_flowerHolder != nullptr) {
        _flowerHolder->addChild(_flower);
    } else {
        addChild(_flower);
    }
    // Comes after the flower is created, because refresh sets its animation without a null test.
    refresh();
    hasShow = true;
    return true;
}

engine::Node* LayerDailyFeature::day(int index) const
{
    // Day nodes are numbered from 1, so index 0 looks for the name ending in 1.
    return _dayRow != nullptr ? _dayRow->getChildByName(stringTableEntry(kDayEntry) + std::to_string(index + 1)) : nullptr;
}

void LayerDailyFeature::refresh()
{
    const int t = todayIndex();
    const bool claimed = claimedToday();
    for (int index = 0; index < kDays; ++index) {
        engine::Node* node = day(index);
        setVisibleIf(childByEntry(node, kTodayMarkerEntry), index == t);
        // With t = 2 and nothing claimed, days 0 and 1 are marked done and day 2 waits in its
        // special frame. After the claim day 2 counts as done too.
        const bool done = index < t || (index == t && claimed);
        const bool waiting = index == t && !claimed;
        setVisibleIf(childByEntry(node, kClaimedMarkEntry), done);
        setVisibleIf(childByEntry(node, kSecondClaimedMarkEntry), done);
        setVisibleIf(childByEntry(node, kPlainFrameEntry), !waiting);
        setVisibleIf(childByEntry(node, kTodayFrameEntry), waiting);
    }
    // Only one of the two buttons is visible: the close button appears once today's reward has
    // been claimed.
    setVisibleIf(_claimButton, !claimed);
    setVisibleIf(_closeButton, claimed);
    setLabelTextLines(_messageLabel, claimed ? 107 : 105, 3);
    // After a claim the flower already stands one stage further: index 2 shows plant3 before and
    // plant4 after. On the last day, 6 + 1 reaches plant8.
    _flower->setAnimation(0, idleNames[std::min(claimed ? t + 1 : t, 7)], true);
}

void LayerDailyFeature::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The layer stays in place while its closing animation plays, so further touches are dropped
    // until it is gone.
    if (!buttonTouchReleased(sender, type) || _closing) {
        return;
    }
    if (static_cast<engine::Node*>(sender)->getTag() == kClose) {
        _closing = true;
        playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create(), nullptr));
        playSound("tf_con_deduction");
    } else {
        claim();
    }
}

void LayerDailyFeature::closeAnimated()
{
    // Both ways of closing set the same flag, so the layer is not removed twice.
    if (_closing) {
        return;
    }
    _closing = true;
    playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
    // The notification is posted before RemoveSelf, while the layer running this sequence still
    // exists. The close button's own path sends none.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kAnimatedCloseSeconds),
        engine::CallFunc::create([] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); }),
        engine::RemoveSelf::create(), nullptr));
    playSound("tf_con_deduction");
}

void LayerDailyFeature::claim()
{
    // Captured now and handed to the callbacks, so payment and growth animation use the same day.
    const int t = todayIndex();
    playSound("tf_win_pet");
    if (_claimButton != nullptr) {
        // Blocks a second claim during the seconds before the first one is saved.
        _claimButton->setEnabled(false);
        _claimButton->runAction(engine::ScaleTo::create(0.5f, 0.0f));
    }
    if (_message != nullptr) {
        _message->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.2f, 0.0f), nullptr));
    }
    playRange(_timeline.get(), kRainFrom, kRainTo, false);
    if (_flowerHolder != nullptr) {
        auto* rain = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_see/rainning.skel",
                                                                     "les_checked/les_see/rainning.atlas", 1.0f);
        rain->setAnimation(0, "animation", true);
        _flowerHolder->addChild(rain, 1, "saRain");
    }
    playSound("tf_thr_russia");
    // Nothing is saved until the rain ends at 2.2 s; a player who leaves earlier can still claim
    // the day. Then the flower grows for about 1.83 s, while the message returns at about 3.4 s
    // and starts the rewards.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kRainSeconds), engine::CallFunc::create([this, t] {
            if (_flowerHolder != nullptr) {
                _flowerHolder->removeChildByName("saRain");
            }
            _flower->setAnimation(0, growNames[t], false);
            saveClaim(t);
            // The text is swapped while the message is shrunk to nothing, so the change is not
            // seen.
            setLabelTextLines(_messageLabel, 107, 3);
            if (_message != nullptr) {
                _message->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.0f),
                                                             engine::CallFunc::create([this] { playRewards(); }), nullptr));
            }
        }),
        engine::DelayTime::create(growTime[t]), engine::CallFunc::create([this, t] {
            _flower->setAnimation(0, idleNames[std::min(t + 1, 6)], true);
            if (_claimButton != nullptr) {
                _claimButton->setEnabled(true);
            }
        }),
        nullptr));
}

void LayerDailyFeature::saveClaim(int index)
{
    // The claim and what it pays are saved in one step: the icons that fly afterwards only show it.
    engine::UserDefault::Batch batch;
    markClaimed();
    // Both boosters are drawn on every claim, each being kItemLightning or the item numbered next
    // after it, and they may be equal. On the early days neither is paid.
    boosters[0] = static_cast<GameItem>(kItemLightning + std::rand() % 2);
    boosters[1] = static_cast<GameItem>(kItemLightning + std::rand() % 2);
    ItemCoins::addCoins(rewardCoins(index));
    // Indexes 3 to 5 pay one booster beside the coins, index 6 pays two.
    if (index >= kFirstBoosterDay) {
        ItemInventory::addItem(boosters[0], 1);
    }
    if (index == kLastDay) {
        ItemInventory::addItem(boosters[1], 1);
    }
}

engine::Vec2 LayerDailyFeature::counterPoint() const
{
    // The fixed point serves when the home scene or its coin holder isn't there; otherwise the
    // holder's real place on the screen is used.
    engine::Vec2 target = ItemCoins::endPos;
    if (SceneHome::instance != nullptr && SceneHome::instance->coinHolder() != nullptr) {
        target = SceneHome::instance->coinHolder()->convertToWorldSpaceAR(engine::Vec2::ZERO);
    }
    // The target is in world coordinates, but the effects are children of this layer, so it is
    // converted and then shifted.
    return convertToNodeSpace(target) + engine::Vec2(-84.0f, isTallScreen() ? 160.0f : 0.0f);
}

void LayerDailyFeature::throwIcon(engine::Node* icon, float showAfter, float landingX, const std::function<void()>& fly,
                                  bool closes)
{
    if (icon == nullptr) {
        return;
    }
    const float y = isTallScreen() ? 720.0f : 640.0f;
    icon->setPosition(110.0f, y);
    addChild(icon, 1);
    std::vector<engine::FiniteTimeAction*> steps;
    // The delay staggers several icons that start from the same spot; each stays hidden until its
    // turn.
    if (showAfter > 0.0f) {
        icon->setVisible(false);
        steps.push_back(engine::DelayTime::create(showAfter));
        steps.push_back(engine::Show::create());
    }
    steps.push_back(engine::CallFunc::create([] { playSound("tf_sel_room"); }));
    // The icon hops to its place in 1 s and rests for 1 s, so fly runs 2 s after it appears. It
    // shrinks away 0.8 s later, and only then may the layer close.
    steps.push_back(engine::JumpTo::create(1.0f, engine::Vec2(landingX, y), 100.0f, 1));
    steps.push_back(engine::DelayTime::create(1.0f));
    steps.push_back(engine::CallFunc::create(fly));
    steps.push_back(engine::DelayTime::create(0.3f));
    steps.push_back(engine::ScaleTo::create(0.5f, 0.0f));
    // Set for one icon per show, the last to appear, since closing earlier would cut off the
    // others.
    if (closes) {
        steps.push_back(engine::CallFunc::create([this] { closeAnimated(); }));
    }
    icon->runAction(engine::Sequence::create(steps));
}

void LayerDailyFeature::playRewards()
{
    // The claim is saved by now, so this gives the day just claimed and not the next one.
    const int t = todayIndex();
    const float y = isTallScreen() ? 720.0f : 640.0f;
    addChild(createScreenDim(engine::Color4B(0, 0, 0, 170)));
    const bool boosterDay = t >= kFirstBoosterDay;
    const bool lastDay = t == kLastDay;
    const engine::Vec2 counter = counterPoint();

    // The icons spread evenly round x = 360: coins alone at 360, two icons at 260 and 460, three
    // at 210, 360 and 510.
    const float coinsAt = lastDay ? 210.0f : (boosterDay ? 260.0f : 360.0f);
    throwIcon(ItemInventory::itemEffectNode(kItemCoins, rewardCoins(t), 0, true), 0.0f, coinsAt,
              [this, coinsAt, y, counter] {
                  // The day row and the buttons change to their claimed state as the coins set off
                  // for the counter.
                  refresh();
                  ItemCoins::showCoinsFlyEffect(this, engine::Vec2(coinsAt, y), counter, 0);
              },
              !boosterDay);
    if (!boosterDay) {
        return;
    }
    const float firstAt = lastDay ? 360.0f : 460.0f;
    // Copied into a local and captured by value, so the flight shows this booster even if the
    // shared array changes meanwhile.
    const GameItem first = boosters[0];
    throwIcon(ItemInventory::itemEffectNode(first, 1, 0, true), 0.3f, firstAt,
              [this, first, firstAt, y, counter] {
                  flyRewardIcon(first, 1, this, engine::Vec2(firstAt, y), counter, 1.0f);
                  playSound("tf_sel_room");
              },
              !lastDay);
    if (!lastDay) {
        return;
    }
    playSound("tf_sel_room");
    const GameItem second = boosters[1];
    // The third icon starts 0.6 s in and closes the layer 2.8 s after that, at about 3.4 s.
    throwIcon(ItemInventory::itemEffectNode(second, 1, 0, true), 0.6f, 510.0f,
              [this, second, y, counter] {
                  flyRewardIcon(second, 1, this, engine::Vec2(510.0f, y), counter, 1.0f);
                  playSound("tf_sel_room");
              },
              true);
}
