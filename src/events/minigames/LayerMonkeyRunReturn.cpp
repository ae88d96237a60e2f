#include "events/minigames/LayerMonkeyRunReturn.h"

#include "common/PopupSupport.h"
#include "engine/scene/Director.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "hub/SceneHome.h"

void LayerMonkeyRunReturn::onLeave()
{
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, [] {
        // Popping the only scene would end the game: the home map replaces it instead.
        engine::Director* director = engine::Director::getInstance();
        if (director->getSceneStackSize() > 1) {
            director->popScene();
        }
        LayerMonkeyRun::isRestart = true;
        SceneHome::setEnteredFrom(kEnterFromMiniGame);
    });
}
