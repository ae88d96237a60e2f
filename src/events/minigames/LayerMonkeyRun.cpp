/*
 * Keeps the saved state of the monkey run and drives its track popup. The statics bind the shared
 * ticket_path functions to this event's keys and constants, so other classes can read or change
 * the run without a popup. In the popup, paying a station saves the finished flag, and the opened
 * curtain then asks for a new popup on the same parent. The remaining overrides place and move the
 * progress marker and play a station's finish, ending in runFinish.
 */
#include "events/minigames/LayerMonkeyRun.h"

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "events/minigames/LayerMonkeyRunHelp.h"
#include "events/minigames/LayerMonkeyRunRestart.h"
#include "events/minigames/LayerMonkeyRunShop.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

// Filled by position, so the strings must stay in the field order of ticket_path::Keys. They are
// the names progress is saved under: changing one makes progress already stored under the old name
// unreachable.
const ticket_path::Keys kKeys = {"monkey_run_ticket",   "monkey_level",         "monkey_level_finish",
                                 "monkey_run_showtime", "monkey_chest_pending", "monkey_restart_pending"};

constexpr int kStartTickets = 30;
constexpr int kLayoutEntry = 2115;
constexpr int kStepTimelineEntry = 2134;
constexpr int kMarkerEntry = 2132;
constexpr int kHintText = 367;
constexpr int kTitleText = 349;
constexpr int kPlayText = 350;
constexpr int kCostText = 351;
constexpr float kCurtainY = 10.0f;
constexpr int kPassFrom = 0;
constexpr int kPassTo = 40;
constexpr float kFinishWait = 2.0f / 3.0f;
constexpr const char* kStepDoneEffect = "national/smar_late.plist";
constexpr int kEffectZOrder = 100;
const engine::Vec2 kEffectPosition(-5.0f, -5.0f);

} // namespace

int LayerMonkeyRun::endTime = -1;
bool LayerMonkeyRun::isRestart = false;

int LayerMonkeyRun::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

bool LayerMonkeyRun::isActive()
{
    return ticket_path::isActive(kEndTimeKey, kRunSeconds, kMinimumLevel);
}

// Overwrites the level, tickets, end time, restart count and finished flag, so a call during a run
// discards that run's progress.
void LayerMonkeyRun::startEvent()
{
    setSavedInt(kKeys.level, 1);
    setSavedInt(kKeys.tickets, kStartTickets);
    // The sum saturates, so a very large clock value cannot overflow into an end time in the past.
    storeEventEndTime(endTime, kEndTimeKey, saturatingAdd(gameClockSeconds(), kRunSeconds));
    setSavedInt("monkey_restart_times", 0);
    setSavedInt(kKeys.finished, 0);
}

int LayerMonkeyRun::level()
{
    return ticket_path::level(kKeys);
}

int LayerMonkeyRun::ticket()
{
    return ticket_path::tickets(kKeys);
}

void LayerMonkeyRun::addTickets(int n)
{
    ticket_path::addTickets(kKeys, n);
}

int LayerMonkeyRun::stepCost()
{
    return ticket_path::currentCost(kKeys);
}

bool LayerMonkeyRun::hasEnoughTickets()
{
    return ticket_path::hasEnoughTickets(kKeys);
}

ticket_path::Progress LayerMonkeyRun::playableSteps()
{
    return ticket_path::heldProgress(kKeys);
}

bool LayerMonkeyRun::isStepFinished()
{
    return ticket_path::isFinished(kKeys);
}

void LayerMonkeyRun::setStepFinished(bool finished)
{
    ticket_path::setFinished(kKeys, finished);
}

// Decides from the saved keys, the end time, the run length and the show cooldown of 480.
bool LayerMonkeyRun::shouldShow()
{
    // Called for its effect, not its result: endTime starts at -1 and has to be read from the save
    // before the next line passes it on.
    secondsLeft();
    return ticket_path::shouldShow(kKeys, endTime, kRunSeconds, kShowCooldown);
}

void LayerMonkeyRun::markShown()
{
    ticket_path::markShown(kKeys);
}

const ticket_path::Keys& LayerMonkeyRun::pathKeys()
{
    return kKeys;
}

// Returns null when canOpenOn refuses the parent. The popup is added under the name of the same
// entry that is checked, which is how a later call can find it; the two must stay equal.
LayerMonkeyRun* LayerMonkeyRun::openOn(engine::Node* parent)
{
    if (!canOpenOn(parent, kNameEntry)) {
        return nullptr;
    }
    LayerMonkeyRun* popup = create();
    parent->addChild(popup, 0, stringTableEntry(kNameEntry));
    return popup;
}

bool LayerMonkeyRun::init()
{
    // Runs before the layout is built, so even a popup whose setup fails counts as shown.
    markShown();
    Setup setup;
    setup.layoutEntry = kLayoutEntry;
    setup.stationTimelineEntry = kStepTimelineEntry;
    setup.curtainSkeleton = "les_checked/les_dirty/curtain_red.skel";
    setup.curtainAtlas = "les_checked/les_dirty/curtain_red.atlas";
    setup.curtainY = kCurtainY;
    setup.hintText = kHintText;
    setup.titleText = kTitleText;
    setup.playText = kPlayText;
    setup.costText = kCostText;
    if (!initPath(setup)) {
        return false;
    }
    // Cleared only after initPath succeeds; a failed setup leaves the request to reopen standing.
    isRestart = false;
    return true;
}

void LayerMonkeyRun::openHelp()
{
    openBeside(this, LayerMonkeyRunHelp::create(), "LayerMagicPairHelp");
}

void LayerMonkeyRun::openShop()
{
    openBeside(this, LayerMonkeyRunShop::create(), "LayerMagicPairShop");
}

void LayerMonkeyRun::openRestart()
{
    openBeside(this, LayerMonkeyRunRestart::create());
}

void LayerMonkeyRun::onStationPaid()
{
    // The curtain opening is the step: saved with the payment, so that a step paid for is walked
    // even when the app stops before the popup comes back.
    setStepFinished(true);
}

// Asks for a new popup instead of resetting this one. The finished flag saved by onStationPaid
// carries the step over to it.
void LayerMonkeyRun::onCurtainOpened()
{
    openOn(getParent());
}

// The hint needs both conditions: too few tickets for the current step, and a play button that
// exists and is enabled.
bool LayerMonkeyRun::hintShown() const
{
    return !hasEnoughTickets() && playButton() != nullptr && playButton()->isEnabled();
}

// Puts the marker at a station without animation. Stations count from 1 and nodes from 0, so
// station 3 uses stationNode(2). The marker is looked up on the first call and kept; moveMarkerTo
// does not look it up itself, so it does nothing until this has run.
void LayerMonkeyRun::showProgressAt(int station)
{
    if (_marker == nullptr) {
        _marker = childByEntry(container(), kMarkerEntry);
    }
    if (_marker != nullptr && stationNode(station - 1) != nullptr) {
        _marker->setPositionX(stationNode(station - 1)->getPositionX());
    }
}

// Slides the marker sideways only: the target gives the x and the marker keeps its own y. A
// missing marker or target means no move.
void LayerMonkeyRun::moveMarkerTo(const engine::Node* target)
{
    if (_marker != nullptr && target != nullptr) {
        _marker->runAction(engine::MoveTo::create(kProgressMoveSeconds,
                                                  engine::Vec2(target->getPositionX(), _marker->getPositionY())));
    }
}

void LayerMonkeyRun::moveProgressToStation(int station)
{
    moveMarkerTo(stationNode(station - 1));
}

// Chests stand after the even stations, so the index is half the station less one: station 2 gives
// chest 0 and station 8 gives chest 3.
void LayerMonkeyRun::moveProgressToChest(int station)
{
    moveMarkerTo(chestNode(station / 2 - 1));
}

// Plays frames 0 to 40 of the station's timeline, waits two thirds of a second, then shows the
// effect, plays the sound and hands over to runFinish.
void LayerMonkeyRun::startFinish(int station)
{
    playRange(stationTimeline(station - 1), kPassFrom, kPassTo, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFinishWait), engine::CallFunc::create([this, station] {
                                           // The effect is optional: when none is created, the
                                           // sound and runFinish still follow, so the finish does
                                           // not stall on it.
                                           if (engine::ParticleSystemQuad* effect =
                                                   addParticleEffect(stationNode(station - 1), kStepDoneEffect,
                                                                     kEffectPosition, engine::Vec2(0.5f, 0.5f), 1.0f)) {
                                               effect->setLocalZOrder(kEffectZOrder);
                                           }
                                           playSound("tf_sch_shout");
                                           runFinish(station);
                                       }),
                                       nullptr));
}
