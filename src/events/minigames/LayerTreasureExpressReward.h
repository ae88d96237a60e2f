#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The treasure express's panel on the level-won screen: it banks the tickets the level collected
// and runs the bar towards the next spin of ten tickets, counting the label up as it goes. The
// level's count moves into the saved tickets once: a second panel on the same screen banks
// nothing more.
class LayerTreasureExpressReward : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressReward)

    static constexpr float kBarLength = 222.0f;

    float percentBefore() const { return _before; }
    float percentAfter() const { return _after; }
    engine::Node* marker() const { return _marker; }

protected:
    LayerTreasureExpressReward() = default;
    bool init() override;

private:
    void showTickets(int tickets);

    engine::ui::Text* _progress = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
    engine::Node* _marker = nullptr;
    float _before = 0.0f;
    float _after = 0.0f;
};
