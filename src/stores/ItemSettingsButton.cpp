/*
 * Opens the settings popup on release and mirrors the mail count in its timeline. attachToLayout()
 * draws the first state, then a mail_changed observer calls refresh() on each later change.
 */
#include "stores/ItemSettingsButton.h"

#include "engine/input/NotificationCenter.h"
#include "hub/LayerInbox.h"
#include "hub/LayerSettings.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 596;
constexpr int kButtonEntry = 597;
constexpr int kMailLoopFrom = 1;
constexpr int kMailLoopTo = 200;
constexpr int kFromHomeMap = 0;

} // namespace

ItemSettingsButton::~ItemSettingsButton()
{
    // The observer's lambda captures this, so it is removed before the widget goes; a later
    // notification would otherwise reach a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ItemSettingsButton::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _timeline = playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    addToHolder(holder, this);
    bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    refresh();
    engine::NotificationCenter::getInstance()->addObserver(this, "mail_changed",
                                                          [this](engine::Ref* object) { onMailChanged(object); });
}

void ItemSettingsButton::refresh()
{
    if (LayerInbox::mailCount() > 0) {
        playRange(_timeline.get(), kMailLoopFrom, kMailLoopTo, true);
    } else {
        // Playing the range 0 to 0 without looping replaces a running mail loop and rests the
        // button on its first frame.
        playRange(_timeline.get(), 0, 0, false);
    }
}

void ItemSettingsButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _holder == nullptr) {
        return;
    }
    // The type is a static of LayerSettings, so it is set before create() for the new popup to
    // find it.
    LayerSettings::type = kFromHomeMap;
    _holder->addChild(LayerSettings::create(), 0, "LayerSetting");
}
