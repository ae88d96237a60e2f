/*
 * Feeds one ticket event into the shared path code: the static calls pass its saved keys, run
 * length and limits to ticket_path, while the popup's overrides give initPath() its layout and
 * texts and decide what opens next. The event's state lives in saved settings and in endTime, so
 * the statics work without an open popup. onCurtainOpened() puts the board beside the popup, and
 * startFinish() plays a station's timeline before handing on to runFinish(). The animated bar
 * moves need showProgressAt() first, as the bar is looked up there.
 */
#include "events/minigames/LayerMagicPair.h"

#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/ui/LoadingBar.h"
#include "events/minigames/LayerMagicPairBoard.h"
#include "events/minigames/LayerMagicPairHelp.h"
#include "events/minigames/LayerMagicPairRestart.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/MagicPairRules.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"

namespace {

// Filled by position, so the order must follow the fields of ticket_path::Keys; startEvent()
// writes through two of them by name.
const ticket_path::Keys kKeys = {"magicpair_run_ticket",   "magicpair_level",         "magicpair_level_finish",
                                 "magicpair_run_showtime", "magicpair_chest_pending", "magicpair_restart_pending"};

constexpr int kLayoutEntry = 2034;
constexpr int kStationTimelineEntry = 2052;
constexpr int kHintText = 515;
constexpr int kTitleText = 499;
constexpr int kPlayText = 507;
constexpr int kCostText = 508;
constexpr int kBoardNameEntry = 2089;
constexpr const char* kBarName = "bar";
// Together with kFinishWait this makes 1/3 + 2/3 = 1 s from startFinish() to runFinish().
constexpr float kStationWait = 1.0f / 3.0f;
constexpr float kFinishWait = 2.0f / 3.0f;
constexpr int kPassFrom = 0;
constexpr int kPassTo = 40;

} // namespace

int LayerMagicPair::endTime = -1;

int LayerMagicPair::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerMagicPair::startEvent()
{
    // The finish flag is reset along with the level, as a flag left over from the last run would
    // mark level 1 as finished.
    setSavedInt(kKeys.level, 1);
    setSavedInt(kKeys.finished, 0);
}

int LayerMagicPair::level()
{
    return ticket_path::level(kKeys);
}

int LayerMagicPair::ticket()
{
    return ticket_path::tickets(kKeys);
}

void LayerMagicPair::addTickets(int n)
{
    ticket_path::addTickets(kKeys, n);
}

int LayerMagicPair::levelCost()
{
    return ticket_path::currentCost(kKeys);
}

bool LayerMagicPair::hasEnoughTickets()
{
    return ticket_path::hasEnoughTickets(kKeys);
}

ticket_path::Progress LayerMagicPair::ticketProgress()
{
    return ticket_path::heldProgress(kKeys);
}

bool LayerMagicPair::isLevelFinished()
{
    return ticket_path::isFinished(kKeys);
}

void LayerMagicPair::setLevelFinished(bool finished)
{
    ticket_path::setFinished(kKeys, finished);
}

bool LayerMagicPair::isActive()
{
    return ticket_path::isActive(kEndTimeKey, kRunSeconds, kMinimumLevel);
}

bool LayerMagicPair::shouldShow()
{
    // The result is dropped: the call is made for endTime, which is -1 until first read and is
    // passed on by the next line.
    secondsLeft();
    return ticket_path::shouldShow(kKeys, endTime, kRunSeconds, kShowCooldown);
}

void LayerMagicPair::markShown()
{
    ticket_path::markShown(kKeys);
}

const ticket_path::Keys& LayerMagicPair::pathKeys()
{
    return kKeys;
}

LayerMagicPair* LayerMagicPair::openOn(engine::Node* parent)
{
    if (!canOpenOn(parent, kNameEntry)) {
        return nullptr;
    }
    LayerMagicPair* popup = create();
    // Takes its name from the same entry as the check above, so that a later canOpenOn() looks for
    // the name this popup really has.
    parent->addChild(popup, 0, stringTableEntry(kNameEntry));
    return popup;
}

bool LayerMagicPair::init()
{
    Setup setup;
    setup.layoutEntry = kLayoutEntry;
    setup.stationTimelineEntry = kStationTimelineEntry;
    setup.curtainSkeleton = "les_checked/les_entity/curtain_purple.skel";
    setup.curtainAtlas = "les_checked/les_entity/curtain_purple.atlas";
    setup.hintText = kHintText;
    setup.titleText = kTitleText;
    setup.playText = kPlayText;
    setup.costText = kCostText;
    return initPath(setup);
}

void LayerMagicPair::openHelp()
{
    openBeside(this, LayerMagicPairHelp::create(), "LayerMagicPairHelp");
}

void LayerMagicPair::openShop()
{
    openBeside(this, LayerMagicPairShop::create(), "LayerMagicPairShop");
}

void LayerMagicPair::openRestart()
{
    openBeside(this, LayerMagicPairRestart::create());
}

void LayerMagicPair::onCurtainOpened()
{
    openBeside(this, LayerMagicPairBoard::create(), stringTableEntry(kBoardNameEntry));
}

void LayerMagicPair::showProgressAt(int station)
{
    // Looked up on first use and kept; as long as no bar has been found, this method and
    // moveBarTo() do nothing.
    if (_bar == nullptr && container() != nullptr) {
        _bar = container()->getChildByName<engine::ui::LoadingBar*>(kBarName);
    }
    if (_bar != nullptr) {
        _bar->setPercent(magic_pair::stationPercent(station));
    }
}

void LayerMagicPair::moveBarTo(float percent)
{
    if (_bar != nullptr) {
        _bar->runAction(engine::ProgressTo::create(kProgressMoveSeconds, percent));
    }
}

void LayerMagicPair::moveProgressToStation(int station)
{
    moveBarTo(magic_pair::stationPercent(station));
}

void LayerMagicPair::moveProgressToChest(int station)
{
    // Integer division turns the station into its chest: stations 4 and 5 both give chest 2.
    moveBarTo(magic_pair::chestPercent(station / 2));
}

void LayerMagicPair::startFinish(int station)
{
    // The timeline index is one less than the station: station 3 plays timeline 2, frames 0 to 40,
    // and then runFinish(3) is called.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStationWait), engine::CallFunc::create([this, station] {
                                           playRange(stationTimeline(station - 1), kPassFrom, kPassTo, false);
                                           playSound("tf_sch_shout");
                                       }),
                                       engine::DelayTime::create(kFinishWait),
                                       engine::CallFunc::create([this, station] { runFinish(station); }), nullptr));
}
