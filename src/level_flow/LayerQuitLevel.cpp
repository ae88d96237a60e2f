#include "level_flow/LayerQuitLevel.h"

#include "common/Sound.h"
#include "engine/input/NotificationCenter.h"
#include "hub/EnterLevelFromType.h"
#include "hub/SceneHome.h"
#include "level_flow/QuitPrompts.h"

namespace {

constexpr int kLayoutEntry = 2334;
constexpr int kCloseEntry = 4;
constexpr int kStayEntry = 2086;
constexpr int kQuitEntry = 1840;
constexpr int kTagQuit = 1;
constexpr int kTextTitle = 85;
constexpr int kTextMessage = 86;

} // namespace

bool LayerQuitLevel::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseEntry, 0);
    bindPanelButton(kStayEntry, 0);
    bindPanelButton(kQuitEntry, kTagQuit);
    fillQuitConfirmTexts(panel(), kTextTitle, kTextMessage);
    return true;
}

void LayerQuitLevel::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    if (static_cast<engine::ui::Widget*>(sender)->getTag() != kTagQuit) {
        close();
        reopenOutOfMovesOnCancel(getParent());
        return;
    }
    // Leaving: the way out has a sound of its own, or none.
    close(nullptr, kPopupCloseStartFrame, kPopupCloseEndFrame, nullptr);
    if (hasShot) {
        playSound("tf_win_pet");
        engine::NotificationCenter::getInstance()->postNotification("show_lose");
        return;
    }
    // Nothing was shot: the level is left as it was entered, without the lost screen's life.
    SceneHome::fromType = kEnterAfterLeavingLevel;
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}
