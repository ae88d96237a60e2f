#pragma once

#include <initializer_list>
#include <string>

#include "common/PopupSupport.h"

namespace engine {
class ActionTimeline;
class Node;
namespace ui {
class Text;
}
} // namespace engine

// Widgets find their layout's children by string-table entry. A child the layout lacks is null,
// and so is everything looked up under a null node, so a widget on a thin layout never crashes.

// Down a path of entries: childByEntries(layout, {2, 3}) is child 3 of child 2.
engine::Node* childByEntries(const engine::Node* parent, std::initializer_list<int> entries);
// The text label named "Text" directly under `parent`, or null.
engine::ui::Text* textLabelOf(const engine::Node* parent);

// Creates the timeline of the layout file of `entry`, runs it on `layout` and plays `from`..`to`.
// Returns the timeline (held by `layout` while it runs), or null when `layout` is null.
engine::ActionTimeline* playLayoutTimeline(engine::Node* layout, int entry, int from, int to, bool loop);

// Plays `from`..`to` of a timeline a widget keeps; nothing when it is null.
void playRange(engine::ActionTimeline* timeline, int from, int to, bool loop);

// Adds a widget to the holder it was handed, when there is one.
void addToHolder(engine::Node* holder, engine::Node* widget);

// Shows or hides a node that may be missing.
void setVisibleIf(engine::Node* node, bool visible);
