/*
 * Fills a popup with a title and three lines of text, and closes it on its one button. The shared
 * popup base loads the frame first, since the widgets are looked up in the layout it provides. The
 * touch handler reads no tag because init binds a single button.
 */
#include "events/dice/LayerDreamHelp.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{356, "tf_tai_keyboard", 200, 0, 108, 120, 140, "tf_tai_keyboard"};
constexpr int kCloseEntry = 4;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleTextEntry = 60;
constexpr int kFirstLineEntry = 363;
constexpr int kLineTexts[] = {558, 559, 560};

} // namespace

bool LayerDreamHelp::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* layout = layoutNode();
    bindButton(layout->findChildByName(stringTableEntry(kCloseEntry)), 0);
    // One title stays visible: language 0 gets the picture, every other language the text label.
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(layout->findChildByName(stringTableEntry(kTitlePictureEntry)), pictureTitle);
    auto* title = dynamic_cast<engine::ui::Text*>(layout->findChildByName(stringTableEntry(kTitleTextEntry)));
    setVisibleIf(title, !pictureTitle);
    setLabelTextById(title, 328);
    // Line i is found through entry 363 + i, so the three names must stay consecutive in the
    // string table.
    for (int i = 0; i < 3; ++i) {
        setLabelTextLines(dynamic_cast<engine::ui::Text*>(layout->findChildByName(stringTableEntry(kFirstLineEntry + i))),
                          kLineTexts[i], 3);
    }
    return true;
}

void LayerDreamHelp::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        playSound("tf_win_pet");
        close();
    }
}
