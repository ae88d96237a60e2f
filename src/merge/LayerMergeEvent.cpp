/*
 * Builds the main layer of the merge event from a layout and connects its parts. init() finds the
 * bars first, shifts them for tall screens, then creates the board, because the chests and the
 * info bar are given a pointer to it and it is given the storage button. The close, help and shop
 * buttons share one handler that tells them apart by tag. close() plays the end of the layout's
 * timeline, posts a notice and then removes the layer.
 */
#include "merge/LayerMergeEvent.h"

#include "common/GameClock.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergeInfoBar.h"
#include "merge/MergeOrdersButton.h"
#include "merge/MergeStorageButton.h"
#include "merge/MergeTipsBanner.h"
#include "merge/NodeMergeChest.h"
#include "merge/NodeMergeCollectionIcon.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kShowTimeKey = "merge_showtime";
constexpr const char* kGuideKey = "merge_guide";
constexpr int kGuideOpensHelp = 1;
constexpr int kGuideAfterHelp = 2;

constexpr int kLayoutEntry = 3484;
constexpr int kOpenLastFrame = 60;
constexpr int kCloseFirstFrame = 100;
constexpr int kCloseLastFrame = 140;
// Matches the closing frames: 100 to 140 are 40 frames, which take two thirds of a second at 60
// frames a second. Change the frames and this time together, or the layer goes too early or
// lingers.
constexpr float kCloseSeconds = 0.6666667f;
constexpr const char* kOpenCloseSound = "tf_cha_associative";

constexpr int kContentEntry = 2;
constexpr int kBoardHolderEntry = 3488;
constexpr int kTopBarEntry = 115;
constexpr int kBottomBarEntry = 110;
constexpr int kThirdBarEntry = 113;
constexpr int kBuildHolderEntry = 3493;
constexpr int kBuildButtonEntry = 3494;
constexpr int kInfoBarEntry = 3498;
constexpr int kThirdBarChildEntry = 3499;
constexpr int kStorageEntry = 3500;
constexpr int kTipsEntry = 3501;
constexpr int kCollectionEntry = 3502;
constexpr int kOrdersEntry = 3503;
constexpr int kCoinCounterEntry = 67;
constexpr int kCloseEntry = 4;
constexpr int kShopEntry = 3506;
constexpr int kHelpEntry = 894;
// Set on the buttons in init() and switched on in onButtonTouch().
constexpr int kCloseTag = 0;
constexpr int kHelpTag = 1;
constexpr int kShopTag = 2;
constexpr int kChestLayoutZOrder = 2;

// Ties a layout node under the board holder to the chest kind that NodeMergeChest is attached
// with.
struct ChestSlot {
    int entry;
    int kind;
};
// The kinds do not follow the order of the entries: 3496 has kind 2 and 3497 has kind 1.
constexpr ChestSlot kChestSlots[] = {{3495, 0}, {3496, 2}, {3497, 1}};

constexpr float kTallLift = 80.0f;
constexpr float kTallInfoBarDrop = 40.0f;
constexpr float kInfoBarGrowSeconds = 0.5f;
const engine::Vec2 kCoinIconOffset(-84.0f, 0.0f);

constexpr const char* kHelpName = "LayerMergeHelp";
constexpr const char* kShopName = "LayerMergeStore";

// Moves relative to the present position and skips a missing node, so init() can pass on lookups
// unchecked.
void moveBy(engine::Node* node, float dy)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

} // namespace

LayerMergeEvent::~LayerMergeEvent() = default;

bool LayerMergeEvent::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound(kOpenCloseSound);
    // shouldShow() reads this time and keeps the layer from opening on its own again until more
    // than 540 seconds have passed.
    engine::UserDefault::getInstance()->setIntegerForKey(kShowTimeKey, gameClockSeconds());

    engine::Node* root = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpenLastFrame, _timeline);
    addPopupDim(root);

    const bool tall = isTallScreen();
    _contentNode = childByEntry(root, kContentEntry);
    engine::Node* boardHolder = childByEntry(_contentNode, kBoardHolderEntry);
    engine::Node* topBar = childByEntry(_contentNode, kTopBarEntry);
    engine::Node* bottomBar = childByEntry(_contentNode, kBottomBarEntry);
    engine::Node* thirdBar = childByEntry(_contentNode, kThirdBarEntry);
    // On tall screens the root rises by 80 and the bars correct for it. The top bar goes down 80
    // and so keeps its height on the screen, while the bottom bar goes up another 80, 160 in sum.
    // Root and third bar get fixed positions, the other two move from where the layout put them.
    root->setPositionY(tall ? kTallLift : 0.0f);
    if (tall) {
        moveBy(bottomBar, kTallLift);
        moveBy(topBar, -kTallLift);
    }
    if (thirdBar != nullptr) {
        thirdBar->setPositionY(tall ? kTallLift : 0.0f);
    }

    if (engine::Node* buildSlot = childByEntries(topBar, {kBuildHolderEntry, kBuildButtonEntry})) {
        MergeBuildButton::create()->attachToLayout(buildSlot, this);
    }

    // The board has to exist before the chests, the info bar and the storage button are connected
    // below.
    _board = MergeBoard::create();
    _board->setOwnerLayer(this);
    _board->setPosition(engine::Vec2::ZERO);
    if (boardHolder != nullptr) {
        boardHolder->addChild(_board);
    } else {
        // Without a holder in the layout the board hangs on the layer itself, so it is still part
        // of the scene.
        addChild(_board);
    }

    for (const ChestSlot& slot : kChestSlots) {
        engine::Node* chestLayout = childByEntry(boardHolder, slot.entry);
        // A slot that the layout lacks gets no chest; the others are still set up.
        if (chestLayout == nullptr) {
            continue;
        }
        NodeMergeChest* chest = NodeMergeChest::create();
        chest->setBoard(_board);
        chest->attachToLayout(chestLayout, this, slot.kind);
        // Draws the chest above those children of the board holder that have a lower order.
        chestLayout->setLocalZOrder(kChestLayoutZOrder);
    }

    _infoBarNode = childByEntry(bottomBar, kInfoBarEntry);
    _infoBar = MergeInfoBar::create();
    _infoBar->setBoard(_board);
    _infoBar->attachToLayout(_infoBarNode, this);
    if (_infoBarNode != nullptr) {
        if (tall) {
            // Takes back half of the lift of the bottom bar, so within the content node the info
            // bar rises by 80 - 40 = 40.
            moveBy(_infoBarNode, -kTallInfoBarDrop);
        }
        // The bar starts at nothing and grows to full size; close() shrinks it again over the same
        // half second, which ends before the layer is removed.
        _infoBarNode->setScale(0.0f);
        _infoBarNode->runAction(engine::ScaleTo::create(kInfoBarGrowSeconds, 1.0f));
    }

    if (tall) {
        moveBy(childByEntry(thirdBar, kThirdBarChildEntry), kTallLift);
    }

    _storageButton = MergeStorageButton::create();
    _storageButton->attachToLayout(childByEntry(topBar, kStorageEntry), _contentNode);
    _board->setStorageButton(_storageButton);

    MergeTipsBanner::create()->attachToLayout(childByEntry(_contentNode, kTipsEntry), _contentNode);
    if (engine::Node* collection = childByEntry(topBar, kCollectionEntry)) {
        NodeMergeCollectionIcon::create()->attachToLayout(collection, this);
    }
    if (engine::Node* orders = childByEntry(topBar, kOrdersEntry)) {
        MergeOrdersButton::create()->attachToLayout(orders, this);
    }

    // Kept as a member because coinTarget() measures from this node.
    _coinCounterNode = childByEntry(bottomBar, kCoinCounterEntry);
    if (_coinCounterNode != nullptr) {
        ItemCoins::create()->attachToLayout(_coinCounterNode, this);
    }

    auto touch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    const struct {
        engine::Node* parent;
        int entry;
        int tag;
    } buttons[] = {{bottomBar, kCloseEntry, kCloseTag}, {topBar, kShopEntry, kShopTag}, {bottomBar, kHelpEntry, kHelpTag}};
    for (const auto& button : buttons) {
        // The tag is set only when bindTouch() returns a widget, so a null result is passed over.
        if (engine::ui::Widget* widget = bindTouch(childByEntry(button.parent, button.entry), touch)) {
            widget->setTag(button.tag);
        }
    }

    // Value 1 opens the help once: storing 2 right after keeps the next opening of the layer from
    // showing it again. Other values are left as they are.
    if (engine::UserDefault::getInstance()->getIntegerForKey(kGuideKey, 0) == kGuideOpensHelp) {
        addChild(LayerMergeHelp::create(), 0, kHelpName);
        engine::UserDefault::getInstance()->setIntegerForKey(kGuideKey, kGuideAfterHelp);
    }
    return true;
}

// Gives the zero point when the layout has no coin counter. The counter sits inside shifted bars,
// so the point goes through world space and back into the space of this layer. yOffset is added
// last and therefore counts in the layer's own units.
engine::Vec2 LayerMergeEvent::coinTarget(float yOffset) const
{
    if (_coinCounterNode == nullptr) {
        return engine::Vec2::ZERO;
    }
    const engine::Vec2 world = _coinCounterNode->convertToWorldSpaceAR(kCoinIconOffset);
    return convertToNodeSpace(world) + engine::Vec2(0.0f, yOffset);
}

void LayerMergeEvent::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The tag decides the action: 2, the shop button, adds a LayerMergeStore on top of this layer.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kCloseTag:
        close();
        break;
    case kHelpTag:
        addChild(LayerMergeHelp::create(), 0, kHelpName);
        break;
    case kShopTag:
        addChild(LayerMergeStore::create(), 0, kShopName);
        break;
    default:
        break;
    }
}

void LayerMergeEvent::close()
{
    // A second tap during the closing animation would otherwise start the sequence again and post
    // the notice twice.
    if (_closing) {
        return;
    }
    _closing = true;
    if (_infoBarNode != nullptr) {
        _infoBarNode->runAction(engine::ScaleTo::create(kInfoBarGrowSeconds, 0.0f));
    }
    if (_timeline) {
        _timeline->gotoFrameAndPlay(kCloseFirstFrame, kCloseLastFrame, false);
    }
    playSound(kOpenCloseSound);
    // The wait lets the closing frames play out. The notice goes out before the removal, so its
    // listeners run while this layer is still in the scene.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([] {
        engine::NotificationCenter::getInstance()->postNotification("check_show_layer");
    }),
                                       engine::RemoveSelf::create(), nullptr));
}
