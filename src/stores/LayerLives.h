#pragma once

#include "engine/ui/Widget.h"
#include "stores/PopupLayer.h"

namespace engine {
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// The player's lives and the small popup that shows them. At most five lives; a lost level costs
// one, and one comes back per regeneration period (1800 s, shorter with the regeneration perk,
// item 34). For a bought or won period the lives are unlimited.
//
// Saved: "livesNum" (5), "lose_lives_time" (the regeneration clock: when counting towards the next
// life began, 0 or less when stopped), "unlimitied_live_end_time" (0).
class LayerLives : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerLives)

    static constexpr int kMaxLives = 5;
    static constexpr int kRegenerationSeconds = 1800;

    // --- the lives store --------------------------------------------------------------------
    static int livesCount();
    // Clamped to 0..5; losing the first of five lives starts the regeneration clock.
    static void setLivesCount(int n);
    // Adds the lives that came back since the clock started; returns the seconds to the next
    // life, or -1 when the clock does not run.
    static int regenerateLives();
    // The period the perk leaves, never below one second.
    static int regenerationPeriod();
    static bool hasUnlimitedLives();
    static int unlimitedSecondsLeft();
    // Extends unlimited lives by n seconds (from now when none run) and refills the lives.
    static void addUnlimitedLivesTime(int seconds);
    static int unlimitedEndTime();
    // Starts the clock at now when exactly four lives are left.
    static void armRegenerationClock();

    // --- the popup --------------------------------------------------------------------------
    void refresh();
    void onTimerTick(float elapsed);
    // Close and OK both close the popup.
    using PopupLayer::onButtonTouch;

protected:
    LayerLives() = default;
    bool init() override;

private:
    engine::ui::Text* _statusLabel = nullptr;
    engine::ui::Text* _timeLabel = nullptr;
    engine::ui::Text* _nextLifeLabel = nullptr;
    engine::ui::Text* _livesLabel = nullptr;
    engine::Node* _perkBadge = nullptr;
};
