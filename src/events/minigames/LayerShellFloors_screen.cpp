/*
 * Builds the event's screen and redraws it from the saved run. init binds the nodes once, then
 * refresh chooses one of three views: the start panel without a run, the shells during a climb, or
 * the top panel. Touches and the dialogs' confirmations change the run through the static steps
 * and then call refresh, so the views follow the saved floor, the tickets and _counts, the
 * screen's own copy of the rewards. Opening, closing and the top are frame ranges of one shared
 * timeline.
 */
#include "events/minigames/LayerShellFloors.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/LayerShellDialog.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 402;
constexpr int kContentEntry = 219;
constexpr int kBackdropEntry = 406;
constexpr int kBackdropTimelineEntry = 407;
constexpr int kStartPanelEntry = 408;
// The three start arrays go together by index: node entry, text and number of lines. refreshTexts
// walks them in one loop, so they must keep the same length.
constexpr int kStartTextEntries[3] = {409, 410, 215};
constexpr int kStartTexts[3] = {241, 242, 243};
constexpr int kStartTextLines[3] = {2, 3, 2};
constexpr int kShellsPanelEntry = 412;
constexpr int kShellsEntry = 413;
constexpr int kShellPrefixEntry = 414;
// Finds the button inside a shell as well as the main button, and serves as the main button's tag;
// the shell buttons carry their index instead.
constexpr int kButtonEntry = 50;
constexpr int kItemHolderEntry = 416;
constexpr int kLookHolderEntry = 417;
constexpr int kShellLayoutEntry = 418;
constexpr int kShellLabelsEntry = 420;
constexpr int kShellLabelEntries[2] = {421, 423};
constexpr int kGhostPanelEntry = 425;
constexpr int kGhostTextEntry = 410;
constexpr int kGhostText = 244;
constexpr int kGhostTextLines = 3;
constexpr int kReviveEntry = 427;
constexpr int kReviveLabelEntry = 428;
constexpr int kReviveText = 246;
constexpr int kQuitEntry = 429;
constexpr int kQuitLabelEntry = 430;
constexpr int kQuitText = 245;
constexpr int kTopPanelEntry = 431;
constexpr int kRayHolderEntry = 111;
constexpr int kRayEntry = 433;
constexpr int kBarEntry = 434;
// Also the close button's tag. The entries used as tags, 4, 50, 427 and 429, must differ for the
// switch in onButtonTouch.
constexpr int kCloseEntry = 4;
constexpr int kStartLabelEntry = 76;
constexpr int kCollectLabelEntry = 438;
constexpr int kPickingLabelEntry = 439;
constexpr int kPriceEntry = 440;
constexpr int kTicketsEntry = 441;
constexpr int kStartText = 247;
constexpr int kCollectText = 248;
constexpr int kTowerEntry = 442;
constexpr int kMarkerEntry = 443;
constexpr int kHighlightEntry = 444;

// Screen frames: 0..75 opening, 130..209 the top, 520..535 closing.
constexpr int kOpenTo = 75;
constexpr float kOpenDelay = 0.2f;
constexpr int kTopFrom = 130;
constexpr int kTopTo = 209;
constexpr int kCloseFrom = 520;
constexpr int kCloseTo = 535;
// Longer than the closing, which is 15 frames or 0.25 seconds at 60 a second, so the screen is
// removed after it has played.
constexpr float kRemovalDelay = 1.0f / 3.0f;
constexpr int kBackdropLoopTo = 120;
// Shell frames: 0..28 appear, 28..188 idle.
constexpr int kShellAppearTo = 28;
constexpr int kShellIdleTo = 188;
constexpr float kShellReappear = 0.5f;
// The 28 frames of the appearing at 60 a second.
constexpr float kShellIdleAfter = 0.4667f;

constexpr float kRaySeconds = 2.0f;
constexpr float kBarScale = 0.9f;
constexpr float kBarScaleFull = 0.8f;
constexpr float kBarSpacing = 70.0f;
// With all 13 kinds the second row holds seven; at 62 apart it spans 372 instead of the 420 it
// would take at 70.
constexpr float kBarSpacingFull = 62.0f;
constexpr float kBarOneRowY = -257.0f;
constexpr float kBarFirstRowY = -222.0f;
constexpr float kBarSecondRowY = -292.0f;
// 79 frames, about 1.32 seconds: the bar gets its top bonus as the top's frames end.
constexpr float kTopBarDelay = kTopTo / 60.0f - kTopFrom / 60.0f;
constexpr float kPanelPopSeconds = 0.2f;
constexpr float kStartPanelDelay = 0.2f;
constexpr float kTicketsFullX = 118.0f;
constexpr float kTicketsX = 50.0f;
constexpr float kMarkerSeconds = 0.5f;
// The tower scrolls to its top with no run, and follows the floor in a run.
constexpr float kTowerTopY = -572.0f;
constexpr float kTowerRunTopY = -568.57f;
constexpr float kTowerFloorStep = 35.21f;
constexpr int kTowerStillFloors = 7;
constexpr int kTowerScrollFloors = 22;
constexpr int kTowerFloors = shell_rules::kTopFloor;

// The tag is how a shared callback tells which widget was touched. The result is null when
// bindTouch gives null, so users of the bound widgets check for it.
engine::ui::Widget* bindWidget(engine::Node* node, int tag, const engine::ui::Widget::ccWidgetTouchCallback& callback)
{
    engine::ui::Widget* widget = bindTouch(node, callback);
    if (widget != nullptr) {
        widget->setTag(tag);
    }
    return widget;
}

} // namespace

bool LayerShellFloors::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The screen keeps its place on a tall screen; it waits on frame 0 before opening.
    _layout = addScreenLayout(this, kLayoutEntry, 0.0f, 0, _timeline);
    engine::RefPtr<engine::ActionTimeline> timeline = _timeline;
    callLater(this, engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(0, kOpenTo, false); }),
              kOpenDelay);

    // refresh needs both the bound nodes and the loaded counts, so these two steps come before it.
    bindNodes();
    _counts = loadRewards();
    playSound("tf_cha_associative");
    refresh();
    // The main button waits for the opening to end.
    setVisibleIf(_mainButton, false);
    callLater(this, engine::CallFunc::create([this] { setVisibleIf(_mainButton, !ghostShown()); }),
              kOpenDelay + kOpenTo / kTimelineFramesPerSecond);
    return true;
}

void LayerShellFloors::bindNodes()
{
    _content = childByEntry(_layout, kContentEntry);
    playLayoutTimeline(childByEntry(_content, kBackdropEntry), kBackdropTimelineEntry, 0, kBackdropLoopTo, true);
    _startPanel = childByEntry(_content, kStartPanelEntry);

    _shellsPanel = childByEntry(_content, kShellsPanelEntry);
    _shellsGroup = childByEntry(_shellsPanel, kShellsEntry);
    engine::Node* shells = _shellsGroup;
    const std::string shellPrefix = stringTableEntry(kShellPrefixEntry);
    for (int i = 0; i < shell_rules::kShells; ++i) {
        Shell& shell = _shells[i];
        // The shell nodes are numbered from 1 in the layout while the array starts at 0, so
        // _shells[0] is the node whose name ends in 1.
        engine::Node* node = shells != nullptr ? shells->getChildByName(shellPrefix + std::to_string(i + 1)) : nullptr;
        shell.button = bindWidget(childByEntry(node, kButtonEntry), i,
                                  [this](engine::Ref* sender, auto type) { onShellTouch(sender, type); });
        shell.itemHolder = childByEntry(node, kItemHolderEntry);
        setVisibleIf(shell.itemHolder, false);
        if (engine::Node* holder = childByEntry(node, kLookHolderEntry)) {
            shell.look = engine::CSLoader::createNode(stringTableEntry(kShellLayoutEntry));
            holder->addChild(shell.look);
            // The range 0 to 0 parks the shell on its first frame until showShellsIdle plays it.
            // Without a look holder, look and timeline stay null and showShellsIdle passes the
            // shell over.
            shell.timeline = playLayoutTimeline(shell.look, kShellLayoutEntry, 0, 0, false);
        }
        engine::Node* labels = childByEntry(node, kShellLabelsEntry);
        for (int l = 0; l < 2; ++l) {
            shell.labels[l] = childByEntry<engine::ui::Text*>(labels, kShellLabelEntries[l]);
        }
    }

    auto onButton = [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); };
    _ghostPanel = childByEntry(_shellsPanel, kGhostPanelEntry);
    _reviveButton = bindWidget(childByEntry(_ghostPanel, kReviveEntry), kReviveEntry, onButton);
    _quitButton = bindWidget(childByEntry(_ghostPanel, kQuitEntry), kQuitEntry, onButton);
    _topPanel = childByEntry(_shellsPanel, kTopPanelEntry);
    if (engine::Node* ray = childByEntries(_topPanel, {kRayHolderEntry, kRayEntry})) {
        ray->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaySeconds, 360.0f)));
    }
    _bar = childByEntry(_shellsPanel, kBarEntry);
    // One item for each kind is made here and kept hidden; redrawBar then shows, scales and moves
    // these same nodes, so the bar's order is the order of the kinds.
    for (int kind = 0; kind < shell_rules::kRewardKinds; ++kind) {
        _barItems[kind] = createItemNode(kind);
        _barItems[kind]->setVisible(false);
        _barItems[kind]->setScale(kBarScale);
        addToHolder(_bar, _barItems[kind]);
    }
    _closeButton = bindWidget(childByEntry(_content, kCloseEntry), kCloseEntry, onButton);
    _mainButton = bindWidget(childByEntry(_content, kButtonEntry), kButtonEntry, onButton);
    _tower = childByEntry<engine::ui::ScrollView*>(_content, kTowerEntry);
    if (_tower != nullptr) {
        _tower->setScrollBarEnabled(false);
    }
    _marker = childByEntry(_tower, kMarkerEntry);
}

engine::Node* LayerShellFloors::floorNode(int floor) const
{
    // Floor 0 is the node named Item1. The floors are children of the scroll view's inner
    // container, the part that moves when the tower scrolls; without a tower there is no node to
    // give.
    return _tower != nullptr ? _tower->getInnerContainer()->getChildByName("Item" + std::to_string(floor + 1)) : nullptr;
}

void LayerShellFloors::refreshTexts()
{
    for (int i = 0; i < 3; ++i) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(_startPanel, kStartTextEntries[i]), kStartTexts[i],
                          kStartTextLines[i]);
    }
    setLabelTextLines(childByEntry<engine::ui::Text*>(_ghostPanel, kGhostTextEntry), kGhostText, kGhostTextLines);
    setLabelTextById(childByEntry<engine::ui::Text*>(_quitButton, kQuitLabelEntry), kQuitText);
    setLabelTextById(childByEntry<engine::ui::Text*>(_reviveButton, kReviveLabelEntry), kReviveText);
    setLabelTextById(childByEntry<engine::ui::Text*>(_mainButton, kStartLabelEntry), kStartText);
    setLabelTextById(childByEntry<engine::ui::Text*>(_mainButton, kCollectLabelEntry), kCollectText);
    setLabelTextById(childByEntry<engine::ui::Text*>(_mainButton, kPickingLabelEntry), kCollectText);
}

void LayerShellFloors::refresh()
{
    refreshTexts();
    refreshMainButton();
    refreshTower(true);
    const bool run = inRun();
    if (!run) {
        if (_startPanel != nullptr) {
            _startPanel->setVisible(false);
            _startPanel->runAction(engine::Sequence::create(engine::DelayTime::create(kStartPanelDelay),
                                                            engine::Show::create(), nullptr));
            for (int entry : kStartTextEntries) {
                if (engine::Node* label = childByEntry(_startPanel, entry)) {
                    label->setScale(0.0f);
                    label->runAction(engine::ScaleTo::create(kPanelPopSeconds, 1.0f));
                }
            }
        }
        // The bar, the ghost's panel and the top panel are all children of this panel, so hiding
        // it hides them too.
        setVisibleIf(_shellsPanel, false);
        return;
    }
    setVisibleIf(_startPanel, false);
    setVisibleIf(_shellsPanel, true);
    // From here ghostShown() is false and shells can be picked again; endGhost must have run
    // before, as it acts on that flag.
    setVisibleIf(_ghostPanel, false);
    setVisibleIf(_shellsGroup, !atTop());
    for (Shell& shell : _shells) {
        setVisibleIf(shell.itemHolder, false);
    }
    showShellsIdle();
    if (!atTop()) {
        setVisibleIf(_topPanel, false);
        for (Shell& shell : _shells) {
            setVisibleIf(shell.look, true);
        }
        redrawBar(false);
        return;
    }
    setVisibleIf(_topPanel, true);
    playRange(_timeline.get(), kTopFrom, kTopTo, false);
    playSound("tf_cop_keep");
    // The bonus is held back until the top's frames have run; the call then raises the coin and
    // works out the amounts with the true floor.
    callLater(this, engine::CallFunc::create([this] { redrawBar(true); }), kTopBarDelay);
}

void LayerShellFloors::refreshMainButton()
{
    if (_mainButton == nullptr) {
        return;
    }
    // Shows the button whatever its state was, which is why init hides it again after refresh and
    // a pick that met the ghost skips this method.
    _mainButton->setVisible(true);
    const bool run = inRun();
    const bool found = std::any_of(_counts.begin(), _counts.end(), [](int count) { return count > 0; });
    setVisibleIf(childByEntry(_mainButton, kStartLabelEntry), !run);
    // The three labels exclude each other: start without a run, collect with a reward or at the
    // top, the third one otherwise. onButtonTouch reads the collect label's visibility to decide
    // whether a touch during the climb does anything.
    setVisibleIf(childByEntry(_mainButton, kCollectLabelEntry), run && (found || atTop()));
    setVisibleIf(childByEntry(_mainButton, kPickingLabelEntry), run && !found && !atTop());
    engine::Node* price = childByEntry(_mainButton, kPriceEntry);
    engine::Node* tickets = childByEntry(_mainButton, kTicketsEntry);
    const int held = ticket();
    const bool full = held >= kFullTickets;
    setVisibleIf(price, !run && !full);
    setVisibleIf(tickets, !run);
    setLabelText(textLabelOf(price), std::to_string(shell_rules::startPrice(held)));
    setLabelText(textLabelOf(tickets), std::to_string(held));
    // With 7 tickets the price of the missing ones is shown too and the count stands at x 50; with
    // 10 the price is hidden and the count moves to x 118.
    if (tickets != nullptr) {
        tickets->setPositionX(full ? kTicketsFullX : kTicketsX);
    }
}

void LayerShellFloors::refreshTower(bool animate)
{
    const bool run = inRun();
    const int current = std::min(floor(), shell_rules::kLastPickFloor);
    for (int f = 0; f < kTowerFloors; ++f) {
        setVisibleIf(childByEntry(floorNode(f), kHighlightEntry), run && f == current);
    }
    float scrollY = kTowerTopY;
    engine::Node* target = floorNode(run ? current : kTowerFloors - 1);
    if (run) {
        if (current <= kTowerStillFloors) {
            scrollY = 0.0f;
        } else if (current <= kTowerScrollFloors) {
            // Floors 8 to 22 move the tower one step each: floor 8 gives -2 times 35.21, or
            // -70.42, and floor 22 gives -563.36. Up to floor 7 it stays at 0, and from 23 on it
            // rests at -568.57.
            scrollY = static_cast<float>(6 - current) * kTowerFloorStep;
        } else {
            scrollY = kTowerRunTopY;
        }
    }
    if (_tower != nullptr) {
        _tower->setInnerContainerPosition(engine::Vec2(0.0f, scrollY));
    }
    if (_marker != nullptr && target != nullptr) {
        // An older move still running would drag the marker away from the place set here.
        _marker->stopAllActions();
        const engine::Vec2 to(_marker->getPositionX(), target->getPositionY());
        if (animate && run) {
            _marker->runAction(engine::MoveTo::create(kMarkerSeconds, to));
        } else {
            _marker->setPosition(to);
        }
    }
}

void LayerShellFloors::showShellsIdle()
{
    for (Shell& shell : _shells) {
        if (shell.look == nullptr) {
            continue;
        }
        // The look stays hidden for half a second, plays frames 0 to 28 once and then loops from
        // 28 to 188. The callbacks hold their own reference to the timeline.
        shell.look->setVisible(false);
        engine::RefPtr<engine::ActionTimeline> timeline = shell.timeline;
        shell.look->runAction(engine::Sequence::create(
            engine::DelayTime::create(kShellReappear), engine::Show::create(),
            engine::CallFunc::create([timeline] { playRange(timeline.get(), 0, kShellAppearTo, false); }),
            engine::DelayTime::create(kShellIdleAfter),
            engine::CallFunc::create([timeline] { playRange(timeline.get(), kShellAppearTo, kShellIdleTo, true); }),
            nullptr));
    }
}

// Changes _counts and saves nothing; claim gets the coin because runClaim passes _counts. Calling
// it again does no harm, as the count is then no longer 0.
void LayerShellFloors::raiseTopCoin()
{
    if (atTop() && _counts[0] == 0) {
        _counts[0] = 1;
    }
}

void LayerShellFloors::redrawBar(bool withTopBonus)
{
    if (withTopBonus) {
        raiseTopCoin();
    }
    std::vector<int> shown;
    for (int kind = 0; kind < shell_rules::kRewardKinds; ++kind) {
        setVisibleIf(_barItems[kind], false);
        if (_counts[kind] > 0) {
            shown.push_back(kind);
        }
    }
    const bool all = shown.size() == static_cast<std::size_t>(shell_rules::kRewardKinds);
    const std::vector<engine::Vec2> positions =
        rewardListPositions(static_cast<int>(shown.size()), all ? kBarSpacingFull : kBarSpacing, kBarOneRowY,
                            kBarFirstRowY, kBarSecondRowY);
    // Until the bonus is due the amounts are worked out for at most the floor below the top, so a
    // pick that reaches the top does not show the top's amounts early.
    const int floorNow = withTopBonus ? floor() : std::min(floor(), shell_rules::kLastPickFloor - 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Node* item = _barItems[shown[i]];
        item->setVisible(true);
        item->setScale(all ? kBarScaleFull : kBarScale);
        item->setPosition(positions[i]);
        setItemAmount(item, shown[i], shell_rules::payout(shown[i], _counts[static_cast<std::size_t>(shown[i])], floorNow));
    }
}

// The panel's own visibility is the flag for a caught ghost waiting for an answer: it blocks picks
// in onShellTouch and decides which dialog the close button opens. Hiding or showing the panel
// therefore changes what touches do.
bool LayerShellFloors::ghostShown() const
{
    return _ghostPanel != nullptr && _ghostPanel->isVisible();
}

void LayerShellFloors::setButtonsEnabled(bool enabled)
{
    for (Shell& shell : _shells) {
        if (shell.button != nullptr) {
            shell.button->setEnabled(enabled);
        }
    }
    for (engine::ui::Widget* button : {_closeButton, _mainButton, _reviveButton, _quitButton}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
}

void LayerShellFloors::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kCloseEntry:
        playSound("tf_win_pet");
        // Without a run there is nothing to lose, so the screen closes at once. In a run the
        // ghost's panel leads to the give-up question, anything else to the collect question.
        if (!inRun()) {
            closeScreen(true);
        } else {
            openDialog(ghostShown() ? LayerShellDialog::kGiveUp : LayerShellDialog::kCollect);
        }
        break;
    case kButtonEntry:
        if (!inRun()) {
            playSound("tf_bac_melon");
            if (startRun()) {
                refresh();
            }
        } else if (atTop()) {
            openDialog(LayerShellDialog::kRewards);
        } else if (engine::Node* collect = childByEntry(_mainButton, kCollectLabelEntry); collect && collect->isVisible()) {
            openDialog(LayerShellDialog::kCollect);
        }
        break;
    case kReviveEntry:
        playSound("tf_bac_melon");
        // A revive the coins do not cover leaves the ghost's panel up. endGhost comes first
        // because refresh hides the panel it looks at.
        if (revive()) {
            endGhost();
            refresh();
        }
        break;
    case kQuitEntry:
        playSound("tf_bac_melon");
        openDialog(LayerShellDialog::kGiveUp);
        break;
    default:
        break;
    }
}

void LayerShellFloors::openDialog(int kind)
{
    addChild(LayerShellDialog::create(this, kind), 1, kind == LayerShellDialog::kRewards ? "ui_shell_reward" : "ui_shell_quit");
}

void LayerShellFloors::closeScreen(bool letChainGoOn)
{
    // No button may start anything while the closing plays. The notification, when wanted, goes
    // out just before the screen removes itself.
    setButtonsEnabled(false);
    playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemovalDelay), engine::CallFunc::create([letChainGoOn] {
                                           if (letChainGoOn) {
                                               engine::NotificationCenter::getInstance()->postNotification(
                                                   "check_show_layer");
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
}

void LayerShellFloors::confirmCollect()
{
    // On floor 0 nothing has been climbed yet, so there is nothing to collect: the screen closes,
    // the run stays saved and the next opening goes on with it.
    if (floor() >= 1) {
        openDialog(LayerShellDialog::kRewards);
    } else {
        closeScreen(true);
    }
}

void LayerShellFloors::confirmGiveUp()
{
    // Clears _counts in place and ends the run, so the refresh below turns to the start panel. The
    // buttons are enabled separately because refresh does not touch that state.
    giveUp(_counts);
    endGhost();
    refresh();
    setButtonsEnabled(true);
}

void LayerShellFloors::runClaim()
{
    claim(_counts);
    refresh();
    setButtonsEnabled(true);
}

engine::Node* LayerShellFloors::createItemNode(int kind)
{
    constexpr int kItemLayoutEntry = 476;
    engine::Node* root = engine::CSLoader::createNode(stringTableEntry(kItemLayoutEntry));
    // The layout holds the looks of the kinds as children named from Node1 on: kind 0 keeps Node1
    // and the ghost, kind 13, keeps Node14.
    const std::string keep = "Node" + std::to_string(kind + 1);
    std::vector<engine::Node*> others;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == keep) {
            child->setTag(LayerShellDialog::kItemTag);
        } else {
            others.push_back(child);
        }
    }
    // Removed in a second pass, because taking children out while walking them would change the
    // list under the loop.
    for (engine::Node* other : others) {
        root->removeChild(other);
    }
    return root;
}

void LayerShellFloors::setItemAmount(engine::Node* item, int kind, int amount)
{
    constexpr int kAmountEntry = 462;
    // Finds the look by the tag createItemNode gave it, so it is meant for items made there.
    engine::Node* look = item != nullptr ? item->getChildByTag(LayerShellDialog::kItemTag) : nullptr;
    setLabelText(childByEntry<engine::ui::Text*>(look, kAmountEntry), shell_rules::amountText(kind, amount));
}
