#include "hub/SceneHome.h"

#include "engine/input/NotificationCenter.h"

SceneHome* SceneHome::instance = nullptr;
int SceneHome::layerToShow = -1;

void SceneHome::requestLayer(int layer)
{
    layerToShow = layer;
    engine::NotificationCenter::getInstance()->postNotification("show_layer");
}

SceneHome::~SceneHome()
{
    if (instance == this) {
        instance = nullptr;
    }
}

bool SceneHome::init()
{
    if (!SceneBase::init()) {
        return false;
    }
    instance = this;
    return true;
}
