/*
 * Runs a ticket event's popup from binding its layout to paying for a station and closing. The
 * saved state behind keys() decides what is drawn: refresh turns it into resting frames, then
 * either starts the finish of a completed station or shows a chest or restart still waiting.
 * Subclasses provide the keys, the progress moves and the other popups, and their startFinish
 * leads back into runFinish. The _finishing flag keeps these two routes apart, and enablePlay ends
 * the finish. A play charges the tickets first and animates afterwards, and the popup removes
 * itself at the end.
 */
#include "events/minigames/LayerTicketPath.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kCloseEntry = 4;
constexpr int kHelpEntry = 894;
constexpr int kShopEntry = 1896;
constexpr int kPlayEntry = 151;
constexpr int kHintEntry = 2042;
constexpr int kHintLines = 3;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kTicketsEntry = 2046;
constexpr int kCostEntry = 1581;
constexpr int kCountdownEntry = 2056;
constexpr int kCurtainHolderEntry = 2048;
constexpr int kCurtainNameEntry = 2049;
constexpr int kContainerEntry = 1768;
constexpr int kStationPrefixEntry = 1002;
constexpr int kChestPrefixEntry = 2053;
constexpr int kChestTimelineEntry = 2055;
constexpr int kLastChestTimelineEntry = 2054;

// Timeline frames: the popup idles on 20..140, plays 140..300, closes on 80..100 after a play
// and on 340..360 by its close button. A station or chest rests on 0 and on 40, and 0..40 passes
// or opens it.
constexpr int kIdleFrom = 20;
constexpr int kIdleTo = 140;
constexpr int kPlayFrom = 140;
constexpr int kPlayTo = 300;
constexpr int kCloseFrom = 340;
constexpr int kCloseTo = 360;
constexpr int kOpenFrame = 0;
constexpr int kDoneFrame = 40;

constexpr float kCurtainWait = 2.0f;
constexpr float kAfterCurtain = 1.0f;
constexpr float kChestWait = 0.5f;
constexpr float kChestShown = 5.35f;
constexpr float kTickInterval = 1.0f;
constexpr const char* kTickKey = "ticket_path_tick";
const engine::Vec2 kOffScreenStart(-1000.0f, -1000.0f);

// A range whose start and end are the same frame, without looping, holds the timeline still on
// that frame.
void restOn(engine::ActionTimeline* timeline, int frame)
{
    playRange(timeline, frame, frame, false);
}

} // namespace

LayerTicketPath::~LayerTicketPath()
{
    // The scheduled lambda holds a raw this, so the tick must not outlive the popup.
    unschedule(kTickKey);
}

// Meant for a subclass's own init: the refresh near the end calls pure virtual hooks, which a
// constructor of this class could not reach. The nodes and timelines have to be bound before that
// refresh, because it sets the resting frame of every station and chest.
bool LayerTicketPath::initPath(const Setup& setup)
{
    if (!initWithLayout(setup.layoutEntry)) {
        return false;
    }
    // Kept for the popup's lifetime, since each tick reads the cost text from it again.
    _setup = setup;
    engine::Node* panel = this->panel();
    _closeButton = bindButton(panel, kCloseEntry, kCloseTag);
    bindButton(panel, kHelpEntry, kHelpTag);
    bindButton(panel, kShopEntry, kShopTag);
    _playButton = bindButton(panel, kPlayEntry, kPlayTag);
    _hint = childByEntry<engine::ui::Text*>(panel, kHintEntry);
    _ticketsLabel = textLabelOf(childByEntry(panel, kTicketsEntry));
    _costLabel = childByEntry<engine::ui::Text*>(panel, kCostEntry);
    _countdownLabel = childByEntry<engine::ui::Text*>(panel, kCountdownEntry);
    setLabelTextLines(_hint, setup.hintText, kHintLines);
    showEventTitle(childByEntry(panel, kTitlePictureEntry), childByEntry<engine::ui::Text*>(panel, kTitleLabelEntry),
                   getStringById(setup.titleText));
    setLabelTextById(textLabelOf(_playButton), setup.playText);

    if (engine::Node* holder = childByEntry(panel, kCurtainHolderEntry)) {
        _curtain = engine::SkeletonAnimation::createWithBinaryFile(setup.curtainSkeleton, setup.curtainAtlas, 1.0f);
        holder->addChild(_curtain, 0, stringTableEntry(kCurtainNameEntry));
        _curtain->setPosition(0.0f, setup.curtainY);
        _curtain->setAnimation(0, "idle", true);
    }

    _container = childByEntry(panel, kContainerEntry);
    const std::string stationPrefix = stringTableEntry(kStationPrefixEntry);
    const std::string chestPrefix = stringTableEntry(kChestPrefixEntry);
    for (int i = 0; i < ticket_path::kStations; ++i) {
        // Children are found by name, prefix plus a number counted from 0, so station 1 is index
        // 0. Without a container the slot stays null.
        _stations[i] = _container != nullptr ? _container->getChildByName(stationPrefix + std::to_string(i)) : nullptr;
        _stationTimelines[i] = playLayoutTimeline(_stations[i], setup.stationTimelineEntry, kOpenFrame, kOpenFrame, false);
    }
    for (int j = 0; j < ticket_path::kChests; ++j) {
        _chests[j] = _container != nullptr ? _container->getChildByName(chestPrefix + std::to_string(j)) : nullptr;
        // The last chest, index 3, has a timeline entry of its own; the other three share one.
        const int entry = j == ticket_path::kChests - 1 ? kLastChestTimelineEntry : kChestTimelineEntry;
        _chestTimelines[j] = playLayoutTimeline(_chests[j], entry, kOpenFrame, kOpenFrame, false);
    }

    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kTickInterval, kTickKey);
    loopTimelineLater(this, timeline(), kIdleFrom, kIdleTo, 0);
    return true;
}

bool LayerTicketPath::canOpenOn(const engine::Node* parent, int nameEntry)
{
    if (parent == nullptr) {
        return false;
    }
    const std::string name = stringTableEntry(nameEntry);
    for (engine::Node* child : parent->getChildren()) {
        auto* popup = dynamic_cast<LayerTicketPath*>(child);
        // Popups that are already closing don't count, so a new one may open while the old one is
        // still playing its closing frames.
        if (popup != nullptr && child->getName() == name && !popup->isClosing() && !popup->isClosingDown()) {
            return false;
        }
    }
    return true;
}

// Indices here count from 0, while saved levels count from 1. Anything outside the range gives
// null, so callers must check the result; the three getters below do the same.
engine::Node* LayerTicketPath::stationNode(int index) const
{
    return index >= 0 && index < ticket_path::kStations ? _stations[index] : nullptr;
}

engine::Node* LayerTicketPath::chestNode(int index) const
{
    return index >= 0 && index < ticket_path::kChests ? _chests[index] : nullptr;
}

engine::ActionTimeline* LayerTicketPath::stationTimeline(int index) const
{
    return index >= 0 && index < ticket_path::kStations ? _stationTimelines[index].get() : nullptr;
}

engine::ActionTimeline* LayerTicketPath::chestTimeline(int index) const
{
    return index >= 0 && index < ticket_path::kChests ? _chestTimelines[index].get() : nullptr;
}

bool LayerTicketPath::enoughTickets() const
{
    return ticket_path::hasEnoughTickets(keys());
}

bool LayerTicketPath::hintShown() const
{
    return !enoughTickets();
}

// Runs every second and also directly from refresh, so a changed ticket count or cost shows within
// about a second without a full refresh. Time that has run out is held at 0 instead of going
// negative.
void LayerTicketPath::onTimerTick(float /*elapsed*/)
{
    setLabelText(_countdownLabel, formatCountdownShort(std::max(0, runSecondsLeft())));
    setVisibleIf(_hint, hintShown());
    setLabelText(_ticketsLabel, std::to_string(ticket_path::tickets(keys())));
    setLabelText(_costLabel, getStringById(_setup.costText) + " " +
                                 std::to_string(ticket_path::currentCost(keys())));
}

void LayerTicketPath::refresh()
{
    // A damaged saved level shows as the nearest station.
    const int station = std::clamp(ticket_path::level(keys()), 1, ticket_path::kStations);
    onTimerTick(0.0f);
    for (int i = 0; i < ticket_path::kStations; ++i) {
        // The current station is skipped because its frame depends on whether it is finished:
        // startFinish plays it if so, otherwise it is put to rest further down. At station 4,
        // indices 0 to 2 rest on 40, index 3 is left alone and 4 to 7 rest on 0.
        if (i != station - 1) {
            restOn(_stationTimelines[i].get(), i < station - 1 ? kDoneFrame : kOpenFrame);
        }
    }
    for (int j = 0; j < ticket_path::kChests; ++j) {
        restOn(_chestTimelines[j].get(), ticket_path::chestOpenAt(j, station) ? kDoneFrame : kOpenFrame);
    }
    showProgressAt(station);
    if (ticket_path::isFinished(keys())) {
        // refresh can be called again while the finish is running. The flag stops a second
        // sequence from starting, and the play button stays disabled until enablePlay clears it.
        if (!_finishing) {
            _finishing = true;
            if (_playButton != nullptr) {
                _playButton->setEnabled(false);
            }
            startFinish(station);
        }
        return;
    }
    restOn(_stationTimelines[station - 1].get(), kOpenFrame);
    showPending();
}

void LayerTicketPath::onEnter()
{
    LayerEventPopup::onEnter();
    // Catches up on a refresh that ran before the popup had a parent, as the one in initPath does
    // when the popup is added only after being created.
    if (_pendingDue) {
        showPending();
    }
}

void LayerTicketPath::showPending()
{
    // The running finish opens its own chest and restart, so opening them from here too could show
    // them twice.
    if (_finishing) {
        return;
    }
    _pendingDue = getParent() == nullptr;
    if (_pendingDue) {
        return;
    }
    if (getSavedInt(keys().restartPending, 0) != 0) {
        openRestart();
    }
    // The saved value is the station number of the waiting chest, and openChest sets it back to 0.
    const int chest = getSavedInt(keys().chestPending, 0);
    if (ticket_path::isChestStation(chest)) {
        openChest(chest);
    }
}

// Odd stations have no chest: finishing 3 only moves the track to 4. Even ones stop at their chest
// first: finishing 4 moves to the chest, opens it after 0.5 + 0.5 seconds, leaves 5.35 seconds for
// the rewards and then goes on to 5.
void LayerTicketPath::runFinish(int station)
{
    // Committed before any movement, so closing the popup during the animation does not lose the
    // finish.
    ticket_path::commitFinish(keys(), station);
    if (station % 2 != 0) {
        moveProgressToStation(station + 1);
        runAction(engine::Sequence::create(engine::DelayTime::create(kProgressMoveSeconds),
                                           engine::CallFunc::create([this] { enablePlay(); }), nullptr));
        return;
    }
    moveProgressToChest(station);
    runAction(engine::Sequence::create(engine::DelayTime::create(kProgressMoveSeconds + kChestWait),
                                       engine::CallFunc::create([this, station] { openChest(station); }),
                                       engine::DelayTime::create(kChestShown),
                                       engine::CallFunc::create([this, station] { afterChest(station); }), nullptr));
}

void LayerTicketPath::openChest(int station)
{
    engine::Node* parent = getParent();
    // Leaving here keeps the chest pending, because the saved value is cleared only after a reward
    // popup has been added.
    if (parent == nullptr) {
        return;
    }
    // Chests stand at stations 2, 4, 6 and 8, so halving and subtracting one gives the index:
    // station 2 is chest 0 and station 8 is chest 3.
    playRange(chestTimeline(station / 2 - 1), kOpenFrame, kDoneFrame, false);
    const std::vector<Item> rewards = ticket_path::chestRewards(station, libraryRandom);
    // The chest's rewards become owed and the chest stops waiting in one write: a kill between
    // the two would pay it twice, once as owed and once from the chest opening again.
    engine::UserDefault::Batch batch;
    if (station == ticket_path::kStations) {
        LayerRewardList3* popup = LayerRewardList3::create();
        for (const Item& reward : rewards) {
            popup->addDrop(reward.kind, reward.count, kOffScreenStart);
        }
        parent->addChild(popup);
    } else {
        LayerRewardList2* popup = LayerRewardList2::create();
        for (const Item& reward : rewards) {
            popup->addDrop(reward.kind, reward.count);
        }
        parent->addChild(popup);
    }
    // From here the reward popup pays the chest.
    setSavedInt(keys().chestPending, 0);
}

void LayerTicketPath::afterChest(int station)
{
    // There is no station after the last one to move to, so the restart popup takes the place of
    // the move and play is enabled at once.
    if (station == ticket_path::kStations) {
        openRestart();
        enablePlay();
        return;
    }
    moveProgressToStation(station + 1);
    runAction(engine::Sequence::create(engine::DelayTime::create(kProgressMoveSeconds),
                                       engine::CallFunc::create([this] { enablePlay(); }), nullptr));
}

void LayerTicketPath::enablePlay()
{
    _finishing = false;
    if (_playButton != nullptr) {
        _playButton->setEnabled(true);
    }
}

void LayerTicketPath::onButtonReleased(int tag)
{
    switch (tag) {
    case kCloseTag:
        closeWith(kCloseFrom, kCloseTo, [] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); });
        break;
    case kPlayTag:
        play();
        break;
    case kHelpTag:
        openHelp();
        break;
    case kShopTag:
        openShop();
        break;
    default:
        break;
    }
}

void LayerTicketPath::play()
{
    // With too few tickets the play button acts as a way into the shop: nothing is charged and the
    // popup stays open.
    if (!enoughTickets()) {
        openShop();
        return;
    }
    {
        // The block limits the batch to the charge and whatever onStationPaid saves, so both are
        // written together before the animation starts. The cost is worked out before the tickets
        // are taken off.
        engine::UserDefault::Batch batch;
        ticket_path::addTickets(keys(), -ticket_path::currentCost(keys()));
        onStationPaid();
    }
    markClosingDown();
    playRange(timeline(), kPlayFrom, kPlayTo, false);
    // From here the sequence below closes the popup, so both buttons are disabled to keep a second
    // tap from paying again or starting another close.
    if (_closeButton != nullptr) {
        _closeButton->setEnabled(false);
    }
    _playButton->setEnabled(false);
    playSound("tf_ske_inheritance");
    // The curtain opens 2 seconds in. At 3 seconds the closing frames start and onCurtainOpened
    // runs, while this popup still exists; it is removed only after kRemovalDelay more.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCurtainWait), engine::CallFunc::create([this] {
                                           if (_curtain != nullptr) {
                                               _curtain->setAnimation(0, "open", false);
                                           }
                                           playSound("tf_war_freeze");
                                       }),
                                       engine::DelayTime::create(kAfterCurtain), engine::CallFunc::create([this] {
                                           playRange(timeline(), kPopupCloseStartFrame, kPopupCloseEndFrame, false);
                                           onCurtainOpened();
                                       }),
                                       engine::DelayTime::create(kRemovalDelay), engine::RemoveSelf::create(), nullptr));
}
