/*
 * Builds the level's HUD from one layout, attaches the coin, star, booster and ticket widgets to
 * its nodes, and keeps the goal and coin counts on screen. LevelData::mode decides the form of the
 * goal: two modes swap the top panel for a panel with a bar, the others show a count with a
 * picture. Both setGoalCount and later changes end in addGoalProgress, which writes the text and
 * moves the bar. The choice between booster buttons and cancel button follows LayerBoosterBar's
 * static state, which refresh reads when called. Presses on the cancel button are passed on to the
 * board.
 */
#include "level_flow/LayerBubbleHud.h"

#include <algorithm>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionProgress.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeMonkeyRunTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "hub/LayerGuide.h"
#include "hub/LayerSettings.h"
#include "level_data/LevelData.h"
#include "level_flow/ItemLevelBooster.h"
#include "level_flow/LayerBoosterBar.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2221;
constexpr int kTopPanelEntry = 110;
constexpr int kGoalPanelEntry = 2224;
constexpr int kFullBarEntry = 53;
constexpr int kGoalBarEntry = 2226;
constexpr int kBoosterGroupEntry = 117;
constexpr int kCancelButtonEntry = 2228;
constexpr int kCancelCaptionEntry = 2229;
constexpr int kSettingsButtonEntry = 597;
constexpr int kGoalGroupEntry = 1092;
constexpr int kGoalIconEntry = 2243;
constexpr int kGoalTextEntry = 2244;
constexpr int kCoinGroupEntry = 440;
constexpr int kCoinIconEntry = 78;
constexpr int kCoinTextEntry = 2247;
constexpr int kCoinWidgetEntry = 67;
constexpr int kStarBarEntry = 2232;
constexpr int kGlowEntry = 92;
constexpr int kCancelCaptionText = 55;

// The tags tell the two buttons apart in onButtonTouch, where a button without kSettingsTag counts
// as the cancel button.
constexpr int kCancelTag = 0;
constexpr int kSettingsTag = 1;

constexpr float kTallScreenPanelY = 160.0f;
constexpr float kGoalBarSeconds = 0.33f;
constexpr float kPandaDown = 3.0f;
constexpr float kPandaScale = 0.9f;
constexpr float kPandaSmileSeconds = 1.63333f;

// The gem mode can replace the goal icon with an animated head; the boss and villain modes show
// the goal as a bar.
constexpr int kModeGems = 2;
constexpr int kModeBoss = 4;
constexpr int kModeVillain = 7;
constexpr int kBlueMeter = 1;

// The booster buttons by their holder's entry, left to right.
struct BoosterButton {
    int holderEntry;
    GameItem item;
};
// init pairs these rows with _boosters by index, so the table needs a row for each place in that
// array.
constexpr BoosterButton kBoosterButtons[] = {
    {2233, kItemBarBooster5}, {2234, kItemLevelBooster}, {2235, kItemBlueBall}, {2236, kItemBarBooster3}};
// The guide looks at the boosters in this order.
constexpr GameItem kGuideOrder[] = {kItemLevelBooster, kItemBarBooster5, kItemBlueBall, kItemBarBooster3};

// The event counters' layout nodes: magic pair, monkey run, merge, wish wheel, treasure express.
constexpr int kTicketEntries[LayerBubbleHud::kTicketCounters] = {2237, 2238, 2239, 2240, 2241};
constexpr float kTicketX = 675.0f;
constexpr float kTicketFirstY = 120.0f;
constexpr float kTicketSpacing = 80.0f;
// The blue meter stands where the first two counters would.
constexpr int kTicketSlotsOfBlueMeter = 2;

// The goal picture of each mode: an icon, or the goal bar's texture in the villain modes.
struct GoalPicture {
    int mode;
    const char* file;
    bool bar;
};
// The rows flagged as bar have to be those of kModeBoss and kModeVillain, since init shows the
// goal panel and addGoalProgress moves the bar in just these modes.
constexpr GoalPicture kGoalPictures[] = {
    {0, "nearly/deaf/eart_kitchen.png", false},    {1, "nearly/deaf/eart_invariants.png", false},
    {2, "nearly/deaf/eart_web.png", false},        {3, "nearly/deaf/can_programmer.png", false},
    {4, "nearly/deaf/eart_efficient.png", true},   {6, "nearly/deaf/eart_healthy.png", false},
    {7, "nearly/deaf/can_plane.png", true},
};

// The goal and the settings button sit in the top bar with the top panel: on a tall screen the
// field reaches 160 points higher, and they rise with the panel so as not to cover its top rows.
void raiseOnTallScreen(engine::Node* node)
{
    // The lift is added to the layout's own height, so it may be applied once per node: a second
    // call would raise it by 320 in total.
    if (node != nullptr && isTallScreen()) {
        node->setPositionY(node->getPositionY() + kTallScreenPanelY);
    }
}

// A Sprite and an ImageView take their picture through different calls. A null node or one of
// another type falls through both casts and nothing changes.
void showPicture(engine::Node* node, const std::string& file)
{
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setSpriteFrame(file);
    } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        image->loadTexture(file);
    }
}

} // namespace

LayerBubbleHud::~LayerBubbleHud()
{
    // The observer is registered with this HUD as its target, so it has to be removed before the
    // object is gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerBubbleHud::init()
{
    if (!Layer::init()) {
        return false;
    }
    // The level is read once here, and LevelData::mode is read during init as well, so LevelData
    // has to describe the new level before the HUD is created.
    _level = LevelData::currentLevel();
    const std::string path = stringTableEntry(kLayoutEntry);
    _root = engine::CSLoader::createNode(path);
    addChild(_root);
    playLayoutTimeline(_root, kLayoutEntry, 0, 0, false);

    _topPanel = childByEntry(_root, kTopPanelEntry);
    _goalPanel = childByEntry(_root, kGoalPanelEntry);
    // The panels get an absolute height, 160 or 0, unlike the goal group and the settings button,
    // which are moved relative to their layout position.
    const float panelY = isTallScreen() ? kTallScreenPanelY : 0.0f;
    for (engine::Node* panel : {_topPanel, _goalPanel}) {
        if (panel != nullptr) {
            panel->setPositionY(panelY);
        }
    }
    // Just one of the two panels is shown. The coin and star widgets are attached to the top panel
    // below, so they are hidden along with it in the bar modes.
    const bool barGoal = LevelData::mode == kModeBoss || LevelData::mode == kModeVillain;
    setVisibleIf(_goalPanel, barGoal);
    setVisibleIf(_topPanel, !barGoal);
    _fullBar = childByEntry<engine::ui::LoadingBar*>(_goalPanel, kFullBarEntry);
    _goalBar = childByEntry<engine::ui::LoadingBar*>(_goalPanel, kGoalBarEntry);
    if (_fullBar != nullptr) {
        _fullBar->setPercent(100.0f);
    }
    _maxGoalCount = 0;

    _cancelButton = childByEntry<engine::ui::Widget*>(_root, kCancelButtonEntry);
    bindButtonTouch(_cancelButton, this);
    if (_cancelButton != nullptr) {
        _cancelButton->setTag(kCancelTag);
    }
    setLabelTextById(childByEntry<engine::ui::Text*>(_cancelButton, kCancelCaptionEntry), kCancelCaptionText);
    if (_topPanel != nullptr) {
        ItemCoins::create()->attachToLayout(childByEntry(_topPanel, kCoinWidgetEntry), this);
        StarProgressBar::create()->attachToLayout(childByEntry(_topPanel, kStarBarEntry), this);
    }

    _boosterGroup = childByEntry(_root, kBoosterGroupEntry);
    // Each button is told its item on attaching, which tryShowBoosterGuide later compares through
    // item().
    for (std::size_t i = 0; i < _boosters.size(); ++i) {
        _boosters[i] = ItemLevelBooster::create();
        _boosters[i]->attachToLayout(childByEntry(_boosterGroup, kBoosterButtons[i].holderEntry), this,
                                     kBoosterButtons[i].item);
    }

    // The indexes used below follow kTicketEntries, and ticketCounterNode promises callers the
    // same order, so a new counter belongs at the end.
    for (std::size_t i = 0; i < _ticketNodes.size(); ++i) {
        _ticketNodes[i] = childByEntry(_root, kTicketEntries[i]);
    }
    _magicPairTickets = NodeMagicPairTickets::create();
    _magicPairTickets->attachToLayout(_ticketNodes[0], this);
    _monkeyRunTickets = NodeMonkeyRunTickets::create();
    _monkeyRunTickets->attachToLayout(_ticketNodes[1], this);
    _mergeTickets = NodeMergeTicketCounter::create();
    _mergeTickets->attachToLayout(_ticketNodes[2], this);
    _wishWheelTickets = NodeWishWheelTicketCounter::create();
    _wishWheelTickets->attachToLayout(_ticketNodes[3], this);
    _treasureExpressTickets = NodeTreasureExpressTicket::create();
    _treasureExpressTickets->attachRootNode(_ticketNodes[4], this);

    engine::Node* goalGroup = childByEntry(_root, kGoalGroupEntry);
    raiseOnTallScreen(goalGroup);
    _goalIcon = childByEntry(goalGroup, kGoalIconEntry);
    _goalText = childByEntry<engine::ui::Text*>(goalGroup, kGoalTextEntry);
    showGoalPicture();

    engine::Node* coinGroup = childByEntry(_topPanel, kCoinGroupEntry);
    _coinIcon = childByEntry(coinGroup, kCoinIconEntry);
    _coinText = childByEntry<engine::ui::Text*>(coinGroup, kCoinTextEntry);
    // coinsCount is static and still holds the last level's total. It is cleared first, and adding
    // 0 then writes the fresh count into the label.
    coinsCount = 0;
    addCoins(0);
    _settingsButton = childByEntry<engine::ui::Widget*>(_root, kSettingsButtonEntry);
    raiseOnTallScreen(_settingsButton);
    bindButtonTouch(_settingsButton, this);
    if (_settingsButton != nullptr) {
        _settingsButton->setTag(kSettingsTag);
    }
    // The HUD's texts come from the layout and the counts: a new language changes none of them.
    engine::NotificationCenter::getInstance()->addObserver(this, "update_language", [](engine::Ref*) {});
    // Comes after the counters are created and attached, because it calls through their pointers
    // and looks at which nodes are visible.
    placeTicketCounters();
    refresh();
    return true;
}

// Runs once from init, after the goal icon and the goal bar have been looked up.
void LayerBubbleHud::showGoalPicture()
{
    setVisibleIf(_goalIcon, true);
    if (LevelData::mode == kModeGems && LevelData::isAboveLevelTen()) {
        // The icon is hidden but stays in the tree: the head takes its place and parent from it,
        // and goalIconPosition still measures from it.
        setVisibleIf(_goalIcon, false);
        if (_goalIcon != nullptr && _goalIcon->getParent() != nullptr) {
            _pandaHead = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_north/panda_head.skel",
                                                                         "les_checked/les_north/panda_head.atlas", 1.0f);
            _pandaHead->setAnimation(0, "idle", true);
            _pandaHead->setPosition(_goalIcon->getPosition() - engine::Vec2(0.0f, kPandaDown));
            _pandaHead->setScale(kPandaScale);
            _goalIcon->getParent()->addChild(_pandaHead);
        }
        return;
    }
    // A mode without a row, such as 5, keeps the picture the layout came with.
    for (const GoalPicture& picture : kGoalPictures) {
        if (picture.mode != LevelData::mode) {
            continue;
        }
        if (picture.bar) {
            if (_goalBar != nullptr) {
                _goalBar->loadTexture(picture.file);
            }
        } else {
            showPicture(_goalIcon, picture.file);
        }
    }
}

// The maximum only grows, so a lower count set later shortens the bar instead of refilling it.
// After 30 and then 20, the maximum stays 30 and the bar goes to 66 percent.
void LayerBubbleHud::setGoalCount(int count)
{
    _goalCount = count;
    _maxGoalCount = std::max(_maxGoalCount, count);
    addGoalProgress(0);
}

void LayerBubbleHud::addGoalProgress(int delta)
{
    // Clamped so that clearing more than the goal asks for shows 0 and not a negative count.
    _goalCount = std::max(0, _goalCount + delta);
    if (_goalText != nullptr) {
        _goalText->setString(std::to_string(_goalCount));
    }
    // The head smiles on progress only: setGoalCount passes 0, which leaves it idle. The idle
    // animation is queued to take over after the smile.
    if (LevelData::mode == kModeGems && delta < 0 && _level > 10 && _pandaHead != nullptr) {
        _pandaHead->setAnimation(0, "smile", false);
        _pandaHead->addAnimation(0, "idle", true, kPandaSmileSeconds);
    }
    // The maximum is the divisor, so nothing moves until a count above 0 has been set.
    if ((LevelData::mode == kModeBoss || LevelData::mode == kModeVillain) && _maxGoalCount > 0 && _goalBar != nullptr) {
        // The fraction is cut off: 7 left of 30 gives 23.33 and the bar aims at 23.
        const int percent = static_cast<int>(static_cast<float>(_goalCount) / static_cast<float>(_maxGoalCount) * 100.0f);
        // An earlier progress action may still be running; left alone, it would pull the bar
        // towards its old target alongside the new one.
        _goalBar->stopAllActions();
        _goalBar->runAction(engine::ProgressTo::create(kGoalBarSeconds, static_cast<float>(percent)));
    }
}

void LayerBubbleHud::addCoins(int delta)
{
    coinsCount = std::max(0, coinsCount + delta);
    if (_coinText != nullptr) {
        _coinText->setString(TextTable::formatThousands(coinsCount));
    }
}

// The HUD does not watch the booster bar, so this has to be called after a booster is armed or
// cleared.
void LayerBubbleHud::refresh()
{
    setVisibleIf(_boosterGroup, !LayerBoosterBar::isAnyArmed());
    setVisibleIf(_cancelButton, LayerBoosterBar::isAnyArmed());
}

// Shows the buttons whatever boosterIndex says, so it also works while the used ball still counts
// as armed. A refresh at that moment would bring the cancel button back.
void LayerBubbleHud::hideBoosterButtons()
{
    setVisibleIf(_boosterGroup, true);
    setVisibleIf(_cancelButton, false);
}

// The zero vector relative to the anchor gives the icon's own anchor point in world space. Without
// an icon the result is the origin.
engine::Vec2 LayerBubbleHud::coinIconPosition() const
{
    return _coinIcon != nullptr ? _coinIcon->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
}

engine::Vec2 LayerBubbleHud::goalIconPosition() const
{
    return _goalIcon != nullptr ? _goalIcon->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
}

void LayerBubbleHud::tryShowBoosterGuide()
{
    if (LayerGuide::instance == nullptr) {
        return;
    }
    // The outer loop runs over the items so that kGuideOrder sets the sequence, not the buttons'
    // order on screen. Items without running unlimited time are skipped.
    for (GameItem item : kGuideOrder) {
        if (!ItemInventory::isUnlimited(item)) {
            continue;
        }
        for (ItemLevelBooster* booster : _boosters) {
            if (booster == nullptr || booster->item() != item || booster->holder() == nullptr) {
                continue;
            }
            engine::Node* glow = childByEntry(booster->holder(), kGlowEntry);
            // The glow is off just while the guide is handed the holder, and is switched on again
            // straight after.
            setVisibleIf(glow, false);
            LayerGuide::instance->tryShowBubbleBottomHonoluluRing(booster->holder());
            setVisibleIf(glow, true);
        }
    }
}

void LayerBubbleHud::placeTicketCounters()
{
    _magicPairTickets->updateVisibility();
    _mergeTickets->updateVisibility();
    _wishWheelTickets->updateVisibility();
    _treasureExpressTickets->isEventOn();
    // The size is tested first because index 1 exists only when there are at least two fills.
    const bool blueMeter = LevelData::boosterFills.size() > static_cast<std::size_t>(kBlueMeter) &&
                           LevelData::boosterFills[kBlueMeter] > 0.0f;
    int slot = blueMeter ? kTicketSlotsOfBlueMeter : 0;
    for (engine::Node* node : _ticketNodes) {
        // Hidden counters use up no place, so the visible ones close up. Without the blue meter
        // three of them stand at 120, 200 and 280; with it the first starts at 280.
        if (node != nullptr && node->isVisible()) {
            node->setPosition(kTicketX, kTicketFirstY + kTicketSpacing * static_cast<float>(slot));
            ++slot;
        }
    }
}

void LayerBubbleHud::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    const auto* button = dynamic_cast<engine::Node*>(sender);
    if (button != nullptr && button->getTag() == kSettingsTag) {
        // The static type is set before create(), so that it is in place while the settings layer
        // is being built.
        LayerSettings::type = 1;
        if (getParent() != nullptr) {
            getParent()->addChild(LayerSettings::create(), 0, "LayerSetting");
        }
        return;
    }
    // The HUD changes nothing itself here; the board handles the armed booster. Without a board
    // the press only makes its sound.
    if (LayerBubbleBoard::instance != nullptr) {
        LayerBubbleBoard::instance->useHudBooster();
    }
}
