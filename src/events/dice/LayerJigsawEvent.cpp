#include "events/dice/LayerJigsawEvent.h"

#include "engine/input/NotificationCenter.h"
#include "stores/EventClock.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "jigsaw_config";
constexpr std::size_t kSlots = 21;
constexpr std::size_t kDiceSlot = 1;
constexpr std::size_t kGuideSlot = 20;
constexpr int kStartDice = 2;

} // namespace

int LayerJigsawEvent::endTime = -1;
std::vector<int> LayerJigsawEvent::configs;

int LayerJigsawEvent::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

namespace {

void loadConfigsOnce()
{
    if (LayerJigsawEvent::configs.empty()) {
        LayerJigsawEvent::configs = loadSavedIntList(kConfigKey, kSlots);
    }
}

} // namespace

void LayerJigsawEvent::reset()
{
    loadConfigsOnce();
    // The guide step belongs to the home guides and outlives the event.
    const int guideStep = configs[kGuideSlot];
    configs.assign(kSlots, 0);
    configs[kGuideSlot] = guideStep;
    configs[kDiceSlot] = kStartDice;
    saveSavedIntList(kConfigKey, configs);
}

int LayerJigsawEvent::guideStep()
{
    loadConfigsOnce();
    return configs[kGuideSlot];
}

void LayerJigsawEvent::setGuideStep(int step)
{
    loadConfigsOnce();
    configs[kGuideSlot] = step;
    saveSavedIntList(kConfigKey, configs);
}

void LayerJigsawEvent::show3dDie()
{
    engine::NotificationCenter::getInstance()->postNotification("show_3d_dice");
}
