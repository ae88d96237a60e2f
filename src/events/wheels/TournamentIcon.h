#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The tournament's icon on the home map: shown while a tournament runs, with the countdown and
// the player's place; a tap opens the ranking.
class TournamentIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TournamentIcon)

    void attachToLayout(engine::Node* iconNode, engine::Node* holder);
    void refresh();
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    TournamentIcon() = default;
    ~TournamentIcon() override;
    bool init() override;

private:
    engine::Node* _layoutNode = nullptr;
    engine::Node* _holder = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
    engine::ui::Text* _countdown = nullptr;
};
