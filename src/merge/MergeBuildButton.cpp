/*
 * Drives the build button of the merge screen from the shared finishedItems list. attachToLayout
 * binds the widgets, draws them once and starts listening for the list's notice; each notice then
 * refreshes the button and, if the list holds an item, plays an arrival or a change. Frame 0 of
 * the timeline doubles as state: it means that no item is on show, so refresh parks the animation
 * there when the list is empty. A released touch opens the build screen.
 */
#include "merge/MergeBuildButton.h"

#include <string>

#include "common/NodeUtilities.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeBuild.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// The list code posts under a constant of its own with this same text; the two must stay equal, or
// the button no longer hears of changes.
constexpr const char* kChangedNotice = "merge_build_item_finish";
constexpr const char* kButtonName = "ItemMergeBuildIcon";
constexpr int kTimelineEntry = 3633;
constexpr int kLayoutZOrder = 10;
constexpr int kProgressHolderEntry = 1768;
constexpr int kProgressEntry = 3636;
constexpr int kThumbnailEntry = 3637;
constexpr int kNextItemHolderEntry = 3635;
constexpr int kNextItemEntry = 582;
constexpr int kNextItemLabelEntry = 3639;
constexpr int kNextItemText = 425;
constexpr int kButtonEntry = 50;
constexpr int kBuildScreenEntry = 3701;
// Frames 0 to 115 bring in a first item; 116 to 230 replace the one on show.
constexpr int kChangeFirstFrame = 116;
constexpr int kChangeLastFrame = 230;
constexpr int kArriveLastFrame = 115;
// At 60 frames a second this is 44 frames, so the picture changes at frame 160 of the run that
// starts at 116.
constexpr float kPictureSwapDelay = 0.7333333f;
// At 60 frames a second this is 115 frames, the length of the arrival run.
constexpr float kGuideDelay = 1.9166666f;
constexpr int kGuideActionTag = 0x6B17D;

} // namespace

MergeBuildButton::~MergeBuildButton()
{
    // The observer's callback captures a plain this, so it has to be gone before the button is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void MergeBuildButton::attachToLayout(engine::Node* layout, engine::Node* owner)
{
    layoutNode = layout;
    ownerLayer = owner;
    if (layout != nullptr) {
        layout->setLocalZOrder(kLayoutZOrder);
        animation = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
        layout->runAction(animation.get());
        animation->gotoFrameAndPause(0);
    }
    if (owner != nullptr) {
        owner->addChild(this, 0, kButtonName);
    }
    engine::Node* progressHolder = childByEntry(layout, kProgressHolderEntry);
    progressText = textLabelOf(childByEntry(progressHolder, kProgressEntry));
    thumbnail = childByEntry<engine::Sprite*>(progressHolder, kThumbnailEntry);
    engine::Node* nextHolder = childByEntry(layout, kNextItemHolderEntry);
    nextItemSprite = childByEntry<engine::Sprite*>(nextHolder, kNextItemEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(nextHolder, kNextItemLabelEntry), kNextItemText);
    _button = bindLayoutButtonTouch(childByEntry(layout, kButtonEntry), this);
    // Drawn once by hand, since changes posted before the observer was added did not reach the
    // button.
    refresh();
    engine::NotificationCenter::getInstance()->addObserver(this, kChangedNotice,
                                                          [this](engine::Ref*) { onFinishedItemsChanged(); });
}

// Reads the build stage afresh: 2 delivered of 5 shows "2/5", and stage index 3 loads
// "thumbnail3.png". It starts no animation, only rewinds it for an empty list.
void MergeBuildButton::refresh()
{
    setLabelText(progressText, std::to_string(LayerMergeBuild::currentDeliveredCount()) + "/" +
                                   std::to_string(LayerMergeBuild::currentRequiredCount()));
    if (finishedItems.empty() && animation) {
        animation->gotoFrameAndPause(0);
    }
    if (thumbnail != nullptr) {
        thumbnail->setSpriteFrame("shout/recursion/thumbnail" + std::to_string(LayerMergeBuild::index()) + ".png");
    }
}

void MergeBuildButton::onFinishedItemsChanged()
{
    if (!finishedItems.empty() && animation) {
        // Offers are appended, so the last entry is the newest one.
        const MergeItem last = finishedItems.back();
        const std::string picture = MergeItemModel::imageName(last.type, last.level);
        // Any frame but 0 means an item is already on show or arriving, so it is replaced rather
        // than brought in.
        if (animation->getCurrentFrame() != 0) {
            animation->gotoFrameAndPlay(kChangeFirstFrame, kChangeLastFrame, false);
            if (nextItemSprite != nullptr) {
                // The sprite belongs to the layout, not to the button, so its action could outlast
                // the button; holding keeps the button until the callback has run. The picture
                // name is captured by value because the list may change during the delay.
                nextItemSprite->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kPictureSwapDelay),
                    engine::CallFunc::create(holding(this, [picture](MergeBuildButton* self) {
                        self->nextItemSprite->setSpriteFrame(picture);
                    })),
                    nullptr));
            }
        } else {
            if (nextItemSprite != nullptr) {
                nextItemSprite->setSpriteFrame(picture);
            }
            animation->gotoFrameAndPlay(0, kArriveLastFrame, false);
        }
        // One pending guide at a time, however often the list changes.
        if (getActionByTag(kGuideActionTag) == nullptr) {
            // Runs on the button itself, whose actions end with it, so a plain this is enough
            // here.
            engine::Action* guide = engine::Sequence::create(engine::DelayTime::create(kGuideDelay),
                                                             engine::CallFunc::create([this] {
                                                                 // Looked up when the delay ends, as the guide may
                                                                 // have come or gone since the notice.
                                                                 if (LayerGuide::instance != nullptr) {
                                                                     LayerGuide::instance->tryShowIdentifierBuildCastle(layoutNode);
                                                                 }
                                                             }),
                                                             nullptr);
            guide->setTag(kGuideActionTag);
            runAction(guide);
        }
    }
    refresh();
}

void MergeBuildButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || ownerLayer == nullptr) {
        return;
    }
    // Set before the screen is created, so that the stage in progress is the selected one,
    // whatever was selected last.
    LayerMergeBuild::setSelectIndex(LayerMergeBuild::index());
    ownerLayer->addChild(LayerMergeBuild::create(), 0, stringTableEntry(kBuildScreenEntry));
}
