#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// What the offers' icons on the home map share: the layout node they bind to, kept alive with
// them; its button (entry 50), which acts on release; the countdown label under the button
// (entry 25, its "Text"); the layout's timeline; a refresh on a schedule of their own; and no
// callback into them once they are gone.
class OfferIcon : public engine::Node {
public:
    void onTimerTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    virtual void refresh() = 0;

    engine::Node* layoutNode() const { return _layoutNode.get(); }

protected:
    OfferIcon() = default;
    ~OfferIcon() override;
    bool init() override;

    struct Binding {
        const char* name;
        int timelineEntry;
        int lastFrame;
        bool loop;
        float interval = 1.0f;
    };
    // Keeps `layoutNode`, plays its timeline from frame 0, adds the icon to `holder`, binds the
    // button and the countdown label, refreshes and starts the schedule. False (nothing bound)
    // without a layout node or a holder.
    bool bind(engine::Node* layoutNode, engine::Node* holder, const Binding& binding);
    virtual void onReleased() = 0;

    // The layout node shown while 1 or more seconds are left, with the countdown text.
    void showWhileRunning(int secondsLeft, const std::string& countdownText);

    engine::ui::Widget* button() const { return _button; }
    engine::ui::Text* countdownLabel() const { return _countdownLabel; }

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::ui::Widget* _button = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
};
