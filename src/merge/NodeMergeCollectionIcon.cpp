/*
 * Runs the collection button: the number of claimable rewards goes into the red dot, and a tap
 * adds the collection layer to the holder. attachToLayout finds the parts from the outside in,
 * subscribes to the count notice and refreshes once; after that a notice leads to another refresh.
 */
#include "merge/NodeMergeCollectionIcon.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "merge/LayerMergeCollection.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kChangedNotice = "merge_chest_count_change";
constexpr const char* kIconName = "ItemSetIcon";
constexpr const char* kPopupName = "LayerMergeSet";
constexpr int kTimelineEntry = 3684;
constexpr int kButtonEntry = 50;
constexpr int kRedDotEntry = 3659;

} // namespace

NodeMergeCollectionIcon::~NodeMergeCollectionIcon()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void NodeMergeCollectionIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    _holder = holder;
    if (layoutNode != nullptr) {
        _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
        layoutNode->runAction(_timeline.get());
    }
    if (holder != nullptr) {
        holder->addChild(this, 0, kIconName);
    }
    // Each lookup starts from the result of the one before: the dot is sought under the button and
    // the label under the dot.
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _redDot = childByEntry(_button, kRedDotEntry);
    _redDotLabel = textLabelOf(_redDot);
    engine::NotificationCenter::getInstance()->addObserver(this, kChangedNotice,
                                                          [this](engine::Ref*) { onRewardCountChanged(); });
    // The notice tells of later changes only, so the present count is shown now.
    refresh();
}

void NodeMergeCollectionIcon::refresh()
{
    const int waiting = LayerMergeCollection::countClaimableRewards();
    setLabelText(_redDotLabel, std::to_string(waiting));
    // At 0 the label still gets its text, but the dot is hidden.
    setVisibleIf(_redDot, waiting > 0);
}

void NodeMergeCollectionIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The popup needs a holder to sit in; without one the tap ends before the sound.
    if (!buttonTouchReleased(sender, type) || _holder == nullptr) {
        return;
    }
    playSound("tf_win_pet");
    _holder->addChild(LayerMergeCollection::create(), 0, kPopupName);
}
