/*
 * Builds the board screen from its layout, keeps its labels, token and buildings in step with the
 * saved progress, and routes its buttons. init() binds the nodes first, since the later steps work
 * on those pointers, and then fills in the counts and starts the opening animation.
 * refreshButtons() decides between the panel shown when there are no dice and the roll button, and
 * the two state methods animate that choice. Once close() has begun, button taps are ignored, and
 * the layer removes itself when the closing frames have run.
 */
#include "events/dice/LayerMonopoly.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopolyHelp.h"
#include "hub/HomePopupChain.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Layout and node names (string-table entries).
constexpr int kLayoutEntry = 2466;
constexpr int kBoardHolderEntry = 2469;
constexpr int kTopBarEntry = 2471;
constexpr int kBottomBarEntry = 2472;
constexpr int kFirstCellsEntry = 2479;
constexpr int kSecondCellsEntry = 2480;
constexpr int kTokenEntry = 2510;
constexpr int kTokenTimelineEntry = 2511;
constexpr int kDiceHolderEntry = 1105;
constexpr int kRollHolderEntry = 2497;
constexpr int kRollButtonEntry = 1110;
constexpr int kRollTimelineEntry = 2499;
constexpr int kRollLabelEntry = 2500;
constexpr int kDiceLabelGroupEntry = 702;
constexpr int kCountLabelEntry = 77;
constexpr int kPanelHolderEntry = 2503;
constexpr int kPanelEntry = 1121;
constexpr int kPanelTimelineEntry = 2505;
constexpr int kPanelTextEntry = 1038;
constexpr int kPlayButtonEntry = 2507;
constexpr int kTicketBarEntry = 1125;
constexpr int kTicketLabelEntry = 700;
constexpr int kCashHolderEntry = 2486;
constexpr int kCashWidgetEntry = 2495;
constexpr int kInfoGroupEntry = 2491;
constexpr int kExtraLabelEntry = 2494;
constexpr int kTitleEntry = 1038;
constexpr int kCountdownEntry = 691;
constexpr int kButtonGroupEntry = 2487;
constexpr int kHelpGroupEntry = 2488;
constexpr int kHelpEntry = 894;
constexpr int kCloseEntry = 4;
constexpr int kHelpNameEntry = 2522;

// onButton() switches on these values, so they have to stay distinct; bindNodes() gives out the
// first four.
enum Tag : int { kTagHelp = 0, kTagClose = 1, kTagRoll = 2, kTagPlay = 3, kTagBuild = 4, kTagCollect = 5 };

constexpr int kTitleText = 299;
constexpr int kRollText = 300;
constexpr int kPanelText = 301;
constexpr int kPanelTextLines = 3;
constexpr int kPlayText = 302;

constexpr int kOpenEnd = 75;
constexpr int kCloseStart = 200;
constexpr int kCloseEnd = 247;
// Equals the 47 frames from 200 to 247 at 60 frames a second. If the frames change, this has to
// follow, or the layer goes too early or lingers.
constexpr float kCloseSeconds = 0.78333336f;
constexpr float kOpenDelay = 0.1f;
constexpr float kTickSeconds = 1.0f;
constexpr const char* kTickKey = "monopoly_tick";

constexpr int kPanelShowEnd = 20;
constexpr int kPanelHideStart = 50;
constexpr int kPanelHideEnd = 70;
// The 20 hiding frames from 50 to 70 at 60 a second; the panel is made invisible only after them.
constexpr float kPanelHideSeconds = 0.3333f;
constexpr int kRollShowEnd = 25;
constexpr int kRollHideStart = 75;
constexpr int kRollHideEnd = 100;
constexpr int kRollIdleStart = 155;
constexpr int kRollIdleEnd = 430;
// Serves both directions, since showing (0 to 25) and hiding (75 to 100) each take 25 frames at 60
// a second.
constexpr float kRollStateSeconds = 0.4167f;
// The delayed halves of the panel and button animations, so that a later state replaces them.
constexpr int kPanelStateAction = 0x6d01;
constexpr int kRollStateAction = 0x6d02;

constexpr float kTallLift = 80.0f;
constexpr float kTallBoardGrowth = 113.47518f;
constexpr float kDiceLabelScale = 0.8f;
constexpr float kWideDiceLabelScale = 0.7f;
constexpr int kWideDiceCount = 9;

constexpr const char* kDiceSkeleton = "les_checked/les_maintaining/dice_white.skel";
constexpr const char* kDiceAtlas = "les_checked/les_maintaining/dice_white.atlas";
constexpr float kDiceScale = 0.58f;
constexpr int kDiceZ = 10;

std::string setText(int count, int perSet)
{
    return std::to_string(count) + "/" + std::to_string(perSet);
}

} // namespace

LayerMonopoly::~LayerMonopoly()
{
    // Without this the notification center could still call a layer that has been destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerMonopoly::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const std::string file = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(file);
    addChild(_layout);
    _timeline = engine::CSLoader::createTimeline(file);
    _layout->runAction(_timeline.get());
    // Holds the first frame until the delayed action at the end of init() plays the opening.
    _timeline->gotoFrameAndPause(0);
    playSound("tf_mem_infinite");
    // Comes before showTicketPanel() and refresh(), so that the counts they display are those left
    // after the exchange.
    exchangeTickets();

    bindNodes();
    moveForTallScreen();
    showTicketPanel();
    createDice();

    refresh();
    showBuildPanel(kStatusShow);
    // Hidden at the start so that refreshButtons(), run after the opening delay, finds the button
    // absent and plays its entrance if a roll is wanted.
    setVisibleIf(_rollButton, false);
    holdButtonFrames();
    if (finishedBuildings() >= kBuildings) {
        showBoardComplete();
    }
    schedule([this](float delta) { tick(delta); }, kTickSeconds, kTickKey);
    // The schedule first fires after a full second; this call fills the countdown at once.
    tick(0.0f);
    // The action runs on this layer and is dropped with it, so the captured pointer is not used
    // after the layer is gone.
    runAction(engine::Sequence::create(engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this] {
                                           _timeline->gotoFrameAndPlay(0, kOpenEnd, false);
                                           refreshButtons();
                                       }),
                                       nullptr));
    return true;
}

// Looks up the parts the other methods use and keeps plain pointers to them, as the layout owns
// the nodes. A part missing from the layout is left null, which is why the users of these pointers
// test them.
void LayerMonopoly::bindNodes()
{
    _boardHolder = childByEntry(_layout, kBoardHolderEntry);
    engine::Node* firstCells = childByEntry(_boardHolder, kFirstCellsEntry);
    engine::Node* secondCells = childByEntry(_boardHolder, kSecondCellsEntry);
    for (int i = 0; i < kCells; ++i) {
        // Node names count from 1 and cells from 0, so cell 0 is Node_1. The first group is
        // searched before the second, and a cell found in neither is stored as null.
        const std::string name = "Node_" + std::to_string(i + 1);
        engine::Node* node = firstCells != nullptr ? firstCells->getChildByName(name) : nullptr;
        if (node == nullptr && secondCells != nullptr) {
            node = secondCells->getChildByName(name);
        }
        _cells[static_cast<std::size_t>(i)] = node;
    }
    _token = childByEntry(firstCells, kTokenEntry);
    if (_token != nullptr) {
        _tokenTimeline = engine::CSLoader::createTimeline(stringTableEntry(kTokenTimelineEntry));
        _token->runAction(_tokenTimeline.get());
    }
    _diceHolder = childByEntry(_boardHolder, kDiceHolderEntry);

    engine::Node* bottomBar = childByEntry(_layout, kBottomBarEntry);
    _rollHolder = childByEntry(bottomBar, kRollHolderEntry);
    _rollButton = childByEntry<engine::ui::Widget*>(_rollHolder, kRollButtonEntry);
    // The timeline is created only together with its holder. setRollButtonState() relies on that:
    // it tests the holder and then uses the timeline without a test of its own.
    if (_rollHolder != nullptr) {
        _rollTimeline = engine::CSLoader::createTimeline(stringTableEntry(kRollTimelineEntry));
        _rollHolder->runAction(_rollTimeline.get());
    }
    _rollLabelGroup = childByEntry(_rollButton, kRollLabelEntry);
    _rollLabel = textLabelOf(_rollLabelGroup);
    _diceLabelGroup = childByEntry(_rollButton, kDiceLabelGroupEntry);
    _diceLabel = childByEntry<engine::ui::Text*>(_diceLabelGroup, kCountLabelEntry);

    _dicePanelHolder = childByEntry(bottomBar, kPanelHolderEntry);
    _dicePanel = childByEntry(_dicePanelHolder, kPanelEntry);
    // The same pairing as for the roll button: setDicePanelState() tests only the holder and the
    // panel before it plays this timeline.
    if (_dicePanelHolder != nullptr) {
        _dicePanelTimeline = engine::CSLoader::createTimeline(stringTableEntry(kPanelTimelineEntry));
        _dicePanelHolder->runAction(_dicePanelTimeline.get());
    }
    _dicePanelText = childByEntry<engine::ui::Text*>(_dicePanel, kPanelTextEntry);
    engine::Node* play = childByEntry(_dicePanel, kPlayButtonEntry);
    _playLabel = textLabelOf(play);
    _ticketBar = childByEntry<engine::ui::LoadingBar*>(_dicePanel, kTicketBarEntry);
    _ticketLabel = childByEntry<engine::ui::Text*>(_dicePanel, kTicketLabelEntry);

    engine::Node* topBar = childByEntry(_layout, kTopBarEntry);
    engine::Node* cashWidget = childByEntries(topBar, {kCashHolderEntry, kCashWidgetEntry});
    _cashLabel = textLabelOf(cashWidget);
    engine::Node* infoGroup = childByEntry(topBar, kInfoGroupEntry);
    _extraLabel = childByEntry<engine::ui::Text*>(infoGroup, kExtraLabelEntry);
    _titleLabel = childByEntry<engine::ui::Text*>(infoGroup, kTitleEntry);
    _countdownLabel = textLabelOf(childByEntry(topBar, kCountdownEntry));
    engine::Node* buttons = childByEntry(topBar, kButtonGroupEntry);

    bindButton(childByEntries(buttons, {kHelpGroupEntry, kHelpEntry}), kTagHelp);
    bindButton(childByEntry(buttons, kCloseEntry), kTagClose);
    bindButton(_rollButton, kTagRoll);
    bindButton(play, kTagPlay);
}

// Spreads the screen on tall displays. The bars move inside the layout, which is itself placed at
// 80: compared with a layout at 0, the top bar ends 160 higher, while the bottom bar's 80 down and
// 80 up cancel out. The bar offsets are added to the current positions, so a second call would
// move the bars again.
void LayerMonopoly::moveForTallScreen()
{
    if (!isTallScreen()) {
        return;
    }
    engine::Node* topBar = childByEntry(_layout, kTopBarEntry);
    engine::Node* bottomBar = childByEntry(_layout, kBottomBarEntry);
    if (topBar != nullptr) {
        topBar->setPositionY(topBar->getPositionY() + kTallLift);
    }
    if (bottomBar != nullptr) {
        bottomBar->setPositionY(bottomBar->getPositionY() - kTallLift);
    }
    if (_boardHolder != nullptr) {
        const engine::Size size = _boardHolder->getContentSize();
        _boardHolder->setContentSize(engine::Size(size.width, size.height + kTallBoardGrowth));
    }
    _layout->setPositionY(kTallLift);
}

void LayerMonopoly::showTicketPanel()
{
    const int tickets = ticket();
    setLabelText(_ticketLabel, setText(tickets % kTicketsPerSet, kTicketsPerSet));
    if (_ticketBar != nullptr) {
        // Multiplying before dividing matters in whole numbers: with 3 of 10 tickets, 3 * 100 / 10
        // gives 30, while 3 / 10 * 100 would give 0.
        _ticketBar->setPercent(static_cast<float>(tickets % kTicketsPerSet * 100 / kTicketsPerSet));
    }
}

void LayerMonopoly::createDice()
{
    // Looping over the addresses of both members lets one body create either die. One that cannot
    // be created stays null and is skipped, and the others start hidden.
    for (engine::SkeletonAnimation** dice : {&_diceA, &_diceB}) {
        *dice = engine::SkeletonAnimation::createWithBinaryFile(kDiceSkeleton, kDiceAtlas, kDiceScale);
        if (*dice == nullptr) {
            continue;
        }
        (*dice)->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        (*dice)->setVisible(false);
        if (_diceHolder != nullptr) {
            _diceHolder->addChild(*dice, kDiceZ);
        } else {
            addChild(*dice, kDiceZ);
        }
    }
}

void LayerMonopoly::holdButtonFrames()
{
    if (_dicePanelTimeline) {
        _dicePanelTimeline->gotoFrameAndPause(0);
    }
    if (_rollTimeline) {
        _rollTimeline->gotoFrameAndPause(0);
    }
}

// Gives null for an index off the board as well as for a cell the layout lacks, so callers need
// one test for both.
engine::Node* LayerMonopoly::cell(int index) const
{
    return index >= 0 && index < kCells ? _cells[static_cast<std::size_t>(index)] : nullptr;
}

// Redraws texts, counts, buildings and token from the current progress. It changes only what is
// displayed, so it can be called again after any change.
void LayerMonopoly::refresh()
{
    setLabelTextById(_titleLabel, kTitleText);
    setLabelTextById(_rollLabel, kRollText);
    setLabelTextLines(_dicePanelText, kPanelText, kPanelTextLines);
    setLabelTextById(_playLabel, kPlayText);
    showDiceCount();
    setLabelText(_extraLabel, "+" + std::to_string(extraCoins()));
    setLabelText(_cashLabel, std::to_string(cash()));
    const int built = finishedBuildings();
    for (int i = 0; i < kBuildings; ++i) {
        // Buildings are finished in index order: with 2 built, indices 0 and 1 show the building
        // and the rest show their site.
        setVisibleIf(builtNode(i), i < built);
        setVisibleIf(siteNode(i), i >= built);
    }
    placeTokenOn(position());
    loopToken();
}

void LayerMonopoly::showDiceCount()
{
    const int dice = diceCount();
    setLabelText(_diceLabel, std::to_string(dice));
    if (_diceLabel != nullptr) {
        // From 10 upwards the number has two digits or more and is drawn smaller.
        _diceLabel->setScale(dice > kWideDiceCount ? kWideDiceLabelScale : kDiceLabelScale);
    }
}

void LayerMonopoly::addCash(int delta)
{
    changeCash(delta);
    // Read back through cash() and not worked out from delta, so the label shows what changeCash()
    // really left.
    setLabelText(_cashLabel, std::to_string(cash()));
}

void LayerMonopoly::addExtraCoin(int delta)
{
    changeExtraCoins(delta);
    setLabelText(_extraLabel, "+" + std::to_string(extraCoins()));
}

// Brings the panel and the roll button in line with the dice and the cash. With no dice the panel
// shows and the roll button goes; with dice the panel goes. A state is set only when it differs
// from what is visible, so repeated calls do not restart an animation that has finished.
void LayerMonopoly::refreshButtons()
{
    const bool panelShown = _dicePanel != nullptr && _dicePanel->isVisible();
    bool rollWanted = false;
    if (diceCount() < 1) {
        if (!panelShown) {
            setDicePanelState(kStatusShow);
        }
    } else {
        if (panelShown) {
            setDicePanelState(kStatusHide);
        }
        // A building that can be paid is built before the next roll.
        const int cost = nextBuildingCost();
        // With a next building at 500, cash of 300 leaves the roll button in place, while 500 or
        // more takes it away until the building is paid. A cost of 0 sets no such condition.
        rollWanted = cost == 0 || cash() < cost;
    }
    const bool rollShown = _rollButton != nullptr && _rollButton->isVisible();
    if (rollShown != rollWanted) {
        setRollButtonState(rollWanted ? kStatusShow : kStatusHide);
    }
}

void LayerMonopoly::setDicePanelState(int status)
{
    if (_dicePanelHolder == nullptr || _dicePanel == nullptr) {
        return;
    }
    // A hide may still be waiting for its delay; left running, it would make a panel that has just
    // been shown invisible again.
    _dicePanelHolder->stopActionByTag(kPanelStateAction);
    engine::ActionTimeline* timeline = _dicePanelTimeline.get();
    switch (status) {
    case kStatusShow:
        // Made visible before the entrance plays, since the hide branch leaves the panel
        // invisible.
        _dicePanel->setVisible(true);
        timeline->gotoFrameAndPlay(0, kPanelShowEnd, false);
        break;
    case kStatusHide: {
        timeline->gotoFrameAndPlay(kPanelHideStart, kPanelHideEnd, false);
        engine::Node* panel = _dicePanel;
        engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(kPanelHideSeconds),
                                                        engine::CallFunc::create([panel] { panel->setVisible(false); }),
                                                        nullptr);
        // The tag lets the next state change find this delayed step and stop it.
        hide->setTag(kPanelStateAction);
        _dicePanelHolder->runAction(hide);
        break;
    }
    case kStatusHold:
        timeline->gotoFrameAndPause(kPanelShowEnd);
        break;
    default:
        timeline->gotoFrameAndPlay(kPanelShowEnd, kPanelShowEnd, true);
        break;
    }
}

// Animates the roll button in two halves: the entrance or exit plays at once, and a delayed step
// follows it. After showing, that step starts the idle loop over frames 155 to 430; after hiding,
// it makes the button invisible. The delayed step is tagged, so a later call can cancel it.
void LayerMonopoly::setRollButtonState(int status)
{
    if (_rollHolder == nullptr || _rollButton == nullptr) {
        return;
    }
    _rollHolder->stopActionByTag(kRollStateAction);
    engine::ActionTimeline* timeline = _rollTimeline.get();
    engine::FiniteTimeAction* after = nullptr;
    switch (status) {
    case kStatusShow:
        _rollButton->setVisible(true);
        timeline->gotoFrameAndPlay(0, kRollShowEnd, false);
        after = engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(kRollIdleStart, kRollIdleEnd, true); });
        break;
    case kStatusHide: {
        timeline->gotoFrameAndPlay(kRollHideStart, kRollHideEnd, false);
        engine::Node* button = _rollButton;
        after = engine::CallFunc::create([button] { button->setVisible(false); });
        break;
    }
    case kStatusHold:
        timeline->gotoFrameAndPause(kRollShowEnd);
        // Returns early because there is no second half: the sequence below would otherwise be
        // built with a null action.
        return;
    default:
        timeline->gotoFrameAndPlay(kRollIdleStart, kRollIdleEnd, true);
        return;
    }
    engine::Action* delayed =
        engine::Sequence::create(engine::DelayTime::create(kRollStateSeconds), after, nullptr);
    delayed->setTag(kRollStateAction);
    _rollHolder->runAction(delayed);
}

void LayerMonopoly::tick(float /*delta*/)
{
    // Limited to 0, so an event that has run out shows an empty countdown and no negative time.
    setLabelText(_countdownLabel, formatCountdown(std::max(0, secondsLeft())));
}

void LayerMonopoly::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    // applyPressTint() stands first so that it runs on each touch event, even while closing;
    // placed later, the short-circuit could skip it and leave the button's tint as it was.
    if (!applyPressTint(sender, type) || widget == nullptr || _closing) {
        return;
    }
    playSound("tf_win_pet");
    switch (widget->getTag()) {
    case kTagHelp: {
        const std::string name = stringTableEntry(kHelpNameEntry);
        // One help popup at a time: while a child of this name exists, further taps add nothing.
        if (getChildByName(name) == nullptr) {
            if (LayerMonopolyHelp* help = LayerMonopolyHelp::create()) {
                addChild(help, 1, name);
            }
        }
        break;
    }
    case kTagClose:
        close();
        break;
    case kTagRoll:
        roll();
        break;
    case kTagPlay:
        SceneHome::requestLayer(kLayerLevelStart);
        break;
    case kTagBuild:
        build();
        break;
    case kTagCollect:
        collectBoardPrize();
        break;
    default:
        break;
    }
}

void LayerMonopoly::close()
{
    if (_closing) {
        return;
    }
    // Set before the animations start, so a repeated call returns above and onButton() ignores
    // taps during the closing frames.
    _closing = true;
    _timeline->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    // Only parts still visible get an exit; otherwise the hiding frames would play on something
    // already gone.
    if (_dicePanel != nullptr && _dicePanel->isVisible()) {
        setDicePanelState(kStatusHide);
    }
    if (_rollButton != nullptr && _rollButton->isVisible()) {
        setRollButtonState(kStatusHide);
    }
    // The announcement has to precede RemoveSelf: the sequence runs on this layer, and removing
    // the layer ends its actions.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds),
                                       engine::CallFunc::create([] { HomePopupChain::announcePopupClosed(); }),
                                       engine::RemoveSelf::create(), nullptr));
}

engine::Vec2 LayerMonopoly::tallPoint(const engine::Vec2& point)
{
    // Adds the same 80 that moveForTallScreen() gives the layout: on a tall screen a point at y
    // 100 becomes 180.
    return isTallScreen() ? engine::Vec2(point.x, point.y + kTallLift) : point;
}
