#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// A boost button of the asia journey screen: a buy caption while its boost is off and a
// countdown while it runs. While neither boost runs, the two buttons take turns by the local
// minute, five minutes each.
class AsiaJourneyBoostButton : public engine::Node {
public:
    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void refresh();
    void onTimerTick(float delta);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode.get(); }
    engine::Node* tip() const { return _tip; }

protected:
    struct Kind {
        int timelineEntry;
        const char* nodeName;
        int tipRow;
        // Its half of every ten minutes: the minutes whose last digit is first..first + 4.
        int firstMinute;
        bool superDice;
    };

    explicit AsiaJourneyBoostButton(const Kind& kind) : _kind(kind) {}
    ~AsiaJourneyBoostButton() override;

private:
    int ownSecondsLeft() const;
    int otherSecondsLeft() const;
    void showGroups(int left);

    Kind _kind;
    engine::RefPtr<engine::Node> _layoutNode;
    engine::Node* _parent = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _buyGroup = nullptr;
    engine::Node* _countdownGroup = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _tip = nullptr;
};
