#include "level_flow/LayerChestReward.h"

#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1015;
constexpr int kCloseEntry = 4;
constexpr int kSlotEntry = 103;
constexpr float kFlightStart = 1.0f;
constexpr float kFlightSeconds = 1.0f;
const engine::Vec2 kDiceTarget(600.0f, 170.0f);
const engine::Vec2 kStarsTarget(552.0f, 1212.59f);
const engine::Vec2 kOtherTarget(50.0f, 1230.0f);
constexpr float kTallLift = 160.0f;

} // namespace

LayerChestReward::~LayerChestReward() = default;

bool LayerChestReward::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseEntry, 0);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFlightStart),
                                       engine::CallFunc::create([this] { flyReward(); }), nullptr));
    return true;
}

void LayerChestReward::addReward(GameItem item, int amount)
{
    if (_rewards.size() >= kMaxRewards) {
        return;
    }
    _rewards.push_back({item, amount});
    if (_rewards.size() == 1) {
        ItemInventory::addItem(item, amount);
    }
}

engine::Vec2 LayerChestReward::targetOf(GameItem item) const
{
    if (flyTarget.x != -1.0f || flyTarget.y != -1.0f) {
        return flyTarget;
    }
    const float lift = isTallScreen() ? kTallLift : 0.0f;
    switch (item) {
    case kItemDreamDice:
        return kDiceTarget;
    case kItemDreamStars:
        return kStarsTarget + engine::Vec2(0.0f, lift);
    default:
        return kOtherTarget + engine::Vec2(0.0f, lift);
    }
}

void LayerChestReward::flyReward()
{
    if (_rewards.empty() || isClosing()) {
        return;
    }
    const Item& reward = _rewards.front();
    // The one reward shows in the middle slot.
    engine::Node* slot = panel() != nullptr ? panel()->getChildByName(stringTableEntry(kSlotEntry) + "2") : nullptr;
    const engine::Vec2 start = slot != nullptr ? slot->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2(360.0f, 640.0f);
    engine::Node* icon = ItemInventory::itemRewardNode(reward.kind, reward.count, 8, true);
    if (icon != nullptr && getParent() != nullptr) {
        engine::Node* parent = getParent();
        icon->setPosition(parent->convertToNodeSpace(start));
        parent->addChild(icon, getLocalZOrder() + 1);
        engine::BezierConfig path;
        path.endPosition = targetOf(reward.kind);
        path.controlPoint_1 = ItemInventory::controlPointRight(icon->getPosition(), path.endPosition);
        path.controlPoint_2 = ItemInventory::controlPointRight(icon->getPosition(), path.endPosition);
        icon->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, path),
                                                 engine::RemoveSelf::create(), nullptr));
    }
    playSound("tf_sel_room");
    close();
}
