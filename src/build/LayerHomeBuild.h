#pragma once

#include <vector>

#include "engine/scene/Layer.h"

// The home build in the background of the home map, and its saved state "build_config": words of
// decimal integers joined by "*", at least 37 of them. What the home map and its guides ask of it.
class LayerHomeBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerHomeBuild)

    static constexpr std::size_t kMinWords = 37;

    // The saved words; empty until loaded.
    static std::vector<int> configs;
    static void loadConfigs();
    static void saveConfigs();

    // The home map's build-button guide (word 36) and the build screen's first guide (word 1).
    static bool isButtonGuideShown();
    static void setButtonGuideShown();
    static bool isFirstGuideShown();
    static void setFirstGuideShown();
    // Whether the map's popup chain points the build-button guide at the button. It needs the
    // build tables (two items affordable), which come with the build screen; until then never.
    static bool needsButtonGuide();

    // The build editor opening over the map, and the map coming back.
    void playOpenAnimation() {}
    void playCloseAnimation() {}

protected:
    LayerHomeBuild() = default;
};
