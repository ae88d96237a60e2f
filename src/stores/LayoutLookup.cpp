/*
 * Null-tolerant helpers that widgets use to find a layout's parts, start its timeline and show or
 * hide nodes. A missing part passes through them as null, so callers can chain lookups and check
 * only where they use the result themselves.
 */
#include "stores/LayoutLookup.h"

#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

engine::Node* childByEntries(const engine::Node* parent, std::initializer_list<int> entries)
{
    // An empty list returns the parent itself. Once a step finds nothing, the null carries through
    // the remaining steps.
    const engine::Node* node = parent;
    for (int entry : entries) {
        node = childByEntry(node, entry);
    }
    return const_cast<engine::Node*>(node);
}

engine::ui::Text* textLabelOf(const engine::Node* parent)
{
    if (parent == nullptr) {
        return nullptr;
    }
    // The cast also gives null when the child named "Text" is some other kind of node.
    return dynamic_cast<engine::ui::Text*>(parent->getChildByName("Text"));
}

engine::ActionTimeline* playLayoutTimeline(engine::Node* layout, int entry, int from, int to, bool loop)
{
    if (layout == nullptr) {
        return nullptr;
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(stringTableEntry(entry));
    layout->runAction(timeline);
    // Callers pass the same frame as from and to when they want the layout to rest on that frame.
    timeline->gotoFrameAndPlay(from, to, loop);
    return timeline;
}

void playRange(engine::ActionTimeline* timeline, int from, int to, bool loop)
{
    if (timeline != nullptr) {
        timeline->gotoFrameAndPlay(from, to, loop);
    }
}

void setVisibleIf(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

void addToHolder(engine::Node* holder, engine::Node* widget)
{
    if (holder != nullptr) {
        holder->addChild(widget);
    }
}
