#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
}

// What the three in-level booster buttons share: a use from the stock, or one bought with coins
// when the stock is empty; greyed below the booster's level. The buttons differ in their kind,
// their price and the animation of a use.
class LevelBoosterButton : public engine::Node {
public:
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int buyCount() const { return _buyCount; }
    engine::Node* layoutNode() const { return _layoutNode; }
    engine::ui::Widget* button() const { return _button; }

protected:
    struct Rules {
        GameItem kind;
        int unlockLevel;
        int layoutEntry;
        int restFrame;
    };

    LevelBoosterButton() = default;

    virtual const Rules& rules() const = 0;
    // The coins one use costs when the stock is empty.
    virtual int price() const = 0;
    // The animation of one use; a bought use has already raised the buy count.
    virtual void playUse() = 0;
    // Whether bought uses raise the buy count (the next one then costs the next price).
    virtual bool countsPurchases() const { return false; }

    bool isButtonVisible() const;
    void playFrames(int from, int to) const;
    // The entrance of the buttons that come and go: frames 0..15 from hidden (refreshed first),
    // and 50..65 away from visible.
    void slideIn();
    void slideOut();

private:
    engine::ui::Text* _countLabel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _countBadge = nullptr;
    engine::ui::Text* _priceLabel = nullptr;
    engine::Node* _layoutNode = nullptr;
    int _buyCount = 0;
};
