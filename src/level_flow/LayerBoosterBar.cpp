/*
 * Builds the bar's layout with one node per slot, places those nodes on the loaded ball's spot,
 * and shows the node of the armed slot. armBooster writes the static boosterIndex and rewardArmed,
 * which canPayArmed and consumeBooster read later, so payment follows whatever was armed last.
 * init has to run first: it fills _slots, which armBooster and setRotation rely on, and resets
 * both statics. A slot's timeline may be absent, so the pointer is tested before it is played.
 */
#include "level_flow/LayerBoosterBar.h"

#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3411;
constexpr int kGlowEntries[] = {3413, 3415};
constexpr int kGlowTimelineEntry = 3414;
constexpr int kGlowLoopEnd = 170;
// Slot s is the layout's child of entry 3417 + 2s, its timeline the file of entry 3418 + 2s.
constexpr int kFirstSlotEntry = 3417;
constexpr int kFirstSlotTimelineEntry = 3418;
// Slots from the fire ball on turn all the time; the others stand still until they act.
constexpr int kFirstTurningSlot = 4;
constexpr int kTurningLoopEnd = 35;
constexpr int kBlueShotEnd = 70;
constexpr int kRainbowShowEnd = 30;

// The skeleton path carries no extension, because armBooster adds .skel and .atlas to it.
// idleAfter is the delay given to idle_rotate when it is queued behind show_up.
struct SlotLook {
    const char* skeleton;
    float idleAfter;
};
// Rows stand in slot order, as armBooster indexes them by slot: row 1 belongs to kRainbowBall.
constexpr SlotLook kLooks[LayerBoosterBar::kSlots] = {
    {"les_checked/les_brace/blueball", 2.33333f},      {"les_checked/les_destination/Rainbow", 2.43333f},
    {"les_checked/les_into/WarerBall", 2.93333f},      {"les_checked/les_equal/birdball", 2.33333f},
    {"les_checked/les_check/Fireball", 2.13333f},      {"les_checked/les_hey/BubbleMagicBall", 2.33333f},
    {"les_checked/les_carve/Greenball", 2.43333f},
};

bool isSlot(int slot)
{
    return slot >= 0 && slot < LayerBoosterBar::kSlots;
}

} // namespace

// Only asks; consumeBooster does the taking. With nothing owned and no reward, a price of 90
// passes at 90 coins and fails at 89.
bool LayerBoosterBar::canPayArmed()
{
    if (!isSlot(boosterIndex)) {
        return false;
    }
    const GameItem item = boosterTypes[static_cast<std::size_t>(boosterIndex)];
    return rewardArmed || ItemInventory::itemCount(item) >= 1 || ItemCoins::coins() >= ItemInventory::boosterPrice(item);
}

bool LayerBoosterBar::init()
{
    if (!Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    const std::string path = stringTableEntry(kLayoutEntry);
    engine::Node* root = engine::CSLoader::createNode(path);
    addChild(root);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    root->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    for (int entry : kGlowEntries) {
        playLayoutTimeline(childByEntry(root, entry), kGlowTimelineEntry, 0, kGlowLoopEnd, true);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* node = childByEntry(root, kFirstSlotEntry + 2 * slot);
        // An empty node stands in for a slot the layout lacks, so that _slots holds no null and
        // armBooster can hang a skeleton on it.
        if (node == nullptr) {
            node = engine::Node::create();
            root->addChild(node);
        }
        node->setVisible(false);
        // The moves counter has published the loaded ball's place before the bar is built.
        node->setPosition(LayerBubbleBoard::bottomBubblePoses[0]);
        // Slot 4 takes node entry 3425 and timeline entry 3426 and loops frames 0 to 35. Slot 1
        // takes 3419 and 3420 and is held on frame 0.
        const bool turning = slot >= kFirstTurningSlot;
        _slotTimelines[static_cast<std::size_t>(slot)] =
            playLayoutTimeline(node, kFirstSlotTimelineEntry + 2 * slot, 0, turning ? kTurningLoopEnd : 0, turning);
        if (!turning && _slotTimelines[static_cast<std::size_t>(slot)] != nullptr) {
            _slotTimelines[static_cast<std::size_t>(slot)]->gotoFrameAndPause(0);
        }
        _slots[static_cast<std::size_t>(slot)] = node;
    }
    // These are static and outlive the bar, so a ball left armed in an earlier level would
    // otherwise still count as armed here.
    boosterIndex = kNoBooster;
    rewardArmed = false;
    setVisible(false);
    return true;
}

// Arming the slot that is already armed keeps its skeleton and replays the entrance. With -1 no
// slot matches, so the loop drops any skeleton and the bar is hidden.
void LayerBoosterBar::armBooster(int slot)
{
    boosterIndex = slot;
    rewardArmed = false;
    setVisible(slot >= 0);
    for (int s = 0; s < kSlots; ++s) {
        engine::SkeletonAnimation*& skeleton = _skeletons[static_cast<std::size_t>(s)];
        if (s != slot) {
            if (skeleton != nullptr) {
                skeleton->removeFromParent();
                // The null makes the next arming build a new skeleton, and keeps slotSkeleton from
                // handing out one that has left the scene.
                skeleton = nullptr;
            }
            continue;
        }
        const SlotLook& look = kLooks[static_cast<std::size_t>(s)];
        if (skeleton == nullptr) {
            const std::string stem = look.skeleton;
            skeleton = engine::SkeletonAnimation::createWithBinaryFile(stem + ".skel", stem + ".atlas", 1.0f);
            skeleton->setPosition(0.0f, 0.0f);
            _slots[static_cast<std::size_t>(s)]->addChild(skeleton);
        }
        skeleton->setAnimation(0, "show_up", false);
        skeleton->addAnimation(0, "idle_rotate", true, look.idleAfter);
        if (s == kRainbowBall && _slotTimelines[static_cast<std::size_t>(s)] != nullptr) {
            _slotTimelines[static_cast<std::size_t>(s)]->gotoFrameAndPlay(0, kRainbowShowEnd, false);
        }
    }
    if (slot == kBlueBall) {
        playSound("tf_tem_enemy");
    }
    // Undoes the turn the aim gave the blue ball, so that it starts straight the next time it is
    // armed.
    _slots[kBlueBall]->setRotation(0.0f);
    for (int s = 0; s < kSlots; ++s) {
        _slots[static_cast<std::size_t>(s)]->setVisible(s == slot);
    }
}

void LayerBoosterBar::setRotation(int degrees)
{
    _slots[kBlueBall]->setRotation(static_cast<float>(degrees));
}

void LayerBoosterBar::playFireEffect()
{
    playSound("tf_bus_sidebyside");
    if (_slotTimelines[kBlueBall] != nullptr) {
        _slotTimelines[kBlueBall]->gotoFrameAndPlay(0, kBlueShotEnd, false);
    }
}

void LayerBoosterBar::consumeBooster()
{
    if (!isSlot(boosterIndex) || rewardArmed) {
        return;
    }
    const GameItem item = boosterTypes[static_cast<std::size_t>(boosterIndex)];
    // Stock goes before coins: with two owned, one is taken and the balance stays untouched. The
    // rainbow and water balls share kItemLevelBooster, so they draw on the same stock.
    if (ItemInventory::itemCount(item) < 1) {
        const int price = ItemInventory::boosterPrice(item);
        if (ItemCoins::coins() >= price) {
            ItemCoins::addCoins(-price);
        }
        return;
    }
    ItemInventory::addItem(item, -1);
}

engine::Node* LayerBoosterBar::slotNode(int slot) const
{
    return isSlot(slot) ? _slots[static_cast<std::size_t>(slot)] : nullptr;
}

engine::SkeletonAnimation* LayerBoosterBar::slotSkeleton(int slot) const
{
    return isSlot(slot) ? _skeletons[static_cast<std::size_t>(slot)] : nullptr;
}
