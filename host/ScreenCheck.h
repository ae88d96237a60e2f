#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {
class Node;
}

// Looks at a frame as a player sees it, from its draw list and the scene it was drawn from, and
// reports what a player cannot read or use:
//   - a text that is not inside the button or panel it belongs to (its nearest ancestor that
//     draws a box), or that another picture hides;
//   - two texts over one another;
//   - a text, a button or a small picture of a widget cut by the edge of the visible area (the
//     pictures of the scene's world, a field or a map that pans, may run past it);
//   - a button that shows nothing, or is smaller than a finger (60 x 60 design points);
//   - a text whose contrast with what is drawn behind its centre is below 3:1.
// Only what is on top is looked at: everything from the last thing that covers the whole screen
// (a popup's dim, a scene's background) on. What lies under a dim is not what the player reads,
// nor is a text wholly off the screen (a panel slid out of view).
class ScreenCheck {
public:
    struct Finding {
        std::string rule;
        // The node's path from the scene: names, or the class in angle brackets for a nameless node.
        std::string path;
        std::string detail;

        std::string text() const { return path + ": " + rule + ": " + detail; }
    };

    static constexpr const char* kOutsideBox = "text outside its box";
    static constexpr const char* kHidden = "text hidden";
    static constexpr const char* kOverlap = "texts overlap";
    static constexpr const char* kCut = "cut by the screen's edge";
    static constexpr const char* kButtonUnseen = "button not visible";
    static constexpr const char* kButtonSmall = "button smaller than a finger";
    static constexpr const char* kContrast = "contrast below 3:1";

    static constexpr float kFingerSize = 60.0f;
    static constexpr float kMinContrast = 3.0f;

    // `visible`: the visible design area (720 x 1280, or 720 x 1440 on a tall screen).
    explicit ScreenCheck(const engine::Rect& visible) : _visible(visible) {}

    // The findings of a frame: `list` as captured from `scene`.
    std::vector<Finding> check(const engine::DrawList& list, const engine::Node* scene) const;

    // Where a text's letters are, in design points: its text measured by the engine's metric and
    // placed in its item's box by its alignment.
    static engine::Rect inkBox(const engine::DrawItem& item, const engine::DrawList& list);
    static std::string pathOf(const engine::Node* node);

private:
    engine::Rect _visible;
};
