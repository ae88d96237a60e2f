/*
 * Keeps the coin balance in the saved settings and shows it in counter widgets. A change runs one
 * way: addCoins saves the new balance and posts the notice, and each attached counter then reads
 * the balance again, so no widget holds a copy that could go stale.
 */
#include "stores/ItemCoins.h"

#include <algorithm>

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "common/TextTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kBalanceKey = "goldCount";
constexpr int kNewSaveCoins = 5000;
constexpr const char* kChangedNotice = "gold_count_change";
constexpr int kLayoutEntry = 586;
constexpr int kButtonEntry = 587;
// Coins fly to the coin icon at the left end of the counter, not to its middle.
const engine::Vec2 kCoinIconOffset(-84.0f, 0.0f);

} // namespace

engine::Vec2 ItemCoins::endPos;

int ItemCoins::coins()
{
    // Nothing stores a negative balance; a strange saved one reads as none.
    return std::max(getSavedInt(kBalanceKey, kNewSaveCoins), 0);
}

void ItemCoins::addCoins(int n)
{
    // The sum saturates instead of wrapping and then stops at 0: 300 coins with n = -500 leaves 0.
    // Saving comes before posting because the counters read the saved value.
    setSavedInt(kBalanceKey, std::max(saturatingAdd(coins(), n), 0));
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

bool ItemCoins::init()
{
    return engine::Node::init();
}

ItemCoins::~ItemCoins()
{
    // The observer added in attachToLayout captures this, so it must go before the widget does, or
    // the next change would call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ItemCoins::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    if (layoutNode == nullptr || holder == nullptr) {
        return;
    }
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    holder->addChild(this, 0);
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _countLabel = textLabelOf(_button);
    refresh();

    endPos = layoutNode->convertToWorldSpaceAR(kCoinIconOffset);
    engine::NotificationCenter::getInstance()->addObserver(this, kChangedNotice,
                                                           [this](engine::Ref* object) { onCoinsChanged(object); });
}

void ItemCoins::refresh()
{
    setLabelText(_countLabel.get(), TextTable::formatThousands(coins()));
}

void ItemCoins::onButtonTouch(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type == engine::ui::Widget::TouchEventType::ENDED) {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    }
}

void ItemCoins::onCoinsChanged(engine::Ref* /*object*/)
{
    refresh();
}
