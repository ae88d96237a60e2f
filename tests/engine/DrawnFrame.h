#pragma once

// What a player sees of the running scene this frame: its draw list, asked for the texts it shows
// on the screen and for whether anything of a node is drawn at all. A screen that closed is gone
// from here, whatever names its nodes keep or drop; a text laid out beyond the screen's edges is
// not shown. Include as "engine/DrawnFrame.h".

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetDrawings.h"

namespace engine::test {

class DrawnFrame {
public:
    DrawnFrame()
    {
        ui::addWidgetDrawings();
        _list.capture();
    }

    const DrawList& list() const { return _list; }

    // Every text drawn on the screen, in drawing order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> shown;
        for (const DrawItem& item : _list.items()) {
            if (item.kind == DrawItem::Kind::TEXT && onScreen(item)) {
                shown.push_back(_list.textOf(item).text);
            }
        }
        return shown;
    }

    // A text drawn on the screen holds `text`.
    bool showsText(const std::string& text) const
    {
        const std::vector<std::string> shown = texts();
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string& one) { return one.find(text) != std::string::npos; });
    }

    // Something drawn is `root` or lies under it. `root` must be alive (held by the test).
    bool showsAnythingOf(const Node* root) const
    {
        return std::any_of(_list.items().begin(), _list.items().end(),
                           [&](const DrawItem& item) { return lies(item.node, root); });
    }

    // Something of `root` or what lies under it is drawn inside the screen: a button with its
    // picture or its caption, a popup's panel.
    bool showsOnScreen(const Node* root) const
    {
        return std::any_of(_list.items().begin(), _list.items().end(),
                           [&](const DrawItem& item) { return lies(item.node, root) && onScreen(item); });
    }

    // The texts drawn on the screen by `root` and what lies under it.
    std::vector<std::string> textsOf(const Node* root) const
    {
        std::vector<std::string> shown;
        for (const DrawItem& item : _list.items()) {
            if (item.kind == DrawItem::Kind::TEXT && lies(item.node, root) && onScreen(item)) {
                shown.push_back(_list.textOf(item).text);
            }
        }
        return shown;
    }

    // Some of the item lies inside the screen.
    static bool onScreen(const DrawItem& item)
    {
        const Size screen = Director::getInstance()->getWinSize();
        const Rect box = item.transform.apply(item.rect);
        return box.getMaxX() > 0.0f && box.getMinX() < screen.width && box.getMaxY() > 0.0f &&
               box.getMinY() < screen.height;
    }

private:
    static bool lies(const Node* node, const Node* root)
    {
        for (; node != nullptr; node = node->getParent()) {
            if (node == root) {
                return true;
            }
        }
        return false;
    }

    DrawList _list;
};

} // namespace engine::test
