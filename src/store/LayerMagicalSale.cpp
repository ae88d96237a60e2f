/*
 * Keeps the sale's saved progress and draws it as a bar, four marks and a bonus label. The static
 * functions work on one shared list of four numbers, which is loaded on first use and written back
 * after each change. Opening the screen first draws the saved state with refresh(), then
 * playProgressAnimation() moves pending progress into the bar, completes a stage and draws the
 * result. Buying becomes possible once stage 4 is reached.
 */
#include "store/LayerMagicalSale.h"

#include <algorithm>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "magical_sale_config";
// These indices are the layout of the saved list, so renumbering them would make existing saves
// read one value as another.
constexpr std::size_t kSlots = 4;
constexpr std::size_t kStageSlot = 0;
constexpr std::size_t kBarSlot = 1;
constexpr std::size_t kProgressSlot = 2;
constexpr std::size_t kShownSlot = 3;
constexpr const char* kTextTable = "europe_sales.csv";
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";
constexpr int kMarkTimelines[LayerMagicalSale::kStages] = {3323, 3324, 3325, 3326};
constexpr int kMarkDoneFrame = 361;
constexpr int kParticleEntry = 350;

void startParticles(engine::Node* holder)
{
    if (auto* particles = childByEntry<engine::ParticleSystem*>(holder, kParticleEntry)) {
        particles->resetSystem();
    }
}

// The clamp keeps the index inside the five-entry table: stage 2 gives "120%", and a stage of 7
// would give "210%".
std::string percentText(int stage)
{
    return std::to_string(LayerMagicalSale::bonusPercent[std::clamp(stage, 0, LayerMagicalSale::kStages)]) + "%";
}

} // namespace

int LayerMagicalSale::endTime = -1;
std::vector<int> LayerMagicalSale::configs;
const int LayerMagicalSale::bonusPercent[kStages + 1] = {0, 60, 120, 150, 210};

void LayerMagicalSale::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kSlots);
}

void LayerMagicalSale::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

// Loads the list on first access, so callers need no loading step. The reference points into
// configs: a write through it reaches the save only with saveConfigs(), and it must not be kept
// across a reload or reset().
int& LayerMagicalSale::slot(std::size_t index)
{
    if (configs.empty()) {
        loadConfigs();
    }
    return configs[index];
}

int LayerMagicalSale::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

int LayerMagicalSale::stage()
{
    // The setter stores values unchecked, so the range is enforced on reading: a saved 5 counts as
    // 4.
    return std::clamp(slot(kStageSlot), 0, kStages);
}

int LayerMagicalSale::barCount()
{
    return std::clamp(slot(kBarSlot), 0, kBarSteps);
}

int LayerMagicalSale::progressCount()
{
    return slot(kProgressSlot);
}

void LayerMagicalSale::setProgressCount(int count)
{
    slot(kProgressSlot) = count;
    saveConfigs();
}

void LayerMagicalSale::setStage(int value)
{
    slot(kStageSlot) = value;
    saveConfigs();
}

void LayerMagicalSale::countShown()
{
    slot(kShownSlot) = saturatingAdd(slot(kShownSlot), 1);
    saveConfigs();
}

bool LayerMagicalSale::shouldShow()
{
    // The shown counter must equal the stage, which gives one showing per stage. At stage 1 with
    // counter 1, bar 1 and progress 2, the sum is 3 and the sale is due; countShown() makes the
    // counter 2, and it is not due again until stage 2 has its own three steps.
    return barCount() + progressCount() >= kBarSteps && slot(kShownSlot) == stage();
}

void LayerMagicalSale::reset()
{
    // Replaces the whole list, so nothing has to be loaded first; the end time is kept elsewhere
    // and stays as it is.
    configs.assign(kSlots, 0);
    saveConfigs();
}

bool LayerMagicalSale::init()
{
    if (!initWithLayout(3302, 20)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    bindButton(childByEntry(panel, 4), 0);
    _buyButton = bindButton(childByEntry(panel, 893), 1);
    _stageNodes = childByEntry(panel, 434);
    _allDone = childByEntry(panel, 3314);
    setLabelText(dynamic_cast<engine::ui::Text*>(_allDone), TextTable::getString(kTextTable, 24));
    _progressPanel = childByEntry(panel, 625);
    _bar = childByEntry<engine::ui::LoadingBar*>(_progressPanel, 53);
    _barLabel = textLabelOf(_progressPanel);
    setLabelText(childByEntry<engine::ui::Text*>(_progressPanel, 438), TextTable::getString(kTextTable, 23));
    const std::string markPrefix = stringTableEntry(3322);
    for (int k = 0; k < kStages; ++k) {
        // Node names count from 1 while the arrays count from 0, so _marks[0] is the node whose
        // name ends in 1.
        _marks[k] = panel != nullptr ? panel->getChildByName(markPrefix + std::to_string(k + 1)) : nullptr;
        _markTimelines[k] = playLayoutTimeline(_marks[k], kMarkTimelines[k], 0, 0, false);
    }
    _stageDone = panel != nullptr ? panel->getChildByName("StageDone") : nullptr;
    _bonusLabel = panel != nullptr ? panel->getChildByName<engine::ui::Text*>("BonusLabel") : nullptr;
    _decorations = childByEntry(panel, 1544);
    setLabelText(childByEntry<engine::ui::Text*>(panel, 202), TextTable::getString(kTextTable, 21));
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString(kTextTable, 20));

    showCountdown(panel, kCountdownTimeline, &LayerMagicalSale::secondsLeft);
    // This must come before the animation, which starts from the saved state drawn here.
    refresh();
    playProgressAnimation();
    return true;
}

void LayerMagicalSale::refresh()
{
    const int s = stage();
    const int b = barCount();
    const bool allDone = s >= kStages;
    setVisibleIf(_allDone, allDone);
    setVisibleIf(_progressPanel, !allDone);
    if (_bar != nullptr) {
        _bar->setPercent(static_cast<float>(b) / kBarSteps * 100.0f);
    }
    setLabelText(_barLabel, std::to_string(b) + "/3");
    for (int k = 0; k < kStages; ++k) {
        if (_markTimelines[k] != nullptr) {
            // Using one frame as both start and end holds the mark still. At stage 2, marks 0 and
            // 1 rest on frame 361 and marks 2 and 3 on frame 0.
            const int frame = s >= k + 1 ? kMarkDoneFrame : 0;
            _markTimelines[k]->gotoFrameAndPlay(frame, frame, false);
        }
    }
    // There is one node more than there are stages, because stage 0 has its own: Node0 to Node4,
    // with one visible at a time.
    for (int i = 0; i <= kStages; ++i) {
        setVisibleIf(_stageNodes != nullptr ? _stageNodes->getChildByName("Node" + std::to_string(i)) : nullptr, i == s);
    }
    if (_buyButton != nullptr) {
        _buyButton->setEnabled(allDone);
    }
    setVisibleIf(_stageDone, s > 0);
    setLabelText(_bonusLabel, percentText(s));
}

// Queues the whole show as one sequence on this popup. With a bar that is not yet full, the fill
// starts at 0.5 s, completeStage() runs at 1.0 s, the effect plays at about 4.33 s, the bonus text
// changes at about 4.93 s and the bar is emptied at about 5.43 s. With nothing pending, or all
// stages done, nothing is queued.
void LayerMagicalSale::playProgressAnimation()
{
    if (progressCount() < 1 || stage() >= kStages) {
        return;
    }
    const int startBar = barCount();
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(0.5f));
    steps.push_back(engine::CallFunc::create([this, startBar] {
        // A bar that was already full takes no more steps, so the pending progress stays saved.
        if (startBar > kBarSteps - 1) {
            return;
        }
        // Moves the progress and clears it before a single save, so the same steps are not counted
        // again at the next opening. Bar 1 plus progress 2 gives 3; a larger sum is stored as it
        // is but read back as 3 by barCount().
        slot(kBarSlot) = saturatingAdd(startBar, progressCount());
        slot(kProgressSlot) = 0;
        saveConfigs();
        if (_bar != nullptr) {
            _bar->runAction(engine::ProgressTo::create(0.5f, static_cast<float>(barCount()) / kBarSteps * 100.0f));
        }
    }));
    if (startBar < kBarSteps) {
        steps.push_back(engine::DelayTime::create(0.5f));
    }
    steps.push_back(engine::CallFunc::create([this] { completeStage(); }));
    steps.push_back(engine::DelayTime::create(3.3333f));
    steps.push_back(engine::CallFunc::create([this] {
        const engine::Vec2 at(200.0f, isTallScreen() ? 720.0f : 640.0f);
        if (engine::Node* effect = playLayoutEffectOnce(this, stringTableEntry(3339), at, 93)) {
            effect->setScale(1.3f);
        }
    }));
    steps.push_back(engine::DelayTime::create(0.43333f));
    steps.push_back(engine::CallFunc::create([this] {
        setVisibleIf(_stageDone, true);
        if (timeline() != nullptr) {
            timeline()->gotoFrameAndPlay(50, 130, false);
        }
    }));
    steps.push_back(engine::DelayTime::create(0.16667f));
    steps.push_back(engine::CallFunc::create([this] {
        // completeStage() has already raised the stage, so this shows the new bonus: going from
        // stage 1 to 2 changes "60%" to "120%".
        setLabelText(_bonusLabel, percentText(stage()));
        playSound("tf_new_difficulty");
    }));
    steps.push_back(engine::DelayTime::create(0.5f));
    steps.push_back(engine::CallFunc::create([this] {
        startParticles(_decorations);
        // The bar must be emptied before refresh(), which would otherwise draw the new stage with
        // the old steps. That refresh also enables the buy button when stage 4 was just reached.
        slot(kBarSlot) = 0;
        saveConfigs();
        refresh();
    }));
    runAction(engine::Sequence::create(steps));
}

void LayerMagicalSale::completeStage()
{
    const int b = barCount();
    if (_bar != nullptr) {
        // Ends the running fill and sets its exact target, so the bar and the label agree whatever
        // the action's last step was.
        _bar->stopAllActions();
        _bar->setPercent(static_cast<float>(b) / kBarSteps * 100.0f);
    }
    setLabelText(_barLabel, std::to_string(b) + "/3");
    playSound("tf_rai_forward_only");
    // The stage before the increase is also the index of the mark to play: completing the second
    // stage starts from 1 and plays _marks[1].
    const int current = stage();
    if (current < kStages) {
        if (_markTimelines[current] != nullptr) {
            _markTimelines[current]->gotoFrameAndPlay(110, 336, false);
        }
        startParticles(_marks[current]);
    }
    // Saved now, but the bonus label is left alone until the later step of the sequence reveals
    // it.
    slot(kStageSlot) = current + 1;
    saveConfigs();
}

void LayerMagicalSale::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 1) {
        // Only the request is sent here; the popup stays open and the saved stage is unchanged.
        playSound("tf_win_pet");
        sendPlatformMessage(kRequest);
    } else if (tag == 0) {
        closeWithFrames(160, 180, kChainNotice);
    }
}
