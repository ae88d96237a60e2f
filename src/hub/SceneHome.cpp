#include "hub/SceneHome.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace {

constexpr float kFadeSeconds = 0.6f;

} // namespace

engine::Scene* SceneHome::createScene()
{
    return SceneHome::create();
}

void SceneHome::setEnteredFrom(EnterLevelFromType type)
{
    fromType = type;
    if (engine::Scene* scene = createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
    }
}

bool SceneHome::init()
{
    return SceneBase::init();
}
