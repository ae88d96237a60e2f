/*
 * Builds the shared quit layout with the texts for leaving the program, and tells its buttons
 * apart by tag alone: tag 1 ends the program, while the close and stay buttons, both tagged 0,
 * only close the popup.
 */
#include "level_flow/LayerQuitGame.h"

#include "common/Sound.h"
#include "engine/scene/Director.h"
#include "level_flow/QuitPrompts.h"

namespace {

// The quit prompts of a level and of the game share one layout.
constexpr int kLayoutEntry = 2334;
constexpr int kCloseButtonEntry = 4;
constexpr int kStayButtonEntry = 2086;
constexpr int kQuitButtonEntry = 1840;
constexpr int kQuitTag = 1;
constexpr int kTextTitle = 97;
constexpr int kTextMessage = 98;

} // namespace

bool LayerQuitGame::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kStayButtonEntry, 0);
    bindPanelButton(kQuitButtonEntry, kQuitTag);
    fillQuitConfirmTexts(panel(), kTextTitle, kTextMessage);
    return true;
}

void LayerQuitGame::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Touches that come while the popup is closing are dropped, so a second tap cannot act on it.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button != nullptr && button->getTag() == kQuitTag) {
        playSound("tf_win_pet");
        // Returns without close(): the whole program ends, popup included.
        engine::Director::getInstance()->end();
        return;
    }
    close();
}
