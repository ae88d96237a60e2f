/*
 * A spin's result is settled and saved before anything moves, then played back on screen. spin()
 * picks the number of moves and writes the ticket cost and the reward. advanceMarker() then calls
 * itself once per slot until it hands over to land(), which flies the reward icon to its holder
 * and gives the buttons back. The steps share _current, the slot the marker has reached, and
 * _landingHolder, the holder chosen by spin(). runTrain() is the separate trip that empties the
 * load.
 */
#include "events/minigames/LayerTreasureExpress.h"

#include <algorithm>
#include <array>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "events/minigames/TreasureExpressRules.h"
#include "hub/LayerGuide.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kMarkerFrom = 2;
constexpr int kMarkerTo = 10;
constexpr float kIconScale = 0.6f;
constexpr float kIconFlight = 0.8f;
constexpr int kIconYOffset = 5;
constexpr int kTrainFrom = 60;
constexpr int kTrainTo = 140;
// The train moves left in both legs: from home at 318 out to -300, then, after a jump to 1300,
// back in to 318. Each leg takes kTrainSeconds, so the longer second one runs faster.
constexpr float kTrainLeaveX = -300.0f;
constexpr float kTrainBackFromX = 1300.0f;
constexpr float kTrainHomeX = 318.0f;
constexpr float kTrainSeconds = 2.0f;
constexpr float kTrainPause = 0.5f;

} // namespace

void LayerTreasureExpress::spin()
{
    // These stay disabled for the whole playback; the finish step in land() enables them again, so
    // each path from here has to reach it.
    setButtons({kSpinTag, kCloseTag}, false);
    _current = treasure_express::landing(index(), 0);
    const int loaded = loadedCount();
    std::array<int, treasure_express::kTrainHolders> slots{};
    for (int i = 0; i < treasure_express::kTrainHolders; ++i) {
        slots[static_cast<std::size_t>(i)] = loadedSlot(i);
    }
    const int moves = treasure_express::spinMoves(_current, loaded, slots, libraryRandom);
    const int stop = treasure_express::landing(_current, moves);
    // Holders fill from index 0, so the loaded count is also the next free index. With all holders
    // loaded it stays on the last one, whose entry is then replaced, and the saved count stays at
    // kTrainHolders.
    _landingHolder = std::min(loaded, treasure_express::kTrainHolders - 1);

    // The spin is paid and its reward loaded in one saved step; the marker and the flying icon
    // only show it, so a spin cut short by a stop of the app is neither lost nor free.
    {
        engine::UserDefault::Batch batch;
        setSlot(kTicketSlot, std::max(0, ticket() - treasure_express::kSpinCost));
        setSlot(kIndexSlot, stop);
        setSlot(kFirstLoadedSlot + static_cast<std::size_t>(_landingHolder), stop);
        setSlot(kLoadedSlot, std::min(loaded + 1, treasure_express::kTrainHolders));
        saveConfigs();
    }
    showTickets();
    // The argument is the number of steps still to come after this one: 3 moves run as steps 2, 1
    // and 0, and the call with 0 lands.
    advanceMarker(moves - 1);
}

void LayerTreasureExpress::advanceMarker(int steps)
{
    const float t = treasure_express::moveSeconds(steps);
    // Moves on before the animation, wrapping from the last slot to 0. land() takes the reward it
    // shows from this value, so there must be exactly one call per move.
    _current = (_current + 1) % treasure_express::kTrackSlots;
    playRange(_markerTimeline.get(), kMarkerFrom, kMarkerTo, false);
    // With no marker to animate, the remaining steps run at once, so land() is still reached and
    // the buttons come back.
    if (_marker == nullptr) {
        if (steps < 1) {
            land();
        } else {
            advanceMarker(steps - 1);
        }
        return;
    }
    engine::Node* slot = trackSlot(_current);
    const engine::Vec2 to = slot != nullptr ? slot->getPosition() : _marker->getPosition();
    // The marker waits t, jumps to the slot in a move of zero length, and rests 2t before the next
    // step starts, so a step lasts 3t.
    _marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(t),
        engine::CallFunc::create([steps] { playSound(steps < 1 ? "tf_com_home" : "tf_rva_cryptography"); }),
        engine::MoveTo::create(0.0f, to), engine::DelayTime::create(2.0f * t), engine::CallFunc::create([this, steps] {
            if (steps >= 1) {
                advanceMarker(steps - 1);
            } else {
                land();
            }
        }),
        nullptr));
}

void LayerTreasureExpress::land()
{
    playSound("tf_non_firmware");
    playRange(_markerTimeline.get(), kMarkerFrom, kMarkerTo, false);
    auto finish = [this] {
        setButtons({kSpinTag, kCloseTag}, true);
        refreshView();
        if (LayerGuide::instance != nullptr) {
            LayerGuide::instance->SpaceShowTreasureExpressJumperGuide(_train);
        }
    };
    engine::Node* slot = trackSlot(_current);
    engine::Node* holder = _holders[_landingHolder];
    engine::Node* icon = ItemInventory::itemIconNode(treasure_express::rewardItem(_current), rewardCount(_current),
                                                     kIconYOffset, false);
    // Without one of these nodes only the flight is dropped: the reward was saved in spin(), and
    // finish() still runs.
    if (slot == nullptr || slot->getParent() == nullptr || holder == nullptr || icon == nullptr) {
        finish();
        return;
    }
    icon->setScale(kIconScale);
    icon->setPosition(slot->getPosition());
    slot->getParent()->addChild(icon);
    // The icon is a child of the slot's parent, so the holder's origin goes through world space
    // into that parent's coordinates.
    const engine::Vec2 target = slot->getParent()->convertToNodeSpace(holder->convertToWorldSpace(engine::Vec2::ZERO));
    icon->runAction(engine::Sequence::create(engine::MoveTo::create(kIconFlight, target), engine::Hide::create(),
                                             engine::CallFunc::create(finish), engine::RemoveSelf::create(), nullptr));
}

void LayerTreasureExpress::runTrain()
{
    setVisibleIf(_notice, false);
    setButtons({kBuyTag, kCloseTag, kContinueTag}, false);
    playRange(_trainTimeline.get(), kTrainFrom, kTrainTo, true);
    playSound("tf_cre_glass");
    if (_train == nullptr) {
        return;
    }
    // Kept for both legs and the jump, so that only x changes.
    const float y = _train->getPositionY();
    _train->runAction(engine::Sequence::create(
        engine::MoveTo::create(kTrainSeconds, engine::Vec2(kTrainLeaveX, y)), engine::DelayTime::create(kTrainPause),
        engine::CallFunc::create([this, y] {
            // The load is cleared while the train stands at kTrainLeaveX, between its two legs.
            // Only the count is reset; the slot entries are left as they are.
            setSlot(kLoadedSlot, 0);
            saveConfigs();
            refreshView();
            playSound("tf_exc_tea");
            _train->setPosition(kTrainBackFromX, y);
        }),
        engine::MoveTo::create(kTrainSeconds, engine::Vec2(kTrainHomeX, y)), engine::CallFunc::create([this] {
            // Replaces the looping travel range with the single frame 0. This comes 4.5 seconds
            // after the start: 2 out, 0.5 of pause and 2 back.
            playRange(_trainTimeline.get(), 0, 0, false);
            setButtons({kBuyTag, kCloseTag, kContinueTag}, true);
            refreshView();
        }),
        nullptr));
}
