/*
 * Builds the home map from its layout, binds the widgets to numbered layout nodes and answers
 * touches, notices and a one-second tick. The order inside init matters: group nodes are found
 * first, then widgets attach to them, then the columns are laid out from what is visible.
 * attachWidgets records the nodes in _slots, which layoutNode and the column layout read. The map
 * starts locked by the touch shield, and the popup chain is handed the callback that unlocks it.
 * Static fields carry the way of entry and the requested screen from one home scene to the next.
 */
#include "hub/SceneHome.h"

#include <algorithm>
#include <string>

#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "build/NodeBuildButton.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "engine/actions/ActionInstant.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "events/dice/AsiaJourneyIcon.h"
#include "events/dice/LayerDreamIcon.h"
#include "events/dice/MonopolyIcon.h"
#include "events/dice/NodeJigsawIcon.h"
#include "events/minigames/LayerShellIcon.h"
#include "events/minigames/MagicPairIcon.h"
#include "events/minigames/MonkeyRunIcon.h"
#include "events/minigames/NodeTreasureExpressIcon.h"
#include "events/wheels/JackpotIcon.h"
#include "events/wheels/NodeFarmPassIcon.h"
#include "events/wheels/NodeMonthlyPassIcon.h"
#include "events/wheels/NodeWishWheelIcon.h"
#include "events/wheels/TournamentIcon.h"
#include "hub/LayerGuide.h"
#include "hub/LayerSettings.h"
#include "hub/LayerWatchVideoX2Complete.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelStart.h"
#include "merge/NodeMergeEventIcon.h"
#include "store/FlowerSaleIcon.h"
#include "store/LayerFreeCoins.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/NodeFreeCoinsIcon.h"
#include "store/NodeMagicalSaleIcon.h"
#include "store/NodeSalesIcon.h"
#include "store/NodeWonderDealsIcon.h"
#include "store/PiggyBankIcon.h"
#include "store/TreasureWheelIcon.h"
#include "stores/ItemCoins.h"
#include "stores/ItemDoubleCoins.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemLives.h"
#include "stores/ItemSettingsButton.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemStars.h"
#include "stores/ItemVillaButton.h"
#include "stores/ItemVillaView.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"
#include "stores/EventScheduler.h"
#include "stores/WidgetTouch.h"

namespace {

// These are entries of the string table, through which the layout and its nodes are found by name.
// kLevelTextId is the exception: it goes to getStringById for the text on the play button.
constexpr int kLayoutEntry = 106;
constexpr int kBackgroundEntry = 108;
constexpr int kHudEntry = 109;
constexpr int kHudGroupsEntry = 110;
constexpr int kTopGroupEntry = 111;
constexpr int kRightGroupEntry = 113;
constexpr int kLeftGroupEntry = 115;
constexpr int kBottomBarEntry = 117;
constexpr int kBuildSlotEntry = 142;
constexpr int kPlayGroupEntry = 150;
constexpr int kPlayButtonEntry = 151;
constexpr int kPlayTimelineEntry = 152;
constexpr int kTouchShieldEntry = 153;
constexpr int kWatchOfferEntry = 167;
constexpr int kLevelStartEntry = 187;
constexpr int kVillaEntry = 188;
constexpr int kLevelTextId = 38;

// onButtonTouch tells its two senders apart by these tags. The shield needs a tag of its own,
// because 0 would make a touch on it count as a press of play.
constexpr int kPlayTag = 0;
constexpr int kShieldTag = 1;
// The destructor unschedules by the same key that init schedules under.
constexpr const char* kTickKey = "SceneHome::onTimerTick";
constexpr float kTickInterval = 1.0f;
// Without stars to fly, the chain waits for the widgets to come in.
constexpr float kChainDelay = 0.5f;
// The map's widgets come in (20..40) and leave for the build editor (0..20).
constexpr int kWidgetsLeaveFrom = 0;
// Frame 20 is the pose with the widgets gone: leaving ends there and entering starts there.
constexpr int kWidgetsLeaveTo = 20;
constexpr int kWidgetsEnterTo = 40;
// The background is painted for 768 x 1386 points; larger screens scale it up.
constexpr float kBackgroundWidth = 768.0f;
constexpr float kBackgroundHeight = 1386.0f;
constexpr float kTallScreenHudRaise = 160.0f;

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedTint(180, 180, 180);

} // namespace

SceneHome* SceneHome::instance = nullptr;
// fromType and layerToShow keep their values when a scene goes, while showLayerTimes is set back
// to 0 by init.
EnterLevelFromType SceneHome::fromType = kEnterAtStartUp;
ELayers SceneHome::layerToShow = kLayerFarmPass;
int SceneHome::showLayerTimes = 0;

// ---------------------------------------------------------------------------------------------
// The widgets and icons of the map, by the layout node they bind to. Icons of features whose
// classes come with their own screens hide their node until then.

template <typename Widget>
void SceneHome::attachWidget(engine::Node* layoutNode, SceneHome* home)
{
    // A widget that cannot be created is skipped and the map still builds. Its node is in _slots
    // already, so the column layout goes on counting it while it is visible.
    if (Widget* widget = Widget::create()) {
        widget->attachToLayout(layoutNode, home);
    }
}

template <typename Widget>
void SceneHome::bindWidget(engine::Node* layoutNode, SceneHome* home)
{
    if (Widget* widget = Widget::create()) {
        widget->bindRootNode(layoutNode, home);
    }
}

// Does the work of attachWidget but also keeps the widget in _starChest, where starChest() finds
// it.
void SceneHome::attachStarChest(engine::Node* layoutNode, SceneHome* home)
{
    home->_starChest = ItemStarChest::create();
    if (home->_starChest != nullptr) {
        home->_starChest->attachToLayout(layoutNode, home);
    }
}

void SceneHome::hideUntilBuilt(engine::Node* layoutNode, SceneHome* /*home*/)
{
    setVisibleIf(layoutNode, false);
}

// The table is built once and shared by later home scenes, which works because a row holds no
// scene state: the home is passed in when the row is attached. A new icon needs a row here and, to
// get a place in a column, its entry in kLeftColumnOrder or kRightColumnOrder as well.
const std::vector<SceneHome::WidgetSlot>& SceneHome::widgetsBeforeBackground()
{
    static const std::vector<WidgetSlot> slots = {
        {67, Group::Top, &attachWidget<ItemCoins>},
        {120, Group::Top, &attachWidget<ItemLives>},
        {121, Group::Top, &attachWidget<ItemStars>},
        {122, Group::Left, &attachWidget<ItemVillaView>},
        {123, Group::Left, &attachWidget<TournamentIcon>},
        {124, Group::Left, &attachWidget<TreasureWheelIcon>},
        {125, Group::Left, &attachWidget<MonkeyRunIcon>},
        {126, Group::Left, &attachWidget<MagicPairIcon>},
        {127, Group::Left, &attachWidget<LayerShellIcon>},
        {128, Group::Left, &attachWidget<MonopolyIcon>},
        {129, Group::Left, &attachWidget<JackpotIcon>},
        {130, Group::Left, &attachWidget<LayerDreamIcon>},
        {131, Group::Left, &attachWidget<NodeWishWheelIcon>},
        {132, Group::Left, &attachWidget<NodeTreasureExpressIcon>},
        {133, Group::Left, &attachWidget<NodeMagicalSaleIcon>},
        {134, Group::Left, &attachWidget<FlowerSaleIcon>},
        {135, Group::Left, &bindWidget<NodeJigsawIcon>},
        {136, Group::Left, &bindWidget<AsiaJourneyIcon>},
        {137, Group::Left, &bindWidget<NodeWonderDealsIcon>},
        {138, Group::Bottom, &attachWidget<NodeMergeEventIcon>},
        {139, Group::Top, &attachWidget<ItemLevelQuest>},
        {140, Group::Bottom, &bindWidget<NodeFreeCoinsIcon>},
        {141, Group::Bottom, &attachWidget<NodeMonthlyPassIcon>},
    };
    return slots;
}

// By the time these attach, attachBackgroundFeature has run, so the villa state is initialised and
// the build slot is recorded.
const std::vector<SceneHome::WidgetSlot>& SceneHome::widgetsAfterBackground()
{
    static const std::vector<WidgetSlot> slots = {
        {143, Group::Bottom, &attachWidget<ItemSettingsButton>},
        {144, Group::Right, &attachStarChest},
        {145, Group::Right, &attachWidget<ItemLevelChest>},
        {146, Group::Right, &attachWidget<ItemDoubleCoins>},
        {147, Group::Right, &attachWidget<NodeFarmPassIcon>},
        {148, Group::Right, &attachWidget<PiggyBankIcon>},
        {149, Group::Right, &bindWidget<NodeSalesIcon>},
    };
    return slots;
}

engine::Node* SceneHome::groupNode(Group group) const
{
    // There is no default case, so a compiler that checks switches over enums can point out a
    // Group added without its node.
    switch (group) {
    case Group::Top:
        return _topGroup;
    case Group::Right:
        return _rightGroup;
    case Group::Left:
        return _leftGroup;
    case Group::Bottom:
        return _bottomBar;
    }
    return nullptr;
}

void SceneHome::attachWidgets(const std::vector<WidgetSlot>& slots)
{
    for (const WidgetSlot& slot : slots) {
        engine::Node* node = childByEntry(groupNode(slot.group), slot.entry);
        // A node the layout lacks is recorded as null; layoutNode then returns null for it and
        // layoutColumn passes over it.
        _slots[slot.entry] = node;
        slot.attach(node, this);
    }
}

engine::Node* SceneHome::layoutNode(int entry) const
{
    // Null means either an entry that was never attached or one whose node was not found. Using
    // find instead of the index operator keeps a query from adding an empty slot.
    const auto it = _slots.find(entry);
    return it != _slots.end() ? it->second : nullptr;
}

// ---------------------------------------------------------------------------------------------

SceneHome* SceneHome::createScene()
{
    return SceneHome::create();
}

void SceneHome::setEnteredFrom(EnterLevelFromType type)
{
    // Stored before the scene is built, so init and whatever it starts already read the new value.
    // If the scene cannot be built, the running one stays on screen but fromType has changed.
    fromType = type;
    if (SceneHome* home = createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, home));
    }
}

SceneHome::~SceneHome()
{
    // The observers are lambdas holding this scene's pointer, so they have to go with it; a notice
    // posted later would call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
    // Deliveries during a level must not reach a map that is gone.
    if (instance == this) {
        // When one home scene replaces another, the new one's init has set instance before the old
        // one is destroyed. Clearing it without the test would wipe out the pointer to the new
        // map.
        instance = nullptr;
    }
}

bool SceneHome::init()
{
    if (!SceneBase::init()) {
        return false;
    }
    // Set ahead of the widgets, so code reached while they attach can already find this scene.
    instance = this;
    LayerSettings::tryPlayBackgroundMusic();
    _currentLevel = LevelData::currentLevel();

    _rootNode = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_rootNode);
    // Kept in a member because TaxiBuildUI and BestsellerNormalUI play ranges of the same timeline
    // later.
    _rootTimeline = engine::CSLoader::createTimeline(stringTableEntry(kLayoutEntry));
    _rootNode->runAction(_rootTimeline.get());
    _rootTimeline->gotoFrameAndPlay(kWidgetsLeaveTo, kWidgetsEnterTo, false);

    // The rotation is brought up to date before any icon asks whether its event runs.
    EventScheduler::init();

    _background = childByEntry(_rootNode, kBackgroundEntry);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (_background != nullptr && (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight)) {
        // The larger ratio is used so the picture covers both directions and overflows in one of
        // them. At 1536 x 2048 the ratios are 2.0 and about 1.48; scale 2.0 gives 1536 x 2772.
        // Screens within the painted size keep the layout's scale.
        _background->setScale(std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
    }
    engine::Node* hud = childByEntry(_rootNode, kHudEntry);
    engine::Node* groups = childByEntry(hud, kHudGroupsEntry);
    _topGroup = childByEntry(groups, kTopGroupEntry);
    _rightGroup = childByEntry(groups, kRightGroupEntry);
    _leftGroup = childByEntry(groups, kLeftGroupEntry);
    _bottomBar = childByEntry(hud, kBottomBarEntry);
    if (groups != nullptr) {
        // Only the top, right and left groups are raised. The bottom bar hangs directly under the
        // HUD node and keeps its place.
        groups->setPositionY(isTallScreen() ? kTallScreenHudRaise : 0.0f);
    }

    // The group nodes have to be known by now, since attachWidgets looks up each slot under the
    // node that groupNode returns.
    attachWidgets(widgetsBeforeBackground());
    attachBackgroundFeature();
    attachWidgets(widgetsAfterBackground());

    _guideLayer = LayerGuide::create();
    if (_guideLayer != nullptr) {
        addChild(_guideLayer, 1);
    }

    engine::Node* playGroup = childByEntry(_bottomBar, kPlayGroupEntry);
    _playButton = bindButtonTouch(childByEntry(playGroup, kPlayButtonEntry), this);
    if (_playButton != nullptr) {
        _playButton->setTag(kPlayTag);
    }
    _playTimeline = playLayoutTimeline(playGroup, kPlayTimelineEntry, 0, 0, false);
    _levelLabel = textLabelOf(_playButton);
    refreshLevelLabel();

    auto* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, "show_layer", [this](engine::Ref* object) { onShowLayer(object); });
    notices->addObserver(this, VideoAdBridge::kWatchedNotification, [this](engine::Ref* object) {
        onVideoWatched(object);
    });
    notices->addObserver(this, "check_show_layer", [this](engine::Ref* object) { onCheckShowLayer(object); });

    _touchShield = dynamic_cast<engine::ui::Widget*>(childByEntry(_rootNode, kTouchShieldEntry));
    if (_touchShield) {
        bindButtonTouch(_touchShield.get(), this);
        _touchShield->setTag(kShieldTag);
        // Passing false keeps the shield's actions and scheduled callbacks alive through the move.
        // As a child of the scene at z 1 it lies over the whole layout and so gets touches before
        // the widgets under it.
        _touchShield->removeFromParentAndCleanup(false);
        addChild(_touchShield.get(), 1);
    }
    showLayerTimes = 0;
    // The map starts locked. This must come after the shield is bound, because setPlayEnabled does
    // nothing while _touchShield is empty.
    setPlayEnabled(false);

    // With no stars waiting, the chain is started from here after kChainDelay. With stars it is
    // not, so that popups do not cover the flight.
    if (StarProgressBar::starsReached() < 1) {
        notices->postNotification("msg_item_bought");
        callLater(this, engine::CallFunc::create([this] { runPopupChain(); }), kChainDelay);
    }
    // Both columns are placed after the two attach passes, since the places depend on which nodes
    // are visible by then.
    layoutLeftIcons();
    layoutRightIcons();
    showStarsAggregation();

    addChild(VideoAdBridge::create());

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // Scene-graph priority ties the listener to this node, which is why the destructor has no line
    // for it.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    schedule([this](float elapsed) { onTimerTick(elapsed); }, kTickInterval, kTickKey);
    return true;
}

// Puts the villa or the home build behind the map and binds the matching button to the build slot.
// BestsellerNormalUI calls it again, so each layer is created only when absent: the villa is
// looked up by node name, the home build through _homeBuild.
void SceneHome::attachBackgroundFeature()
{
    LayerVilla::initVillaState();
    // The villa or the home build takes the place of the painted picture, so it is hidden in both
    // cases.
    setVisibleIf(_background, false);
    engine::Node* slot = childByEntry(_bottomBar, kBuildSlotEntry);
    _slots[kBuildSlotEntry] = slot;
    if (LayerVilla::villaOpen) {
        if (getChildByName(stringTableEntry(kVillaEntry)) == nullptr) {
            if (LayerVilla* villa = LayerVilla::create()) {
                LayerVilla::instance = villa;
                // At z -2 the villa is drawn behind the layout root, which init adds at the
                // default z of 0. The home build below uses the same depth.
                addChild(villa, -2, stringTableEntry(kVillaEntry));
            }
        }
        if (ItemVillaButton* villaButton = ItemVillaButton::create()) {
            villaButton->attachToLayout(slot, LayerVilla::villaIndex, this);
        }
        return;
    }
    if (_homeBuild == nullptr) {
        _homeBuild = LayerHomeBuild::create();
        if (_homeBuild != nullptr) {
            addChild(_homeBuild, -2);
        }
    }
    _buildButton = NodeBuildButton::create();
    if (_buildButton != nullptr) {
        _buildButton->attachToLayout(slot, this);
    }
}

// ---------------------------------------------------------------------------------------------

void SceneHome::OperandPlayLevelLayer()
{
    // The node name doubles as the open flag: while a popup of this name is on the map, another
    // call, such as a second tap on play, does nothing.
    const std::string name = stringTableEntry(kLevelStartEntry);
    if (getChildByName(name) != nullptr) {
        return;
    }
    LayerLevelStart* popup = LayerLevelStart::create();
    if (popup == nullptr) {
        return;
    }
    popup->returnToMapOnClose = false;
    // Popup and guide are pointed at each other before the popup is added, so both links stand
    // when it enters the scene.
    popup->guideLayer = _guideLayer;
    if (_guideLayer != nullptr) {
        _guideLayer->boosterOwner = popup;
    }
    addChild(popup, 0, name);
}

void SceneHome::setPlayEnabled(bool enabled)
{
    if (_touchShield) {
        // The value is inverted on the way: an enabled shield takes the touches, so allowing play
        // means disabling it.
        _touchShield->setEnabled(!enabled);
    }
}

bool SceneHome::isSnowy() const
{
    // Without a shield nothing can block the map, so it counts as open.
    return !_touchShield || !_touchShield->isEnabled();
}

void SceneHome::TaxiBuildUI()
{
    playRange(_rootTimeline.get(), kWidgetsLeaveFrom, kWidgetsLeaveTo, false);
    // While the villa stands behind the map there may be no home build; then only the widgets
    // move.
    if (_homeBuild != nullptr) {
        _homeBuild->playOpenAnimation();
    }
}

void SceneHome::BestsellerNormalUI()
{
    playRange(_rootTimeline.get(), kWidgetsLeaveTo, kWidgetsEnterTo, false);
    if (_homeBuild != nullptr) {
        _homeBuild->playCloseAnimation();
    }
    if (_buildButton != nullptr) {
        _buildButton->refresh();
    }
    // The choice between villa and home build is made again here, so a villa that opened during
    // the edit appears without a new scene.
    attachBackgroundFeature();
}

void SceneHome::refreshLevelLabel()
{
    // The level just won stays on the button until its stars have landed.
    const int level = StarProgressBar::starsReached() != 0 ? _currentLevel - 1 : _currentLevel;
    // With _currentLevel 8 and stars still waiting the button shows 7; after they have landed it
    // shows 8. The text changes only when this is called, so a call has to follow the landing.
    setLabelText(_levelLabel, getStringById(kLevelTextId) + " " + std::to_string(level));
}

// ---------------------------------------------------------------------------------------------
// The icon columns: visible nodes take the next place, hidden ones none.

namespace {

// The quest widget takes the top place of both columns while quests are open.
constexpr float kColumnTopWithQuest = 1039.0f;
constexpr float kColumnTop = 1139.0f;
constexpr float kIconStep = 108.0f;
constexpr float kLeftColumnX = 70.0f;
constexpr float kLeftColumnStep = 120.0f;
// Used by the left side alone; the right side is a single column.
constexpr int kIconsPerColumn = 8;
constexpr float kRightColumnX = 650.0f;

// The order here is the order on screen from the top down, whatever order the widgets were
// attached in. Entries 122 and 146 belong to the side groups but stand in neither list, so
// layoutColumn does not move them.
const std::vector<int> kLeftColumnOrder = {123, 129, 127, 128, 126, 125, 130, 124, 131, 132, 134, 133, 135, 136, 137};
const std::vector<int> kRightColumnOrder = {144, 145, 147, 148, 149};

float columnTop(bool questOpen)
{
    return questOpen ? kColumnTopWithQuest : kColumnTop;
}

} // namespace

engine::Vec2 SceneHome::leftColumnPosition(int n, bool questOpen)
{
    // The integer quotient picks the column and the remainder the row. With no quest open, n = 7
    // gives (70, 383), n = 8 starts the second column at (190, 1139) and n = 9 gives (190, 1031).
    return {kLeftColumnX + kLeftColumnStep * static_cast<float>(n / kIconsPerColumn),
            columnTop(questOpen) - kIconStep * static_cast<float>(n % kIconsPerColumn)};
}

engine::Vec2 SceneHome::rightColumnPosition(int n, bool questOpen)
{
    // Never wraps: the five entries of the right list reach at most n = 4, which is y = 707
    // without a quest and 607 with one.
    return {kRightColumnX, columnTop(questOpen) - kIconStep * static_cast<float>(n)};
}

void SceneHome::layoutColumn(const std::vector<int>& entries, engine::Vec2 (*place)(int, bool))
{
    // Read once, so a whole pass uses the same top. When a quest opens or closes, or an icon is
    // shown or hidden, the columns stay as they are until the layout is called again.
    const bool questOpen = ItemLevelQuest::isQuestOpen();
    int visible = 0;
    for (int entry : entries) {
        engine::Node* node = layoutNode(entry);
        if (node == nullptr) {
            continue;
        }
        // A hidden node stands where the next visible one goes; it takes no place.
        node->setPosition(place(visible, questOpen));
        // If 123 is visible, 129 hidden and 127 visible, they get places 0, 1 and 1, so no gap is
        // left on screen.
        if (node->isVisible()) {
            ++visible;
        }
    }
}

void SceneHome::layoutLeftIcons()
{
    layoutColumn(kLeftColumnOrder, &leftColumnPosition);
}

void SceneHome::layoutRightIcons()
{
    layoutColumn(kRightColumnOrder, &rightColumnPosition);
}

// ---------------------------------------------------------------------------------------------

void SceneHome::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Dropping the shield's touches is enough to block the map: the shield lies on top, so the
    // widgets below do not receive them.
    if (button == nullptr || button->getTag() == kShieldTag) {
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        button->setScale(kPressedScale);
        button->setColor(kPressedTint);
        return;
    }
    if (type != Type::ENDED && type != Type::CANCELED) {
        return;
    }
    // CANCELED restores the look as ENDED does; otherwise a finger sliding off would leave the
    // button small and grey. Only ENDED goes on to open the popup.
    button->setScale(1.0f);
    button->setColor(engine::Color3B::WHITE);
    // While a quest reward is pending, play bounces back but opens nothing.
    if (type == Type::ENDED && button->getTag() == kPlayTag && !ItemLevelQuest::hasPendingReward()) {
        playSound("tf_win_pet");
        OperandPlayLevelLayer();
    }
}

bool SceneHome::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // The villa is asked for anew in each of the three handlers, because the map may have none and
    // it can change between two touch events.
    if (LayerVilla::instance != nullptr) {
        LayerVilla::instance->onTouchBegan(touch->getLocation());
    }
    // Returning true claims the touch; on false the moved and ended events would not follow.
    return true;
}

void SceneHome::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (LayerVilla::instance != nullptr) {
        LayerVilla::instance->onTouchMoved(touch);
    }
}

void SceneHome::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    if (LayerVilla::instance != nullptr) {
        LayerVilla::instance->onTouchEnded(touch->getLocation());
    }
}

void SceneHome::onVideoWatched(engine::Ref* /*object*/)
{
    // The bridge's type says which offer the video belonged to. Types without a case here are
    // ignored by the map.
    switch (VideoAdBridge::type.load()) {
    case kVideoDoubleReward: {
        const std::string offer = stringTableEntry(kWatchOfferEntry);
        // The offer is taken down before the reward goes up. It may have been closed already,
        // hence the test.
        if (engine::Node* popup = getChildByName(offer)) {
            popup->removeFromParent();
        }
        if (LayerWatchVideoX2Complete* complete = LayerWatchVideoX2Complete::create()) {
            addChild(complete, 1, "LayerWatchVideoX2Complete");
        }
        break;
    }
    case kVideoFreeCoins:
        if (LayerFreeCoinsReward* reward = LayerFreeCoinsReward::create()) {
            addChild(reward, 1, LayerFreeCoinsReward::kNodeName);
        }
        // This offer stays open and rolls its rewards again. If it is gone, the cast of a null
        // pointer gives null and the roll is skipped.
        if (auto* offer = dynamic_cast<LayerFreeCoins*>(getChildByName(stringTableEntry(LayerFreeCoins::kNameEntry)))) {
            offer->rollRewards(1.5f);
        }
        break;
    default:
        break;
    }
}

void SceneHome::onTimerTick(float /*elapsed*/)
{
    // Called every second whether or not something was bought, so it has to be cheap and harmless
    // when nothing is waiting.
    grantPurchases();
}
