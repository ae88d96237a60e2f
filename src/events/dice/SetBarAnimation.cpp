#include "events/dice/SetBarAnimation.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/scene/Node.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr float kRunSeconds = 1.0f;
constexpr float kFull = 100.0f;

engine::Vec2 markerAt(const engine::Node* marker, float travel, float percent)
{
    return engine::Vec2(percent / kFull * travel, marker->getPositionY());
}

} // namespace

float setBarWrapShare(float from, float to)
{
    const float before = kFull - from;
    const float whole = before + to;
    return whole > 0.0f ? before / whole : 1.0f;
}

void runSetBar(engine::ui::LoadingBar* bar, engine::Node* marker, float travel, float from, float to, float delay,
               const std::function<void()>& done)
{
    if (from == to) {
        return;
    }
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
