#pragma once

#include <string>

#include "events/dice/DicePopup.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

class NodeCountdown;

// The asia journey's task screen: what the current task asks, its progress and deadline, and
// the claim of a complete task (3 dice, and a booster for the first three tasks of a journey).
// A task found expired as the screen opens is replaced at once.
class LayerAsiaJourneyTask : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyTask)

    static constexpr int kClaimDice = 3;
    static constexpr int kBonusTasks = 3;

    // The description of a task of `type` with `target`; empty for a type the journey lacks.
    static std::string description(int type, int target);

    void refresh();
    void onTimerTick(float delta);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    engine::ui::Widget* claimButton() const { return _claimButton; }

protected:
    LayerAsiaJourneyTask() = default;
    ~LayerAsiaJourneyTask() override;
    bool init() override;

private:
    void claim();

    engine::Node* _body = nullptr;
    engine::ui::Text* _description = nullptr;
    engine::ui::Text* _ordinal = nullptr;
    engine::Node* _bonusA = nullptr;
    engine::Node* _ordinalGroup = nullptr;
    engine::Node* _bonusB = nullptr;
    engine::Node* _bonusIcon = nullptr;
    engine::Node* _rewardIcon = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::ui::Text* _progressLabel = nullptr;
    engine::ui::Text* _claimLabel = nullptr;
    engine::ui::Widget* _claimButton = nullptr;
    NodeCountdown* _countdown = nullptr;
};
