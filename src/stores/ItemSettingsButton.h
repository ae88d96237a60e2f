#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// The button that opens the settings popup; it keeps moving while the inbox holds mail.
class ItemSettingsButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemSettingsButton)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onMailChanged(engine::Ref* object) { refresh(); }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    ItemSettingsButton() = default;
    ~ItemSettingsButton() override;

private:
    engine::Node* _holder = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
};
