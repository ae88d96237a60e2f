#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A win streak: a bar of four to six slots that fill one by one with the type of each win, and a
// reward icon of the streak's kind. The last slot ends the streak with a short reward animation
// and a new random streak. It lives in memory only and grants nothing itself.
class ItemWinStreak : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemWinStreak)

    static constexpr int kMaxSlots = 6;

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    // A new random streak; callers refresh after it.
    void reset();
    void refresh();
    // Fills the next slot; true when exactly one slot is then left.
    bool addWin(int value);
    void removeWin(int ignored);
    void clearWins();
    void show();
    void hide();
    void playStreakReward();

    int slotCount() const { return _slotCount; }
    int wins() const { return _wins; }
    int kind() const { return _kind; }
    int slotState(int index) const { return _slotStates[static_cast<std::size_t>(index)]; }
    int slotSpacing() const { return _slotSpacing; }
    engine::Node* bar() const { return _bar; }
    engine::Sprite* slotImage(int index) const { return _slotImages[static_cast<std::size_t>(index)]; }
    engine::Node* slotMarker(int index) const { return _slotMarkers[static_cast<std::size_t>(index)]; }
    engine::Node* slotContainer(int index) const { return _slotContainers[static_cast<std::size_t>(index)]; }
    engine::Sprite* rewardIcon() const { return _rewardIcon; }

protected:
    ItemWinStreak() = default;

private:
    void showSlotFrame(std::size_t index);

    int _slotCount = 4;
    engine::Size _baseBarSize;
    int _slotSpacing = 0;
    int _wins = 0;
    engine::Node* _layoutNode = nullptr;
    std::array<engine::Sprite*, kMaxSlots> _slotImages{};
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Sprite* _rewardIcon = nullptr;
    int _kind = 0;
    engine::Node* _bar = nullptr;
    std::array<int, kMaxSlots> _slotStates{};
    std::array<engine::Node*, kMaxSlots> _slotMarkers{};
    std::array<engine::Node*, kMaxSlots> _slotContainers{};
};
