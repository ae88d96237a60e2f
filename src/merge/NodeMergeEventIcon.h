#pragma once

#include "hub/HomeMapIcon.h"

// The merge event's icon on the home map: shown while a merge season runs.
class NodeMergeEventIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeMergeEventIcon)

protected:
    NodeMergeEventIcon() = default;
    bool isRunning() const override;
};
