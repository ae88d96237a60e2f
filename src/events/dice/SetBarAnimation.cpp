/*
 * Animates the progress bar of a set, the marker on it and its "n/perSet" counter. SetBarPanel
 * finds the parts and puts them at a given state; runSetBar and runSetCounter then move them from
 * that state. Both take a target below the start as a completed set, but they treat it
 * differently: the bar starts again from 0, while the counter stops at the full set. Equal start
 * and target mean no movement.
 */
#include "events/dice/SetBarAnimation.h"

#include <memory>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/scene/Node.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTitleEntry = 340;
constexpr int kCounterEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kBadgeCountEntry = 77;
constexpr int kMarkerTrackEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr float kRunSeconds = 1.0f;
constexpr float kFull = 100.0f;
constexpr int kCounterSteps = 20;
// Twenty of these steps last about 0.95 s, so the counter finishes just before the bar's one
// second is up.
constexpr float kCounterStepSeconds = 0.04761905f;

// With a travel of 222, 50 percent gives x = 111. The height is the marker's own at the time of
// the call.
engine::Vec2 markerAt(const engine::Node* marker, float travel, float percent)
{
    return engine::Vec2(percent / kFull * travel, marker->getPositionY());
}

} // namespace

// The owner must not be null, as the layout is added to it directly.
SetBarPanel SetBarPanel::load(engine::Node* owner, int layoutEntry, int openingEnd, int contentEntry)
{
    SetBarPanel panel;
    panel.layout = engine::CSLoader::createNode(stringTableEntry(layoutEntry));
    owner->addChild(panel.layout);
    playLayoutTimeline(panel.layout, layoutEntry, 0, openingEnd, false);
    engine::Node* content = childByEntry(panel.layout, contentEntry);
    panel.title = childByEntry<engine::ui::Text*>(content, kTitleEntry);
    panel.counter = childByEntry<engine::ui::Text*>(content, kCounterEntry);
    panel.bar = childByEntry<engine::ui::LoadingBar*>(content, kBarEntry);
    panel.badge = childByEntry(content, kBadgeEntry);
    panel.badgeCount = childByEntry<engine::ui::Text*>(panel.badge, kBadgeCountEntry);
    // The marker lies one level deeper than the other parts, inside its track.
    panel.marker = childByEntries(content, {kMarkerTrackEntry, kMarkerEntry});
    return panel;
}

// Sets the state at once, without animation, and skips a part that is missing.
void SetBarPanel::place(float percent) const
{
    if (bar != nullptr) {
        bar->setPercent(percent);
    }
    if (marker != nullptr) {
        marker->setPositionX(percent / kFull * kMarkerTravel);
    }
}

void SetBarPanel::showCounts(int dice, int inSet, int perSet) const
{
    setVisibleIf(badge, dice > 0);
    setLabelText(badgeCount, std::to_string(dice));
    setLabelText(counter, std::to_string(inSet) + "/" + std::to_string(perSet));
}

float setBarWrapShare(float from, float to)
{
    const float before = kFull - from;
    const float whole = before + to;
    // From 75 to 50, 25 percent is left before the end and 50 after it, so the share is 25 / 75, a
    // third of the time. From 100 to 0 both distances are 0, and the answer is 1 instead of a
    // division by zero.
    return whole > 0.0f ? before / whole : 1.0f;
}

// `from` decides the direction and the timing but does not move anything there: both parts set out
// from where they stand, so put them at `from` beforehand, for example with place().
void runSetBar(engine::ui::LoadingBar* bar, engine::Node* marker, float travel, float from, float to, float delay,
               const std::function<void()>& done)
{
    if (from == to) {
        return;
    }
    // Copies `done`, because the actions run long after the caller's reference may be gone.
    auto finish = [done] {
        if (done) {
            done();
        }
    };
    if (from < to) {
        if (marker != nullptr) {
            marker->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                       engine::MoveTo::create(kRunSeconds, markerAt(marker, travel, to)),
                                                       nullptr));
        }
        if (bar != nullptr) {
            // `done` hangs on the bar's sequence and not on the marker's, so it runs once even
            // with both moving, and not at all without a bar.
            bar->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                    engine::ProgressTo::create(kRunSeconds, to),
                                                    engine::CallFunc::create(finish), nullptr));
        }
        return;
    }
    const float before = setBarWrapShare(from, to) * kRunSeconds;
    const float after = kRunSeconds - before;
    if (marker != nullptr) {
        marker->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::MoveTo::create(before, markerAt(marker, travel, kFull)),
            engine::Place::create(markerAt(marker, travel, 0.0f)),
            engine::MoveTo::create(after, markerAt(marker, travel, to)), nullptr));
    }
    if (bar != nullptr) {
        engine::ui::LoadingBar* target = bar;
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::ProgressTo::create(before, kFull),
                                                engine::CallFunc::create([target] { target->setPercent(0.0f); }),
                                                engine::ProgressTo::create(after, to), engine::CallFunc::create(finish),
                                                nullptr));
    }
}

void runSetCounter(engine::ui::Text* counter, int perSet, float from, float to, float delay)
{
    if (counter == nullptr || from == to) {
        return;
    }
    // A wrapped count goes up to perSet/perSet and stays there; the caller writes the new
    // remainder afterwards.
    const float end = from < to ? to : kFull;
    // Repeat calls the same callback twenty times, so the step number has to live outside a single
    // call.
    auto step = std::make_shared<int>(0);
    counter->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Repeat::create(
            engine::Sequence::create(
                engine::DelayTime::create(kCounterStepSeconds), engine::CallFunc::create([counter, perSet, from, end, step] {
                    const int k = ++*step;
                    // k runs from 1 to 20, so the last step lands on `end`. For a set of 12 going
                    // from 50 to 75, step 10 gives 0.625 x 12 = 7.5, shown as 7, and step 20 gives
                    // 9.
                    const float share =
                        from / kFull + (end - from) / kFull * static_cast<float>(k) / static_cast<float>(kCounterSteps);
                    const int count = static_cast<int>(share * static_cast<float>(perSet));
                    setLabelText(counter, std::to_string(count) + "/" + std::to_string(perSet));
                }),
                nullptr),
            kCounterSteps),
        nullptr));
}
