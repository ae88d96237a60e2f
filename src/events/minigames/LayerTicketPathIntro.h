#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "events/minigames/TicketPath.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The level-won panel of a ticket-path event: it banks the tickets the level collected into the
// event and runs the progress bar on towards the next playable station.
//
// The level's count moves into the saved tickets once: the panel empties it as it banks, so a
// second panel built on the same won screen finds nothing more to bank.
class LayerTicketPathIntro : public engine::Layer {
public:
    // Visible, playing its arrival frames.
    void show();
    void refreshTexts();
    void update(float /*dt*/) override {}

    float percentBefore() const { return _percentBefore; }
    float percentAfter() const { return _percentAfter; }

    // The bar is 222 points long.
    static constexpr float kBarLength = 222.0f;

protected:
    struct Setup {
        int layoutEntry = 0;
        int titleText = 0;
        // The marker starts moving this long after the panel was built; the bar after 0.5 s.
        float markerWait = 0.5f;
        // After a wrap the bar either jumps back to 0 or runs back from full to the new share.
        bool barRestartsAtZero = true;
    };

    LayerTicketPathIntro() = default;
    bool initIntro(const Setup& setup);
    virtual const ticket_path::Keys& keys() const = 0;
    virtual int& levelCount() const = 0;

private:
    ticket_path::Progress progress() const;
    bool enoughTickets() const;
    void showLabels(const ticket_path::Progress& shown);
    static float percentOf(const ticket_path::Progress& progress);

    Setup _setup;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _progressLabel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _levelsLabel = nullptr;
    engine::Node* _marker = nullptr;
    float _percentBefore = 0.0f;
    float _percentAfter = 0.0f;
};
