#include "stores/ItemCoins.h"

#include <algorithm>

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kBalanceKey = "goldCount";
constexpr int kNewSaveCoins = 5000;
constexpr const char* kChangedNotice = "gold_count_change";
constexpr int kLayoutEntry = 586;
constexpr int kButtonEntry = 587;
constexpr const char* kCountLabelName = "Text";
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
    setSavedInt(kBalanceKey, std::max(saturatingAdd(coins(), n), 0));
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

bool ItemCoins::init()
{
    return engine::Node::init();
}

ItemCoins::~ItemCoins()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The layout may stay on screen without the widget: its button must not call back into it.
    if (_button != nullptr) {
        _button->addTouchEventListener(nullptr);
    }
}

void ItemCoins::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    if (layoutNode == nullptr || holder == nullptr) {
        return;
    }
    _layoutNode = layoutNode;
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(kLayoutEntry));
    layoutNode->runAction(_timeline);
    _timeline->gotoFrameAndPlay(0, 0, false);

    _holder = holder;
    holder->addChild(this, 0);

    _button = dynamic_cast<engine::ui::Button*>(layoutNode->getChildByName(stringTableEntry(kButtonEntry)));
    if (_button != nullptr) {
        _button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
        _countLabel = dynamic_cast<engine::ui::Text*>(_button->getChildByName(kCountLabelName));
    }
    refresh();

    endPos = layoutNode->convertToWorldSpaceAR(kCoinIconOffset);
    engine::NotificationCenter::getInstance()->addObserver(this, kChangedNotice,
                                                           [this](engine::Ref* object) { onCoinsChanged(object); });
}

void ItemCoins::refresh()
{
    setLabelText(_countLabel, TextTable::formatThousands(coins()));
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
