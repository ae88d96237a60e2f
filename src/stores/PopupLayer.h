#pragma once

#include <functional>

#include "common/PopupSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

// What every popup of these screens does the same way: its layout file (by string-table entry)
// raised by 80 points on a tall screen, a black dim of opacity 200 behind the panel, the opening
// sound and frames 0 to 20, and closing with frames 80 to 100, its sound and removal 1/3 s later.
class PopupLayer : public engine::Layer {
public:
    // Plays the closing frames and removes the popup; a second call while it closes does nothing.
    void close();
    // The same; `beforeRemoval` runs just before the popup goes, after closing frames and with a
    // closing sound of its own (null: none).
    void close(const std::function<void()>& beforeRemoval, int fromFrame = kPopupCloseStartFrame,
               int toFrame = kPopupCloseEndFrame, const char* sound = kPopupCloseSound);
    bool isClosing() const { return _closing; }

    engine::Node* layoutNode() const { return _layout; }
    // The panel: child 3 of child 2 of the layout.
    engine::Node* panel() const;

protected:
    PopupLayer() = default;
    ~PopupLayer() override;
    // The layer's init, then the popup of `layoutEntry` opened (frames 0 to `openTo`); a popup
    // that is filled first and shown later (openNow false) waits hidden on its first frame,
    // without a sound.
    bool initWithLayout(int layoutEntry, bool openNow = true, int openTo = kPopupOpenEndFrame);
    // Binds a panel button (by entry) to onButtonTouch with the given tag; returns it or null.
    engine::ui::Widget* bindPanelButton(int entry, int tag);
    // Press look on every button; the release closes the popup unless a subclass acts on it.
    virtual void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ActionTimeline* timeline() const { return _timeline.get(); }

private:
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    bool _closing = false;
};
