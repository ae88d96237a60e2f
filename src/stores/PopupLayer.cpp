/*
 * Opens a popup from a layout, wires its panel buttons and closes it at most once. initWithLayout
 * has to succeed first, since it sets the layout and timeline the other methods use. A button's
 * touch goes to the virtual onButtonTouch, whose default closes the popup on release, and both
 * close overloads end in the same guarded call.
 */
#include "stores/PopupLayer.h"

#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;

} // namespace

PopupLayer::~PopupLayer() = default;

bool PopupLayer::initWithLayout(int layoutEntry, bool openNow, int openTo)
{
    if (!engine::Layer::init()) {
        return false;
    }
    if (openNow) {
        playSound("tf_alt_document");
    }
    // Also fills _timeline, which close needs later. A popup not opened now gets 0 as its end
    // frame and so stays on its first frame.
    _layout = addPopupLayout(this, stringTableEntry(layoutEntry), openNow ? openTo : 0, _timeline);
    _layout->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    addPopupDim(_layout);
    setVisible(openNow);
    return true;
}

engine::Node* PopupLayer::panel() const
{
    return childByEntries(_layout, {kRootEntry, kPanelEntry});
}

engine::ui::Widget* PopupLayer::bindPanelButton(int entry, int tag)
{
    engine::ui::Widget* button = bindTouch(childByEntry(panel(), entry), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    if (button != nullptr) {
        // The tag lets an override of onButtonTouch tell apart the buttons that share it.
        button->setTag(tag);
    }
    return button;
}

void PopupLayer::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        close();
    }
}

void PopupLayer::close()
{
    close(nullptr);
}

void PopupLayer::close(const std::function<void()>& beforeRemoval, int fromFrame, int toFrame, const char* sound)
{
    if (_closing) {
        return;
    }
    // Set before the closing starts, so a repeated tap cannot start it twice. It is not set back
    // here, and the `beforeRemoval` of a later call is dropped.
    _closing = true;
    closePopup(this, _timeline.get(), beforeRemoval, fromFrame, toFrame, sound);
}
