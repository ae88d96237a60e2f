/*
 * Shows or hides a bound layout node by polling isRunning, once on attaching and then by timer, so
 * a feature starting later appears.
 */
#include "hub/HomeMapIcon.h"

#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kRefreshKey = "HomeMapIcon::refresh";

} // namespace

void HomeMapIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    addToHolder(holder, this);
    refresh();
    schedule([this](float) { refresh(); }, kRefreshInterval, kRefreshKey);
}

void HomeMapIcon::refresh()
{
    setVisibleIf(_layoutNode, isRunning());
}
