/*
 * Declares a row that draws nothing itself but steers widgets of a layout node handed to it.
 * attachToLayout has to come first, as it fills the pointers that refresh and the accessors use.
 * After that setIndex can move the row to another place.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// One row of the tournament's ranking: a place, a name, the place's reward and the stars; the
// player's own row carries a marker.
class NodeTournamentRow : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeTournamentRow)

    void attachToLayout(engine::Node* rowNode, engine::Node* holder, int index);
    void setIndex(int index);
    int index() const { return _index; }
    void refresh();
    void onTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The accessors return null before attachToLayout; callers get borrowed pointers.
    engine::Node* rowNode() const { return _rowNode; }
    engine::ui::Text* placeLabel() const { return _place; }
    engine::ui::Text* nameLabel() const { return _name; }
    engine::ui::Text* starsLabel() const { return _stars; }
    engine::Node* rewardNode() const { return _reward; }
    engine::Node* marker() const { return _marker; }

protected:
    NodeTournamentRow() = default;
    bool init() override;

private:
    // Counts from 0; the place label shows one more.
    int _index = 0;
    engine::Node* _rowNode = nullptr;
    // Retained, while the node and label pointers around it are not.
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _place = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::Node* _reward = nullptr;
    engine::ui::Text* _rewardLabel = nullptr;
    engine::ui::Text* _stars = nullptr;
    engine::Node* _marker = nullptr;
};
