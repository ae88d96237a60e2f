/*
 * Runs the villa pet's idle, reaction and speech animations, turns forwarded touches into pet
 * drags or map pans, and moves the view to the next piece. A touch that lands on the pet starts a
 * drag and, if none is playing, a reaction; any other touch pans the map. The busy flag keeps the
 * idle timer from cutting into a reaction, and the reaction hands back to the idle chain when it
 * ends. The pet's place is saved when a drag ends and read back when the view is focused.
 */
#include "build/LayerVilla.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "build/VillaData.h"
#include "build/VillaKeys.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

// The idle chain restarts this long after it began, unless a reaction plays.
constexpr float kIdleChainTime = 16.833332f;
constexpr float kDanceTime = 1.53333f;
constexpr float kSmileTime = 1.333333f;
// The pet is grabbed inside a box of this size centred on it.
constexpr float kGrabWidth = 130.0f;
constexpr float kGrabHeight = 200.0f;
constexpr float kPetMinY = 30.0f;
constexpr float kPetMaxY = 1610.0f;

// Last frame of the bubble's timeline; at 60 frames a second it is reached after about 3.67 s,
// just before kSpeechTime frees the bubble for another line.
constexpr int kSpeechTo = 220;
constexpr float kSpeechTime = 3.8333f;
constexpr int kSpeechFirstTextId = 213;
constexpr int kSpeechTexts = 22;
// The longer lines of the pet are broken in two and fitted into its bubble.
constexpr int kTwoLineSpeeches[] = {1, 2, 3, 4, 5, 6, 7, 12, 14, 15, 17, 18, 20};
const engine::Size kSpeechBox(330.0f, 75.0f);

constexpr float kFocusMoveTime = 0.5f;
constexpr float kScreenWidth = 720.0f;
constexpr float kScreenHeight = 1280.0f;
constexpr float kTallScreenHeight = 1440.0f;

} // namespace

// ---------------------------------------------------------------------------------------------
// The pet.

void LayerVilla::playPetIdle()
{
    // Reset even without a skeleton, so the timer waits a full interval before it tries again.
    _idleElapsed = 0.0f;
    _idleInterval = kIdleChainTime;
    if (_petSkeleton == nullptr) {
        return;
    }
    // setAnimation replaces whatever track 0 is playing and the others queue behind it. The last
    // idle1 loops, so the pet keeps moving until the chain is restarted.
    _petSkeleton->setAnimation(0, "idle1", false);
    _petSkeleton->addAnimation(0, "idle2", false);
    _petSkeleton->addAnimation(0, "idle1", false);
    _petSkeleton->addAnimation(0, "idle3", false);
    _petSkeleton->addAnimation(0, "idle1", true);
}

void LayerVilla::onTimerTick(float dt)
{
    // Time keeps adding up during a reaction, but the restart is held back; playPetIdle clears the
    // sum when the reaction ends.
    _idleElapsed += dt;
    if (_idleElapsed >= _idleInterval && !_petBusy) {
        playPetIdle();
    }
}

void LayerVilla::petReaction()
{
    // Set before the animation changes, so neither the idle timer nor a second touch can replace
    // the reaction while it plays.
    _petBusy = true;
    stopNodeActions(_petNode);
    const bool dance = std::rand() % 2 == 1;
    if (_petSkeleton != nullptr) {
        _petSkeleton->setAnimation(0, dance ? "dance" : "smile", false);
    }
    // The wait matches the animation picked, 1.53 s for the dance or 1.33 s for the smile.
    _petNode->runAction(engine::Sequence::create(engine::DelayTime::create(dance ? kDanceTime : kSmileTime),
                                                 engine::CallFunc::create([this] {
                                                     playPetIdle();
                                                     _petBusy = false;
                                                 }),
                                                 nullptr));
}

void LayerVilla::showPetSpeech()
{
    if (_speechBusy) {
        return;
    }
    playRange(_bubbleTimeline.get(), 0, kSpeechTo, false);
    _speechBusy = true;
    callLater(this, engine::CallFunc::create([this] { _speechBusy = false; }), kSpeechTime);
    // The pick, 0 to 21, is what kTwoLineSpeeches lists, not the text id: pick 12 shows text 225
    // on two lines, pick 0 shows text 213 on one.
    const int pick = std::rand() % kSpeechTexts;
    const int textId = kSpeechFirstTextId + pick;
    if (std::find(std::begin(kTwoLineSpeeches), std::end(kTwoLineSpeeches), pick) != std::end(kTwoLineSpeeches)) {
        setLabelTextLines(_speechLabel, textId, 2);
        fitLabelToSize(_speechLabel, kSpeechBox);
    } else {
        setLabelTextById(_speechLabel, textId);
    }
}

void LayerVilla::storePetPosition()
{
    if (_petNode == nullptr) {
        return;
    }
    // Whole units are stored, the fraction being cut towards zero: 245.8 is saved as 245.
    setSavedInt(villa_keys::petX(_villa).c_str(), static_cast<int>(_petNode->getPositionX()));
    setSavedInt(villa_keys::petY(_villa).c_str(), static_cast<int>(_petNode->getPositionY()));
}

// ---------------------------------------------------------------------------------------------
// The map's touches, forwarded by the home map.

void LayerVilla::onTouchBegan(const engine::Vec2& location)
{
    if (!villaOpen) {
        return;
    }
    // Cleared before the pet is looked at, so a drag left over from an earlier touch can't carry
    // into this one.
    _draggingPet = false;
    if (_petNode == nullptr || _petNode->getParent() == nullptr) {
        return;
    }
    // The pet's position is relative to its parent, while the touch is compared in world space. A
    // pet at (400, 600) is grabbed from x 335 to 465 and y 500 to 700.
    const engine::Vec2 pet = _petNode->getParent()->convertToWorldSpace(_petNode->getPosition());
    const engine::Rect grab(pet.x - kGrabWidth / 2, pet.y - kGrabHeight / 2, kGrabWidth, kGrabHeight);
    if (!grab.containsPoint(location)) {
        return;
    }
    // The drag starts even while a reaction plays; only a new reaction is held back.
    _draggingPet = true;
    if (!_petBusy) {
        petReaction();
    }
}

void LayerVilla::onTouchMoved(engine::Touch* touch)
{
    if (!villaOpen || touch == nullptr) {
        return;
    }
    const engine::Vec2 delta = touch->getDelta();
    const VillaData& villa = data();
    if (_draggingPet && _petNode != nullptr) {
        const engine::Vec2 moved = _petNode->getPosition() + delta;
        // Sideways limits come from the villa's data, while the height range is the same for every
        // villa.
        _petNode->setPosition(std::clamp(moved.x, villa.petMinX, villa.petMaxX), std::clamp(moved.y, kPetMinY, kPetMaxY));
        return;
    }
    if (_map == nullptr) {
        return;
    }
    // The map always covers the screen: it pans no further than its edges.
    const float w = villa.mapSize.width;
    const float h = villa.mapSize.height;
    const engine::Vec2 anchor = _map->getAnchorPoint();
    const float screenHeight = isTallScreen() ? kTallScreenHeight : kScreenHeight;
    const engine::Vec2 moved = _map->getPosition() + delta;
    // The limits follow from the anchor. With a 1440 wide map anchored at 0.5, x stays within 0 to
    // 720: at 720 the left edge meets the screen's left, at 0 the right edge meets its right. The
    // map must be at least as large as the screen, as clamp needs its lower limit not to exceed
    // the upper.
    _map->setPosition(std::clamp(moved.x, kScreenWidth - w + w * anchor.x, w * anchor.x),
                      std::clamp(moved.y, screenHeight - h + h * anchor.y, h * anchor.y));
}

void LayerVilla::onTouchEnded(const engine::Vec2& /*location*/)
{
    if (!villaOpen) {
        return;
    }
    if (_draggingPet) {
        storePetPosition();
    }
    _draggingPet = false;
}

// ---------------------------------------------------------------------------------------------
// The view.

void LayerVilla::focusNextPiece(int mode)
{
    const VillaData& villa = data();
    const std::string xKey = villa_keys::petX(_villa);
    const std::string yKey = villa_keys::petY(_villa);
    // A saved x of -1 means no place has been stored yet. The villa's first pet spot is then
    // saved, so the reads further down find real values; petSpots must not be empty.
    if (getSavedInt(xKey.c_str(), -1) == -1) {
        const engine::Vec2 first = villa.petSpots.front();
        setSavedInt(xKey.c_str(), static_cast<int>(first.x));
        setSavedInt(yKey.c_str(), static_cast<int>(first.y));
    }
    const engine::Vec2 view = villa.viewPosition(_furnitureIndex, isTallScreen());
    if (_petNode != nullptr) {
        // The request to place the pet is used up once. Its spot is saved at once, so later calls,
        // which restore the saved place, keep the pet there.
        if (_placePetAtSpot) {
            _petNode->setPosition(villa.petSpot(_furnitureIndex));
            storePetPosition();
            _placePetAtSpot = false;
        } else {
            _petNode->setPosition(static_cast<float>(getSavedInt(xKey.c_str(), -1)),
                                  static_cast<float>(getSavedInt(yKey.c_str(), -1)));
        }
    }
    if (_map == nullptr) {
        return;
    }
    // Mode 1 jumps straight to the view; any other mode glides there in half a second.
    if (mode == 1) {
        _map->setPosition(view);
    } else {
        _map->runAction(engine::MoveTo::create(kFocusMoveTime, view));
    }
}
