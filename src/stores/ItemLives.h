#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The lives of the home map: the count and the time to the next life, or an infinity mark and
// the time left while unlimited lives run, and a badge while the regeneration perk is owned. A
// tap opens the lives popup, or the refill offer when no life is left.
class ItemLives : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemLives)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void tick(float elapsed) { refresh(); }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    ItemLives() = default;
    ~ItemLives() override;

private:
    engine::ui::Text* _countLabel = nullptr;
    engine::Node* _perkBadge = nullptr;
    engine::ui::Text* _timerLabel = nullptr;
    engine::Node* _holder = nullptr;
};
