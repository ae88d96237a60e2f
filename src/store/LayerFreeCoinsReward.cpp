/*
 * Uses up one watch and pays the rolled rewards while the popup is being built, then shows each as
 * a card. A delayed action later flies the cards to the counters and closes the popup. The button
 * can close it earlier, so the delayed step first checks whether closing has begun.
 */
#include "store/LayerFreeCoinsReward.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "store/LayerFreeCoins.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr float kFlyAfter = 1.5f;

} // namespace

bool LayerFreeCoinsReward::init()
{
    if (!initWithLayout(1750, 20, "tf_cha_associative")) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    setLabelTextById(textLabelOf(childByEntry(panel, 9)), 27);
    setLabelTextById(textLabelOf(bindButton(childByEntry(panel, 212), 0)), 26);
    {
        engine::UserDefault::Batch batch;
        // A count already at 0 is not lowered further.
        if (LayerFreeCoins::watchesLeft() > 0) {
            LayerFreeCoins::changeWatchLeftBy(-1);
        }
        for (int i = 0; i < LayerFreeCoins::kRewards; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            ItemInventory::addItem(LayerFreeCoins::items[at], LayerFreeCoins::counts[at]);
            addDrop(LayerFreeCoins::items[at], LayerFreeCoins::counts[at]);
        }
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kFlyAfter),
                                       engine::CallFunc::create([this] { flyRewards(); }), nullptr));
    return true;
}

void LayerFreeCoinsReward::addDrop(GameItem item, int count)
{
    // A fourth reward is dropped before either list grows.
    if (_rewards.size() >= static_cast<std::size_t>(kMaxRewards)) {
        return;
    }
    _rewards.push_back({item, count});
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    // The size is read after the push, so numbering starts at 1: the first reward looks for the
    // slot name ending in 1, the third for 3.
    const std::string name = stringTableEntry(103) + std::to_string(_rewards.size());
    engine::Node* slot = panel != nullptr ? panel->getChildByName(name) : nullptr;
    engine::Node* card = slot != nullptr ? ItemInventory::itemRewardCard({item, count}, 0, false) : nullptr;
    if (card != nullptr) {
        slot->addChild(card);
    }
    // A missing card is stored as null, so _cards[i] still belongs to _rewards[i] when
    // flyRewards() walks both lists.
    _cards.push_back(card);
}

void LayerFreeCoinsReward::flyRewards()
{
    // The button may have started the closing within the 1.5 seconds; without this check it would
    // be started a second time.
    if (isClosing()) {
        return;
    }
    engine::Node* parent = getParent();
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        engine::Node* card = _cards[i];
        if (parent == nullptr || card == nullptr) {
            continue;
        }
        // The flight is given the parent rather than this popup, so the card's position goes
        // through world space into the parent's space.
        const engine::Vec2 from = parent->convertToNodeSpace(card->convertToWorldSpaceAR(engine::Vec2::ZERO));
        ItemInventory::showItemFlyEffect(_rewards[i].kind, parent, from, ItemCoins::endPos, _rewards[i].count, 0.6f, false);
        card->setVisible(false);
    }
    playSound("tf_sel_room");
    closeWithFrames(80, 100, nullptr, kRemovalDelay, nullptr);
}

void LayerFreeCoinsReward::onButtonReleased(int /*tag*/, engine::Node* /*button*/)
{
    closeWithFrames(80, 100);
}
