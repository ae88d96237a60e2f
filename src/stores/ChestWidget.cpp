/*
 * Runs one home map chest: attachToLayout wires the layout's nodes, and refresh then redraws them
 * from the saved count and a freshly computed need. A release on the chest or its open button
 * reaches onButtonTouch, which toggles the tip while the count is short and opens the chest
 * otherwise. refresh runs on attaching, after an opening and on the subclass's notice. _idle
 * remembers which animation plays, and _tipShown whether the tip is open.
 */
#include "stores/ChestWidget.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerChestOpen.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 631;
constexpr int kChestButtonEntry = 50;
constexpr int kProgressMarkerEntry = 30;
constexpr int kSkeletonHolderEntry = 634;
constexpr int kPerkBadgeEntry = 635;
constexpr int kFullMarkerEntry = 346;
constexpr int kTipBubbleEntry = 637;
constexpr int kOpenButtonEntry = 638;
constexpr int kTipTextEntry = 639;
constexpr int kProgressGroupEntry = 493;
constexpr int kProgressBarEntry = 53;
constexpr int kOpenTextId = 35;

// Frame ranges on the layout timeline. Closing spans 20 frames, which at 60 a second take the
// third of a second in kTipCloseTime, so change them together.
constexpr int kTipOpenFrom = 20;
constexpr int kTipOpenTo = 40;
constexpr int kTipCloseFrom = 50;
constexpr int kTipCloseTo = 70;
constexpr float kTipCloseTime = 1.0f / 3.0f;
constexpr float kTipShowTime = 2.5f;

constexpr float kSkeletonTimeScale = 0.9f;
constexpr float kSkeletonScale = 0.25f;
constexpr const char* kIdleAnimation = "idle";
constexpr const char* kStandbyAnimation = "standby";

constexpr const char* kGuideName = "guide";
constexpr const char* kGuideSkeleton = "les_checked/les_trousers/dq_doily_beenies.skel";
constexpr const char* kGuideAtlas = "les_checked/les_trousers/dq_doily_beenies.atlas";
const engine::Vec2 kGuidePosition(-55.0f, 50.0f);
constexpr float kGuideRotation = 270.0f;

constexpr const char* kChestOpenName = "layerChestOpen";
constexpr int kLargestNeed = 20;

} // namespace

ChestWidget::~ChestWidget()
{
    // The observer's callback holds a bare `this`, so a notice sent after destruction would reach
    // a dead widget.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

int ChestWidget::count() const
{
    // Both chests need at most 20 and no addition stores more: a strange saved count reads within
    // that, so that an opening empties the chest as it would from a count of 20.
    return std::clamp(getSavedInt(rules().countKey, 0), 0, kLargestNeed);
}

void ChestWidget::setCount(int value)
{
    // Clamped to the need that refresh last computed, or 20 before the first one: with a need of
    // 20, 23 is stored as 20 and -1 as 0.
    setSavedInt(rules().countKey, std::clamp(value, 0, _need));
}

void ChestWidget::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    const Rules& chest = rules();
    _layoutNode = layoutNode;
    _timeline = playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    if (holder != nullptr) {
        // The twin looks this name up in showTip to close this chest's tip.
        holder->addChild(this, 0, chest.widgetName);
    }
    // The buttons belong to the screen's layout, which may outlive the widget.
    const auto touch = holding(this, [](ChestWidget* self, engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        self->onButtonTouch(sender, type);
    });
    _chestButton = bindTouch(childByEntry(layoutNode, kChestButtonEntry), touch);
    _progressMarker = childByEntry(_chestButton, kProgressMarkerEntry);
    _perkBadge = childByEntry(_chestButton, kPerkBadgeEntry);
    _fullMarker = childByEntry(_chestButton, kFullMarkerEntry);
    // refresh leaves the marker alone for such a chest, so it is hidden once here.
    if (!chest.showsProgressMarker) {
        setVisibleIf(_progressMarker, false);
    }

    _chestSkeleton = engine::SkeletonAnimation::createWithBinaryFile(chest.skeletonFile, chest.atlasFile, 1.0f);
    _chestSkeleton->setTimeScale(kSkeletonTimeScale);
    _chestSkeleton->setScale(kSkeletonScale);
    _chestSkeleton->setPosition(engine::Vec2::ZERO);
    engine::Node* skeletonHolder = childByEntry(_chestButton, kSkeletonHolderEntry);
    (skeletonHolder != nullptr ? skeletonHolder : layoutNode)->addChild(_chestSkeleton);
    _chestSkeleton->setAnimation(0, kIdleAnimation, true);
    // Set before the first refresh, so that a chest already full when attached counts as just
    // turned full and gets its standby animation and guide.
    _idle = true;

    _tipBubble = childByEntry(_chestButton, kTipBubbleEntry);
    _openButton = bindTouch(childByEntry(_chestButton, kOpenButtonEntry), touch);
    _tipText = textLabelOf(childByEntry(_tipBubble, kTipTextEntry));
    engine::Node* progressGroup = childByEntry(_chestButton, kProgressGroupEntry);
    _progressBar = dynamic_cast<engine::ui::LoadingBar*>(childByEntry(progressGroup, kProgressBarEntry));
    _countLabel = textLabelOf(progressGroup);

    setVisibleIf(_tipBubble, false);
    setLabelTextLines(_tipText, chest.tipTextId, 2);
    setLabelTextById(textLabelOf(_openButton), kOpenTextId);
    _tipShown = false;

    // Any touch that a swallowing widget did not claim first closes an open tip.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    engine::NotificationCenter::getInstance()->addObserver(this, chest.refreshNotice,
                                                          [this](engine::Ref* object) { onRefreshNotice(object); });
    refresh();
}

void ChestWidget::refresh()
{
    const Rules& chest = rules();
    const int p = perk();
    _need = updateNeed(p);
    const int c = count();
    setVisibleIf(_perkBadge, p > 0);
    setLabelText(_countLabel, std::to_string(c) + "/" + std::to_string(_need));
    if (_progressBar != nullptr) {
        // Divided as floats: 7 of 20 gives 35 percent, where integers would give 0. The need from
        // updateNeed must be above 0.
        _progressBar->setPercent(static_cast<float>(c) / static_cast<float>(_need) * 100.0f);
        setVisibleIf(_progressBar->getParent(), c < _need);
    }
    const bool full = c >= _need;
    setVisibleIf(_openButton, full);
    setVisibleIf(_fullMarker, full);
    if (chest.showsProgressMarker) {
        setVisibleIf(_progressMarker, !full);
    }
    if (!full) {
        // The animation is set only when the state changes; otherwise each refresh would restart
        // the loop.
        if (!_idle) {
            _chestSkeleton->setAnimation(0, kIdleAnimation, true);
            _idle = true;
        }
        return;
    }
    // Taken before _idle is cleared below, or the change to full would be lost.
    const bool turnedFull = _idle;
    if (_idle) {
        _chestSkeleton->setAnimation(0, kStandbyAnimation, true);
        _idle = false;
    }
    if (turnedFull || chest.checksGuideWhileFull) {
        addGuide();
    }
}

void ChestWidget::addGuide()
{
    // openChest sets the saved key, after which no guide is added again; the name check keeps
    // repeated refreshes from stacking a second one.
    if (getSavedInt(rules().guideKey, 0) != 0 || _chestButton == nullptr ||
        _chestButton->getChildByName(kGuideName) != nullptr) {
        return;
    }
    auto* guide = engine::SkeletonAnimation::createWithBinaryFile(kGuideSkeleton, kGuideAtlas, 1.0f);
    guide->setAnimation(0, "animation", true);
    guide->setPosition(kGuidePosition);
    guide->setRotation(kGuideRotation);
    _chestButton->addChild(guide, 0, kGuideName);
}

void ChestWidget::hideTip()
{
    // onTouchBegan calls this for touches off the chest, so without the check the closing frames
    // would replay with no tip open.
    if (!_tipShown) {
        return;
    }
    playRange(_timeline.get(), kTipCloseFrom, kTipCloseTo, false);
    if (_tipBubble != nullptr) {
        // Drops the timer showTip left running; the bubble then stays visible until the closing
        // frames have had their time.
        _tipBubble->stopAllActions();
        _tipBubble->runAction(engine::Sequence::create(engine::DelayTime::create(kTipCloseTime), engine::Hide::create(), nullptr));
    }
    _tipShown = false;
}

void ChestWidget::showTip()
{
    if (_tipBubble != nullptr) {
        _tipBubble->setVisible(true);
        // A close begun less than a third of a second ago still has its Hide pending, which would
        // hide the reopened bubble.
        _tipBubble->stopAllActions();
    }
    if (_holder != nullptr) {
        if (auto* other = dynamic_cast<ChestWidget*>(_holder->getChildByName(rules().otherWidgetName))) {
            other->hideTip();
        }
    }
    playRange(_timeline.get(), kTipOpenFrom, kTipOpenTo, false);
    if (_tipBubble != nullptr) {
        // The timer runs on the bubble, a node of the layout that may outlive this widget, hence
        // the callback made through holding. A tap before the 2.5 seconds are up closes the tip
        // earlier.
        _tipBubble->runAction(engine::Sequence::create(engine::DelayTime::create(kTipShowTime),
                                                       engine::CallFunc::create(holding(this, [](ChestWidget* self) { self->hideTip(); })),
                                                       nullptr));
    }
    _tipShown = true;
}

void ChestWidget::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    setLabelTextLines(_tipText, rules().tipTextId, 2);
    if (count() < _need) {
        if (_tipShown) {
            hideTip();
        } else {
            showTip();
        }
        return;
    }
    openChest();
}

void ChestWidget::openChest()
{
    const Rules& chest = rules();
    // Saved before the refresh below, which could otherwise add the guide again if the chest is
    // still full.
    setSavedInt(chest.guideKey, 1);
    if (_chestButton != nullptr) {
        _chestButton->removeChildByName(kGuideName, true);
    }
    // Of this call and the one after the popup, the subclass acts on one, so an opening is paid
    // for once. refresh must follow both to show the lowered count.
    lowerCount(true);
    LayerChestOpen* popup = LayerChestOpen::create();
    popup->setChestKind(chest.chestKind);
    if (_holder != nullptr) {
        _holder->addChild(popup, 0, kChestOpenName);
    }
    lowerCount(false);
    refresh();
}

// Closing the tip for a touch on the chest would clear _tipShown before the release, and
// onButtonTouch would then open the tip again instead of closing it.
bool ChestWidget::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // A touch on the chest itself is the chest button's to handle: it toggles the tip.
    const bool onChest = touch != nullptr && _chestButton != nullptr && _chestButton->isVisible() &&
                         _chestButton->hitTest(touch->getLocation());
    if (!onChest) {
        hideTip();
    }
    return true;
}
