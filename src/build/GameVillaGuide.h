#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
}
} // namespace engine

// The villa guide, once per save: a pet with a speech text and a pointing hand shows the villa's
// build button, then the build panel's confirm button; the tap there builds the first piece and
// ends the guide, and a skip button ends it at any time. The home map's popup chain opens it and
// goes on ("check_show_layer") once it has gone.
class GameVillaGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GameVillaGuide)

    static constexpr int kBuildTag = 16;
    static constexpr int kConfirmTag = 17;
    static constexpr int kSkipTag = 3;

    // Step 1 points at the build button, step 2 at the confirm button. Showing a step marks the
    // guide as run, so a guide left unfinished never comes back.
    void show(int step);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void close();

    int step() const { return _step; }
    bool isClosing() const { return _closing; }
    engine::Node* rootNode() const { return _root; }
    engine::ui::Widget* buildButton() const { return _buildButton; }
    engine::ui::Widget* confirmButton() const { return _confirmButton; }
    engine::ui::Widget* skipButton() const { return _skipButton; }
    engine::ui::Text* skipLabel() const { return _skipLabel; }
    engine::ui::Text* message() const { return _message; }
    engine::SkeletonAnimation* pointer() const { return _pointer; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    GameVillaGuide() = default;
    bool init() override;

private:
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::SkeletonAnimation* _pointer = nullptr;
    engine::ui::Text* _message = nullptr;
    engine::ui::Widget* _buildButton = nullptr;
    engine::ui::Widget* _confirmButton = nullptr;
    engine::ui::Widget* _skipButton = nullptr;
    engine::ui::Text* _skipLabel = nullptr;
    int _step = 0;
    bool _closing = false;
};
