/*
 * Plays out one pick of a shell and the ghost's panel that may follow it. A touch has pickShell
 * decide and save the outcome at once; the rest is display, done by four timed callbacks that
 * carry the same Pick: the item appears, the other shells open, the shells close or the ghost's
 * panel comes up, and touches are let in again. _picking and the disabled buttons hold off other
 * input during the chain. The ghost's panel then stays until endGhost and a refresh take it down.
 */
#include "events/minigames/LayerShellFloors.h"

#include <algorithm>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

// Shell frames: 188..405 open, 425..430 close, 28..188 idle.
constexpr int kShellOpenFrom = 188;
constexpr int kShellOpenTo = 405;
constexpr int kShellCloseFrom = 425;
constexpr int kShellCloseTo = 430;
constexpr int kShellIdleFrom = 28;
constexpr int kShellIdleTo = 188;
// Screen frames of the ghost: 50..115 once, then 55..115 over and over.
constexpr int kGhostFrom = 50;
constexpr int kGhostLoopFrom = 55;
constexpr int kGhostTo = 115;

// The delays fit the shell frames at 60 a second: 67/60 + 0.5 + 2 seconds make 217 frames, the
// length of the opening from 188 to 405, so onPickSettled runs as the picked shell finishes
// opening.
constexpr float kItemShownAfter = 67.0f / 60.0f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSettleAfter = 2.0f;
// Five frames at 60 a second, the length of the closing from 425 to 430, so the idle loop does not
// cut it short.
constexpr float kReadyAfter = 1.0f / 12.0f;
constexpr float kMarkerSeconds = 0.5f;

constexpr int kFloorEffectEntry = 470;
constexpr float kFloorEffectScale = 0.39f;
const engine::Vec2 kFloorEffectAt(36.0f, 15.0f);
constexpr int kFloorEffectFrames = 40;
constexpr int kSparkleEntry = 472;
constexpr float kSparkleScale = 0.5f;
const engine::Vec2 kSparkleOffset(2.0f, -15.0f);
constexpr int kSparkleFrames = 56;

constexpr int kRevivePriceEntry = 475;
constexpr int kReviveOtherEntry = 474;
constexpr float kRevivePriceX = 80.22f;
constexpr float kReviveOtherX = 50.8f;
constexpr float kFreeRevivePriceX = 130.52f;
constexpr float kFreeReviveOtherX = 90.5f;

const engine::Color3B kGreyLabel(127, 127, 127);
constexpr int kGhostLoopTag = 0x5E11;
// Where the opened screen rests.
constexpr int kOpenedFrame = 75;

} // namespace

void LayerShellFloors::onShellTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // No pick while another is playing out, at the top, where no floor is left to climb, or while
    // the ghost's panel waits for an answer.
    if (!buttonTouchReleased(sender, type) || _picking || !inRun() || atTop() || ghostShown()) {
        return;
    }
    _picking = true;
    setButtonsEnabled(false);
    playSound("tf_hom_trouble");
    // The tag is the shell's index, given by bindNodes. From here on the pick is saved and _counts
    // already holds the reward, so the callbacks must not count it again.
    const Pick pick = pickShell(static_cast<engine::Node*>(sender)->getTag(), _counts, libraryRandom, gameClockSeconds);
    Shell& picked = _shells[pick.picked];
    playRange(picked.timeline.get(), kShellOpenFrom, kShellOpenTo, false);
    // The contents are put in place now but hidden; the picked one appears in onPickShown and the
    // others in onPickRevealed.
    for (int i = 0; i < shell_rules::kShells; ++i) {
        Shell& shell = _shells[i];
        if (shell.itemHolder == nullptr) {
            continue;
        }
        shell.itemHolder->removeAllChildren();
        const int kind = pick.contents[static_cast<std::size_t>(i)];
        engine::Node* item = createItemNode(kind);
        if (kind != shell_rules::kGhost) {
            setItemAmount(item, kind, shell_rules::amountOfOnePick(kind));
        }
        shell.itemHolder->addChild(item);
        shell.itemHolder->setVisible(false);
        setLabelText(shell.labels[0], kind == shell_rules::kGhost ? ""
                                                                 : shell_rules::amountText(kind, shell_rules::amountOfOnePick(kind)));
    }
    // The callbacks copy pick, since the local is gone by the time they run.
    runAction(engine::Sequence::create(engine::DelayTime::create(kItemShownAfter),
                                       engine::CallFunc::create([this, pick] { onPickShown(pick); }),
                                       engine::DelayTime::create(kFlightSeconds),
                                       engine::CallFunc::create([this, pick] { onPickRevealed(pick); }),
                                       engine::DelayTime::create(kSettleAfter),
                                       engine::CallFunc::create([this, pick] { onPickSettled(pick); }),
                                       engine::DelayTime::create(kReadyAfter),
                                       engine::CallFunc::create([this, pick] { onPickReady(pick); }), nullptr));
}

void LayerShellFloors::onPickShown(const Pick& pick)
{
    Shell& picked = _shells[pick.picked];
    setVisibleIf(picked.itemHolder, true);
    if (pick.ghost) {
        playSound("tf_der_secret");
        return;
    }
    const int current = std::min(pick.floorAfter, shell_rules::kLastPickFloor);
    if (engine::Node* floorNode = this->floorNode(current)) {
        if (_marker != nullptr) {
            _marker->runAction(engine::MoveTo::create(kMarkerSeconds,
                                                      engine::Vec2(_marker->getPositionX(), floorNode->getPositionY())));
        }
        if (engine::Node* effect = playLayoutEffectOnce(floorNode, stringTableEntry(kFloorEffectEntry), kFloorEffectAt,
                                                        kFloorEffectFrames)) {
            effect->setScale(kFloorEffectScale);
        }
    }
    // refreshTower stops the marker's actions and sets its place outright, so it waits out the 0.5
    // second move.
    callLater(this, engine::CallFunc::create([this] { refreshTower(false); }), kMarkerSeconds);

    // The picked reward flies to where the bar will show it.
    const int kind = pick.contents[static_cast<std::size_t>(pick.picked)];
    int place = 0;
    int shown = 0;
    // The pick is already counted, so its kind is among those shown. place is the number of held
    // kinds before it: with kinds 0, 2 and 5 held and 2 picked, place is 1, shown is 3 and the
    // slot is x 0, y -257.
    for (int k = 0; k < shell_rules::kRewardKinds; ++k) {
        if (_counts[static_cast<std::size_t>(k)] > 0) {
            place += k < kind ? 1 : 0;
            ++shown;
        }
    }
    // These numbers must match the bar constants redrawBar uses, or the item would land beside the
    // place where the bar then shows it.
    const auto positions = rewardListPositions(shown, shown == shell_rules::kRewardKinds ? 62.0f : 70.0f, -257.0f,
                                               -222.0f, -292.0f);
    if (_bar == nullptr || picked.itemHolder == nullptr || place >= static_cast<int>(positions.size())) {
        return;
    }
    const engine::Vec2 slot = positions[static_cast<std::size_t>(place)];
    // The item is a child of the shell's holder, so the bar's slot goes through world space into
    // the holder's own coordinates.
    const engine::Vec2 target = picked.itemHolder->convertToNodeSpace(_bar->convertToWorldSpace(slot));
    for (engine::Node* item : picked.itemHolder->getChildren()) {
        item->runAction(engine::MoveTo::create(kFlightSeconds, target));
    }
    if (engine::Node* sparkle = playLayoutEffectOnce(_bar, stringTableEntry(kSparkleEntry), slot + kSparkleOffset,
                                                     kSparkleFrames)) {
        sparkle->setScale(kSparkleScale);
    }
}

void LayerShellFloors::onPickRevealed(const Pick& pick)
{
    for (int i = 0; i < shell_rules::kShells; ++i) {
        if (i == pick.picked) {
            continue;
        }
        Shell& shell = _shells[i];
        playRange(shell.timeline.get(), kShellOpenFrom, kShellOpenTo, false);
        setVisibleIf(shell.itemHolder, true);
        for (engine::ui::Text* label : shell.labels) {
            if (label != nullptr) {
                label->setColor(kGreyLabel);
            }
        }
    }
    if (!pick.ghost) {
        // The flight is over and redrawBar below shows the reward in the bar; hiding the flown
        // item keeps it from showing twice.
        setVisibleIf(_shells[pick.picked].itemHolder, false);
        playSound("tf_fam_hungry");
    }
    redrawBar(false);
}

void LayerShellFloors::onPickSettled(const Pick& pick)
{
    if (pick.ghost) {
        showGhostPanel();
        return;
    }
    for (Shell& shell : _shells) {
        playRange(shell.timeline.get(), kShellCloseFrom, kShellCloseTo, false);
    }
}

void LayerShellFloors::onPickReady(const Pick& pick)
{
    for (Shell& shell : _shells) {
        if (shell.itemHolder != nullptr) {
            shell.itemHolder->removeAllChildren();
            shell.itemHolder->setVisible(false);
        }
        for (engine::ui::Text* label : shell.labels) {
            if (label != nullptr) {
                label->setColor(engine::Color3B::WHITE);
            }
        }
        // After a ghost the shells' group is hidden, and the refresh that follows a revive
        // restarts the idle frames through showShellsIdle.
        if (!pick.ghost) {
            playRange(shell.timeline.get(), kShellIdleFrom, kShellIdleTo, true);
        }
    }
    _picking = false;
    setButtonsEnabled(true);
    // refreshMainButton would bring back the button that showGhostPanel has hidden.
    if (pick.ghost) {
        return;
    }
    refreshMainButton();
    // Reaching the top swaps the shells for the top panel, which takes a full refresh.
    if (atTop()) {
        refresh();
    }
}

void LayerShellFloors::showGhostPanel()
{
    setVisibleIf(_shellsGroup, false);
    setVisibleIf(_topPanel, false);
    setVisibleIf(_mainButton, false);
    setVisibleIf(_ghostPanel, true);
    playRange(_timeline.get(), kGhostFrom, kGhostTo, false);
    // The loop may start only after the first pass of 65 frames, hence the delay; the tag lets
    // endGhost cancel a start still pending.
    engine::Action* loop = engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(kGhostTo - kGhostFrom) / kTimelineFramesPerSecond),
        engine::CallFunc::create([this] { playRange(_timeline.get(), kGhostLoopFrom, kGhostTo, true); }), nullptr);
    loop->setTag(kGhostLoopTag);
    runAction(loop);
    // The same price revive() will charge. A price of 0 moves both nodes to their second pair of x
    // positions.
    const int price = shell_rules::revivePrice(revives());
    auto* priceLabel = childByEntry<engine::ui::Text*>(_reviveButton, kRevivePriceEntry);
    engine::Node* other = childByEntry(_reviveButton, kReviveOtherEntry);
    setLabelText(priceLabel, std::to_string(price));
    if (priceLabel != nullptr) {
        priceLabel->setPositionX(price == 0 ? kFreeRevivePriceX : kRevivePriceX);
    }
    if (other != nullptr) {
        other->setPositionX(price == 0 ? kFreeReviveOtherX : kReviveOtherX);
    }
}

// Must run before refresh, which hides the panel whose visibility ghostShown reads. The pending
// loop start is cancelled first, or it would later play the ghost's frames over the opened screen.
void LayerShellFloors::endGhost()
{
    stopActionByTag(kGhostLoopTag);
    if (ghostShown()) {
        playRange(_timeline.get(), kOpenedFrame, kOpenedFrame, false);
    }
    stopNodeActions(_ghostPanel);
}
