#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The countdown badge that popups share: a label in a layout's countdown panel with two turning
// decorations.
class NodeCountdown : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeCountdown)

    // The name it joins its owner under, and the name of the placeholder its owners give it.
    static constexpr int kNameEntry = 903;

    // Runs the timeline of `timelineFile` on the layout node (on its frame 0), joins `owner`, takes
    // the panel's label and sets its decorations turning.
    void attachToLayout(engine::Node* layoutNode, engine::Node* owner, const std::string& timelineFile);
    void setSeconds(int seconds);
    engine::ui::Text* label() const { return _label; }

protected:
    NodeCountdown() = default;

private:
    engine::ui::Text* _label = nullptr;
};
