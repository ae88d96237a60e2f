/*
 * Mirrors the season pass's state onto widgets of a home map layout it does not build itself.
 * bindRootNode finds those widgets once, keeps pointers to them and ends in refresh, which reads
 * LayerFarmPass afresh on each call, so no pass state is stored here. Later updates come through
 * the notification centre and run the same refresh. A tap changes nothing on the icon: it asks
 * SceneHome for the pass screen by number.
 */
#include "events/wheels/NodeFarmPassIcon.h"

#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1827;
constexpr int kNameEntry = 147;
constexpr int kButtonEntry = 50;
constexpr int kRedDotEntry = 346;
constexpr int kShineEntry = 419;
constexpr int kProgressEntry = 493;
constexpr int kBarEntry = 53;
constexpr int kSeasonOverText = 142;

} // namespace

bool NodeFarmPassIcon::init()
{
    return engine::Node::init();
}

NodeFarmPassIcon::~NodeFarmPassIcon()
{
    // The observer's lambda captures this, so a notice posted after destruction would call into a
    // dead object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void NodeFarmPassIcon::bindRootNode(engine::Node* layoutNode, engine::Node* parent)
{
    // Retained through the RefPtr; the widget pointers taken below are plain and rely on the
    // layout keeping its children.
    _layoutNode = layoutNode;
    setVisibleIf(layoutNode, LayerFarmPass::shouldShow());
    playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false);
    if (parent != nullptr) {
        parent->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    engine::Node* button = childByEntry(layoutNode, kButtonEntry);
    bindTouch(button, [this](engine::Ref* sender, auto type) { onButton(sender, type); });
    _redDot = childByEntry(button, kRedDotEntry);
    _redDotLabel = textLabelOf(_redDot);
    // The light is built only when the layout has a node to carry it.
    if (engine::Node* shine = childByEntry(button, kShineEntry)) {
        auto* light = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_building/Cross_light_icon/Cross_light_icon.skel",
            "les_checked/les_building/Cross_light_icon/Cross_light_icon.atlas", 1.0f);
        light->setAnimation(0, "animation", true);
        light->setScale(0.9f);
        shine->addChild(light, 0, "light");
    }
    engine::Node* progress = childByEntry(button, kProgressEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(progress, kBarEntry);
    _progress = textLabelOf(progress);
    engine::NotificationCenter::getInstance()->addObserver(this, kUpdateNotice, [this](engine::Ref*) { onUpdateNotice(); });
    refresh();
}

void NodeFarmPassIcon::refresh()
{
    setVisibleIf(_layoutNode.get(), LayerFarmPass::shouldShow());
    int won = LayerFarmPass::tierLevels();
    // Once the season has ended, text replaces the count and the bar is given a whole tier's
    // levels.
    if (LayerFarmPass::checkShowSeasonEnd()) {
        setLabelTextById(_progress, kSeasonOverText);
        won = LayerFarmPass::kLevelsPerTier;
    } else {
        setLabelText(_progress, std::to_string(won) + "/10");
    }
    setLabelText(_redDotLabel, std::to_string(LayerFarmPass::claimableCount()));
    if (_bar != nullptr) {
        // Ten percent a level: 7 won levels give 70.
        _bar->setPercent(static_cast<float>(won) * 10.0f);
    }
    setVisibleIf(_redDot, LayerFarmPass::hasUnclaimedReward(false));
}

void NodeFarmPassIcon::onUpdateNotice()
{
    refresh();
}

void NodeFarmPassIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    SceneHome::requestLayer(kLayerFarmPass);
}
