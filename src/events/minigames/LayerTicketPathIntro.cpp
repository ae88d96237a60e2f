/*
 * Banks the tickets a level brought and animates a progress bar from the old state to the new one.
 * initIntro has to read and draw the progress before adding the tickets, then read it again,
 * because both readings come from the same saved keys. Comparing the two percentages decides
 * between standing still, a single fill, and a run to the end followed by a second round. The
 * labels keep the old numbers until the bar has arrived.
 */
#include "events/minigames/LayerTicketPathIntro.h"

#include <string>

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kShowTo = 275;
constexpr int kArrivalTo = 35;
constexpr int kGroupEntry = 692;
constexpr int kTitleEntry = 340;
constexpr int kProgressEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kMarkerHolderEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr float kBarWait = 0.5f;
constexpr float kFillSeconds = 1.0f;

} // namespace

bool LayerTicketPathIntro::initIntro(const Setup& setup)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _setup = setup;
    const std::string file = stringTableEntry(setup.layoutEntry);
    engine::Node* root = engine::CSLoader::createNode(file);
    addChild(root);
    _timeline = engine::CSLoader::createTimeline(file);
    // The timeline advances only as an action running on the node it animates.
    root->runAction(_timeline.get());
    _timeline->gotoFrameAndPlay(0, kShowTo, false);

    engine::Node* group = childByEntry(root, kGroupEntry);
    _title = childByEntry<engine::ui::Text*>(group, kTitleEntry);
    _progressLabel = childByEntry<engine::ui::Text*>(group, kProgressEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(group, kBarEntry);
    _badge = childByEntry(group, kBadgeEntry);
    _levelsLabel = textLabelOf(_badge);
    _marker = childByEntries(group, {kMarkerHolderEntry, kMarkerEntry});
    refreshTexts();

    const ticket_path::Progress before = progress();
    showLabels(before);
    _percentBefore = percentOf(before);
    if (_bar != nullptr) {
        _bar->setPercent(_percentBefore);
    }
    if (_marker != nullptr) {
        _marker->setPositionX(_percentBefore / 100.0f * kBarLength);
    }

    ticket_path::addTickets(keys(), levelCount());
    // levelCount() returns a reference to the counter itself, so clearing it keeps the next intro
    // from banking the same tickets again.
    levelCount() = 0;

    const ticket_path::Progress after = progress();
    _percentAfter = percentOf(after);
    const float p0 = _percentBefore;
    const float p1 = _percentAfter;
    if (p0 == p1) {
        return true;
    }
    // Placed last in the bar's sequence, so the numbers change when the fill ends. The progress is
    // captured by value because initIntro has returned by then.
    auto* updateLabels = engine::CallFunc::create([this, after] { showLabels(after); });
    // Going from 3/10 to 7/10 moves 30 to 70 percent in one second, whatever the distance. The
    // marker waits for a time set by the subclass, the bar for kBarWait.
    if (p0 < p1) {
        if (_marker != nullptr) {
            _marker->runAction(engine::Sequence::create(
                engine::DelayTime::create(setup.markerWait),
                engine::MoveTo::create(kFillSeconds, engine::Vec2(p1 / 100.0f * kBarLength, _marker->getPositionY())),
                nullptr));
        }
        if (_bar != nullptr) {
            _bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBarWait),
                                                     engine::ProgressTo::create(kFillSeconds, p1), updateLabels, nullptr));
        }
        return true;
    }
    // The banked tickets paid for at least one more station: to the end, then round again.
    const float toEnd = (100.0f - p0) / 100.0f;
    const float toShare = p1 / 100.0f;
    if (_marker != nullptr) {
        const float y = _marker->getPositionY();
        _marker->runAction(engine::Sequence::create(
            engine::DelayTime::create(setup.markerWait), engine::MoveTo::create(toEnd, engine::Vec2(kBarLength, y)),
            engine::Place::create(engine::Vec2(0.0f, y)),
            engine::MoveTo::create(toShare, engine::Vec2(p1 / 100.0f * kBarLength, y)), nullptr));
    }
    if (_bar != nullptr) {
        // ProgressFromTo starts the second round from an empty bar, while ProgressTo continues
        // from the bar's current 100 and runs down to the new value.
        engine::FiniteTimeAction* secondRound = setup.barRestartsAtZero
                                                    ? static_cast<engine::FiniteTimeAction*>(
                                                          engine::ProgressFromTo::create(toShare, 0.0f, p1))
                                                    : engine::ProgressTo::create(toShare, p1);
        _bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBarWait),
                                                 engine::ProgressTo::create(toEnd, 100.0f), secondRound, updateLabels,
                                                 nullptr));
    }
    return true;
}

// Replays only the arrival, frames 0 to 35, where initIntro plays up to 275; the bar and the
// tickets are left as they are.
void LayerTicketPathIntro::show()
{
    setVisible(true);
    if (_timeline) {
        _timeline->gotoFrameAndPlay(0, kArrivalTo, false);
    }
}

void LayerTicketPathIntro::refreshTexts()
{
    setLabelTextById(_title, _setup.titleText);
}

ticket_path::Progress LayerTicketPathIntro::progress() const
{
    return ticket_path::heldProgress(keys());
}

bool LayerTicketPathIntro::enoughTickets() const
{
    return ticket_path::hasEnoughTickets(keys());
}

void LayerTicketPathIntro::showLabels(const ticket_path::Progress& shown)
{
    // The badge follows the saved tickets at the moment of the call, not the progress passed in.
    setVisibleIf(_badge, enoughTickets());
    setLabelText(_levelsLabel, std::to_string(shown.levels));
    setLabelText(_progressLabel, std::to_string(shown.left) + "/" + std::to_string(shown.cost));
}

float LayerTicketPathIntro::percentOf(const ticket_path::Progress& progress)
{
    // A cost of 0 is replaced by 1 to avoid dividing by zero.
    const int cost = progress.cost == 0 ? 1 : progress.cost;
    return static_cast<float>(progress.left) / static_cast<float>(cost) * 100.0f;
}
