#include "hub/SceneHome.h"

#include "engine/input/NotificationCenter.h"

void SceneHome::requestLayer(int layer)
{
    layerToShow = layer;
    engine::NotificationCenter::getInstance()->postNotification("show_layer");
}
