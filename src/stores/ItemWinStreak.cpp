/*
 * Keeps a streak's state and paints it onto a layout's slots, bar and reward icon. attachToLayout
 * finds the parts, then reset draws a streak and refresh shows it. Slots fill from the highest
 * shown index down to 0, so the newest win sits at _slotCount - _wins; addWin and removeWin both
 * depend on that. When the wins reach the slot count, playStreakReward replaces the streak, after
 * a wait if there is an icon to animate.
 */
#include "stores/ItemWinStreak.h"

#include <cstdlib>
#include <string>

#include "common/NodeUtilities.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Sprite.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 506;
constexpr int kPanelEntry = 2;
constexpr int kBarEntry = 618;
constexpr int kSlotEntry = 619;
constexpr int kSlotImageEntry = 582;
constexpr int kSlotMarkerEntry = 621;
constexpr int kRewardGroupEntry = 622;
constexpr int kRewardIconEntry = 88;

constexpr int kHighestType = 7;
// A win of value 5 shows the last type; every other value v shows type v + 1.
constexpr int kLastTypeValue = 5;
constexpr float kSlotAppearTime = 0.3f;
constexpr float kRewardWait = 1.0f;
constexpr float kRewardStartY = 100.0f;
constexpr float kRewardDropTime = 0.3f;

std::string slotFrame(int state)
{
    return "twelfth/collection/type" + std::to_string(state) + ".png";
}

// Kinds count from 0 but the image names from 1: kind 2 uses reward3.png.
std::string rewardFrame(int kind)
{
    return "twelfth/collection/reward" + std::to_string(kind + 1) + ".png";
}

} // namespace

void ItemWinStreak::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    _timeline = playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    addToHolder(holder, this);
    engine::Node* panel = childByEntry(layoutNode, kPanelEntry);
    _bar = childByEntry(panel, kBarEntry);
    // The full six-slot size is kept because refresh computes each width from it; starting from
    // the current width would shrink the bar again on every refresh.
    if (_bar != nullptr) {
        _baseBarSize = _bar->getContentSize();
    }
    const std::string slotName = stringTableEntry(kSlotEntry);
    for (std::size_t i = 0; i < kMaxSlots; ++i) {
        // The containers are named by the entry's string plus 1 to 6, so index 0 is the slot whose
        // name ends in 1.
        engine::Node* container = panel != nullptr ? panel->getChildByName(slotName + std::to_string(i + 1)) : nullptr;
        _slotContainers[i] = container;
        _slotImages[i] = dynamic_cast<engine::Sprite*>(childByEntry(container, kSlotImageEntry));
        _slotMarkers[i] = childByEntry(container, kSlotMarkerEntry);
    }
    if (_slotContainers[0] != nullptr && _slotContainers[1] != nullptr) {
        // A damaged layout's slots can lie beyond the int range apart.
        _slotSpacing = engine::saturatingInt(_slotContainers[0]->getPositionX() - _slotContainers[1]->getPositionX());
    }
    _rewardIcon = dynamic_cast<engine::Sprite*>(childByEntries(panel, {kRewardGroupEntry, kRewardIconEntry}));
    reset();
    refresh();
}

// Changes only the state. The old slots and icon stay on screen until refresh runs.
void ItemWinStreak::reset()
{
    _wins = 0;
    _slotStates.fill(0);
    _kind = std::rand() % 3;
    if (_kind == 2) {
        // The rare kind keeps only a sixth of the draws: half of its third goes to each other kind.
        const int draw = std::rand() % 100;
        if (draw <= 24) {
            _kind = 0;
        } else if (draw <= 49) {
            _kind = 1;
        }
    }
    // Kind 2 gets 5 or 6 slots, the other kinds 4 or 5, so the count never passes kMaxSlots.
    const int base = _kind == 2 ? 5 : 4;
    _slotCount = base + std::rand() % 2;
}

void ItemWinStreak::showSlotFrame(std::size_t index)
{
    // A state above 7 has no image here, so the sprite keeps the frame it had.
    if (_slotImages[index] != nullptr && _slotStates[index] <= kHighestType) {
        _slotImages[index]->setSpriteFrame(slotFrame(_slotStates[index]));
    }
}

void ItemWinStreak::refresh()
{
    if (_bar != nullptr) {
        // One spacing is cut for each unused slot: with a base width of 600, a spacing of 90 and 4
        // slots, the bar is 600 - 2 * 90 = 420 wide.
        const float width =
            _baseBarSize.width - static_cast<float>(kMaxSlots - _slotCount) * static_cast<float>(_slotSpacing);
        _bar->setContentSize(engine::Size(width, _baseBarSize.height));
    }
    for (std::size_t i = 0; i < kMaxSlots; ++i) {
        setVisibleIf(_slotContainers[i], static_cast<int>(i) < _slotCount);
        // State 0 means empty; filled slots hold 1 or more.
        const bool filled = _slotStates[i] >= 1;
        setVisibleIf(_slotImages[i], filled);
        setVisibleIf(_slotMarkers[i], filled);
        if (filled) {
            showSlotFrame(i);
        }
    }
    if (_rewardIcon != nullptr) {
        _rewardIcon->setSpriteFrame(rewardFrame(_kind));
    }
}

// Counts a win, fills its slot with a short grow and fade, and starts the reward on the last one.
// A win that arrives while the layout is missing or hidden is not counted at all.
bool ItemWinStreak::addWin(int value)
{
    if (_layoutNode == nullptr || !_layoutNode->isVisible()) {
        return false;
    }
    const int old = _wins;
    _wins = old + 1;
    // Wins can still arrive while the reward animation waits to reset the streak. They raise the
    // count but have no slot left to fill.
    if (old >= 0 && old < _slotCount) {
        // With 4 slots the first win goes to index 3 and the fourth to index 0.
        const int index = _slotCount - _wins;
        if (index <= kMaxSlots - 1) {
            const std::size_t slot = static_cast<std::size_t>(index);
            // Value 0 is stored as 1, because 0 would read as an empty slot.
            _slotStates[slot] = value == kLastTypeValue ? kHighestType : value + 1;
            if (engine::Sprite* image = _slotImages[slot]) {
                image->setVisible(true);
                image->setScale(0.0f);
                image->runAction(engine::ScaleTo::create(kSlotAppearTime, 1.0f));
            }
            if (engine::Node* marker = _slotMarkers[slot]) {
                marker->setVisible(true);
                marker->setOpacity(0);
                marker->runAction(engine::FadeTo::create(kSlotAppearTime, 255));
            }
            showSlotFrame(slot);
        }
    }
    // Equality, not "at least", keeps a surplus win from starting a second reward.
    if (_wins == _slotCount) {
        playStreakReward();
    }
    return _slotCount == _wins + 1;
}

// Takes back the newest win. The slot must be worked out before the count drops: with 4 slots and
// 2 wins it is index 2, the one the second addWin filled.
void ItemWinStreak::removeWin(int)
{
    if (_wins <= 0) {
        return;
    }
    // Surplus wins beyond the last slot own no slot, so only the count goes down for them.
    if (_slotCount >= _wins) {
        const int index = _slotCount - _wins;
        if (index < kMaxSlots) {
            _slotStates[static_cast<std::size_t>(index)] = 0;
        }
    }
    --_wins;
    refresh();
}

// Empties the streak but keeps its kind and slot count, unlike reset.
void ItemWinStreak::clearWins()
{
    _wins = 0;
    _slotStates.fill(0);
    refresh();
}

void ItemWinStreak::show()
{
    refresh();
    playRange(_timeline.get(), 0, 0, false);
}

void ItemWinStreak::hide()
{
    playRange(_timeline.get(), 0, 0, false);
}

void ItemWinStreak::playStreakReward()
{
    // Without an icon there is no node to run the delayed sequence on, so the new streak starts at
    // once.
    if (_rewardIcon == nullptr) {
        reset();
        refresh();
        return;
    }
    engine::Sprite* icon = _rewardIcon;
    // The icon belongs to the layout, which may outlive the widget.
    icon->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(kRewardWait),
        engine::CallFunc::create(holding(this, [icon](ItemWinStreak* self) {
            self->reset();
            self->refresh();
            icon->setPositionY(kRewardStartY);
        })),
        engine::Show::create(), engine::MoveTo::create(kRewardDropTime, engine::Vec2::ZERO), nullptr));
}
