#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The countdown that timed popups share: a label over two turning decorations, bound to a node
// of the popup's layout.
class NodeCountdown : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeCountdown)

    static constexpr int kNameEntry = 903;

    // Runs the timeline of `timelineFile` on `layoutNode` held at frame 0, adds the countdown to
    // `owner` under the name of entry 903, takes the "Text" of the layout's child 1064 as its
    // label and turns the two decorations under child 1065 for ever.
    void attachToLayout(engine::Node* layoutNode, engine::Node* owner, const std::string& timelineFile);
    // The long countdown text of `seconds` ("1d 01:01:01", "01:01:01").
    void setSeconds(int seconds);

    engine::ui::Text* label() const { return _label; }

protected:
    NodeCountdown() = default;
    bool init() override;

private:
    engine::ui::Text* _label = nullptr;
};
