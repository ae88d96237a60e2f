/*
 * Labels three purchase buttons from a table and turns a tap on one into a request to the
 * platform. The pack index ties it together: init binds it as the button's tag, and the touch
 * handler adds it to the first request number. Nothing here grants goods or closes the popup after
 * a request.
 */
#include "events/dice/LayerDreamSale.h"

#include <cstdio>
#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{366, "tf_tai_keyboard", 200, 0, 20, 80, 100, "tf_tai_keyboard"};
constexpr int kCloseEntry = 228;
constexpr int kBuyEntry = 376;
// Shares the tag space with the packs, so it has to stay outside 0 to kPacks - 1.
constexpr int kTagClose = 4;

struct Pack {
    float price;
    int counts[3];
};
// The order matters: row 1 fills bubble_2, is priced "$ 7.99" and sends request 71. The counts
// serve only as label text here, and kPackSlots in LayerDreamSaleComplete.cpp repeats them, so a
// change belongs in both.
constexpr Pack kPackTable[LayerDreamSale::kPacks] = {{3.99f, {6, 5, 9}}, {7.99f, {12, 9, 9}}, {11.99f, {20, 15, 11}}};

} // namespace

bool LayerDreamSale::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* layout = layoutNode();
    bindButton(layout->findChildByName(stringTableEntry(kCloseEntry)), kTagClose);
    for (int i = 0; i < kPacks; ++i) {
        const Pack& pack = kPackTable[i];
        engine::Node* bubble = layout->findChildByName("bubble_" + std::to_string(i + 1));
        // A missing bubble skips its count labels, and the loop goes on to the next pack.
        for (int count = 0; count < 3 && bubble != nullptr; ++count) {
            setLabelText(bubble->getChildByName<engine::ui::Text*>("Count_" + std::to_string(count + 1)),
                         "X" + std::to_string(pack.counts[count]));
        }
        engine::ui::Widget* buy = bindButton(childByEntry(bubble, kBuyEntry), i);
        char price[32];
        std::snprintf(price, sizeof price, "$ %.2f", static_cast<double>(pack.price));
        setLabelText(textLabelOf(buy), price);
        (void)layout->findChildByName("collect_tool_" + std::to_string(i + 1));
    }
    return true;
}

void LayerDreamSale::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagClose) {
        close();
        return;
    }
    if (tag >= 0 && tag < kPacks) {
        playSound("tf_win_pet");
        sendPlatformMessage(kFirstRequest + tag);
    }
}
