#pragma once

#include "engine/scene/Node.h"

// A timed feature's icon on the home map: bound to its node of the home layout, it shows that node
// only while the feature runs and looks again every second. The home map lays its icon columns
// out by which nodes are visible.
class HomeMapIcon : public engine::Node {
public:
    static constexpr float kRefreshInterval = 1.0f;

    // Adds the icon to `holder` and binds it to `layoutNode` (either may be missing).
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    HomeMapIcon() = default;
    // Whether the feature runs now.
    virtual bool isRunning() const = 0;

private:
    engine::Node* _layoutNode = nullptr;
};
