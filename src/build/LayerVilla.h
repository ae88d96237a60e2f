#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Touch;
}

// The villa layer of the home scene: the home build the player spends stars on. It stays out of
// sight on the map until "show_villa_view" switches the home scene to it.
class LayerVilla : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVilla)

    // The stars the player can spend on the villa ("top_star_num").
    static int villaStars();
    static void setVillaStars(int stars);

    bool isShowingVillaView() const { return isVisible(); }

    // Whether the home map shows the villa instead of the home build, and which villa (0..4);
    // both set by initVillaState.
    inline static bool villaOpen = false;
    inline static int villaIndex = 0;
    // The villa layer of the home map, from its creation until the next initVillaState.
    inline static LayerVilla* instance = nullptr;

    // Decides, at every build of the home map, whether the villa shows. The villa opens once the
    // home build has enough built; until the home build counts its items it stays closed.
    static void initVillaState();
    // The villa guide is due: the villa shows, more than 2 villa stars, no piece built yet.
    static bool shouldShowGuide();

    // The home map's touches, forwarded while the villa shows.
    void onTouchBegan(const engine::Vec2& /*location*/) {}
    void onTouchMoved(engine::Touch* /*touch*/) {}
    void onTouchEnded(const engine::Vec2& /*location*/) {}

protected:
    LayerVilla() = default;
    ~LayerVilla() override;
    bool init() override;
};
