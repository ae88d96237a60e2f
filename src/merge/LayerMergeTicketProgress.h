#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The merge row of the level-won screen: the level's tickets are saved and a bar of 15 fills
// with them; the chest badge counts the chests waiting on the merge board.
class LayerMergeTicketProgress : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeTicketProgress)

    static constexpr float kBarWidth = 222.0f;

    void update(float dt) override {}

    float startPercent() const { return _startPercent; }
    float targetPercent() const { return _targetPercent; }
    engine::ui::LoadingBar* bar() const { return _bar; }
    engine::Node* barMarker() const { return _barMarker; }
    engine::ui::Text* ticketText() const { return _ticketText; }
    engine::Node* chestBadge() const { return _chestBadge; }
    engine::ui::Text* chestBadgeText() const { return _chestBadgeText; }

protected:
    LayerMergeTicketProgress() = default;
    ~LayerMergeTicketProgress() override;
    bool init() override;

private:
    // The badge and the "n/15" text for a ticket total.
    void showTickets(int tickets);
    void animateBar();

    float _displayedPercent = 0.0f;
    engine::Node* _chestBadge = nullptr;
    engine::ui::Text* _titleText = nullptr;
    engine::Node* _barMarker = nullptr;
    engine::ui::Text* _ticketText = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    float _targetPercent = 0.0f;
    engine::Node* _root = nullptr;
    engine::ui::Text* _chestBadgeText = nullptr;
    float _startPercent = 0.0f;
    engine::ui::LoadingBar* _bar = nullptr;
    int _ticketsAfter = 0;
};
