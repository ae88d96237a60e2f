/*
 * Runs the screen where dice rolls fill one building, whose completion pays coins and, while its
 * timer runs, prizes. roll() spends a die and starts the throw, whose end calls rollResult() to
 * pick a face and send off one piece per step. pieceArrived() raises the stored progress by one
 * per landing, and the last landing either ends the roll or hands over to complete(). Payment is
 * booked on landing, so complete() merely plays the show and removes the screen.
 * LayerAsiaJourney::isRunning, set by roll(), blocks the buttons here until the roll is over.
 */
#include "events/dice/LayerAsiaJourneyBuilding.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/AsiaJourneyChestCountdown.h"
#include "events/dice/AsiaJourneyTaskIcon.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyBuildHelp.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr DicePopupFrame kFrame{1252, "tf_alt_document", 250, 0, 20, 600, 620};
// The prize that is dice flies back to the die.
constexpr int kDicePrize = 1;

// Node names (string-table entries).
constexpr int kRootEntry = 2;
constexpr int kLowerEntry = 113;
constexpr int kSideEntry = 115;
constexpr int kBuildingEntry = 111;
constexpr int kDiePanelEntry = 1105;
constexpr int kDiePanelTimelineEntry = 1106;
constexpr int kDieTimelineEntry = 1112;
constexpr int kDieGroupEntry = 618;
constexpr int kDieDecoEntry = 1108;
constexpr int kBackingEntry = 1109;
constexpr int kRollEntry = 1110;
constexpr int kDieNodeEntry = 1111;
// The same entry as kBuildingEntry, just as kBarLabelEntry repeats kStarLabelEntry. The parent
// passed to childByEntry() tells them apart, so a lookup must start from the right group.
constexpr int kHolderEntry = 111;
constexpr int kDiePictureEntry = 1114;
constexpr int kDiceBadgeEntry = 702;
constexpr int kDiceLabelEntry = 1116;
constexpr int kTipEntry = 1117;
constexpr int kTipLabelEntry = 202;
constexpr int kStarPanelEntry = 1119;
constexpr int kStarPanelTimelineEntry = 1120;
constexpr int kStarGroupEntry = 1121;
constexpr int kStarBarEntry = 1125;
constexpr int kStarLabelEntry = 700;
constexpr int kPlayEntry = 1123;
constexpr int kStarDecoEntry = 1124;
constexpr int kStarInfoEntry = 1038;
constexpr int kHelpEntry = 894;
constexpr int kHelpDecoEntry = 88;
constexpr int kTaskHolderEntry = 1137;
constexpr int kTimerHolderEntry = 1284;
constexpr int kTintEntry = 433;
constexpr int kPictureEntry = 1287;
constexpr int kNameEntry = 1288;
constexpr int kCoinsGroupEntry = 1289;
constexpr int kCoinLabelEntry = 216;
constexpr int kCoinDecoEntry = 78;
constexpr int kBarGroupEntry = 1143;
constexpr int kBarEntry = 53;
constexpr int kBarLabelEntry = 700;
constexpr int kPieceTargetEntry = 1145;
constexpr int kFlashEntry = 1146;
constexpr int kTipAEntry = 1139;
constexpr int kTipBEntry = 1403;
constexpr int kScreenEntry = 183;
constexpr int kFirstNameRow = 46;

// bindButton() ties each of these to a button in bindNodes(), and onButtonTouch() switches on the
// tag it reads back from the sender.
enum Tag : int { kTagClose = 0, kTagHelp = 1, kTagRoll = 2, kTagPlay = 3 };

// On tall screens bindNodes() moves a group by the lift and some of its children by the shift the
// other way. The shift is twice the lift, so such a child ends up one lift from its old place, on
// the opposite side.
constexpr float kTallLift = 80.0f;
constexpr float kTallPanelShift = 160.0f;
constexpr float kGuideAfter = 0.33333334f;
// Frames of the screen's own timeline. The idle loop ends on the frame where the completion part
// starts, so complete() can cut over at frame 420.
constexpr int kIdleStart = 20;
constexpr int kIdleEnd = 420;
constexpr int kCompleteStart = 420;
constexpr int kCompleteEnd = 570;
// Frames of the two lower panels. The Dice and NoDice values are resting frames for having at
// least one die or none; the star panel plays from the Arrive frame to its Dice frame when dice
// come in.
constexpr int kStarPanelDice = 70;
constexpr int kStarPanelNoDice = 21;
constexpr int kStarPanelArrive = 50;
constexpr int kDiePanelDice = 21;
constexpr int kDiePanelNoDice = 1;
constexpr int kDieRollStart = 20;
constexpr int kDieRollEnd = 38;
constexpr int kSuperDieRollStart = 60;
constexpr int kSuperDieRollEnd = 78;

constexpr float kTipDelay = 0.7f;
constexpr float kTipSeconds = 0.2f;
constexpr float kTipStay = 2.0f;
constexpr float kDieScaleSeconds = 0.3f;
constexpr float kDieJumpSeconds = 0.6f;
constexpr float kDieJumpHeight = 150.0f;
constexpr float kBackingSeconds = 0.3f;
constexpr std::uint8_t kBackingFaded = 20;

constexpr const char* kPiecePicture = "searching/browser/newspaper/minu_host.png";
// The pieces of a roll share this many seconds of staggering, but two neighbours start at most
// kPieceSpreadLongest apart.
constexpr float kPieceSpreadBudget = 1.2f;
constexpr float kPieceSpreadLongest = 0.2f;
constexpr float kPieceScale = 0.3f;
constexpr float kPieceFlightSeconds = 0.76666665f;
constexpr float kPieceFlightHeight = 130.0f;
// Half the flight time: a piece grows for the first half and shrinks for the second, so both
// finish as it lands. Change it together with kPieceFlightSeconds.
constexpr float kPieceShrinkSeconds = 0.38333333f;
constexpr float kTargetPulseSeconds = 0.05f;
constexpr float kFlashSeconds = 0.5f;

constexpr float kStepAAfter = 0.33333334f;
constexpr float kStepBAfter = 2.1666667f;
constexpr float kStepCAfter = 2.5f;
constexpr float kRemoveAfter = 0.2f;
constexpr float kRemoveAfterWithoutPrizes = 0.016666668f;
constexpr int kFewCoins = 10000;
constexpr int kMoreCoins = 11000;
constexpr int kFirstBuildingWithMoreCoins = 3;

const engine::Color3B kBuilt(255, 255, 255);
const engine::Color3B kUnbuilt(128, 128, 128);

// A missing node is skipped, so a layout without one of the shifted parts still binds.
void shiftY(engine::Node* node, float by)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() + by);
    }
}

// Gives the world position of the node's anchor point, or the zero vector for a missing node.
// Callers convert the result into the space they need.
engine::Vec2 worldOf(const engine::Node* node)
{
    return node != nullptr ? node->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
}

} // namespace

// The building this screen works on. It is static, so it can be set before the screen is created
// and keeps its value after the screen is gone.
int LayerAsiaJourneyBuilding::buildingIndex = 0;

// One row of kPrizes items per building, flattened. rewardCounts runs in parallel, so an entry
// added, moved or removed here needs the same change there. The dice have to stay at position
// kDicePrize of each row, because complete() picks the flight target by that position.
const std::array<GameItem, LayerAsiaJourneyBuilding::kBuildings * LayerAsiaJourneyBuilding::kPrizes>
    LayerAsiaJourneyBuilding::rewardItems = {
        kItemExtraMoves,   kItemAsiaDice, kItemLightning,     // building 0
        kItemLevelBooster, kItemAsiaDice, kItemExtraShots,    // 1
        kItemExtraMoves,   kItemAsiaDice, kItemGlowworms,     // 2
        kItemLevelBooster, kItemAsiaDice, kItemBoardBoosters, // 3
        kItemExtraMoves,   kItemAsiaDice, kItemLightning,     // 4
        kItemLevelBooster, kItemAsiaDice, kItemExtraShots,    // 5
        kItemExtraMoves,   kItemAsiaDice, kItemGlowworms,     // 6
};
const std::array<int, LayerAsiaJourneyBuilding::kBuildings * LayerAsiaJourneyBuilding::kPrizes>
    LayerAsiaJourneyBuilding::rewardCounts = {1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1};

int LayerAsiaJourneyBuilding::clampedBuilding()
{
    // Keeps table and text lookups in range: an index below 0 becomes 0 and one past the end
    // becomes the last building.
    return std::clamp(buildingIndex, 0, kBuildings - 1);
}

Item LayerAsiaJourneyBuilding::prize(int building, int index)
{
    // Both indexes are clamped before they are combined. Building 3 with index 1 gives 3 * 3 + 1 =
    // 10, which is three kItemAsiaDice.
    const auto entry = static_cast<std::size_t>(std::clamp(building, 0, kBuildings - 1) * kPrizes +
                                                std::clamp(index, 0, kPrizes - 1));
    return {rewardItems[entry], rewardCounts[entry]};
}

int LayerAsiaJourneyBuilding::completionCoins(int building)
{
    // Buildings 0 to 2 pay 10000 coins, and those from 3 on pay 11000. refresh() shows this same
    // figure on the label, so the sum promised and the sum paid cannot differ.
    return building < kFirstBuildingWithMoreCoins ? kFewCoins : kMoreCoins;
}

LayerAsiaJourneyBuilding::~LayerAsiaJourneyBuilding()
{
    // The observer added in init() captures this, so it has to go before the object does; a later
    // dice notification would otherwise call into a destroyed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerAsiaJourneyBuilding::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    // Has to come first: the code below uses the members that it fills, such as _tip, _playButton
    // and _timerHolder.
    bindNodes();
    engine::Node* root = childByEntry(layoutNode(), kRootEntry);
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(_tip, kTipLabelEntry), TextTable::getString(kTexts, 15),
                                1);
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(childByEntry(_starPanel, kStarGroupEntry), kStarInfoEntry),
                                TextTable::getString(kTexts, 27), 3);
    setLabelText(textLabelOf(_playButton), TextTable::getString(kTexts, 34));
    // The names sit in consecutive text rows starting at kFirstNameRow, so building 0 reads row 46
    // and building 6 reads row 52.
    setLabelText(childByEntry<engine::ui::Text*>(childByEntry(root, kBuildingEntry), kNameEntry),
                 TextTable::getString(kTexts, kFirstNameRow + clampedBuilding()));

    if (_tip != nullptr) {
        // Starts at scale zero so that the tip stays hidden through the first delay and then grows
        // to full size. roll() shrinks it again once the player has started a throw.
        _tip->setScale(0.0f);
        _tip->stopAllActions();
        _tip->runAction(engine::Sequence::create(engine::DelayTime::create(kTipDelay),
                                                 engine::ScaleTo::create(kTipSeconds, 1.0f),
                                                 engine::DelayTime::create(kTipStay), nullptr));
    }
    engine::Node* side = childByEntry(root, kSideEntry);
    AsiaJourneyTaskIcon* task = AsiaJourneyTaskIcon::create();
    task->attachToLayout(childByEntry(side, kTaskHolderEntry), this);
    setVisibleIf(childByEntries(side, {kTaskHolderEntry, kTipAEntry}), false);
    setVisibleIf(childByEntries(side, {kTaskHolderEntry, kTipBEntry}), true);
    AsiaJourneyChestCountdown::create()->attachToLayout(_timerHolder, this);

    LayerAsiaJourney::showBuildingImage(_picture, clampedBuilding());
    setVisibleIf(_flash, false);
    engine::ActionTimeline* screenTimeline = timeline();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kGuideAfter), engine::CallFunc::create([this, screenTimeline] {
            // The guide points at the die when there is one to roll and otherwise at the play
            // button. The dice count is read when the delay ends, not when the screen is built.
            if (LayerGuide::instance != nullptr) {
                LayerGuide::instance->tryOdrAsiaBuildVoronoiGuide(LayerAsiaJourney::dice() > 0 ? _dieNode : _playButton,
                                                                  _barGroup);
            }
            screenTimeline->gotoFrameAndPlay(kIdleStart, kIdleEnd, true);
        }),
        nullptr));
    // Draws the stored state once by hand, since the observer added next reacts only to later
    // changes of the dice.
    refresh();
    // The name is matched as the exact string written here, so its spelling can change only
    // together with the code that posts it.
    engine::NotificationCenter::getInstance()->addObserver(this, "aisa_dice_changed",
                                                           [this](engine::Ref* sender) { onDiceChanged(sender); });
    return true;
}

void LayerAsiaJourneyBuilding::bindNodes()
{
    engine::Node* root = childByEntry(layoutNode(), kRootEntry);
    engine::Node* lower = childByEntry(root, kLowerEntry);
    engine::Node* side = childByEntry(root, kSideEntry);
    engine::Node* building = childByEntry(root, kBuildingEntry);
    _diePanel = childByEntry(lower, kDiePanelEntry);
    _starPanel = childByEntry(lower, kStarPanelEntry);
    engine::Node* help = childByEntry(side, kHelpEntry);
    _timerHolder = childByEntry(side, kTimerHolderEntry);
    // The panels are children of lower, so the shifts add up: +80 and -160 leave them 80 lower
    // than designed, while the rest of lower rises by 80. Under side it is the reverse, with help
    // and the task holder ending 80 higher.
    if (isTallScreen()) {
        shiftY(lower, kTallLift);
        shiftY(_diePanel, -kTallPanelShift);
        shiftY(_starPanel, -kTallPanelShift);
        shiftY(side, -kTallLift);
        shiftY(help, kTallPanelShift);
        shiftY(childByEntry(side, kTaskHolderEntry), kTallPanelShift);
    }
    engine::Node* dieGroup = childByEntry(_diePanel, kDieGroupEntry);
    _dieBacking = childByEntry(dieGroup, kBackingEntry);
    engine::Node* rollButton = childByEntry(dieGroup, kRollEntry);
    _dieNode = childByEntry(rollButton, kDieNodeEntry);
    _diePicture = childByEntry<engine::Sprite*>(childByEntry(_dieNode, kHolderEntry), kDiePictureEntry);
    _diceLabel = childByEntry<engine::ui::Text*>(childByEntry(dieGroup, kDiceBadgeEntry), kDiceLabelEntry);
    _tip = childByEntry(dieGroup, kTipEntry);
    (void)childByEntry(dieGroup, kDieDecoEntry);
    engine::Node* starGroup = childByEntry(_starPanel, kStarGroupEntry);
    _starBar = childByEntry<engine::ui::LoadingBar*>(starGroup, kStarBarEntry);
    _starLabel = childByEntry<engine::ui::Text*>(starGroup, kStarLabelEntry);
    _playButton = childByEntry(starGroup, kPlayEntry);
    (void)childByEntry(starGroup, kStarDecoEntry);
    (void)childByEntry(help, kHelpDecoEntry);
    _tint = childByEntry(building, kTintEntry);
    _picture = childByEntry<engine::Sprite*>(building, kPictureEntry);
    _coinsGroup = childByEntry(building, kCoinsGroupEntry);
    _coinLabel = childByEntry<engine::ui::TextBMFont*>(_coinsGroup, kCoinLabelEntry);
    (void)childByEntry(_coinsGroup, kCoinDecoEntry);
    _barGroup = childByEntry(building, kBarGroupEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(_barGroup, kBarEntry);
    _barLabel = childByEntry<engine::ui::Text*>(_barGroup, kBarLabelEntry);
    _pieceTarget = childByEntry(_barGroup, kPieceTargetEntry);
    _flash = childByEntry(_pieceTarget, kFlashEntry);

    bindButton(childByEntry(lower, 4), kTagClose);
    bindButton(rollButton, kTagRoll);
    bindButton(help, kTagHelp);
    bindButton(_playButton, kTagPlay);

    // Start and end frame are the same, so the panel is just put on its frame for having dice.
    // refresh(), called later in init(), moves it to the other frame if there are none.
    _diePanelTimeline = playLayoutTimeline(_diePanel, kDiePanelTimelineEntry, kDiePanelDice, kDiePanelDice, false);
    if (_diePanel != nullptr) {
        // A second timeline on the same panel, kept apart from _diePanelTimeline so that roll()
        // can play the die's throw without moving the panel off its resting frame.
        _dieTimeline = engine::CSLoader::createTimeline(stringTableEntry(kDieTimelineEntry));
        _diePanel->runAction(_dieTimeline);
    }
    _starPanelTimeline = playLayoutTimeline(_starPanel, kStarPanelTimelineEntry, kStarPanelDice, kStarPanelDice, false);
}

// Redraws everything from the stored values and changes none of them, so it can be called after
// any step. pieceArrived() calls it for each landing, which is what makes the bar grow piece by
// piece during a roll.
void LayerAsiaJourneyBuilding::refresh()
{
    const int dice = LayerAsiaJourney::dice();
    setLabelText(_diceLabel, std::to_string(dice));
    LayerAsiaJourney::showDieFace(_diePicture, true);
    const int progress = LayerAsiaJourney::buildingProgress(buildingIndex);
    const float percent = static_cast<float>(progress) / static_cast<float>(LayerAsiaJourney::kBuildingFull) * 100.0f;
    if (_bar != nullptr) {
        _bar->setPercent(percent);
    }
    setLabelText(_barLabel, std::to_string(progress) + "/" + std::to_string(LayerAsiaJourney::kBuildingFull));
    if (_coinLabel != nullptr) {
        _coinLabel->setString(TextTable::formatThousands(completionCoins(clampedBuilding())));
    }
    // The building stays darkened until its progress reaches kBuildingFull. The tint and the
    // picture take the same colour, so they change together on the piece that fills it.
    const engine::Color3B colour = percent >= 100.0f ? kBuilt : kUnbuilt;
    for (engine::Node* node : {_tint, static_cast<engine::Node*>(_picture)}) {
        if (node != nullptr) {
            node->setColor(colour);
        }
    }
    const int stars = LayerAsiaJourney::stars();
    if (_starBar != nullptr) {
        // The cast to int drops the fraction, so the bar moves in whole percents: a third of a set
        // shows as 33.
        _starBar->setPercent(static_cast<float>(static_cast<int>(static_cast<float>(stars) /
                                                                  static_cast<float>(LayerAsiaJourney::kStarsPerSet) *
                                                                  100.0f)));
    }
    setLabelText(_starLabel, std::to_string(stars) + "/" + std::to_string(LayerAsiaJourney::kStarsPerSet));
    const int starFrame = dice >= 1 ? kStarPanelDice : kStarPanelNoDice;
    const int dieFrame = dice >= 1 ? kDiePanelDice : kDiePanelNoDice;
    // Start and end are equal, so the panels jump to their resting frames without animation. The
    // animated change is left to onDiceChanged().
    playRange(_starPanelTimeline, starFrame, starFrame, false);
    playRange(_diePanelTimeline, dieFrame, dieFrame, false);
}

void LayerAsiaJourneyBuilding::onDiceChanged(engine::Ref*)
{
    const int dice = LayerAsiaJourney::dice();
    setLabelText(_diceLabel, std::to_string(dice));
    LayerAsiaJourney::showDieFace(_diePicture, true);
    // With no dice left the panels keep their frames here; refresh() is what puts them into the
    // state without dice.
    if (dice < 1) {
        return;
    }
    if (_starPanelTimeline != nullptr) {
        // A panel already resting on its dice frame is replayed from that frame to itself and so
        // stays still. From any other frame it plays its arrival, 50 to 70 here and 0 to 21 for
        // the die panel below.
        const int from = _starPanelTimeline->getCurrentFrame() == kStarPanelDice ? kStarPanelDice : kStarPanelArrive;
        _starPanelTimeline->gotoFrameAndPlay(from, kStarPanelDice, false);
    }
    if (_diePanelTimeline != nullptr) {
        const int from = _diePanelTimeline->getCurrentFrame() == kDiePanelDice ? kDiePanelDice : 0;
        _diePanelTimeline->gotoFrameAndPlay(from, kDiePanelDice, false);
    }
}

void LayerAsiaJourneyBuilding::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // While a roll or its completion show is running all the buttons are dead, close included.
    // This prevents a second roll from overwriting _progressAtRoll and _completionPaid while
    // pieces are still in the air.
    if (!buttonTouchReleased(sender, type) || LayerAsiaJourney::isRunning) {
        return;
    }
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kTagClose:
        close();
        break;
    case kTagHelp:
        playSound("tf_win_pet");
        // The popup is looked up by the name it is added under, so a second tap does not stack
        // another copy on the parent.
        if (getParent() != nullptr && getParent()->getChildByName("LayerAsiaJourneyBuildHelp") == nullptr) {
            getParent()->addChild(LayerAsiaJourneyBuildHelp::create(), 0, "LayerAsiaJourneyBuildHelp");
        }
        break;
    case kTagRoll:
        roll();
        break;
    case kTagPlay:
        playSound("tf_win_pet");
        SceneHome::requestLayer(kLayerLevelStart);
        break;
    default:
        break;
    }
}

LayerAsiaJourney* LayerAsiaJourneyBuilding::eventScreen() const
{
    // The event screen is searched for among the children of this screen's parent. The result is
    // null when there is no parent or no such child, which is why both callers test it.
    return getParent() != nullptr ? childByEntry<LayerAsiaJourney*>(getParent(), kScreenEntry) : nullptr;
}

void LayerAsiaJourneyBuilding::openShop()
{
    if (LayerAsiaJourney* screen = eventScreen()) {
        screen->openShop(getParent());
    }
}

void LayerAsiaJourneyBuilding::refreshEventScreen() const
{
    if (LayerAsiaJourney* screen = eventScreen()) {
        screen->updateLabels();
        screen->refreshDicePanel();
    }
}

void LayerAsiaJourneyBuilding::roll()
{
    // Without a die nothing is spent or thrown. The shop opens instead, and the flag is left clear
    // so that the buttons keep working.
    if (LayerAsiaJourney::dice() < 1) {
        LayerAsiaJourney::isRunning = false;
        openShop();
        return;
    }
    // Stays set through the throw and the flight of the pieces. It is cleared by the last piece in
    // pieceArrived() or, if the building was completed, by the end of complete().
    LayerAsiaJourney::isRunning = true;
    playSound("tf_col_binary");
    if (SceneHome::instance != nullptr) {
        SceneHome::instance->setPlayEnabled(false);
    }
    {
        // The die is spent and the roll counted in one batch, before any animation, so leaving the
        // game during the throw does not give the die back.
        engine::UserDefault::Batch batch;
        LayerAsiaJourney::addDice(-1);
        LayerAsiaJourney::addTaskProgress(kAsiaTaskRolls, 1);
    }
    // Remembers where the building stood and clears both payment flags for this roll.
    // pieceArrived() compares against this value, so it has to be taken before the first piece
    // lands.
    _progressAtRoll = LayerAsiaJourney::buildingProgress(buildingIndex);
    _completionPaid = false;
    _prizesPaid = false;
    if (_diceLabel != nullptr && _diceLabel->getParent() != nullptr) {
        for (const char* particles : {"option/pla_rai_preprocessor.plist", "option/pla_inl_bang.plist"}) {
            addParticleEffect(_diceLabel->getParent(), particles, engine::Vec2(35.0f, 36.0f), engine::Vec2(0.5f, 0.5f),
                              1.0f);
        }
    }
    if (_tip != nullptr && _tip->getScale() > 0.0f) {
        _tip->stopAllActions();
        _tip->runAction(engine::ScaleTo::create(kTipSeconds, 0.0f));
    }
    // Super dice have their own frame range for the throw; the choice is made as the throw starts
    // and affects the look only.
    if (LayerAsiaJourney::superDiceSecondsLeft() > 0) {
        playRange(_dieTimeline, kSuperDieRollStart, kSuperDieRollEnd, false);
    } else {
        playRange(_dieTimeline, kDieRollStart, kDieRollEnd, false);
    }
    // If the layout has no die node, the screen itself runs the sequence. Something has to,
    // because its last step calls rollResult(), and without that isRunning would stay set and the
    // buttons dead.
    engine::Node* die = _dieNode != nullptr ? _dieNode : static_cast<engine::Node*>(this);
    die->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(kDieScaleSeconds, 1.5f),
                                                       engine::ScaleTo::create(kDieScaleSeconds, 1.0f), nullptr),
                              engine::JumpBy::create(kDieJumpSeconds, engine::Vec2(), kDieJumpHeight, 1), nullptr),
        engine::CallFunc::create([this] { rollResult(); }), nullptr));
    // The backing shrinks and fades while the die rises and recovers while it falls. Two steps of
    // 0.3 seconds match the 0.6 second jump.
    if (_dieBacking != nullptr) {
        _dieBacking->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(kBackingSeconds, 0.3f),
                                  engine::FadeTo::create(kBackingSeconds, kBackingFaded), nullptr),
            engine::Spawn::create(engine::ScaleTo::create(kBackingSeconds, 1.0f),
                                  engine::FadeTo::create(kBackingSeconds, 255), nullptr),
            nullptr));
    }
}

void LayerAsiaJourneyBuilding::rollResult()
{
    // The face is an index from 0 to kFaces - 1, not the number of steps; faceSteps() turns it
    // into that.
    const int face = std::rand() % LayerAsiaJourney::kFaces;
    const int steps = LayerAsiaJourney::faceSteps(face);
    {
        engine::UserDefault::Batch batch;
        LayerAsiaJourney::setLastFace(face);
        // The task gets all the steps of the roll at once here, while the building's progress
        // follows one step at a time as the pieces land.
        LayerAsiaJourney::addTaskProgress(kAsiaTaskSteps, steps);
    }
    // Comes after the face is stored, because refresh() redraws the die through showDieFace(),
    // which is not handed the face.
    refresh();
    showLoadAnimation(steps);
}

void LayerAsiaJourneyBuilding::showLoadAnimation(int n)
{
    if (n < 1) {
        return;
    }
    // The pieces are children of this screen, so both ends of the flight are converted from world
    // space into its own space.
    const engine::Vec2 start = convertToNodeSpace(worldOf(_dieNode));
    const engine::Vec2 target = convertToNodeSpace(worldOf(_pieceTarget));
    // Up to 6 pieces start 0.2 seconds apart; beyond that the 1.2 seconds are divided. 3 pieces
    // would allow 0.4 and are held to 0.2, while 12 pieces get 0.1 each.
    const float gap = std::min(kPieceSpreadBudget / static_cast<float>(n), kPieceSpreadLongest);
    for (int i = 0; i < n; ++i) {
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(kPiecePicture);
        piece->setPosition(start);
        piece->setScale(kPieceScale);
        // Hidden until its own delay is over; otherwise the waiting pieces would lie in a pile on
        // the die.
        piece->setVisible(false);
        addChild(piece, 20);
        // The flights are equally long and the delays grow with i, so the piece with index n - 1
        // lands last. pieceArrived() relies on this to recognise the end of the roll. With 3
        // pieces that is after 0.4 + 0.77 seconds.
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(gap * static_cast<float>(i)),
            engine::CallFunc::create([] { playSound("tf_wor_litter"); }), engine::Show::create(),
            engine::Spawn::create(engine::JumpTo::create(kPieceFlightSeconds, target, kPieceFlightHeight, 1),
                                  engine::Sequence::create(engine::ScaleTo::create(kPieceShrinkSeconds, 0.5f),
                                                           engine::ScaleTo::create(kPieceShrinkSeconds, 0.2f), nullptr),
                                  nullptr),
            engine::CallFunc::create([this, i, n] { pieceArrived(i, n); }), engine::RemoveSelf::create(), nullptr));
    }
}

void LayerAsiaJourneyBuilding::pieceArrived(int index, int count)
{
    playSound("tf_div_secondhand");
    const int before = LayerAsiaJourney::buildingProgress(buildingIndex);
    {
        // The piece that fills the building pays it, in the same write as the progress: a process
        // ended before the roll's last piece neither loses the payment nor finds it due again.
        engine::UserDefault::Batch batch;
        LayerAsiaJourney::setBuildingProgress(buildingIndex, before + 1);
        // Pays at most once per roll. If a roll of 5 starts 2 short of full, the second piece pays
        // and the other three find _completionPaid set.
        if (!_completionPaid && _progressAtRoll < LayerAsiaJourney::kBuildingFull &&
            LayerAsiaJourney::buildingProgress(buildingIndex) >= LayerAsiaJourney::kBuildingFull) {
            _completionPaid = true;
            // The answer is kept because the timer may run out before complete() shows the prizes;
            // the show has to match what was really given.
            _prizesPaid = payCompletion();
        }
    }
    if (_pieceTarget != nullptr) {
        // Pieces can land while the previous pulse is still running, so scale and actions are
        // reset first and each pulse starts from full size.
        _pieceTarget->setScale(1.0f);
        _pieceTarget->stopAllActions();
        _pieceTarget->runAction(engine::Sequence::create(engine::ScaleTo::create(kTargetPulseSeconds, 1.05f),
                                                         engine::ScaleTo::create(kTargetPulseSeconds, 1.0f), nullptr));
    }
    if (index == count - 1) {
        if (LayerGuide::instance != nullptr) {
            LayerGuide::instance->tryNoiseDnaBuildRewardGuide(_timerHolder, _coinsGroup);
        }
        if (_flash != nullptr) {
            // The flash was left faded out and hidden by the roll before, so scale, opacity and
            // visibility are all restored before it plays again.
            _flash->setScale(0.5f);
            _flash->stopAllActions();
            _flash->setOpacity(255);
            _flash->setVisible(true);
            _flash->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::ScaleTo::create(kFlashSeconds, 2.0f),
                                      engine::FadeTo::create(kFlashSeconds, 0), nullptr),
                engine::Hide::create(), nullptr));
        }
        // Undoes the lock set by roll(). If the building was completed, complete() sets it again
        // just below for the length of its show.
        if (SceneHome::instance != nullptr) {
            SceneHome::instance->setPlayEnabled(true);
        }
        // The completion shows on the last piece of the roll that filled the building; a building
        // already complete when the roll began is not completed, and paid, again.
        if (!_completionPaid) {
            // A roll that used the last die without completing the building leads straight to the
            // shop. After a completion this is skipped, since the show follows.
            if (LayerAsiaJourney::dice() == 0) {
                openShop();
            }
            LayerAsiaJourney::isRunning = false;
        } else {
            complete();
        }
    }
    refresh();
}

// Books coins, task progress and prizes, and returns whether the prizes were due. It is called
// inside the batch of pieceArrived(), guarded by _completionPaid; it has no check of its own
// against paying twice.
bool LayerAsiaJourneyBuilding::payCompletion()
{
    const int building = clampedBuilding();
    const int coins = completionCoins(building);
    // The coins count twice toward a coins task: once as the board's coin pop-up, once as the
    // building's own completion.
    ItemCoins::addCoins(coins);
    // For building 0 the balance grows by 10000, but the coins task advances by 20000.
    LayerAsiaJourney::addTaskProgress(kAsiaTaskCoins, coins);
    LayerAsiaJourney::addTaskProgress(kAsiaTaskCoins, coins);
    // The prizes depend on the building's timer still running at the moment the filling piece
    // lands; the coins are paid either way.
    const bool prizes = LayerAsiaJourney::buildingTimerSecondsLeft(buildingIndex) > 0;
    if (prizes) {
        for (int i = 0; i < kPrizes; ++i) {
            const Item item = prize(building, i);
            ItemInventory::addItem(item.kind, item.count);
        }
    }
    return prizes;
}

// Shows a completion that payCompletion() has already booked and adds nothing to the balance or
// the inventory. The values it needs are copied into the steps up front, so they stay the same
// through the roughly five seconds of the show.
void LayerAsiaJourneyBuilding::complete()
{
    const int building = clampedBuilding();
    const int coins = completionCoins(building);
    const bool prizes = _prizesPaid;
    playSound("tf_eve_bcl");
    if (SceneHome::instance != nullptr) {
        SceneHome::instance->setPlayEnabled(false);
    }
    engine::ActionTimeline* screenTimeline = timeline();
    // Ends the endless idle loop and holds the first completion frame until the delayed step below
    // plays the rest.
    screenTimeline->gotoFrameAndPause(kCompleteStart);
    engine::Node* coinLabel = _coinLabel;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kStepAAfter), engine::CallFunc::create([screenTimeline] {
            playSound("tf_par_display");
            screenTimeline->gotoFrameAndPlay(kCompleteStart, kCompleteEnd, false);
        }),
        engine::DelayTime::create(kStepBAfter),
        engine::CallFunc::create([coinLabel, coins] { LayerAsiaJourney::showCoinPop(coinLabel, coins); }),
        engine::DelayTime::create(kStepCAfter), engine::CallFunc::create([this, building, prizes] {
            if (SceneHome::instance != nullptr) {
                SceneHome::instance->setPlayEnabled(true);
            }
            if (prizes && getParent() != nullptr) {
                // Paid with the piece that filled the building: the popup only shows the prizes,
                // the second (the dice) flying back to the die.
                LayerRewardList3* shown = LayerRewardList3::create();
                // Added to the parent rather than to this screen, which removes itself 0.2 seconds
                // later and would take the popup with it.
                getParent()->addChild(shown, 0);
                for (int i = 0; i < kPrizes; ++i) {
                    const Item item = prize(building, i);
                    // The die's position is read now, as a plain point, while the die still
                    // exists; the popup can use it after this screen is gone.
                    shown->addPaidDrop(item.kind, item.count, i == kDicePrize ? worldOf(_dieNode) : LayerRewardList3::kDefaultTarget);
                }
            }
            // The board under this screen shows the completed building at once.
            refreshEventScreen();
            // Comes last in this step, so the buttons react again only once the popup is up and
            // the event screen is redrawn.
            LayerAsiaJourney::isRunning = false;
        }),
        engine::DelayTime::create(prizes ? kRemoveAfter : kRemoveAfterWithoutPrizes), engine::RemoveSelf::create(),
        nullptr));
}
