/*
 * Runs a paid two-wheel draw: one wheel gives coins, the other boosters, and a claimed plain
 * booster segment is upgraded for later spins. The static functions keep the purchase flag,
 * purchase count and upgraded segments in the saved settings, and refresh() redraws the popup from
 * them. spin() draws both segments, pays at once and then animates towards the results. The claim
 * notice leads to onRewardClaimed(), which upgrades the segment if it was plain and then unlocks
 * the buttons.
 */
#include "store/LayerTreasureWheel.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "common/Utilities.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "store/LayerTreasureWheelHelp.h"
#include "store/LayerTreasureWheelLeaveOffer.h"
#include "store/LayerTreasureWheelLeaveOfferElite.h"
#include "store/LayerTreasureWheelComplete.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kShownKey = "treasure_wheel_canshow";
constexpr const char* kBoughtKey = "treasure_wheel_bought";
constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
// One field per segment, joined by "*": "0*1*0*0*0*0*0*0" has segment 1 upgraded. Segment 0 counts
// as upgraded whatever its field says.
constexpr const char* kEliteKey = "treasure_wheel_elite";
constexpr const char* kTextTable = "europe_treasure_wheel.csv";
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";
constexpr int kPulseTag = 0x5917;
constexpr GameItem kBoosterItem = static_cast<GameItem>(1);

constexpr int kLayoutEntry = 883;
constexpr int kOpeningEndFrame = 75;
constexpr float kTallLift = 80.0f;

// Rows of the text table.
constexpr int kTitleRow = 0;
constexpr int kBeforePurchaseRow = 1;
constexpr int kAfterPurchaseRow = 2;
constexpr int kSpinReadyRow = 3;
constexpr int kHintRow = 4;
constexpr int kUpgradesRow = 18;
constexpr int kSpinsRow = 19;
constexpr int kSpinCaptionRow = 20;
constexpr int kNoSpinRow = 17;

// A spin: twelve turns less the segment's place, in 3.9 s, slowing down twice over.
constexpr float kSpinSeconds = 3.9f;
// Twelve turns of 360 degrees. Segment 3 turns 4320 - 135 = 4185 degrees and so stops 135 degrees
// short of a full turn.
constexpr float kWholeTurns = 4320.0f;
constexpr float kSegmentDegrees = 45.0f;
constexpr float kCoinWheelLag = 0.5f;
constexpr float kRewardPopupDelay = 1.0f;

enum Tag { kClose = 0, kBuy = 1, kHelp = 2, kSpin = 3 };

// The saved upgrade fields, as they stand; a missing field is a plain segment.
std::vector<std::string> eliteFields()
{
    return splitString(engine::UserDefault::getInstance()->getStringForKey(kEliteKey), "*", false);
}

engine::FiniteTimeAction* spinOf(int segment)
{
    // The turn is relative, so the wheel must stand at 0 when this action starts or it stops on
    // the wrong segment.
    return engine::EaseSineOut::create(engine::EaseSineOut::create(
        engine::RotateBy::create(kSpinSeconds, kWholeTurns - kSegmentDegrees * static_cast<float>(segment))));
}

void runLights(engine::Node* holder, int matchingTimeline, int otherTimeline, const std::string& prefix)
{
    if (holder == nullptr) {
        return;
    }
    for (engine::Node* light : holder->getChildren()) {
        // Lights whose name starts with the prefix play one timeline and the rest play the other,
        // both looping over frames 0 to 60.
        const bool matching = light->getName().compare(0, prefix.size(), prefix) == 0;
        playLayoutTimeline(light, matching ? matchingTimeline : otherTimeline, 0, 60, true);
    }
}

} // namespace

int LayerTreasureWheel::endTime = -1;
int LayerTreasureWheel::rewardIndexLeft = 0;
int LayerTreasureWheel::rewardIndexRight = 0;
const std::array<int, LayerTreasureWheel::kSegments> LayerTreasureWheel::rewardCoinsCount = {
    22000, 13000, 16000, 19000, 11500, 20500, 17500, 14500};
// Boosters of each segment before an upgrade. Segment 0 holds 100 from the start, the same number
// the upgraded segments show.
const std::array<int, LayerTreasureWheel::kSegments> LayerTreasureWheel::rewardBoosterCount = {
    100, 12, 16, 14, 10, 12, 16, 14};

int LayerTreasureWheel::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

bool LayerTreasureWheel::shouldShow()
{
    return secondsLeft() >= 1 && getSavedInt(kShownKey, 0) == 0;
}

void LayerTreasureWheel::markShown()
{
    setSavedInt(kShownKey, 1);
}

void LayerTreasureWheel::reset()
{
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->setDoubleForKey(
        kEndTimeKey, static_cast<double>(saturatingAdd(gameClockSeconds(), kRunSeconds)));
    setSavedInt(kBoughtKey, 0);
    engine::UserDefault::getInstance()->setStringForKey(kEliteKey, "");
    setSavedInt(kBoughtTimesKey, 0);
}

void LayerTreasureWheel::setBought(bool bought)
{
    engine::UserDefault::Batch batch;
    if (bought) {
        // The count rises with a purchase and is left alone when the spin clears the flag. Buying,
        // spinning and buying again gives 1, 1, 2, and drawBoosterSegment() relies on that number.
        setSavedInt(kBoughtTimesKey, saturatingAdd(boughtTimes(), 1));
    }
    setSavedInt(kBoughtKey, bought ? 1 : 0);
}

bool LayerTreasureWheel::isBought()
{
    return getSavedInt(kBoughtKey, 0) != 0;
}

int LayerTreasureWheel::boughtTimes()
{
    return getSavedInt(kBoughtTimesKey, 0);
}

bool LayerTreasureWheel::isSegmentElite(int segment)
{
    if (segment == 0) {
        return true;
    }
    const std::vector<std::string> fields = eliteFields();
    // Fewer fields than segments is allowed: the missing ones are plain, and a negative segment is
    // too.
    return segment > 0 && static_cast<std::size_t>(segment) < fields.size() &&
           std::atoi(fields[static_cast<std::size_t>(segment)].c_str()) != 0;
}

void LayerTreasureWheel::markSegmentElite(int segment)
{
    if (segment < 0 || segment >= kSegments) {
        return;
    }
    std::vector<std::string> fields = eliteFields();
    std::string joined;
    // Every field is written out again, so a short list is filled up on the way: "0*1" with
    // segment 3 marked becomes "0*1*0*1*0*0*0*0".
    for (int i = 0; i < kSegments; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        joined += i == segment ? std::string("1") : (at < fields.size() ? fields[at] : std::string("0"));
        if (i + 1 < kSegments) {
            joined += "*";
        }
    }
    engine::UserDefault::getInstance()->setStringForKey(kEliteKey, joined);
}

// Never less than 1, since segment 0 is counted without being saved. Callers therefore test for 2
// or more to learn whether the player has earned an upgrade.
int LayerTreasureWheel::eliteCount()
{
    int count = 0;
    for (int i = 0; i < kSegments; ++i) {
        count += isSegmentElite(i) ? 1 : 0;
    }
    return count;
}

int LayerTreasureWheel::rewardCoins()
{
    // The index is a public kind of state set by spin(); one outside the table falls back to the
    // first prize, 22000.
    return rewardIndexLeft >= 0 && rewardIndexLeft < kSegments ? rewardCoinsCount[static_cast<std::size_t>(rewardIndexLeft)]
                                                               : rewardCoinsCount[0];
}

int LayerTreasureWheel::rewardBoosterAmount()
{
    if (rewardIndexRight < 0 || rewardIndexRight >= kSegments) {
        return rewardBoosterCount[1];
    }
    // The upgrade decides the amount at the moment of the call, so this must be asked before the
    // segment just won is marked. A first landing on segment 1 pays 12, a later one the upgraded
    // amount.
    return isSegmentElite(rewardIndexRight) ? kEliteBoosters : rewardBoosterCount[static_cast<std::size_t>(rewardIndexRight)];
}

// Picks the booster segment from the number of purchases: up to the third it lands on a plain
// segment, on the fourth on an upgraded one, and from the fifth on anywhere. In a new run the
// first spin thus draws from segments 1 to 7.
int LayerTreasureWheel::drawBoosterSegment(int bought)
{
    if (bought >= 5) {
        return std::rand() % kSegments;
    }
    const bool wantElite = bought == 4;
    bool anyWanted = false;
    for (int i = 0; i < kSegments; ++i) {
        // Looks for at least one segment of the wanted kind, because the redraw loop below would
        // not end without one.
        anyWanted = anyWanted || isSegmentElite(i) == wantElite;
    }
    // A saved game with every segment upgraded leaves no plain one to land on: one free draw.
    if (!anyWanted) {
        return std::rand() % kSegments;
    }
    int segment = std::rand() % kSegments;
    // Draws again until the kind fits, which leaves the segments of that kind equally likely.
    while (isSegmentElite(segment) != wantElite) {
        segment = std::rand() % kSegments;
    }
    return segment;
}

// ---- the popup --------------------------------------------------------------------------------

bool LayerTreasureWheel::init()
{
    if (!initWithLayout(kLayoutEntry, kOpeningEndFrame)) {
        return false;
    }
    _leaveOfferShown = false;
    const bool tall = isTallScreen();
    engine::Node* panel = childByEntry(layoutNode(), 2);
    engine::Node* topBar = childByEntry(panel, 115);
    if (topBar != nullptr) {
        // The bar is put at a fixed height, while the close button's holder below is lifted from
        // where the layout has it.
        topBar->setPositionY(tall ? kTallLift : 0.0f);
    }
    _content = childByEntry(panel, 889);
    engine::Node* closeHolder = childByEntry(panel, 113);
    if (closeHolder != nullptr && tall) {
        closeHolder->setPositionY(closeHolder->getPositionY() + kTallLift);
    }
    ItemCoins* coins = ItemCoins::create();
    coins->attachToLayout(childByEntry(topBar, 67), this);

    engine::Node* offer = childByEntry(_content, 25);
    _buyButton = bindButton(childByEntry(offer, 893), kBuy);
    bindButton(childByEntry(offer, 894), kHelp);
    _textBefore = childByEntry(offer, 895);
    setLabelTextLinesFromString(dynamic_cast<engine::ui::Text*>(_textBefore), TextTable::getString(kTextTable, kBeforePurchaseRow), 2);
    _textAfter = childByEntry(offer, 896);
    setLabelTextLinesFromString(dynamic_cast<engine::ui::Text*>(_textAfter), TextTable::getString(kTextTable, kAfterPurchaseRow), 2);
    _status = childByEntry<engine::ui::Text*>(offer, 897);
    _hint = childByEntry(offer, 898);
    setLabelText(dynamic_cast<engine::ui::Text*>(_hint), TextTable::getString(kTextTable, kHintRow));
    _counterArea = childByEntry(offer, 899);
    setLabelText(childByEntry<engine::ui::Text*>(_counterArea, 71), TextTable::getString(kTextTable, kUpgradesRow));
    setLabelText(childByEntry<engine::ui::Text*>(_counterArea, 901), TextTable::getString(kTextTable, kSpinsRow));
    _upgradeCount = childByEntry<engine::ui::Text*>(_counterArea, 902);

    // The function itself is passed, not its present value, so the countdown can ask again as time
    // runs.
    showCountdown(_content, kCountdownTimeline, &LayerTreasureWheel::secondsLeft);
    _glow = childByEntry(_content, 904);
    playLayoutTimeline(_glow, 905, 0, 120, true);

    _coinWheel = bindWheel(childByEntry(_content, 906), 912, 911, "NodeWheelLight0");
    _boosterPanel = childByEntry(_content, 913);
    _boosterWheel = bindWheel(_boosterPanel, 919, 918, "NodeWheelLight2");
    const std::string markPrefix = stringTableEntry(921);
    const std::string amountPrefix = stringTableEntry(277);
    engine::Node* marks = childByEntry(_boosterWheel.wheel, 920);
    // The number in a node's name is the segment number. It has to match the order of
    // rewardBoosterCount and of the saved fields, or an upgrade would show on another segment than
    // the one it pays for.
    for (int i = 0; i < kSegments; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        _eliteMarks[at] = marks != nullptr ? marks->getChildByName(markPrefix + std::to_string(i)) : nullptr;
        engine::Node* amount =
            _boosterWheel.wheel != nullptr ? _boosterWheel.wheel->getChildByName(amountPrefix + std::to_string(i)) : nullptr;
        _amountLabels[at] = textLabelOf(amount);
    }

    _spinButton = bindButton(childByEntry(_boosterPanel, 923), kSpin);
    playLayoutTimeline(childByEntry(_spinButton, 924), 925, 0, 120, true);
    _captionBefore = childByEntry(_spinButton, 926);
    _captionReady = childByEntry(_spinButton, 929);
    const std::string spinCaption = TextTable::getString(kTextTable, kSpinCaptionRow);
    // Both captions carry the same words; refresh() shows one of them, depending on whether a spin
    // is paid.
    for (engine::Node* caption : {_captionBefore, _captionReady}) {
        showTitle(childByEntry(caption, 927), childByEntry<engine::ui::Text*>(caption, 928), spinCaption);
    }
    _flyingSign = childByEntry(_boosterPanel, 932);
    _closeButton = bindButton(childByEntry(closeHolder, 4), kClose);
    showTitle(childByEntry(_content, 9), childByEntry<engine::ui::Text*>(_content, 60),
              TextTable::getString(kTextTable, kTitleRow));

    // Comes after all the lookups above, since it works on the nodes they store.
    refresh();
    engine::NotificationCenter::getInstance()->addObserver(this, kClaimedNotice,
                                                           [this](engine::Ref* object) { onRewardClaimed(object); });
    return true;
}

LayerTreasureWheel::~LayerTreasureWheel()
{
    // The observer's callback holds this popup's pointer, so it must not outlive the popup.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Both wheels use the same entries inside their own panels, so one function binds either; they
// differ in the timelines and name prefix of their lights.
LayerTreasureWheel::Wheel LayerTreasureWheel::bindWheel(engine::Node* panel, int lightTimeline, int otherLightTimeline,
                                                        const char* lightPrefix)
{
    Wheel wheel;
    wheel.winLabel = childByEntry(panel, 350);
    wheel.wheel = childByEntry(panel, 908);
    wheel.winFrame = childByEntry(panel, 909);
    runLights(childByEntry(panel, 419), lightTimeline, otherLightTimeline, lightPrefix);
    return wheel;
}

// Brings the whole popup in line with the saved state. It can be called at any time: it first
// undoes what a spin or an earlier call left behind, such as the pulse and the winning frames.
void LayerTreasureWheel::refresh()
{
    const bool bought = isBought();
    setVisibleIf(_buyButton, !bought);
    setVisibleIf(_textBefore, !bought);
    setVisibleIf(_textAfter, bought);
    if (_spinButton != nullptr) {
        // Without this a second call would add a second pulse, and a pulse stopped midway would
        // leave the button enlarged.
        _spinButton->stopActionByTag(kPulseTag);
        _spinButton->setScale(1.0f);
    }
    if (bought) {
        setLabelTextLinesFromString(_status, TextTable::getString(kTextTable, kSpinReadyRow), 3);
        if (_spinButton != nullptr) {
            engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f), nullptr));
            pulse->setTag(kPulseTag);
            _spinButton->runAction(pulse);
        }
    } else {
        setLabelTextLinesFromString(_status, TextTable::getString(kTextTable, kNoSpinRow), 2);
    }
    for (engine::Node* node : {_coinWheel.winLabel, _coinWheel.winFrame, _boosterWheel.winLabel,
                               _boosterWheel.winFrame, _flyingSign}) {
        setVisibleIf(node, false);
    }
    setVisibleIf(_captionBefore, !bought);
    setVisibleIf(_captionReady, bought);
    for (int i = 0; i < kSegments; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const bool elite = isSegmentElite(i);
        setVisibleIf(_eliteMarks[at], elite);
        // A plain segment 1 reads "x12" and changes to "x100" once upgraded.
        setLabelText(_amountLabels[at], elite ? "x100" : "x" + std::to_string(rewardBoosterCount[at]));
    }
    const int upgraded = eliteCount();
    setLabelText(_upgradeCount, std::to_string(upgraded));
    // Two means segment 0 and one earned upgrade. Until then a paid spin comes with the hint
    // instead of the counters.
    const bool showCounter = upgraded >= 2;
    setVisibleIf(_hint, bought && !showCounter);
    setVisibleIf(_counterArea, bought && showCounter);
}

void LayerTreasureWheel::onButtonReleased(int tag, engine::Node* /*button*/)
{
    switch (tag) {
    case kClose:
        playSound("tf_win_pet");
        // The first press on close brings up a leave offer and keeps the popup open; the next
        // press closes it. The flag is set even if there is no parent to put the offer on.
        if (!_leaveOfferShown) {
            _leaveOfferShown = true;
            if (getParent() != nullptr) {
                // More than one upgraded segment means the player has earned at least one, and
                // that chooses the other leave offer.
                if (eliteCount() > 1) {
                    getParent()->addChild(LayerTreasureWheelLeaveOfferElite::create(), 0,
                                          stringTableEntry(LayerTreasureWheelLeaveOfferElite::kNameEntry));
                } else {
                    getParent()->addChild(LayerTreasureWheelLeaveOffer::create(), 0,
                                          stringTableEntry(LayerTreasureWheelLeaveOffer::kNameEntry));
                }
            }
            return;
        }
        closeWithFrames(80, 100, kChainNotice);
        break;
    case kBuy:
        playSound("tf_win_pet");
        sendPlatformMessage(kRequest);
        break;
    case kHelp:
        playSound("tf_win_pet");
        if (getParent() != nullptr) {
            getParent()->addChild(LayerTreasureWheelHelp::create(), 0, "LayerSaleTreasureWheelHelp");
        }
        break;
    case kSpin:
        playSound("tf_win_pet");
        // The spin button also works as a buy button: without a paid spin it sends the same
        // request as kBuy.
        if (isBought()) {
            spin();
        } else {
            playSound("tf_win_pet");
            sendPlatformMessage(kRequest);
        }
        break;
    default:
        break;
    }
}

// Spin and close are locked together, so the popup cannot be closed by its button while the wheels
// turn or an upgrade is flying. The claim path unlocks them again.
void LayerTreasureWheel::setSpinEnabled(bool enabled)
{
    if (_spinButton != nullptr) {
        _spinButton->setEnabled(enabled);
    }
    if (_closeButton != nullptr) {
        _closeButton->setEnabled(enabled);
    }
    setVisibleIf(_glow, enabled);
}

void LayerTreasureWheel::spin()
{
    if (_spinButton != nullptr) {
        _spinButton->stopActionByTag(kPulseTag);
        _spinButton->setScale(1.0f);
    }
    setSpinEnabled(false);
    setVisibleIf(_captionReady, false);

    // Uses the purchase count, which already includes the purchase that paid for this spin. The
    // result is fixed here and the wheel just turns to it.
    rewardIndexRight = drawBoosterSegment(boughtTimes());
    playSound("tf_ill_wheel");
    if (_boosterWheel.wheel != nullptr) {
        _boosterWheel.wheel->stopAllActions();
        // The wheel still stands where the last spin left it, and the relative turn has to begin
        // at 0.
        _boosterWheel.wheel->setRotation(0.0f);
        _boosterWheel.wheel->runAction(engine::Sequence::create(spinOf(rewardIndexRight), engine::CallFunc::create([this] {
                                                                    playSound("tf_ali_status");
                                                                    setVisibleIf(_boosterWheel.winLabel, true);
                                                                    setVisibleIf(_boosterWheel.winFrame, true);
                                                                }),
                                                                nullptr));
    }
    // Each coin segment is equally likely, whatever the purchase count. It must be drawn before
    // the payment below, which reads both indices.
    rewardIndexLeft = std::rand() % kSegments;
    {
        // Paid and the spin used in one write as the wheels start: a player who ends the app on
        // seeing a poor result neither loses the prize nor finds the spin ready for a fresh draw.
        // The reward popup only shows what was paid.
        engine::UserDefault::Batch batch;
        ItemInventory::addItem(kBoosterItem, rewardBoosterAmount());
        ItemCoins::addCoins(rewardCoins());
        // Clears the flag and keeps the count. The popup is not refreshed here, so the other paid
        // texts stay up until the reward is claimed.
        setBought(false);
    }
    if (_coinWheel.wheel == nullptr) {
        return;
    }
    engine::Node* coinWheel = _coinWheel.wheel;
    coinWheel->stopAllActions();
    // Timed from the press: the coin wheel starts at 0.5 s and stops at 4.4 s, after the booster
    // wheel at 3.9 s. The reward popup follows at 5.4 s.
    coinWheel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kCoinWheelLag), engine::CallFunc::create([coinWheel] {
            playSound("tf_ill_wheel");
            // Done after the lag, so the wheel doesn't jump back to 0 while it is still waiting.
            coinWheel->setRotation(0.0f);
        }),
        spinOf(rewardIndexLeft), engine::CallFunc::create([this] {
            playSound("tf_ali_status");
            setVisibleIf(_coinWheel.winLabel, true);
            setVisibleIf(_coinWheel.winFrame, true);
        }),
        engine::DelayTime::create(kRewardPopupDelay), engine::CallFunc::create([this] {
            if (getParent() != nullptr) {
                getParent()->addChild(LayerTreasureWheelComplete::create(), 0, LayerTreasureWheelComplete::kNodeName);
            }
        }),
        nullptr));
}

void LayerTreasureWheel::onRewardClaimed(engine::Ref* /*object*/)
{
    // An upgraded segment has nothing more to gain, so the popup is simply made ready again. The
    // range test also protects upgradeSegment(), which uses the number as an index without
    // checking it.
    if (isSegmentElite(rewardIndexRight) || rewardIndexRight < 0 || rewardIndexRight >= kSegments) {
        setSpinEnabled(true);
        refresh();
        return;
    }
    upgradeSegment(rewardIndexRight);
}

// Flies the sign to the segment's label, changes the label on landing, then saves the upgrade
// while the counter swells. With all nodes present the buttons come back about 3.8 s after the
// claim.
void LayerTreasureWheel::upgradeSegment(int segment)
{
    playSound("tf_fan_correct");
    engine::ui::Text* amountLabel = _amountLabels[static_cast<std::size_t>(segment)];
    if (_flyingSign == nullptr || amountLabel == nullptr || _flyingSign->getParent() == nullptr) {
        // Without the nodes for the flight the upgrade is saved directly. It comes before
        // refresh(), which would otherwise draw the segment as plain.
        markSegmentElite(segment);
        setSpinEnabled(true);
        refresh();
        return;
    }
    engine::Node* signParent = _flyingSign->getParent();
    // The label turns with its wheel and has another parent than the sign, so its place goes
    // through world coordinates into the space the move action works in.
    const engine::Vec2 target = signParent->convertToNodeSpace(amountLabel->convertToWorldSpaceAR(engine::Vec2::ZERO));
    _flyingSign->setVisible(true);
    // Size and place are set anew because the last flight left the sign hidden on a label at scale
    // 1.
    _flyingSign->setScale(1.3f);
    _flyingSign->setPosition(engine::Vec2(-269.13f, -141.14f));
    _flyingSign->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.6f), engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.1f, 1.0f),
        engine::Hide::create(), engine::CallFunc::create([this, segment, amountLabel, signParent] {
            playSound("tf_ref_exactly");
            // Changes the look only; the saved field follows in the counter step.
            setVisibleIf(_eliteMarks[static_cast<std::size_t>(segment)], true);
            setLabelText(amountLabel, "x100");
            addParticleEffect(signParent, "table/sing_getter.plist", _flyingSign->getPosition() + engine::Vec2(0, 130),
                              engine::Vec2(0.5f, 0.5f), 1.0f);
        }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this, segment] {
            setVisibleIf(_hint, false);
            setVisibleIf(_counterArea, true);
            if (_upgradeCount == nullptr) {
                // With no counter to animate, the upgrade is saved and the popup unlocked in this
                // step.
                markSegmentElite(segment);
                refresh();
                setSpinEnabled(true);
                return;
            }
            if (engine::Node* parent = _upgradeCount->getParent()) {
                addParticleEffect(parent, "table/sing_encourage.plist", _upgradeCount->getPosition(),
                                  engine::Vec2(0.5f, 0.5f), 0.3f);
            }
            _upgradeCount->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.2f, 3.0f), engine::CallFunc::create([this, segment] {
                    // Saved before the count is read, so the number changes from 2 to 3, say, just
                    // as the label is at its largest.
                    markSegmentElite(segment);
                    setLabelText(_upgradeCount, std::to_string(eliteCount()));
                }),
                engine::ScaleTo::create(0.4f, 0.3f), engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                    // The spin was used up when it was paid, so this normally brings back the buy
                    // button and the texts for an unpaid wheel.
                    refresh();
                    setSpinEnabled(true);
                }),
                nullptr));
        }),
        nullptr));
}
