/*
 * Binds the monthly pass's icon to its layout and keeps its bar, labels, red dot and movement in
 * step with LayerMonthlyPass. attachToLayout decides once whether the pass is open; a locked icon
 * is greyed there, and refresh leaves that lock alone. Notices under kUpdateNotice lead back to
 * refresh, which recomputes the progress and the claimable count from the pass's static getters.
 * The timeline is kept because refresh must ask whether it is playing.
 */
#include "events/wheels/NodeMonthlyPassIcon.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1060;
constexpr int kNameEntry = 141;
constexpr int kButtonEntry = 50;
constexpr int kRedDotEntry = 346;
constexpr int kProgressEntry = 493;
constexpr int kBarEntry = 53;
constexpr int kVipGroupEntry = 111;
constexpr int kVipBadgeEntry = 3090;
constexpr int kEndText = 142;
// Frames of the looping movement; rest is frame 0, outside this range.
constexpr int kBusyFrom = 1;
constexpr int kBusyTo = 221;
const engine::Color3B kLocked(200, 200, 200);

} // namespace

bool NodeMonthlyPassIcon::init()
{
    return engine::Node::init();
}

NodeMonthlyPassIcon::~NodeMonthlyPassIcon()
{
    // Drops the callback that holds a raw this before the node's memory goes.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void NodeMonthlyPassIcon::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    const bool open = LayerMonthlyPass::shouldShow();
    // The month check comes before refresh, so the counts drawn at the end are read after it.
    if (open) {
        LayerMonthlyPass::checkMonthChange();
    }
    _layoutNode = layoutNode;
    setVisibleIf(layoutNode, true);
    _timeline = playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false);
    if (parent != nullptr) {
        parent->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    _button = bindTouch(childByEntry(layoutNode, kButtonEntry), [this](engine::Ref* sender, auto type) { onButton(sender, type); });
    _redDot = childByEntry(_button, kRedDotEntry);
    _redDotLabel = textLabelOf(_redDot);
    engine::Node* progress = childByEntry(_button, kProgressEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(progress, kBarEntry);
    _progress = textLabelOf(progress);
    _vipBadge = childByEntry(childByEntry(_button, kVipGroupEntry), kVipBadgeEntry);
    engine::NotificationCenter::getInstance()->addObserver(this, kUpdateNotice, [this](engine::Ref*) { onUpdateNotice(); });
    // Locked: touches are switched off and the progress is hidden, yet refresh below still fills
    // the labels.
    if (!open) {
        if (_button != nullptr) {
            _button->setEnabled(false);
            _button->setPositionY(-10.0f);
        }
        if (layoutNode != nullptr) {
            layoutNode->setColor(kLocked);
        }
        setVisibleIf(progress, false);
    }
    refresh();
}

void NodeMonthlyPassIcon::refresh()
{
    // Negative counts become 0 and full tiers drop out: with ten levels to a tier, 23 finished
    // levels leave 3, shown as 3/10 and 30 percent, and 30 leave 0.
    const int won = std::max(LayerMonthlyPass::finishedLevels(), 0) % LayerMonthlyPass::kLevelsPerTier;
    if (_bar != nullptr) {
        _bar->setPercent(static_cast<float>(won) * 10.0f);
    }
    setLabelText(_progress, std::to_string(won) + "/10");
    const int claimable = LayerMonthlyPass::claimableCount();
    setLabelText(_redDotLabel, std::to_string(claimable));
    // Has to follow the count above, as it overwrites the same label; the bar keeps its value.
    if (LayerMonthlyPass::showsEndText()) {
        setLabelTextById(_progress, kEndText);
    }
    if (!LayerMonthlyPass::isVip()) {
        setVisibleIf(_vipBadge, false);
    }
    // A playing timeline is set back to rest, an idle one starts: with rewards waiting the icon
    // moves every other second.
    if (claimable > 0 && _timeline != nullptr && !_timeline->isPlaying()) {
        playRange(_timeline.get(), kBusyFrom, kBusyTo, true);
    } else {
        playRange(_timeline.get(), 0, 0, false);
    }
    setVisibleIf(_redDot, claimable > 0);
}

void NodeMonthlyPassIcon::onUpdateNotice()
{
    refresh();
}

void NodeMonthlyPassIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    SceneHome::requestLayer(kLayerMonthlyPass);
}
