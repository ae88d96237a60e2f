/*
 * Gives the build popups a common start: initBuildPopup loads the layout and plays frames 0 to
 * openTo once, and bindButton routes touches to the subclass's onButtonTouch.
 */
#include "build/LayerBuildPopup.h"

#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

bool LayerBuildPopup::initBuildPopup(int layoutEntry, int openTo)
{
    if (!initWithLayout(layoutEntry, false)) {
        return false;
    }
    setVisible(true);
    playRange(timeline(), 0, openTo, false);
    return true;
}

engine::ui::Widget* LayerBuildPopup::bindButton(engine::Node* parent, int entry, int tag)
{
    engine::ui::Widget* button =
        bindTouch(childByEntry(parent, entry), [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}
