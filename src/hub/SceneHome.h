#pragma once

#include "store/SceneBase.h"

// The home map scene. For now it holds what the offers' icons and popups ask of it: the request
// of a map layer, which the home scene's dispatcher opens when "show_layer" arrives.
class SceneHome : public SceneBase {
public:
    // The map layer asked for most recently (an ELayers number).
    inline static int layerToShow = -1;

    // Stores the number and posts "show_layer"; without a home scene nothing opens.
    static void requestLayer(int layer);

protected:
    SceneHome() = default;
};
