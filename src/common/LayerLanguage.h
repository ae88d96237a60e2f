#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class ScrollView;
class Text;
}
}

// The language picker, opened from the settings popup: a scrolling list of 30 language buttons.
// Choosing one saves it at once, moves the marker onto it, redraws the popup's own labels and
// posts "europe_changed", so that every screen showing texts redraws them; the popup stays open
// until it is closed or confirmed.
class LayerLanguage : public engine::Layer {
public:
    static constexpr int kOpeningEndFrame = 20;
    static constexpr const char* kLanguageChangedNotification = "europe_changed";
    static constexpr int kButtonCount = 30;
    // Tags: 0 close, 1 confirm, and the button at picker position p carries p + 2.
    static constexpr int kCloseTag = 0;
    static constexpr int kConfirmTag = 1;
    static constexpr int kFirstLanguageTag = 2;

    ENGINE_CREATE_FUNC(LayerLanguage)

    // The title and the confirm button's label, in the current language.
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The language a button of that tag chooses; 0 for any tag that is no language button's.
    static int languageOfTag(int tag);

    engine::Node* getRootNode() const { return _root; }
    engine::ActionTimeline* getTimeline() const { return _timeline.get(); }
    engine::ui::ScrollView* getList() const { return _list; }
    engine::Node* getMarker() const { return _marker; }
    engine::ui::Button* getCloseButton() const { return _close; }
    engine::ui::Button* getConfirmButton() const { return _confirm; }
    engine::ui::Text* getTitleLabel() const { return _title; }
    engine::ui::Text* getConfirmLabel() const { return _confirmLabel; }

protected:
    LayerLanguage() = default;
    bool init() override;

private:
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::ScrollView* _list = nullptr;
    engine::Node* _marker = nullptr;
    engine::ui::Button* _close = nullptr;
    engine::ui::Button* _confirm = nullptr;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _confirmLabel = nullptr;
};
