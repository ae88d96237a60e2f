#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
namespace ui {
class Text;
}
}

// The generic notice popup: a title, a message and one button label from the main text table,
// on a layout the caller chooses, over a dimmed screen. Both of its buttons close it.
//
//     auto* notice = LayerMessage::create();
//     screen->addChild(notice);
//     notice->init("come/smar_qualifier.csb", 303, 305, 302, 2);
class LayerMessage : public engine::Layer {
public:
    // The layout's opening frames.
    static constexpr int kOpeningEndFrame = 35;

    ENGINE_CREATE_FUNC(LayerMessage)

    // The layer itself, with the opening sound; the factory calls it.
    bool init() override;
    // Builds the popup from the layout file and fills its texts: the message broken into `lines`
    // lines when that is 2 or more. Labels and buttons the layout lacks are skipped. Calling it
    // again replaces what an earlier call built.
    bool init(const std::string& layoutFile, int titleId, int messageId, int buttonId, int lines);

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* getRootNode() const { return _root; }
    engine::ActionTimeline* getTimeline() const { return _timeline.get(); }
    engine::ui::Text* getTitleLabel() const { return _title; }
    engine::ui::Text* getMessageLabel() const { return _message; }
    engine::ui::Text* getButtonLabel() const { return _buttonLabel; }

protected:
    LayerMessage() = default;

private:
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _message = nullptr;
    engine::ui::Text* _buttonLabel = nullptr;
};
