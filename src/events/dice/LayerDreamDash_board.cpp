/*
 * Plays one turn on a dice board, from laying out its tools to paying for the place the token
 * stops on. rollDice spends a die, startMove throws the two dice, and stepMove hops the token
 * place by place until arrive looks up the tool there and landOn pays it. Steps and money bags
 * save their money at once and send a picture to the bar, where onMoneyArrived counts it in. _busy
 * blocks rolling from startMove until _piecesInFlight is back at zero, and that is when
 * checkThresholds looks for a reward or a finished board.
 */
#include "events/dice/LayerDreamDash.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/DreamDashBoard.h"
#include "events/dice/LayerDreamSale.h"
#include "events/dice/RewardFlight.h"
#include "stores/LayoutLookup.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

constexpr float kToolIconScale = 0.5f;
constexpr int kToolIconZ = 2;
constexpr int kTokenZ = 5;
constexpr int kFirstDie = 2;
constexpr int kSecondDie = 4;
constexpr float kDiceShowSeconds = 1.5f;
constexpr float kDiceShowPerPip = 0.2f;
constexpr float kDiceFadeIn = 0.01f;
constexpr float kDiceFadeOut = 0.8f;
constexpr float kSecondDieDelay = 0.04f;
constexpr float kMoveAfter = 1.5f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeight = 30.0f;
constexpr float kBarParticlesAfter = 1.0f;

// A step's money: a label that grows while it rises, then flies to the money bar.
constexpr int kStepMoneyLow = 11;
// With the low end of 11, rand() % 9 makes a step worth 11 to 19.
constexpr int kStepMoneySpread = 9;
constexpr float kPieceStartScale = 0.05f;
constexpr float kPieceGrownScale = 0.6f;
constexpr float kPieceRiseSeconds = 0.4f;
constexpr float kPieceRise = 60.0f;
constexpr float kPieceFlightSeconds = 0.6f;
constexpr int kPieceZ = 8;

constexpr float kBagAfter = 0.4f;
constexpr float kBagRise = 120.0f;
constexpr float kBagRiseSeconds = 0.3f;
constexpr float kBagEndScale = 0.1f;
constexpr float kBarPopScale = 1.06f;
constexpr float kBarPopSeconds = 0.1f;
constexpr float kSaleAfter = 0.4f;
constexpr float kDieGuideAgain = 1.3f;
constexpr float kPotRefreshAfter = 1.0f;

constexpr int kHintShowStart = 32;
constexpr int kHintShowEnd = 70;
constexpr int kHintHideStart = 83;
constexpr int kHintHideEnd = 92;
// These times end together: the hint's 5.83 s and the 0.17 s of its hiding make the 6 s of the
// tall hint, and the hand waits 1 s and stays for 5 s.
constexpr float kHintSeconds = 5.83f;
constexpr float kHintHideAfter = 0.17f;
constexpr float kTallHintSeconds = 6.0f;
constexpr float kHandAfter = 1.0f;
constexpr float kHandSeconds = 5.0f;
constexpr int kThresholds = 3;

// Where rewards that have no counter of their own on this screen fly.
const engine::Vec2 kInventoryCorner(60.0f, 1200.0f);

std::string toolKey(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

} // namespace

// Tools are drawn once per board and kept in the saved game, so opening the layer again shows the
// same tools in the same places. initDeamData marks the draw as done; advanceLevel clears it,
// which makes the next board draw afresh. Icons from an earlier call are removed before the list
// is rebuilt, so a second call does not double them.
void LayerDreamDash::setupBoard()
{
    _round = getSavedInt("dice_index", 1);
    // A damaged level reads as the nearest board there is.
    _level = DreamDashBoard::clampLevel(getSavedInt(("dice_level_" + std::to_string(_round)).c_str(), 0));
    const int count = DreamDashBoard::toolCount(_level);
    if (!getSavedBool("initDeamData", false)) {
        setSavedBool("initDeamData", true);
        // The second argument is true until rollDice has made the first roll and set
        // firstDashTool.
        const std::vector<int> kinds = DreamDashBoard::drawToolKinds(_level, !getSavedBool("firstDashTool", false));
        const std::vector<int>& places = DreamDashBoard::toolPlaces(_level);
        for (int k = 0; k < count; ++k) {
            setSavedInt(toolKey("show_dash_tool_pos_", k).c_str(), places[static_cast<std::size_t>(k)]);
            setSavedInt(toolKey("show_dash_tool_", k).c_str(), kinds[static_cast<std::size_t>(k)]);
        }
    }
    for (const Tool& tool : _tools) {
        if (tool.icon != nullptr) {
            tool.icon->removeFromParent();
        }
    }
    _tools.clear();
    for (int k = 0; k < count; ++k) {
        Tool tool;
        tool.place = getSavedInt(toolKey("show_dash_tool_pos_", k).c_str(), k);
        tool.kind = getSavedInt(toolKey("show_dash_tool_", k).c_str(), k);
        tool.icon = ItemInventory::itemIconNode(static_cast<GameItem>(tool.kind), DreamDashBoard::toolAmount(tool.kind), 0,
                                                false);
        // A kind without an icon still joins the list below, so landing on it pays; landOn then
        // starts the reward's flight from the token.
        if (tool.icon != nullptr && _board != nullptr) {
            tool.icon->setScale(kToolIconScale);
            tool.icon->setPosition(DreamDashBoard::toolPosition(_level, tool.place));
            _board->addChild(tool.icon, kToolIconZ);
        }
        _tools.push_back(tool);
    }
    if (_token != nullptr) {
        _token->setLocalZOrder(kTokenZ);
    }
    // A gift that was placed and not yet taken returns to its saved place, because showGiftTime
    // keeps placeTimedGift from drawing a new one.
    if (getSavedBool("showGiftTime", false) && !getSavedBool("getGiftTime", false) && giftSecondsLeft() != 600) {
        placeTimedGift();
    }
}

// The die is spent before anything moves, so leaving during the move does not give it back.
// startMove sets _busy within this same call, so a second tap is turned away at the top.
void LayerDreamDash::rollDice()
{
    if (_busy) {
        return;
    }
    const int dice = getDiceCount();
    if (dice < 1) {
        showRollButton(false);
        return;
    }
    setDiceCount(dice - 1);
    if (dice - 1 < 1) {
        showRollButton(false);
    } else if (_rollButton != nullptr) {
        _rollButton->setColor(engine::Color3B(160, 160, 160));
        _rollButton->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.1f, 0.8f), engine::CallFunc::create([this] {
                _rollButton->setColor(engine::Color3B::WHITE);
            }),
            engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([this] { refreshDiceCount(); }), nullptr));
    }
    showTicketBar();
    setLabelText(_diceLabel, std::to_string(getDiceCount()));

    int first = 0;
    int second = 0;
    // The first roll is fixed at 2 and 4, six steps, and _firstRoll lets landOn show the hint if
    // they end on a money bag. Later rolls give each die 1 to 6.
    if (!getSavedBool("firstDashTool", false)) {
        first = kFirstDie;
        second = kSecondDie;
        setSavedBool("firstDashTool", true);
        _firstRoll = true;
    } else {
        first = std::rand() % 6 + 1;
        second = std::rand() % 6 + 1;
    }
    startMove(first, second);
}

// Expects one money label for each step, so a roll of 2 and 4 sets both _stepsLeft and
// _piecesInFlight to 6. _shownMoney is read before any step adds to the saved money; it then
// trails behind and catches up as the labels land.
void LayerDreamDash::startMove(int first, int second)
{
    const int sum = std::max(first, 0) + std::max(second, 0);
    _stepsLeft = sum;
    _piecesInFlight = sum;
    _shownMoney = getSavedInt("collect_money", 0);
    // The dice stay for most of the walk: 2 and 4 give 1.5 + 0.2 * 4 = 2.3 s, while the token
    // starts after 1.5 s and needs 6 * 0.2 s, so it stops at 2.7 s. The max keeps 0.2 s for a roll
    // of 1 and 1, where sum - 2 is zero.
    const float stay = kDiceShowSeconds + kDiceShowPerPip * static_cast<float>(std::max(1, sum - 2));
    const struct {
        engine::SkeletonAnimation* die;
        int value;
        float delay;
    } thrown[] = {{_diceA, first, 0.0f}, {_diceB, second, kSecondDieDelay}};
    for (const auto& entry : thrown) {
        if (entry.die == nullptr) {
            continue;
        }
        engine::SkeletonAnimation* die = entry.die;
        const int value = entry.value;
        die->stopAllActions();
        die->runAction(engine::Sequence::create(
            engine::DelayTime::create(entry.delay), engine::CallFunc::create([die, value] {
                die->setAnimation(0, "dice_throw" + std::to_string(value), false);
                die->setOpacity(0);
            }),
            engine::Show::create(), engine::FadeIn::create(kDiceFadeIn), engine::DelayTime::create(stay),
            engine::FadeOut::create(kDiceFadeOut), engine::Hide::create(), nullptr));
    }
    animateDiceIcon(3);
    _place = DreamDashBoard::clampPlace(getSavedInt("m_arrowIndex", 0));
    _busy = true;
    callLater(this, engine::CallFunc::create([this] { stepMove(); }), kMoveAfter);
}

// Takes one step, then is called again from the end of the token's jump until no steps are left
// and arrive takes over. Place and money are saved at every step, so a move broken off halfway
// keeps the steps already taken.
void LayerDreamDash::stepMove()
{
    if (_stepsLeft <= 0) {
        arrive();
        return;
    }
    --_stepsLeft;
    ++_place;
    // _marker holds the number before the wrap: a token coming round to the start has _marker
    // equal to kPlaces while _place is 0. arrive compares tools with _marker, so the start is
    // matched as kPlaces and not as 0.
    _marker = _place;
    if (_place >= DreamDashBoard::kPlaces) {
        _place = 0;
    }
    // The step's money is the bar's from the moment the token takes the step, saved with its
    // place; the label that flies to the bar only shows it.
    _stepMoney = std::rand() % kStepMoneySpread + kStepMoneyLow;
    {
        engine::UserDefault::Batch batch;
        setSavedInt("m_arrowIndex", _place);
        setSavedInt("collect_money", getSavedInt("collect_money", 0) + _stepMoney);
    }
    if (_token == nullptr) {
        showStepCoin();
        stepMove();
        return;
    }
    _token->stopAllActions();
    _token->runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, DreamDashBoard::tokenPosition(_level, _place), kJumpHeight, 1),
        engine::CallFunc::create([this] {
            // The coin goes first, because stepMove overwrites the _place and _stepMoney that
            // showStepCoin reads.
            showStepCoin();
            stepMove();
        }),
        nullptr));
}

// The label rises for 0.4 s, flies for 0.6 s and then reports to onMoneyArrived. Its amount is
// copied, since _stepMoney belongs to a later step by then. Labels are taken in turn by place; one
// reused in mid-flight would have its sequence stopped, its callback would be lost and
// _piecesInFlight would not get back to zero.
void LayerDreamDash::showStepCoin()
{
    playSound("tf_far_serial");
    const int amount = _stepMoney;
    engine::ui::Text* label = _moneyLabels[static_cast<std::size_t>(_place) % _moneyLabels.size()];
    const engine::Vec2 from = screenPoint(_token);
    const engine::Vec2 to = screenPoint(_moneyBar);
    label->stopAllActions();
    setLabelText(label, "+" + std::to_string(amount));
    label->setPosition(from);
    label->setScale(kPieceStartScale);
    label->setVisible(true);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kPieceRiseSeconds, kPieceGrownScale),
                              engine::MoveBy::create(kPieceRiseSeconds, engine::Vec2(0.0f, kPieceRise)), nullptr),
        rewardPath(from + engine::Vec2(0.0f, kPieceRise), to, kPieceFlightSeconds), engine::Hide::create(),
        engine::CallFunc::create([this, amount] { onMoneyArrived(amount); }), nullptr));
}

// Ends the walk but not the turn: the last label has only just set off, so _busy stays set until
// it lands. The tool is looked up before a new timed gift is placed, so a gift appearing in this
// call is not collected by it.
void LayerDreamDash::arrive()
{
    placeToken();
    bobToken();
    callLater(this, engine::CallFunc::create([this] { playBarParticles(); }), kBarParticlesAfter);
    const Tool* landed = nullptr;
    for (const Tool& tool : _tools) {
        if (tool.place == _marker) {
            landed = &tool;
        }
    }
    // A timed gift on the same place wins over the tool there, which then pays nothing on this
    // landing.
    if (_timedGiftOnBoard && _timedGift.place == _marker) {
        landed = &_timedGift;
    }
    showRollGuide();
    // placeTimedGift draws a new place only while showGiftTime is false, so the flag is set after
    // the call.
    if (!getSavedBool("showGiftTime", false) && giftSecondsLeft() == 600) {
        placeTimedGift();
        setSavedBool("showGiftTime", true);
    }
    if (landed != nullptr) {
        const Tool tool = *landed;
        landOn(tool);
    }
}

// Rewards are stored before their flight starts, and the labels catch up when the icon gets there.
// Only the timed gift is taken off the board here; the other tools stay in _tools and can pay
// again on a later landing.
void LayerDreamDash::landOn(const Tool& tool)
{
    playSound("tf_cil_champion");
    const engine::Vec2 from = tool.icon != nullptr ? screenPoint(tool.icon) : screenPoint(_token);
    const int amount = DreamDashBoard::toolAmount(tool.kind);
    switch (tool.kind) {
    case DreamDashBoard::kCoins4000:
    case DreamDashBoard::kCoins2000:
        ItemCoins::addCoins(amount);
        ItemCoins::showCoinsFlyEffect(this, from, coinCounterPoint(), 0);
        return;
    case DreamDashBoard::kDie:
        playSound("tf_sel_room");
        ItemInventory::addItem(kItemDreamDice, amount);
        flyItemReward(tool.kind, amount, from, screenPoint(_diceLabel));
        callLater(this, engine::CallFunc::create([this] { showRollGuide(); }), kDieGuideAgain);
        return;
    case DreamDashBoard::kStarBonus:
        _pot += amount;
        setSavedInt(("gold_star_" + std::to_string(_level)).c_str(), _pot);
        flyItemReward(tool.kind, amount, from, screenPoint(_potLabel));
        callLater(this, engine::CallFunc::create([this] { refreshPot(); }), kPotRefreshAfter);
        return;
    case DreamDashBoard::kMoneyBag200:
    case DreamDashBoard::kMoneyBag400:
        flyMoneyBag(amount, from);
        if (_firstRoll) {
            runFirstRollHint();
        }
        return;
    case DreamDashBoard::kGiftBox:
        openRandomGift();
        return;
    case DreamDashBoard::kTimedGift:
        _timedGiftOnBoard = false;
        setVisibleIf(_timedGiftNode, false);
        {
            // The taken flag and the reward that openTimedGift credits share one batch, to keep
            // the two together in the saved game.
            engine::UserDefault::Batch batch;
            setSavedBool("getGiftTime", true);
            openTimedGift();
        }
        return;
    default:
        break;
    }
    // Boosters and jackpot drops: a kind the board does not know gives nothing.
    if (amount > 0) {
        playSound("tf_sel_room");
        ItemInventory::addItem(static_cast<GameItem>(tool.kind), amount);
        flyItemReward(tool.kind, amount, from, kInventoryCorner);
    }
}

// Adds a piece to the turn while the last step's label is still flying, so _busy holds until the
// bag has landed too: the label needs 1.0 s, the bag 0.4 + 0.3 + 0.6 = 1.3 s.
void LayerDreamDash::flyMoneyBag(int amount, const engine::Vec2& from)
{
    ++_piecesInFlight;
    setSavedInt("collect_money", getSavedInt("collect_money", 0) + amount);
    engine::Node* bag = ItemInventory::itemIconNode(amount >= 400 ? kItemDreamMoneyLarge : kItemDreamMoneySmall, amount, 0,
                                                    false);
    // An empty node takes the place of an icon that could not be made, because the sequence must
    // still run: without its callback _piecesInFlight would stay above zero and rolling would stay
    // blocked.
    if (bag == nullptr) {
        bag = engine::Node::create();
    }
    bag->setScale(kToolIconScale);
    bag->setPosition(from);
    bag->setVisible(false);
    addChild(bag, kPieceZ);
    // The flight has to begin where the rise ends, or the bag would jump between the two.
    const engine::Vec2 risen = from + engine::Vec2(0.0f, kBagRise);
    bag->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBagAfter), engine::Show::create(),
        engine::MoveBy::create(kBagRiseSeconds, engine::Vec2(0.0f, kBagRise)),
        engine::Spawn::create(rewardPath(risen, screenPoint(_moneyBar), kPieceFlightSeconds),
                              engine::ScaleTo::create(kPieceFlightSeconds, kBagEndScale), nullptr),
        engine::CallFunc::create([this, amount] { onMoneyArrived(amount); }), engine::RemoveSelf::create(), nullptr));
}

void LayerDreamDash::runFirstRollHint()
{
    _firstRoll = false;
    playRange(_timeline.get(), kHintShowStart, kHintShowEnd, false);
    if (_hint != nullptr) {
        engine::ActionTimeline* timeline = _timeline.get();
        _hint->setVisible(true);
        _hint->runAction(engine::Sequence::create(
            engine::DelayTime::create(kHintSeconds),
            engine::CallFunc::create([timeline] { playRange(timeline, kHintHideStart, kHintHideEnd, false); }),
            engine::DelayTime::create(kHintHideAfter), engine::Hide::create(), nullptr));
    }
    if (isTallScreen()) {
        if (_tallHint != nullptr) {
            _tallHint->setVisible(true);
            _tallHint->runAction(engine::Sequence::create(engine::DelayTime::create(kTallHintSeconds),
                                                          engine::Hide::create(), nullptr));
        }
    } else if (_hintHand != nullptr) {
        _hintHand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandAfter), engine::Show::create(),
                                                      engine::DelayTime::create(kHandSeconds), engine::Hide::create(),
                                                      nullptr));
    }
}

// Counts in one landed label or bag. The bar is full at three thresholds: with a step of 200, a
// shown 150 gives 150 * 100 / 600 = 25 percent. The last piece ends the turn, and _busy is cleared
// before the thresholds are checked.
void LayerDreamDash::onMoneyArrived(int amount)
{
    _shownMoney += amount;
    if (_moneyBar != nullptr) {
        // Labels land about 0.2 s apart, which is as long as one pop lasts, so the old pop is
        // stopped and the scale reset before the next begins.
        _moneyBar->stopAllActions();
        _moneyBar->setScale(1.0f);
        _moneyBar->runAction(engine::Sequence::create(engine::ScaleTo::create(kBarPopSeconds, kBarPopScale),
                                                      engine::ScaleTo::create(kBarPopSeconds, 1.0f), nullptr));
        _moneyBar->setPercent(static_cast<float>(_shownMoney) * 100.0f /
                              static_cast<float>(kThresholds * DreamDashBoard::moneyStep(_level)));
    }
    --_piecesInFlight;
    if (_piecesInFlight > 0) {
        return;
    }
    _piecesInFlight = 0;
    _busy = false;
    checkThresholds();
}

// Pays at most one threshold per turn: with a step of 200 and _rewarded at 1, the next is at 400.
// Money that already passes the one after it waits for the next turn's check. The third threshold
// finishes the board instead of opening the reward panel.
void LayerDreamDash::checkThresholds()
{
    const int collected = getSavedInt("collect_money", 0);
    if (collected >= DreamDashBoard::moneyStep(_level) * (_rewarded + 1)) {
        // The threshold and what it pays reach the saved game together.
        engine::UserDefault::Batch batch;
        ++_rewarded;
        setSavedInt("show_reward_times", _rewarded);
        if (_rewarded < kThresholds) {
            showRewardPanel();
        } else {
            _rewarded = 0;
            setSavedInt("show_reward_times", 0);
            showBoardComplete();
        }
        // A gift still on the board keeps its clock running; otherwise the clock is reset so that
        // another gift can come.
        if (!_timedGiftOnBoard) {
            resetGiftClock();
        }
        return;
    }
    // Reached only when the turn met no threshold, so the sale does not open over a reward. The
    // look-up by name keeps a second sale from being added.
    if (getDiceCount() < 1) {
        callLater(this, engine::CallFunc::create([this] {
                      if (getChildByName("LayerDreamSale") == nullptr) {
                          addChild(LayerDreamSale::create(), 2, "LayerDreamSale");
                      }
                  }),
                  kSaleAfter);
    }
}

// With both flags false, arrive can place a gift again, at a newly drawn place, once
// giftSecondsLeft() reads 600.
void LayerDreamDash::resetGiftClock()
{
    engine::UserDefault::getInstance()->setDoubleForKey("giftTime_endTime", 0.0);
    setSavedBool("showGiftTime", false);
    setSavedBool("getGiftTime", false);
}

void LayerDreamDash::flyItemReward(int kind, int amount, const engine::Vec2& from, const engine::Vec2& to)
{
    flyRewardIcon(static_cast<GameItem>(kind), amount, this, from, to, kToolIconScale);
}

engine::Vec2 LayerDreamDash::coinCounterPoint() const
{
    return convertToNodeSpace(ItemCoins::endPos);
}
