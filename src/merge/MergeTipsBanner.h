#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The banner of short messages over the merge board. Any screen of the event raises a tip with
// showTip; the banner on screen shows it.
class MergeTipsBanner : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeTipsBanner)

    // The last tip raised; it outlives the banner.
    static std::string tipText;
    static void showTip(const std::string& text);

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    engine::ui::Text* label() const { return _label; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    MergeTipsBanner() = default;
    ~MergeTipsBanner() override;
    bool init() override { return engine::Node::init(); }

private:
    void onShowTips();

    engine::Node* _layoutNode = nullptr;
    engine::ui::Text* _label = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _parent = nullptr;
};
