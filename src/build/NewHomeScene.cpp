/*
 * Swaps scenes only once the new home scene exists; if creating it fails, the running scene stays.
 */
#include "build/NewHomeScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "hub/SceneHome.h"

void showNewHomeScene()
{
    if (SceneHome* home = SceneHome::createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(SceneHome::kFadeSeconds, home));
    }
}
