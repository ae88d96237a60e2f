#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
namespace ui {
class Text;
}
} // namespace engine

// The level-won screen over the play layer: the win books the level in the player's stores, pays
// the level's coins (twice while double coins run), reveals the stars one by one, lets every
// running event show its panel, and the continue button stores the next level and goes home.
class LayerLevelWin : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerLevelWin)

    // The game-clock second of the win before this one.
    inline static int lastWinTime = 0;
    // Wins continued in this run of the game; the interstitial follows its parity below level 50.
    inline static int continuesThisRun = 0;

    // The coins the level gives on top of those collected on the field.
    static int levelBonus(int level, int coinPercent);
    // Whether continuing into `newLevel` as the run's `continues`-th continue (from 0) asks for an
    // interstitial.
    static bool asksInterstitial(int newLevel, int continues);

    // Analytics, the coins and the building's stars, then the coins shown and the stars revealed.
    // Once per screen.
    void refresh();
    // The panels of the running events, from the top, and the magical sale's progress.
    void showEventPanels(int stars);
    void playPanelArrival(int slot);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* continueButton() const { return _continueButton; }
    engine::ui::Widget* nextButton() const { return _nextButton; }
    engine::Node* star(int index) const { return _stars[static_cast<std::size_t>(index)]; }
    engine::ui::Text* totalCoinsLabel() const { return _totalCoinsLabel; }
    int panelCount() const { return _panels; }

protected:
    LayerLevelWin() = default;
    ~LayerLevelWin() override;
    bool init() override;

private:
    void showCoins();
    void revealStar(int index, int stars);
    void landStar(engine::Node* star);

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _panelLayout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _panelTimeline;
    engine::Node* _panelRoot = nullptr;
    engine::ui::Widget* _continueButton = nullptr;
    engine::ui::Widget* _nextButton = nullptr;
    std::array<engine::Node*, 3> _stars{};
    engine::ui::Text* _totalCoinsLabel = nullptr;
    engine::ui::Text* _levelCoinsLabel = nullptr;
    engine::ui::Text* _bonusCoinsLabel = nullptr;
    engine::Node* _perkLabel = nullptr;
    int _bonus = 0;
    int _total = 0;
    int _panels = 0;
    bool _refreshed = false;
    bool _continued = false;
};
