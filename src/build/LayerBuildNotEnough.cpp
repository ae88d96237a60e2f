/*
 * Fills in the texts of the popup and turns a tap on either button into a close. Both buttons
 * share one path, and the tag decides whether the level popup follows.
 */
#include "build/LayerBuildNotEnough.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3155;
constexpr int kTitleEntry = 9;
constexpr int kPlayEntry = 212;
constexpr int kCloseEntry = 4;
constexpr int kMessageEntry = 989;
constexpr int kTitleTextId = 295;
constexpr int kPlayTextId = 297;
constexpr int kMessageTextId = 296;
constexpr int kCloseTag = 0;
constexpr int kPlayTag = 1;
constexpr int kOpenTo = 20;

} // namespace

bool LayerBuildNotEnough::init()
{
    if (!initBuildPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), kTitleTextId);
    setLabelTextById(textLabelOf(bindButton(panel(), kPlayEntry, kPlayTag)), kPlayTextId);
    bindButton(panel(), kCloseEntry, kCloseTag);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), kMessageEntry), kMessageTextId);
    return true;
}

void LayerBuildNotEnough::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // Any tag but the close one counts as play. The flag is copied into the callback, which then
    // needs neither the sender nor this popup.
    const bool play = static_cast<engine::Node*>(sender)->getTag() != kCloseTag;
    close([play] {
        // Checked when the callback runs, not at the tap, because the home scene may have gone in
        // between.
        if (play && SceneHome::instance != nullptr) {
            SceneHome::instance->OperandPlayLevelLayer();
        }
    });
}
