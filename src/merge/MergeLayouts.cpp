/*
 * Adds the layout first, because that call fills `timeline`, which is then paused in place of the
 * opening run.
 */
#include "merge/MergeLayouts.h"

#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/scene/Node.h"

engine::Node* addLayoutAtFirstFrame(engine::Node* parent, int entry, engine::RefPtr<engine::ActionTimeline>& timeline)
{
    engine::Node* layout = addPopupLayout(parent, stringTableEntry(entry), 0, timeline);
    timeline->gotoFrameAndPause(0);
    return layout;
}
