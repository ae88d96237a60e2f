#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class LayerInbox;

// One row of the inbox's list: the mail's state, its age in days, and a tap that selects it.
class ItemInboxMail : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemInboxMail)

    // The inbox the row belongs to (its list holds the row) and the row's mail.
    void bind(LayerInbox* inbox, int index);
    void refresh(bool selected);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onMailChanged(engine::Ref* object);

    int index() const { return _index; }
    engine::Node* highlight() const { return _highlight; }
    engine::ui::Text* ageLabel() const { return _ageLabel; }
    engine::Node* claimedMark() const { return _claimedMark; }
    engine::ui::Widget* button() const { return _button; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    ItemInboxMail() = default;
    ~ItemInboxMail() override;
    bool init() override;

private:
    LayerInbox* _inbox = nullptr;
    int _index = 0;
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _highlight = nullptr;
    engine::ui::Text* _ageLabel = nullptr;
    engine::ui::Text* _captions[2] = {};
    engine::Node* _claimedMark = nullptr;
};
