/*
 * Sets up a shop popup whose packs each send a purchase request to the platform. The caller
 * supplies the layout, the body text and the number of the first request, and the button tags link
 * the two halves: they are assigned during setup and decoded on touch. Nothing is granted here; a
 * tap only sends the message.
 */
#include "events/dice/AsiaJourneyShop.h"

#include <string>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kRootEntry = 2;
constexpr int kContentEntry = 1159;
constexpr int kCloseEntry = 4;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kBodyEntry = 1163;
constexpr int kNoteEntry = 1218;
constexpr int kPackPrefixEntry = 103;
constexpr int kBuyEntry = 893;
constexpr int kPackFrameEntry = 1221;
constexpr int kPackDecoEntry = 1222;
constexpr int kPackLabelEntry = 1223;
constexpr int kTitleRow = 0;
constexpr int kNoteRow = 6;
constexpr int kPackRow = 45;

} // namespace

bool AsiaJourneyShop::initShop(int layoutEntry, int bodyRow, int firstRequest)
{
    if (!initWithFrame({layoutEntry, "tf_alt_document", 200, 0, 20, 80, 100})) {
        return false;
    }
    // Kept for the touch handler, which derives each pack's request from it.
    _firstRequest = firstRequest;
    engine::Node* content = childByEntries(layoutNode(), {kRootEntry, kContentEntry});
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(childByEntry(content, kTitlePictureEntry), pictureTitle);
    auto* title = childByEntry<engine::ui::Text*>(content, kTitleLabelEntry);
    setVisibleIf(title, !pictureTitle);
    setLabelText(title, TextTable::getString(kTexts, kTitleRow));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(content, kBodyEntry),
                                TextTable::getString(kTexts, bodyRow), 2);
    setLabelText(childByEntry<engine::ui::Text*>(content, kNoteEntry), TextTable::getString(kTexts, kNoteRow));
    const std::string prefix = stringTableEntry(kPackPrefixEntry);
    // Tags start at 1 because 0 belongs to the close button. The packs are found by the prefix and
    // their index, so the layout's names must count up from 0.
    for (int i = 0; i < kPacks; ++i) {
        engine::Node* pack = content != nullptr ? content->getChildByName(prefix + std::to_string(i)) : nullptr;
        bindButton(childByEntry(pack, kBuyEntry), i + 1);
        engine::Node* frame = childByEntry(pack, kPackFrameEntry);
        setLabelText(childByEntry<engine::ui::Text*>(frame, kPackLabelEntry), TextTable::getString(kTexts, kPackRow));
        (void)childByEntry(frame, kPackDecoEntry);
    }
    bindButton(childByEntries(layoutNode(), {kRootEntry, kCloseEntry}), 0);
    return true;
}

void AsiaJourneyShop::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The release check comes before the cast, so the sender's tag is read only for a completed
    // tap.
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == 0) {
        close();
    } else if (tag >= 1 && tag <= kPacks) {
        playSound("tf_win_pet");
        // Requests must be numbered consecutively in pack order. With a first request of 70, pack
        // 0 has tag 1 and sends 70, and pack 1 has tag 2 and sends 71.
        sendPlatformMessage(_firstRequest + tag - 1);
    }
}
