#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The jackpot's panel on the level-won screen: the ticket bar fills by the ticket this level
// brought, in 2 s, out of five; the badge counts the free drops.
//
// The level-won screen adds the level's ticket first (GameJackpot::addTickets(1)), creates the
// panel, and when the tickets reach five a moment later it turns them into a free drop and calls
// update(0). The bar goes on from the count it started with, so that exchange shows as a full bar
// and a new free drop, never as "-1/5".
class LayerJackpotTicket : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerJackpotTicket)

    static constexpr float kFillPerSecond = 0.5f;
    static constexpr float kMarkerTravel = 222.0f;

    void show();
    void refreshTexts();
    void update(float delta) override;

    float fillProgress() const { return _fillProgress; }
    // The tickets held before this level, 0..4.
    int ticketsBefore() const { return _ticketsBefore; }

protected:
    LayerJackpotTicket() = default;
    bool init() override;

private:
    void showBar(float filled);

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _ticketLabel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
    engine::Node* _marker = nullptr;
    float _fillProgress = 0.0f;
    int _ticketsBefore = 0;
};
