/*
 * Runs a popup in which held items are delivered into the slots of a build stage, with a coin
 * reward once the stage is full. Two stage numbers matter throughout: clampedSelectIndex() is the
 * stage being looked at, index() the one being built, and deliveries count for the latter. After a
 * change of stage, the finished flags, the slot nodes, the offered row and the texts are renewed
 * in that order, since later steps read what earlier ones set. A delivery is saved first and
 * animated afterwards; refresh() at the end of the animation updates the progress and may start
 * the reward.
 */
#include "merge/LayerMergeBuild.h"

#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "common/Utilities.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/scene/Scene.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeBuildHelp.h"
#include "merge/LayerMergeBuildOverview.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBuildButton.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kAllKey = "merge_build_all";
constexpr const char* kChangedNotice = "merge_build_item_finish";
constexpr const char* kTickKey = "mergeBuildTick";
constexpr const char* kGoSound = "tf_con_deduction";

constexpr int kLayoutEntry = 3602;
constexpr int kOpenLastFrame = 35;
constexpr float kTallLift = 80.0f;

constexpr int kPanelEntry = 2;
constexpr int kUpperGroupEntry = 115;
constexpr int kLowerGroupEntry = 113;
constexpr int kInfoHolderEntry = 3608;
constexpr int kInfoBoxEntry = 110;
constexpr int kDeliveryParentEntry = 117;
constexpr int kDeliveryAreaEntry = 3611;
constexpr int kCloseEntry = 4;
constexpr int kHelpEntry = 894;
constexpr int kFirstTitleEntry = 1310;
constexpr int kSecondTitleEntry = 23;
constexpr int kFirstTitleText = 426;
constexpr int kSecondTitleText = 427;
constexpr int kRewardEntry = 3615;
constexpr int kProgressEntry = 700;
constexpr int kCountdownEntry = 3618;
constexpr int kCompletedEntry = 690;
constexpr int kPreviousEntry = 3620;
constexpr int kOverviewHolderEntry = 3621;
constexpr int kOverviewEntry = 3622;
constexpr int kNextEntry = 3623;
constexpr int kGoEntry = 3624;
constexpr int kGoText = 428;
constexpr int kHintEntry = 3625;
constexpr int kHintText = 429;
constexpr int kRowEntry = 3626;
constexpr int kStagePanelPrefixEntry = 108;
constexpr int kItemLayoutEntry = 3628;
constexpr int kItemButtonEntry = 50;
constexpr int kItemSpriteEntry = 88;
constexpr int kRewardPopupEntry = 3631;
// This entry of panels holds the countdown text, not a stage panel. It has to stay outside 0 to
// kStageCount - 1, because init() fills that range with stage panels after setting this one.
constexpr int kCountdownPanel = 5;
// Further offered items wait hidden in the row and appear as earlier ones are delivered.
constexpr int kShownItems = 3;

constexpr float kGuideDelay = 0.5833333f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kFadeBackSeconds = 0.05f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kCompletionDelay = 1.0f / 3.0f;
constexpr float kDeliverySpriteScale = 0.7f;
constexpr float kDeliveryJumpSeconds = 0.7f;
constexpr float kDeliveryJumpHeight = 200.0f;
constexpr float kDeliveryShrinkDelay = 0.5f;
constexpr float kDeliveryShrinkSeconds = 0.2f;
constexpr float kRowMoveSeconds = 0.5f;
constexpr float kRevealSeconds = 0.25f;
constexpr float kRevealScale = 0.5f;

} // namespace

LayerMergeBuild::~LayerMergeBuild() = default;

bool LayerMergeBuild::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    const bool tall = isTallScreen();
    engine::Node* panel = childByEntry(root(), kPanelEntry);
    engine::Node* upper = childByEntry(panel, kUpperGroupEntry);
    engine::Node* lower = childByEntry(panel, kLowerGroupEntry);
    engine::Node* infoHolder = childByEntry(panel, kInfoHolderEntry);
    for (engine::Node* group : {upper, lower, infoHolder}) {
        if (group != nullptr) {
            // This sets the height outright and does not add to the layout's own value: 80 on tall
            // screens, 0 on others. The delivery area below moves the opposite way, to -80.
            group->setPositionY(tall ? kTallLift : 0.0f);
        }
    }
    infoBox = childByEntry(infoHolder, kInfoBoxEntry);
    deliveryArea = childByEntries(panel, {kDeliveryParentEntry, kDeliveryAreaEntry});
    if (deliveryArea != nullptr) {
        deliveryArea->setPositionY(tall ? -kTallLift : 0.0f);
    }

    // Buttons are told apart by the tag given here, which onButtonTouch() switches on.
    auto bind = [this](engine::Node* node, int tag) { return bindButton(node, tag); };
    closeButton = bind(childByEntry(lower, kCloseEntry), kCloseTag);
    bind(childByEntry(lower, kHelpEntry), kHelpTag);
    setLabelTextById(childByEntry<engine::ui::Text*>(infoBox, kFirstTitleEntry), kFirstTitleText);
    setLabelTextById(childByEntry<engine::ui::Text*>(infoBox, kSecondTitleEntry), kSecondTitleText);
    rewardText = childByEntry<engine::ui::Text*>(infoBox, kRewardEntry);
    progressText = childByEntry<engine::ui::Text*>(infoBox, kProgressEntry);
    panels[kCountdownPanel] = childByEntry(infoBox, kCountdownEntry);
    completedMark = childByEntry(infoBox, kCompletedEntry);
    previousButton = bind(childByEntry(lower, kPreviousEntry), kPreviousTag);
    bind(childByEntries(panel, {kOverviewHolderEntry, kOverviewEntry}), kOverviewTag);
    nextButton = bind(childByEntry(upper, kNextEntry), kNextTag);
    goButton = bind(childByEntry(deliveryArea, kGoEntry), kGoTag);
    setLabelTextById(textLabelOf(goButton), kGoText);
    hintText = childByEntry<engine::ui::Text*>(deliveryArea, kHintEntry);
    setLabelTextById(hintText, kHintText);
    deliveryRow = childByEntry(deliveryArea, kRowEntry);
    if (deliveryRow != nullptr) {
        // The layout's own children have to go now: layoutFinishedItems() leaves the row alone
        // when nothing is offered, and the child count further down is meant to count offered
        // items.
        deliveryRow->removeAllChildren();
    }
    const int shown = clampedSelectIndex();
    const std::string panelPrefix = stringTableEntry(kStagePanelPrefixEntry);
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Panels are found by the prefix followed by the stage number, so stage 0 has a name
        // ending in 0. The one for the selected stage is left visible.
        panels[static_cast<std::size_t>(stage)] =
            panel != nullptr ? panel->getChildByName(panelPrefix + std::to_string(stage)) : nullptr;
        setVisibleIf(panels[static_cast<std::size_t>(stage)], stage == shown);
    }

    // The flags and slot nodes have to be ready before refresh(), which uses both to decide which
    // slots show.
    loadFinished(shown);
    bindSlotNodes();
    layoutFinishedItems();
    // The guide points at the first offered item, so it is skipped when the row is empty.
    if (deliveryRow != nullptr && deliveryRow->getChildrenCount() > 0) {
        engine::Node* first = deliveryRow->getChildren().front();
        deliveryRow->runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay),
                                                        engine::CallFunc::create([first] {
                                                            if (LayerGuide::instance != nullptr) {
                                                                LayerGuide::instance->AspShowFlightBuildItemGuide(first);
                                                            }
                                                        }),
                                                        nullptr));
    }
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
    return true;
}

// Gives null outside the stage range, so the countdown entry is not handed out as a stage; callers
// test the result.
engine::Node* LayerMergeBuild::stagePanel(int stage) const
{
    return stage >= 0 && stage < kStageCount ? panels[static_cast<std::size_t>(stage)] : nullptr;
}

// Ties the children of the selected stage's panel to slot numbers by writing the number into the
// child's tag. refresh() and deliver() later find slots by that tag, so this has to run again
// whenever the selected stage changes.
void LayerMergeBuild::bindSlotNodes()
{
    slotNodes.clear();
    const int shown = clampedSelectIndex();
    engine::Node* stageNode = stagePanel(shown);
    if (stageNode == nullptr) {
        return;
    }
    for (engine::Node* child : stageNode->getChildren()) {
        slotNodes.emplace_back(child);
        const std::string& name = child->getName();
        if (name.empty()) {
            continue;
        }
        // A name holds type and level: "3_7" is looked up as type 3, level 7. A name that does not
        // split into two parts gets tag -1, which refresh() passes over.
        const std::vector<std::string> parts = splitString(name, "_", false);
        if (parts.size() != 2) {
            child->setTag(-1);
            continue;
        }
        const int slot = slotOf(shown, std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()));
        if (slot >= 0) {
            child->setTag(slot);
        }
    }
}

// Two tags work together here: the outer node carries the slot number, while the button inside
// carries kDeliverTag. deliver() therefore steps from the pressed button to its parent to learn
// the slot.
engine::Node* LayerMergeBuild::createFinishedItemNode(int type, int level)
{
    engine::Node* node = engine::CSLoader::createNode(stringTableEntry(kItemLayoutEntry));
    const int slot = slotOf(clampedSelectIndex(), type, level);
    if (slot >= 0) {
        node->setTag(slot);
    }
    engine::ui::Widget* button = bindButton(childByEntry(node, kItemButtonEntry), kDeliverTag);
    if (auto* sprite = childByEntry<engine::Sprite*>(button, kItemSpriteEntry)) {
        sprite->setSpriteFrame(MergeItemModel::imageName(type, level));
    }
    return node;
}

void LayerMergeBuild::layoutFinishedItems()
{
    const auto& items = MergeBuildButton::finishedItems;
    // Items are laid out for the stage being built, not for one merely looked at. With nothing
    // offered the row is left as it is, so a caller that needs it emptied has to do so itself, as
    // deliver() does.
    if (clampedSelectIndex() != index() || items.empty() || deliveryRow == nullptr) {
        return;
    }
    deliveryRow->removeAllChildren();
    const int n = static_cast<int>(items.size());
    for (int j = 0; j < n; ++j) {
        engine::Node* node = createFinishedItemNode(items[static_cast<std::size_t>(j)].type,
                                                    items[static_cast<std::size_t>(j)].level);
        node->setPosition(finishedItemOffset(j, n), 0.0f);
        // With five items, positions 0 to 2 are visible and 3 and 4 are in the row but hidden.
        node->setVisible(j < kShownItems);
        deliveryRow->addChild(node);
    }
}

void LayerMergeBuild::refresh()
{
    const int shown = clampedSelectIndex();
    const int current = index();
    const int delivered = deliveredCount(shown);
    const int required = counts[static_cast<std::size_t>(shown)];
    setLabelText(rewardText, TextTable::formatThousands(rewardCoins[static_cast<std::size_t>(shown)]));
    // Two of six delivered reads as "2/6".
    setLabelText(progressText, std::to_string(delivered) + "/" + std::to_string(required));
    setVisibleIf(nextButton, shown < kStageCount - 1);
    setVisibleIf(previousButton, shown > 0);
    setLabelText(dynamic_cast<engine::ui::Text*>(panels[kCountdownPanel]),
                 formatCountdown(LayerMergeEvent::seasonSecondsLeft()));
    // A full stage swaps the delivery area for the completed mark and returns before the slot pass
    // below.
    if (delivered == required) {
        setVisibleIf(deliveryArea, false);
        setVisibleIf(completedMark, true);
        // Looking back at an earlier full stage must not start its reward again: with stage 2
        // being built and stage 1 shown, the mark appears and nothing is scheduled.
        if (shown == current) {
            // The stage is taken now: previous and next stay live until the reward opens, and
            // the reward is the finished stage's whatever is shown by then.
            runAction(engine::Sequence::create(engine::DelayTime::create(kCompletionDelay),
                                               engine::CallFunc::create([this, current] { runCompletionStep(current); }),
                                               nullptr));
        }
        return;
    }
    setVisibleIf(completedMark, false);
    setVisibleIf(deliveryArea, shown == current);
    for (const auto& slot : slotNodes) {
        const int tag = slot->getTag();
        if (tag >= 0) {
            // The range test comes first, so the flag is read just for slots this stage has. With
            // four required, tag 3 follows its flag, while tag 4 is hidden without a lookup.
            slot->setVisible(tag < required && finished[static_cast<std::size_t>(tag)]);
        }
    }
    // The hint and the go button take the place of the row when there is nothing to deliver.
    const bool offers = shown == current && !MergeBuildButton::finishedItems.empty();
    setVisibleIf(hintText, !offers);
    setVisibleIf(goButton, !offers);
}

// refresh() can schedule this more than once for the same full stage. The popup is added under a
// fixed name, so a later run finds it in the parent and stops.
void LayerMergeBuild::runCompletionStep(int finishedStage)
{
    engine::Node* parent = getParent();
    if (parent == nullptr || childByEntry(parent, kRewardPopupEntry) != nullptr) {
        return;
    }
    // The last stage's reward opens until it is claimed; its claim then closes the build for the
    // season ("merge_build_all").
    if (engine::UserDefault::getInstance()->getIntegerForKey(kAllKey, 0) != 0) {
        return;
    }
    // The amount is passed through a static field, so it has to be set before the popup is
    // created.
    LayerMergeBuildReward::rewardCoins = rewardCoins[static_cast<std::size_t>(finishedStage)];
    parent->addChild(LayerMergeBuildReward::create(), 0, stringTableEntry(kRewardPopupEntry));
}

// Switches the view to another stage. Asking for the stage already shown or one outside the range
// does nothing, so the arrow handlers can pass the neighbouring number unchecked.
void LayerMergeBuild::showStage(int stage, bool recollect)
{
    if (clampedSelectIndex() == stage || stage < 0 || stage >= kStageCount) {
        return;
    }
    // The old panel has to be fetched before selectIndex changes. It fades out, is hidden, and
    // gets its opacity back while out of sight.
    if (engine::Node* old = stagePanel(clampedSelectIndex())) {
        old->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutSeconds), engine::Hide::create(),
                                                engine::FadeIn::create(kFadeBackSeconds), nullptr));
    }
    // This comes before the calls below because bindSlotNodes(), layoutFinishedItems() and
    // refresh() read the selected stage for themselves.
    selectIndex = stage;
    loadFinished(stage);
    if (recollect) {
        MergeBuildButton::recollectFinishedItems();
    }
    bindSlotNodes();
    layoutFinishedItems();
    refresh();
    if (engine::Node* shown = stagePanel(stage)) {
        // Opacity drops to zero before the panel is made visible, otherwise it would flash at full
        // strength ahead of the fade.
        shown->setOpacity(0);
        shown->setVisible(true);
        shown->runAction(engine::FadeIn::create(kFadeInSeconds));
    }
}

// Runs once a second and rewrites the countdown alone; refresh() writes the same text, so a value
// is there before the first tick.
void LayerMergeBuild::onTimerTick(float /*dt*/)
{
    setLabelText(dynamic_cast<engine::ui::Text*>(panels[kCountdownPanel]),
                 formatCountdown(LayerMergeEvent::seasonSecondsLeft()));
}

void LayerMergeBuild::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Acts on release, and ignores taps once the popup has begun to close.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    auto* button = static_cast<engine::Node*>(sender);
    engine::Node* parent = getParent();
    switch (button->getTag()) {
    case kCloseTag:
        closePopup();
        break;
    case kHelpTag:
        if (parent != nullptr) {
            parent->addChild(LayerMergeBuildHelp::create(), 0, "LayerMergeBuildHelp");
        }
        break;
    case kPreviousTag:
        showStage(clampedSelectIndex() - 1, false);
        break;
    case kNextTag:
        showStage(clampedSelectIndex() + 1, false);
        break;
    case kOverviewTag:
        if (parent != nullptr) {
            parent->addChild(LayerMergeBuildOverview::create(), 0, "LayerMergeOverView");
        }
        break;
    case kGoTag:
        closePopup(80, 100, kGoSound);
        break;
    case kDeliverTag:
        deliver(button);
        break;
    default:
        break;
    }
}

// Does the lasting part of a delivery, without animation, and reports whether it happened. False
// means the slot is outside the stage, already filled, or its item is not held.
bool LayerMergeBuild::deliverySucceeds(int slot)
{
    const int stage = index();
    if (slot < 0 || stage < 0 || stage >= kStageCount || slot >= counts[static_cast<std::size_t>(stage)]) {
        return false;
    }
    const MergeItem item = buildItems[static_cast<std::size_t>(stage)][static_cast<std::size_t>(slot)];
    // The flags in memory belong to the stage last looked at, so those of the stage being built
    // are loaded before the test. A slot already marked is refused, and no second item is spent on
    // it.
    loadFinished(stage);
    if (finished[static_cast<std::size_t>(slot)]) {
        return false;
    }
    // The item goes and the stage marks it in one saved step; an item neither the board nor the
    // storage holds is not delivered.
    engine::UserDefault::Batch batch;
    // The board is asked first and the storage just when the board has no such item, so a single
    // copy is spent even if both hold one.
    if (!MergeBoard::takeItemOfKind(item.type, item.level) && !LayerMergeStorage::removeItem(item.type, item.level)) {
        return false;
    }
    MergeBuildButton::removeFinishedItem(item.type, item.level);
    loadFinished(stage);
    finished[static_cast<std::size_t>(slot)] = true;
    saveFinished();
    // The batch is still open at this point; it ends when the method returns.
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
    return true;
}

// Matches the pressed item to a slot of the shown panel by tag, then saves the delivery before any
// animation starts. Without a matching slot node nothing is spent.
void LayerMergeBuild::deliver(engine::Node* pressedButton)
{
    engine::Node* itemNode = pressedButton->getParent();
    if (itemNode == nullptr) {
        return;
    }
    const int slot = itemNode->getTag();
    engine::Node* slotNode = nullptr;
    for (const auto& node : slotNodes) {
        if (node->getTag() == slot) {
            slotNode = node.get();
            break;
        }
    }
    if (slotNode == nullptr) {
        return;
    }
    if (!deliverySucceeds(slot)) {
        // What the row offered is no longer held: it is offered anew.
        MergeBuildButton::recollectFinishedItems();
        // layoutFinishedItems() returns early on an empty list, so the outdated items have to be
        // cleared here.
        if (MergeBuildButton::finishedItems.empty() && deliveryRow != nullptr) {
            deliveryRow->removeAllChildren();
        }
        layoutFinishedItems();
        refresh();
        return;
    }
    auto* picture = childByEntry<engine::Sprite*>(pressedButton, kItemSpriteEntry);
    // A separate sprite makes the flight, because the row's own item is removed at once. It
    // belongs to this layer, so its start and target are converted from world to layer
    // coordinates.
    engine::Sprite* flying = engine::Sprite::create();
    if (picture != nullptr) {
        flying->setSpriteFrame(picture->getResourceName());
    }
    flying->setScale(kDeliverySpriteScale);
    flying->setPosition(convertToNodeSpace(pressedButton->convertToWorldSpaceAR(engine::Vec2::ZERO)));
    addChild(flying, 1);
    playSound("tf_sel_room");
    const engine::Vec2 target = convertToNodeSpace(slotNode->convertToWorldSpaceAR(engine::Vec2::ZERO));
    // The counted reference keeps the slot node alive until landing, even if a change of stage
    // refills slotNodes meanwhile.
    engine::RefPtr<engine::Node> heldSlot(slotNode);
    // The shrink waits 0.5 seconds and takes 0.2, which together match the 0.7 second jump, so the
    // sprite reaches size zero just as it lands.
    flying->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(kDeliveryJumpSeconds, target, kDeliveryJumpHeight, 1),
                              engine::Sequence::create(engine::DelayTime::create(kDeliveryShrinkDelay),
                                                       engine::ScaleTo::create(kDeliveryShrinkSeconds, 0.0f), nullptr),
                              nullptr),
        engine::CallFunc::create([this, heldSlot] { showDelivered(heldSlot.get()); }), engine::RemoveSelf::create(),
        nullptr));
    // The item leaves the row before the others are moved, so that the new positions are worked
    // out for the smaller number.
    itemNode->removeFromParent();
    moveRemainingItems();
}

// Slides the rest to the places a fresh layout of that many items would use. After one of four is
// delivered, n is 3, and the item that had been hidden in fourth place becomes visible.
void LayerMergeBuild::moveRemainingItems()
{
    if (deliveryRow == nullptr) {
        return;
    }
    const auto& children = deliveryRow->getChildren();
    const int n = static_cast<int>(children.size());
    for (int j = 0; j < n; ++j) {
        engine::Node* node = children[static_cast<std::size_t>(j)];
        node->runAction(engine::MoveTo::create(kRowMoveSeconds, engine::Vec2(finishedItemOffset(j, n), 0.0f)));
        node->setVisible(j < kShownItems);
    }
}

// Reveals the filled slot in three steps of 0.25 seconds: fade in, shrink to half, grow back. The
// refresh() that follows brings the new count on screen. For the last item of a stage the reward
// thus opens about 1.8 seconds after the tap: 0.7 for the jump, 0.75 here and a third of a second
// in refresh().
void LayerMergeBuild::showDelivered(engine::Node* slotNode)
{
    slotNode->setOpacity(0);
    slotNode->setVisible(true);
    slotNode->runAction(engine::Sequence::create(
        engine::FadeIn::create(kRevealSeconds), engine::ScaleTo::create(kRevealSeconds, kRevealScale),
        engine::ScaleTo::create(kRevealSeconds, 1.0f), engine::CallFunc::create([this] {
            refresh();
            if (LayerGuide::instance != nullptr) {
                LayerGuide::instance->SickleaveShowMergeParkPrizeGuide(infoBox);
            }
        }),
        nullptr));
}
