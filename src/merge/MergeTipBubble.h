/*
 * Declares a node that keeps its layout, label and timeline from init on, so one bubble can show
 * many texts in turn.
 */
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The text bubble the merge shop shows beside a chest to explain it.
class MergeTipBubble : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeTipBubble)

    void showText(const std::string& text);
    const std::string& shownText() const { return _text; }
    engine::ui::Text* label() const { return _label; }

protected:
    MergeTipBubble() = default;
    ~MergeTipBubble() override;
    bool init() override;

private:
    engine::Node* _layoutNode = nullptr;
    // Holds the text as passed in, before it is broken into lines for the label.
    std::string _text;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _label = nullptr;
};
