#pragma once

#include <functional>

namespace engine {
class Node;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// The bar of a set (12 stars, 12 tickets) and the marker riding on it, as the level-won panels of
// the dice events move them from the old share of the set to the new one in one second.

// The parts of such a panel, which both events lay out alike.
struct SetBarPanel {
    engine::Node* layout = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* counter = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
    engine::Node* badge = nullptr;
    engine::ui::Text* badgeCount = nullptr;
    engine::Node* marker = nullptr;

    static constexpr float kMarkerTravel = 222.0f;

    // Adds the panel's layout to `owner`, plays its opening and finds its parts under the
    // layout's child of `contentEntry`.
    static SetBarPanel load(engine::Node* owner, int layoutEntry, int openingEnd, int contentEntry = 3);
    // The bar and the marker at `percent` of the set.
    void place(float percent) const;
    // The badge with the dice to throw, and the count of the set.
    void showCounts(int dice, int inSet, int perSet) const;
};

// After `delay`, the bar and the marker (whose x is percent / 100 x `travel`) run from `from` to
// `to` percent in 1 s; when `to` lies below `from` (the set was completed) they run to the end,
// start again at 0 and go on to `to`, sharing the second by the distances. `done` runs when the
// bar arrives. Nothing moves, and `done` does not run, when the two are equal.
void runSetBar(engine::ui::LoadingBar* bar, engine::Node* marker, float travel, float from, float to, float delay,
               const std::function<void()>& done);

// The share of the second spent before the bar starts again: (100 - from) / (100 - from + to).
float setBarWrapShare(float from, float to);

// After `delay`, the counter "n/perSet" counts in twenty steps, 1/21 s apart, from the `from`
// share of the set toward `to`, or toward a full set when `to` lies below `from`. Nothing when the
// two are equal.
void runSetCounter(engine::ui::Text* counter, int perSet, float from, float to, float delay);

// The level-won panels of the dice events wait this long before their bar and counter move.
constexpr float kSetBarDelay = 0.78333336f;
