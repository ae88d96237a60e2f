#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The shell floors' bar on the level-won screen: the ticket the level brought fills the bar over
// two seconds, up to the ten a run needs.
class LayerShellTicketBar : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerShellTicketBar)

    void update(float dt) override;

    static constexpr float kBarLength = 222.0f;

protected:
    LayerShellTicketBar() = default;
    bool init() override;

private:
    void show();

    engine::ui::Text* _countLabel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::Node* _thumb = nullptr;
    int _start = 0;
    float _fill = 0.0f;
};
