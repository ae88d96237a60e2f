/*
 * Asks the player to confirm leaving a level by listing, with counts, what would be lost. The
 * static show reads counters only, so it can be asked before a popup is made. init builds the
 * layout and has listLostItems fill the row, each entry with a delayed effect from playItemEffect.
 * onButtonTouch closes the popup and then carries on in the same parent, either back to the
 * out-of-moves prompt or on to LayerLevelLose.
 */
#include "level_flow/LayerGiveUpConfirm.h"

#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/Placement.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/QuitPrompts.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 2647;
constexpr int kGiveUpEntry = 4;
constexpr int kBackEntry = 75;
constexpr int kMessageEntry = 1038;
constexpr int kRowEntry = 2654;
constexpr int kQuestHolderEntry = 111;
constexpr int kQuestSpriteEntry = 88;
constexpr int kEffectEntry = 2670;
constexpr int kTextMessage = 99;
constexpr int kTextBack = 100;
constexpr int kTagBack = 1;
constexpr int kOpenTo = 135;
constexpr int kCloseFrom = 215;
constexpr int kCloseTo = 235;
constexpr float kTallLift = 160.0f;
constexpr float kEffectDelay = 0.76667f;
constexpr int kItemOpenTo = 59;
constexpr int kRowSpacing = 100;
const engine::Vec2 kRowCentre(288.0f, 160.0f);

} // namespace

bool LayerGiveUpConfirm::show()
{
    return ItemLevelQuest::tempCount > 0 || NodeMagicPairTickets::count > 0 || NodeMergeTicketCounter::count > 0 ||
           NodeWishWheelTicketCounter::count > 0 || NodeTreasureExpressTicket::count > 0;
}

void LayerGiveUpConfirm::playItemEffect(engine::Node* node, const engine::Vec2& position)
{
    if (node == nullptr) {
        return;
    }
    // The callback holds its own reference, so the node still exists when the effect is added
    // about 0.77 s later.
    engine::RefPtr<engine::Node> holder(node);
    callLater(node, engine::CallFunc::create([holder, position] {
                  engine::Node* effect = engine::CSLoader::createNode(stringTableEntry(kEffectEntry));
                  effect->setPosition(position);
                  holder->addChild(effect);
              }),
              kEffectDelay);
}

bool LayerGiveUpConfirm::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    layoutNode()->setPositionY(isTallScreen() ? kTallLift : 0.0f);
    timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    engine::Node* root = panel();
    // Give-up has tag 0, and onButtonTouch tests only for the back tag, so a new button with
    // another tag would also lead to the lost screen.
    bindPanelButton(kGiveUpEntry, 0);
    setLabelTextById(textLabelOf(bindPanelButton(kBackEntry, kTagBack)), kTextBack);
    setLabelTextLines(childByEntry<engine::ui::Text*>(root, kMessageEntry), kTextMessage, 2);
    _row = childByEntry(root, kRowEntry);
    listLostItems();
    return true;
}

void LayerGiveUpConfirm::listLostItems()
{
    if (_row == nullptr) {
        return;
    }
    struct Kind {
        int count;
        int layoutEntry;
    };
    const Kind kinds[] = {
        {ItemLevelQuest::tempCount, 2655},         {NodeMagicPairTickets::count, 2659},
        {StarProgressBar::starsReached(), 2661},   {NodeMergeTicketCounter::count, 2663},
        {NodeWishWheelTicketCounter::count, 2665}, {NodeTreasureExpressTicket::count, 2667},
    };
    // Counted in a first pass because an item's position depends on how many share the row. Counts
    // of 3, 0, 2, 0, 0, 1 give listed = 3, and k then runs 0, 1, 2, so the empty kinds leave no
    // gaps.
    int listed = 0;
    for (const Kind& kind : kinds) {
        listed += kind.count > 0 ? 1 : 0;
    }
    int k = 0;
    for (const Kind& kind : kinds) {
        if (kind.count <= 0) {
            continue;
        }
        engine::Node* item = engine::CSLoader::createNode(stringTableEntry(kind.layoutEntry));
        const engine::Vec2 at = rowItemPosition(kRowCentre, k++, listed, kRowSpacing);
        item->setPosition(at);
        _row->addChild(item);
        setLabelText(textLabelOf(item), "x" + std::to_string(kind.count));
        // The quest entry needs its sprite set at run time, since the bubble to show comes from
        // ItemLevelQuest.
        if (kind.layoutEntry == 2655) {
            auto* bubble = childByEntry<engine::Sprite*>(childByEntry(item, kQuestHolderEntry), kQuestSpriteEntry);
            if (bubble != nullptr) {
                bubble->setSpriteFrame(ItemLevelQuest::questBubbleFrame());
                bubble->setScale(0.5f);
            }
        }
        playLayoutTimeline(item, kind.layoutEntry, 0, kItemOpenTo, false);
        // The effect goes into the row and not into the item, so it takes the item's position in
        // row coordinates.
        playItemEffect(_row, at);
    }
}

void LayerGiveUpConfirm::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Once closing has begun further presses are dropped; a second one could otherwise both reopen
    // the prompt and open the lost screen.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    close(nullptr, kCloseFrom, kCloseTo);
    // Read after close, so this relies on close leaving the popup attached while its closing
    // frames play.
    engine::Node* parent = getParent();
    if (static_cast<engine::ui::Widget*>(sender)->getTag() == kTagBack) {
        reopenOutOfMovesOnCancel(parent);
        return;
    }
    // The scene's own guard: one lost screen a level, one life.
    if (parent != nullptr && parent->getChildByName("LayerLose") == nullptr) {
        parent->addChild(LayerLevelLose::create(), 0, "LayerLose");
    }
}
