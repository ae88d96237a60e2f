#pragma once

// What a player sees of the running scene this frame: its draw list, asked for the texts it shows
// and for whether anything of a node is drawn. A screen that closed is gone from here, whatever
// names its nodes keep or drop. Include as "engine/DrawnFrame.h".

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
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

    // Every text drawn, in drawing order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> shown;
        for (const DrawItem& item : _list.items()) {
            if (item.kind == DrawItem::Kind::TEXT) {
                shown.push_back(_list.textOf(item).text);
            }
        }
        return shown;
    }

    // A drawn text holds `text`.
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

    // The texts drawn by `root` and what lies under it.
    std::vector<std::string> textsOf(const Node* root) const
    {
        std::vector<std::string> shown;
        for (const DrawItem& item : _list.items()) {
            if (item.kind == DrawItem::Kind::TEXT && lies(item.node, root)) {
                shown.push_back(_list.textOf(item).text);
            }
        }
        return shown;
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
