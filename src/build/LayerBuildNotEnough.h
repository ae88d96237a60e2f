#pragma once

#include "build/LayerBuildPopup.h"

// Too few stars for the chosen home build item: the popup closes, or its play button closes it
// and opens the level-start popup so the player can win more.
class LayerBuildNotEnough : public LayerBuildPopup {
public:
    ENGINE_CREATE_FUNC(LayerBuildNotEnough)

    static constexpr const char* kNodeName = "LayerBuildNotEnough";

    void refresh() {}

protected:
    LayerBuildNotEnough() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
