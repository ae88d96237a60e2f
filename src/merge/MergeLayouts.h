#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"

namespace engine {
class Node;
}

// The layout of a string-table entry added to `parent`, its timeline (kept in `timeline`) run on
// it and held on frame 0. The widgets of the merge screens that build their own look start so.
engine::Node* addLayoutAtFirstFrame(engine::Node* parent, int entry, engine::RefPtr<engine::ActionTimeline>& timeline);
