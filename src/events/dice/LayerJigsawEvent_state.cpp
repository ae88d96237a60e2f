/*
 * Keeps the jigsaw event's progress in one integer list, configs, which is read from the save on
 * first use and written back whole after a change. Reads and writes of single values go through
 * slot(), which loads the list when it is still empty. Counts and the last face are limited as
 * they are read, so a damaged save cannot yield a negative count. Tickets become dice in whole
 * sets through convertTickets(), while readyDice() works out the same total without changing
 * anything.
 */
#include "events/dice/LayerJigsawEvent.h"

#include <algorithm>

#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr std::size_t kTicketSlot = 0;
constexpr std::size_t kDiceSlot = 1;
constexpr std::size_t kFaceSlot = 2;
// Pieces fill the slots from 3 upwards and have to end before slot 19, so at most 16 fit. A slot
// number is a position in the saved list: moving one would misread progress already saved.
constexpr std::size_t kFirstPieceSlot = 3;
constexpr std::size_t kConvertSlot = 19;
constexpr std::size_t kGuideSlot = 20;
constexpr int kStartDice = 2;

// The result refers into configs, so assigning to it changes only the copy in memory until
// saveConfig() runs.
int& slot(std::size_t index)
{
    LayerJigsawEvent::loadConfig();
    return LayerJigsawEvent::configs[index];
}

} // namespace

std::vector<int> LayerJigsawEvent::configs;
int LayerJigsawEvent::endTime = -1;
int LayerJigsawEvent::rewardIndex = -1;
// Faces 4 and 5 both give item 38, so an item number alone does not tell which face came up.
const std::array<int, LayerJigsawEvent::kFaces> LayerJigsawEvent::rewardItems = {6, 14, 3, 4, 38, 38};
const std::array<engine::Vec3, LayerJigsawEvent::kFaces> LayerJigsawEvent::endRotations = {
    engine::Vec3(0.0f, 0.0f, 0.0f),   engine::Vec3(0.0f, 90.0f, 0.0f), engine::Vec3(0.0f, 180.0f, 0.0f),
    engine::Vec3(0.0f, 270.0f, 0.0f), engine::Vec3(0.0f, 0.0f, 270.0f), engine::Vec3(0.0f, 0.0f, 90.0f)};
std::array<int, 3> LayerJigsawEvent::holderAngles = {230, 60, 96};

void LayerJigsawEvent::loadConfig()
{
    // Loaded once; every change after that is made to the copy and saved whole.
    if (configs.empty()) {
        configs = loadSavedIntList(kConfigKey, kSlots);
    }
}

void LayerJigsawEvent::saveConfig()
{
    loadConfig();
    saveSavedIntList(kConfigKey, configs);
}

void LayerJigsawEvent::reset()
{
    // Needed before the direct read below, which would otherwise index an empty list.
    loadConfig();
    // The guide step belongs to the home guides and outlives the event.
    const int guideStep = configs[kGuideSlot];
    configs.assign(kSlots, 0);
    configs[kGuideSlot] = guideStep;
    configs[kDiceSlot] = kStartDice;
    saveConfig();
}

int LayerJigsawEvent::ticket()
{
    // A damaged negative count is kept as saved and counts as none.
    return std::max(slot(kTicketSlot), 0);
}

void LayerJigsawEvent::addTickets(int delta)
{
    // Five tickets with a delta of -8 end at 0, not at -3.
    slot(kTicketSlot) = std::max(saturatingAdd(ticket(), delta), 0);
    saveConfig();
}

int LayerJigsawEvent::dice()
{
    return std::max(slot(kDiceSlot), 0);
}

void LayerJigsawEvent::addDice(int delta)
{
    slot(kDiceSlot) = std::max(saturatingAdd(dice(), delta), 0);
    saveConfig();
}

void LayerJigsawEvent::setLastFace(int face)
{
    if (face >= 0 && face < kFaces) {
        slot(kFaceSlot) = face;
    }
    saveConfig();
}

int LayerJigsawEvent::lastFace()
{
    return std::clamp(slot(kFaceSlot), 0, kFaces - 1);
}

void LayerJigsawEvent::setPiece(int index, bool revealed)
{
    // A negative index would write over the counts before the pieces.
    if (index >= 0 && index < kPieces) {
        slot(kFirstPieceSlot + static_cast<std::size_t>(index)) = revealed ? 1 : 0;
    }
    saveConfig();
}

bool LayerJigsawEvent::hasPiece(int index)
{
    // The range test comes first, so a bad index answers false and never reaches slot().
    return index >= 0 && index < kPieces && slot(kFirstPieceSlot + static_cast<std::size_t>(index)) != 0;
}

int LayerJigsawEvent::countPieces()
{
    int count = 0;
    for (int i = 0; i < kPieces; ++i) {
        count += hasPiece(i) ? 1 : 0;
    }
    return count;
}

void LayerJigsawEvent::setConvertShown(bool shown)
{
    slot(kConvertSlot) = shown ? 1 : 0;
    saveConfig();
}

bool LayerJigsawEvent::convertShown()
{
    return slot(kConvertSlot) != 0;
}

int LayerJigsawEvent::guideStep()
{
    return slot(kGuideSlot);
}

void LayerJigsawEvent::setGuideStep(int step)
{
    slot(kGuideSlot) = step;
    saveConfig();
}

int LayerJigsawEvent::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerJigsawEvent::convertTickets()
{
    // With ten tickets to a set and two dice for it, 23 tickets make 2 sets: 4 dice are added, 20
    // tickets go and 3 stay. Both changes use this one value, so the first cannot alter the
    // second.
    const int sets = ticket() / kTicketsPerSet;
    if (sets < 1) {
        return;
    }
    engine::UserDefault::Batch batch;
    addDice(saturatingMultiply(sets, kDicePerSet));
    addTickets(-sets * kTicketsPerSet);
}

int LayerJigsawEvent::readyDice()
{
    // The screen turns ten tickets into two dice: the count shown before it opens says the same.
    return saturatingAdd(dice(), saturatingMultiply(ticket() / kTicketsPerSet, kDicePerSet));
}

void LayerJigsawEvent::show3dDie()
{
    engine::NotificationCenter::getInstance()->postNotification("show_3d_dice");
}

void LayerJigsawEvent::show2dDie()
{
    engine::NotificationCenter::getInstance()->postNotification("show_2d_dice");
}
