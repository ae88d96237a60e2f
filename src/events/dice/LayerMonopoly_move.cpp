/*
 * Plays one turn of the board, from the roll to the effect of the cell the token ends on. roll()
 * spends a dice throw, throwDice() turns the two dice into _steps, and stepOrLand() and hopTo()
 * then call each other, one hop at a time, until no steps are left. The plane's cell feeds twelve
 * more steps into the same chain; any other cell goes to land(), which frees the board and has
 * applyCell() pay the effect. The position and cash of a hop are saved together as the token
 * arrives, and _busy stays set from the roll to the landing.
 */
#include "events/dice/LayerMonopoly.h"

#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopolyPickThree.h"
#include "hub/RewardFlight.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kBurstEntry = 2529;
constexpr int kBurstFrames = 75;
constexpr int kCashBubbleEntry = 2526;
constexpr int kCashBubbleFrames = 60;
constexpr int kCashBubbleLabelEntry = 111;
constexpr float kCashBubbleRise = 25.0f;
constexpr int kPlaneEntry = 2531;
constexpr int kPlaneFrames = 131;
// The two waits add up to 1.5667 + 0.6167 = 2.1833 seconds, the length of the plane's 131 frames
// at 60 a second, so a new frame count needs new times.
constexpr float kPlaneSoundAfter = 1.5666667f;
constexpr float kPlaneLandAfter = 0.6166667f;
constexpr int kPlaneSteps = 12;
constexpr int kPlaneCell = 6;
constexpr int kPopupZ = 1;

constexpr int kRewardEntry = 2533;
constexpr const char* kRewardName = "ui_monopoly_rand_reward";
constexpr int kRewardZ = 5;
constexpr int kRewardOpenEnd = 40;
constexpr int kRewardCloseStart = 182;
constexpr int kRewardCloseEnd = 204;
constexpr int kContentEntry = 219;
constexpr int kRewardTitleEntry = 279;
constexpr int kRewardAmountEntry = 721;
constexpr int kRewardIconsEntry = 2549;
constexpr int kRewardTitleText = 306;
constexpr int kChoiceMarkerEntries[] = {2542, 2543, 2410};
constexpr int kBonusMarkerEntry = 2410;
constexpr float kRewardIconWait = 1.0f;
constexpr float kRewardIconSeconds = 0.8f;
constexpr float kRewardIconScale = 0.5f;
constexpr float kRewardCloseAfter = 0.5f;
// Equals the 22 closing frames, 182 to 204, at 60 a second, so the popup is removed as they end.
constexpr float kRewardRemoveAfter = 0.36666667f;
constexpr int kRewardCash = 8000;
constexpr int kRewardDice = 1;
constexpr int kRewardBonus = 5000;

constexpr float kHopSeconds = 0.23f;
constexpr float kHopHeight = 25.0f;
constexpr int kStepCashBase = 185;
constexpr int kStepCashSpread = 30;
constexpr int kBoardCashBonus = 3000;
const engine::Vec2 kRewardTarget(55.0f, 1220.0f);
constexpr float kTallLift = 80.0f;

// The roll button's press and the dice label's pulse.
constexpr float kPressScale = 0.8f;
constexpr float kPressSeconds = 0.1f;
constexpr float kDiceLabelLow = 1.5f;
constexpr float kDiceLabelHigh = 1.9f;
constexpr float kDiceLabelSeconds = 0.18f;
constexpr float kDiceLabelPause = 0.02f;
constexpr float kRollLabelGrow = 1.22f;
constexpr float kRollLabelGrowSeconds = 0.18f;
constexpr float kRollLabelShrink = 0.1f;
constexpr float kRollLabelShrinkSeconds = 0.2f;
constexpr float kRollIdleAfter = 0.5f;
constexpr int kRollIdleStart = 155;
constexpr int kRollIdleEnd = 430;
const engine::Vec2 kRollParticles(244.36f, 16.07f);
const engine::Color3B kRollingTint(160, 160, 160);

// The dice fall at random spots of their holder: A to the left, B to the right.
constexpr int kDiceSpread = 25;
constexpr int kDiceALeft = 40;
constexpr int kDiceBRight = 55;
constexpr int kDiceRise = 15;
constexpr float kDiceFadeIn = 0.01f;
constexpr float kDiceAShown = 2.3f;
constexpr float kDiceFadeOut = 0.5f;
constexpr float kDiceBDelay = 0.04f;
constexpr float kDiceBMoveAfter = 1.3f;
constexpr float kDiceBShownAfterMove = 1.0f;

constexpr int kTokenIdleEnd = 80;

} // namespace

// What landing on each cell does; cell 6 (the plane) is taken before the landing.
LayerMonopoly::CellEffect LayerMonopoly::cellEffect(int cell)
{
    switch (cell) {
    case 0:
        return {Effect::BoardCash, kItemNone, kBoardCashBonus, {}};
    case 1:
        return {Effect::Item, kItemLightning, 1, {319.23f, 474.14f}};
    case 3:
    case 14:
        return {Effect::RandomReward, kItemNone, 0, {}};
    case 6:
        return {Effect::Plane, kItemNone, 0, {}};
    case 9:
        return {Effect::Coins, kItemCoins, 1000, {275.33f, 717.35f}};
    case 11:
        return {Effect::Item, kItemLevelBooster, 1, {359.72f, 763.68f}};
    case 12:
        return {Effect::PickThree, kItemNone, 0, {}};
    case 17:
        return {Effect::Coins, kItemCoins, 1500, {584.0f, 650.0f}};
    case 21:
        return {Effect::Item, kItemExtraMoves, 1, {501.25f, 530.42f}};
    case 23:
        return {Effect::Coins, kItemCoins, 1500, {406.0f, 468.0f}};
    default:
        return {};
    }
}

// Refuses while a turn or a construction runs, while the board closes, or without a throw to
// spend. The throw is taken at once, before the animation, and _busy then blocks further rolls and
// builds until land().
void LayerMonopoly::roll()
{
    if (_busy || _closing || diceCount() < 1) {
        return;
    }
    _busy = true;
    addDice(-1);
    showDiceCount();
    playSound("tf_tax_bestseller");
    showBuildPanel(kStatusHide);
    setRollButtonState(kStatusHold);
    startRollButtonPress();
    // Each die gives 1 to 6, so a roll makes 2 to 12 steps and at least two hops come before the
    // landing.
    const int first = std::rand() % 6 + 1;
    const int second = std::rand() % 6 + 1;
    throwDice(first, second);
}

// Dims and presses the button, pulses the dice label and shrinks the roll label away. The button
// stays disabled and the label hidden after these actions end; land() is what restores both.
void LayerMonopoly::startRollButtonPress()
{
    if (_rollButton == nullptr) {
        return;
    }
    engine::ui::Widget* button = _rollButton;
    button->setEnabled(false);
    button->setColor(kRollingTint);
    button->setScale(1.0f);
    button->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPressSeconds, kPressScale),
        engine::CallFunc::create([button] { button->setColor(engine::Color3B::WHITE); }),
        engine::ScaleTo::create(kPressSeconds, 1.0f), nullptr));
    if (_diceLabelGroup != nullptr) {
        _diceLabelGroup->setScale(kDiceLabelLow);
        _diceLabelGroup->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kDiceLabelSeconds, kDiceLabelHigh), engine::DelayTime::create(kDiceLabelPause),
            engine::ScaleTo::create(kDiceLabelSeconds, kDiceLabelLow), nullptr));
    }
    if (button->isVisible() && _rollLabelGroup != nullptr) {
        _rollLabelGroup->setScale(1.0f);
        _rollLabelGroup->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kRollLabelGrowSeconds, kRollLabelGrow),
            engine::ScaleTo::create(kRollLabelShrinkSeconds, kRollLabelShrink), engine::Hide::create(), nullptr));
    }
    addParticleEffect(button, "option/pla_rai_preprocessor.plist", kRollParticles, engine::Vec2(0.5f, 0.5f), 1.0f);
    addParticleEffect(button, "option/pla_inl_bang.plist", kRollParticles, engine::Vec2(0.5f, 0.5f), 1.0f);
    engine::ActionTimeline* timeline = _rollTimeline.get();
    if (timeline != nullptr) {
        callLater(this, engine::CallFunc::create([timeline] {
                      timeline->gotoFrameAndPlay(kRollIdleStart, kRollIdleEnd, true);
                  }),
                  kRollIdleAfter);
    }
}

void LayerMonopoly::throwDice(int first, int second)
{
    _busy = true;
    _steps = first + second;
    // A falls at x from -64 to -40 and y from -15 to 9: a remainder of 10 gives x = -10 - 40 =
    // -50. B's x runs from 55 to 79, so each die keeps to its side.
    const engine::Vec2 spotA(static_cast<float>(-(std::rand() % kDiceSpread) - kDiceALeft),
                             static_cast<float>(std::rand() % kDiceSpread - kDiceRise));
    const engine::Vec2 spotB(static_cast<float>(std::rand() % kDiceSpread + kDiceBRight),
                             static_cast<float>(std::rand() % kDiceSpread - kDiceRise));
    for (engine::SkeletonAnimation* dice : {_diceA, _diceB}) {
        if (dice != nullptr) {
            // A short move can land before the last throw has faded: 2 hops take 0.46 seconds,
            // while die B stays up for about 1.5 after the token starts. Without the stop, the old
            // fade and hide would run into the new throw.
            dice->stopAllActions();
            dice->setVisible(false);
        }
    }
    const std::string throwA = "dice_throw" + std::to_string(first);
    const std::string throwB = "dice_throw" + std::to_string(second);
    if (_diceA != nullptr) {
        _diceA->setPosition(spotA);
        _diceA->setAnimation(0, throwA, false);
        _diceA->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(kDiceFadeIn),
                                                   engine::DelayTime::create(kDiceAShown),
                                                   engine::FadeOut::create(kDiceFadeOut), engine::Hide::create(),
                                                   nullptr));
    }
    // The token starts as the second die settles; it moves with the layer, not with the die.
    auto move = engine::CallFunc::create([this] { stepOrLand(); });
    if (_diceB != nullptr) {
        engine::SkeletonAnimation* dice = _diceB;
        _diceB->setPosition(spotB);
        _diceB->runAction(engine::Sequence::create(
            engine::DelayTime::create(kDiceBDelay), engine::Show::create(), engine::FadeIn::create(kDiceFadeIn),
            engine::CallFunc::create([dice, throwB] { dice->setAnimation(0, throwB, false); }),
            engine::DelayTime::create(kDiceBMoveAfter), move, engine::DelayTime::create(kDiceBShownAfterMove),
            engine::FadeOut::create(kDiceFadeOut), engine::Hide::create(), nullptr));
    } else {
        // With no second die to carry the call, the layer waits the same 1.35 seconds itself.
        // Otherwise the token would never start and _busy would stay set.
        runAction(engine::Sequence::create(engine::DelayTime::create(kDiceBDelay + kDiceFadeIn + kDiceBMoveAfter), move,
                                           nullptr));
    }
}

// Puts the token under the cell's own parent, so that the cell's position can be used unconverted.
// Without a token or a cell nothing changes.
void LayerMonopoly::placeTokenOn(int cell)
{
    engine::Node* target = this->cell(cell);
    if (_token == nullptr || target == nullptr) {
        return;
    }
    reparentNode(_token, target->getParent());
    _token->setPosition(target->getPosition());
}

void LayerMonopoly::loopToken()
{
    if (_tokenTimeline) {
        _tokenTimeline->gotoFrameAndPlay(0, kTokenIdleEnd, true);
    }
}

engine::Vec2 LayerMonopoly::cellPoint(int cell) const
{
    const engine::Node* target = this->cell(cell);
    if (target == nullptr || target->getParent() == nullptr) {
        return {};
    }
    return convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
}

// Each call either takes one step or ends the move. After a roll of 3 and 4 it starts seven hops,
// and the eighth call finds _steps at zero and lands. Once the board is closing the chain stops
// here, with the finished hops already saved.
void LayerMonopoly::stepOrLand()
{
    if (_closing) {
        return;
    }
    if (_steps >= 1) {
        const int from = position();
        placeTokenOn(from);
        if (_tokenTimeline) {
            _tokenTimeline->gotoFrameAndPause(0);
        }
        playSound("tf_far_serial");
        // Counted down before hopTo(), because without a token or cells hopTo() calls straight
        // back into stepOrLand(), and counting afterwards would keep that recursion from ending.
        --_steps;
        // The remainder closes the ring: after the last cell, kCells - 1, comes cell 0.
        hopTo((from + 1) % kCells);
        return;
    }
    // Reached only with no steps left, so passing over the plane's cell does nothing special.
    // land() has not run yet, which keeps _busy set during the flight.
    if (position() == kPlaneCell) {
        playPlane();
        return;
    }
    land();
}

void LayerMonopoly::hopTo(int cell)
{
    engine::Node* target = this->cell(cell);
    if (_token == nullptr || target == nullptr || _token->getParent() == nullptr || target->getParent() == nullptr) {
        // A board without its cells still counts the move.
        storePosition(cell);
        stepOrLand();
        return;
    }
    const engine::Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
    // JumpTo moves the token in the space of its current parent, so the cell is converted into
    // that space. The token changes parent only on arrival.
    const engine::Vec2 landing = _token->getParent()->convertToNodeSpace(world);
    _token->runAction(engine::Sequence::create(
        engine::JumpTo::create(kHopSeconds, landing, kHopHeight, 1), engine::CallFunc::create([this, cell, target] {
            reparentNode(_token, target->getParent());
            _token->setPosition(target->getPosition());
            // The cell reached and its cash go into the saved game together, before anything
            // decides on them: the landing sees the cash of its own cell.
            const int cash = kStepCashBase + std::rand() % kStepCashSpread;
            {
                engine::UserDefault::Batch batch;
                storePosition(cell);
                changeCash(cash);
            }
            addCash(0);
            engine::Node* bubble = playLayoutEffectOnce(target->getParent(), stringTableEntry(kCashBubbleEntry),
                                                        target->getPosition() + engine::Vec2(0.0f, kCashBubbleRise),
                                                        kCashBubbleFrames);
            setLabelText(textLabelOf(childByEntry(bubble, kCashBubbleLabelEntry)), "+" + std::to_string(cash));
            stepOrLand();
        }),
        nullptr));
}

void LayerMonopoly::land()
{
    _busy = false;
    if (_rollButton != nullptr) {
        _rollButton->setEnabled(true);
        _rollButton->setColor(engine::Color3B::WHITE);
    }
    if (_rollLabelGroup != nullptr) {
        _rollLabelGroup->stopAllActions();
        _rollLabelGroup->setScale(1.0f);
        _rollLabelGroup->setVisible(true);
    }
    loopToken();
    const int cell = position();
    applyCell(cell);
    // Panel and buttons are refreshed after applyCell(), so the price is coloured by the cash just
    // won, such as the 3000 of cell 0. A random reward is left out, because its popup brings the
    // panel back after the icon has flown.
    if (cellEffect(cell).effect != Effect::RandomReward) {
        showBuildPanel(kStatusShow);
        refreshButtons();
    }
}

// Pays the effect of one landing. The plane needs no work here, because stepOrLand() has already
// taken that cell. The starting point matters only to items and coins, which fly from it.
void LayerMonopoly::applyCell(int cell)
{
    const CellEffect effect = cellEffect(cell);
    const engine::Vec2 from = tallPoint(effect.from);
    const engine::Vec2 to = tallPoint(kRewardTarget);
    switch (effect.effect) {
    case Effect::BoardCash: {
        engine::Node* target = this->cell(cell);
        if (target != nullptr) {
            playLayoutEffectOnce(target->getParent(), stringTableEntry(kBurstEntry), target->getPosition(), kBurstFrames);
        }
        addCash(effect.amount);
        break;
    }
    case Effect::Item:
        // Paid as it lands; the icon's flight only shows where it went.
        playSound("tf_sel_room");
        payItemAndFly(effect.item, this, from, to, effect.amount, 1.0f);
        break;
    case Effect::Coins:
        payCoinsAndFly(this, from, to, effect.amount);
        break;
    case Effect::RandomReward:
        showRandomReward();
        break;
    case Effect::PickThree:
        if (LayerMonopolyPickThree* pick = LayerMonopolyPickThree::create()) {
            addChild(pick, kPopupZ);
        }
        break;
    case Effect::Plane:
    case Effect::None:
        break;
    }
}

void LayerMonopoly::playPlane()
{
    const std::string file = stringTableEntry(kPlaneEntry);
    engine::Node* plane = engine::CSLoader::createNode(file);
    plane->setPosition(engine::Vec2(360.0f, isTallScreen() ? 720.0f : 640.0f));
    addChild(plane, kPopupZ);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    plane->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kPlaneFrames, false);
    playSound("tf_equ_beach");
    plane->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPlaneSoundAfter), engine::CallFunc::create([] { playSound("tf_del_link"); }),
        engine::DelayTime::create(kPlaneLandAfter), engine::CallFunc::create([this] {
            // Twelve steps from cell 6 end on cell 18, so one flight does not lead to another.
            // They are set only as the flight ends and go through the normal chain, with each hop
            // paying its cash.
            _steps = kPlaneSteps;
            stepOrLand();
        }),
        engine::RemoveSelf::create(), nullptr));
}

// Draws one of three rewards, books it at once and plays the popup. The icon's sequence times the
// rest: it sets off after 1 second and arrives at 1.8, the popup starts closing at 2.3 and is
// removed at about 2.67.
void LayerMonopoly::showRandomReward()
{
    const std::string file = stringTableEntry(kRewardEntry);
    engine::Node* popup = engine::CSLoader::createNode(file);
    addChild(popup, kRewardZ, kRewardName);
    if (isTallScreen()) {
        popup->setPositionY(kTallLift);
    }
    addPopupDim(popup);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    popup->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kRewardOpenEnd, false);
    playSound("tf_bre_bright");

    const int choice = std::rand() % 3;
    // The reward is the board's the moment it is drawn; the icon's flight only shows it arriving.
    switch (choice) {
    case 0:
        changeCash(kRewardCash);
        break;
    case 1:
        addDice(kRewardDice);
        break;
    default:
        changeExtraCoins(kRewardBonus);
        break;
    }

    engine::Node* content = childByEntry(popup, kContentEntry);
    const std::string amount = choice == 0 ? std::to_string(kRewardCash)
                                           : (choice == 1 ? "+" + std::to_string(kRewardDice)
                                                          : "+" + std::to_string(kRewardBonus));
    setLabelText(childByEntry<engine::ui::Text*>(content, kRewardAmountEntry), amount);
    // Title texts 306, 307 and 308 follow the order of choice, so the three must stay consecutive.
    setLabelTextById(childByEntry<engine::ui::Text*>(content, kRewardTitleEntry), kRewardTitleText + choice);
    for (int i = 0; i < 3; ++i) {
        setVisibleIf(childByEntry(content, kChoiceMarkerEntries[i]), i == choice);
    }
    if (choice == 2) {
        setLabelText(textLabelOf(childByEntry(content, kBonusMarkerEntry)), amount);
    }
    engine::Node* icons = childByEntry(content, kRewardIconsEntry);
    if (icons == nullptr) {
        payRandomReward(choice);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        setVisibleIf(icons->getChildByName("Image" + std::to_string(i + 1)), i == choice);
    }
    const engine::Vec2 targets[] = {{-67.0f, 475.0f}, {213.42f, -500.0f}, {186.0f, 590.04f}};
    const float tallShift[] = {kTallLift, -kTallLift, kTallLift};
    engine::Vec2 target = targets[choice];
    if (isTallScreen()) {
        // On a tall screen choice 1 flies further down, from a y of -500 to -580, while the other
        // two end 80 higher.
        target.y += tallShift[choice];
    }
    icons->setVisible(false);
    icons->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRewardIconWait), engine::Show::create(),
        engine::CallFunc::create([] { playSound("tf_har_pleased"); }),
        engine::Spawn::create(engine::MoveTo::create(kRewardIconSeconds, target),
                              engine::ScaleTo::create(kRewardIconSeconds, kRewardIconScale), nullptr),
        engine::Hide::create(), engine::CallFunc::create([this, choice] { payRandomReward(choice); }),
        engine::DelayTime::create(kRewardCloseAfter),
        engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(kRewardCloseStart, kRewardCloseEnd, false); }),
        engine::DelayTime::create(kRewardRemoveAfter), engine::CallFunc::create([this, popup] {
            showBuildPanel(kStatusShow);
            refreshButtons();
            // Comes last, because the popup holds the icons node that runs this very sequence.
            popup->removeFromParent();
        }),
        nullptr));
}

// Shows the reward rather than paying it: showRandomReward() has already booked it, hence the zero
// amounts. Cash alone refreshes the build panel here, as it decides whether the next building is
// affordable.
void LayerMonopoly::payRandomReward(int choice)
{
    playSound("tf_cra_profiler");
    switch (choice) {
    case 0:
        addCash(0);
        showBuildPanel(kStatusShow);
        refreshButtons();
        break;
    case 1:
        showDiceCount();
        break;
    default:
        addExtraCoin(0);
        break;
    }
}
