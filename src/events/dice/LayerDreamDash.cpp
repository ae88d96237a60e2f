/*
 * Runs the dice event's screen: it builds the layout, fills it from saved progress, routes button
 * touches and keeps the dice count and countdown current. init turns tickets into dice, binds the
 * layout's nodes, registers for two notifications, and then resets and shows the screen, in that
 * order, since show uses the bound nodes and the reset fields. Progress lives in saved settings
 * and is read again when the screen is shown. Dice changes come back through "add_dice_num", and
 * the gift popup opens on "dream_dash_first_gift". Touches meet in onButtonTouch, which chooses by
 * the widget's tag and ignores them while _busy is set.
 */
#include "events/dice/LayerDreamDash.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/DreamDashBoard.h"
#include "events/dice/LayerDreamHelp.h"
#include "events/dice/LayerDreamSale.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Layout and node names (string-table entries).
constexpr int kLayoutEntry = 217;
constexpr int kBoardEntry = 218;
constexpr int kTokenEntry = 219;
constexpr int kMoneyBarEntry = 220;
constexpr int kMoneyGroupEntry = 221;
// First of three consecutive entries, 222 to 224, one for each money threshold; showBoardLevel
// reaches them by adding threshold - 1.
constexpr int kFirstOpenMarkEntry = 222;
constexpr int kPotLabelEntry = 225;
constexpr int kBoardCoinsLabelEntry = 226;
constexpr int kCountdownLabelEntry = 227;
constexpr int kCloseEntry = 228;
constexpr int kSaleEntry = 229;
constexpr int kTicketBarEntry = 230;
constexpr int kRollEntry = 231;
constexpr int kTicketLabelEntry = 232;
constexpr int kDiceLabelEntry = 233;
constexpr int kNoDicePanelEntry = 234;
constexpr int kDiceIconEntry = 235;
constexpr int kGuideBubbleEntry = 236;
constexpr int kHintEntry = 237;
constexpr int kPlayEntry = 238;
constexpr int kTallHintEntry = 239;
constexpr int kDiceHolderEntry = 240;
constexpr int kBannerHolderEntry = 241;
constexpr int kHelpEntry = 243;
// First of eight consecutive entries, 245 to 252, matched by position with kTextIds.
constexpr int kFirstInfoTextEntry = 245;
constexpr int kHintHandEntry = 260;
constexpr int kGiftPopupEntry = 308;
constexpr int kGiftTextEntry = 309;
constexpr int kGiftCountEntry = 311;
constexpr int kCollectEntry = 276;
constexpr int kTitleTextEntry = 60;
constexpr int kTitlePictureEntry = 9;

// Button tags.
enum Tag : int {
    // These values are stored on the widgets with setTag and read back in onButtonTouch, so they
    // must stay distinct. A claimed gift button gets -1, which matches none of them.
    kTagClose = 1,
    kTagSale = 2,
    kTagRoll = 3,
    kTagPlay = 4,
    kTagCollectReward = 5,
    kTagCollectBoard = 6,
    kTagHelp = 7,
    kTagClaimGift = 8,
    kTagHint = 9,
};

constexpr int kShowEndFrame = 70;
constexpr int kCloseStartFrame = 335;
constexpr int kCloseEndFrame = 360;
constexpr int kFirstVisitStart = 100;
constexpr int kFirstVisitEnd = 160;
constexpr int kHintHideStart = 83;
constexpr int kHintHideEnd = 92;
constexpr int kGiftOpenEnd = 36;
// The gift popup's timeline opens up to frame 36, loops from 36 to 335 while it waits, and closes
// from 335 to 357, so the closing part starts where the loop ends.
constexpr int kGiftLoopEnd = 335;
constexpr int kGiftCloseStart = 335;
constexpr int kGiftCloseEnd = 357;
constexpr float kGiftLoopAfter = 0.6f;
constexpr int kGiftPopupZ = 5;
constexpr int kSalePopupZ = 2;
// Higher than kGiftPopupZ and kSalePopupZ, so flying step money is drawn over those popups.
constexpr int kMoneyLabelZ = 8;

constexpr float kBobDistance = 10.0f;
constexpr float kBobSeconds = 0.66f;
constexpr float kGuideDelay = 0.92f;
// Compared with >, so the bubble still appears at a saved count of 0, 1 or 2 and stays away from 3
// on.
constexpr int kGuideRollsShown = 2;
constexpr float kCountPopLow = 1.5f;
constexpr float kCountPopHigh = 2.3f;
constexpr float kCountPopSeconds = 0.18f;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPanelSlideSeconds = 0.3f;
// The roll button moves by a third of this, 100 points.
constexpr float kPanelSlideDistance = 300.0f;
// Raises the whole layer on tall screens, so world points and the layer's own points differ there
// by this much; screenPoint takes care of it.
constexpr float kTallLift = 80.0f;
const engine::Color3B kGreyedRoll(160, 160, 160);

// The gifts of a visit: one die after two days away, and a flight of the sale banner once a
// day since the last gift after a sale, at most every half hour.
constexpr int kDiceGiftPause = 172799;
// This pause and the two beside it are compared with >, so the full round period already counts:
// 86400 seconds here, 172800 for the dice gift and 1800 for the banner.
constexpr int kSaleGiftPause = 86399;
constexpr int kFlyByPause = 1799;
constexpr float kVisitGiftDelay = 0.6f;
constexpr float kBannerTravel = 400.0f;
constexpr float kBannerMoveSeconds = 1.2f;
constexpr float kBannerStay = 2.0f;
constexpr int kFirstGiftDice = 1;
constexpr int kSaleGiftDice = 5;

// Order matters: item i goes to layout entry 245 + i, so the third id, 301, fills entry 247.
constexpr int kTextIds[] = {566, 550, 301, 302, 551, 300, 552, 568};

void post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// The default decides what a time that was never saved means: passing the current time gives 0
// seconds elapsed, while passing 0 gives the whole clock value. The subtraction is done in 64 bits
// and narrowed afterwards.
int elapsedSince(const char* key, int defaultValue)
{
    return static_cast<int>(static_cast<std::int64_t>(gameClockSeconds()) - getSavedInt(key, defaultValue));
}

} // namespace

// The observers registered in init capture this, so they must be gone before the layer is; a later
// notification would otherwise call into a destroyed object.
LayerDreamDash::~LayerDreamDash()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerDreamDash::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    markShown();
    const std::string file = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(file);
    addChild(_layout);
    _timeline = engine::CSLoader::createTimeline(file);
    _layout->runAction(_timeline.get());
    // Done before the observers exist and before any node is bound, so the notice that addDice
    // posts does not reach this screen; show reads the new count itself.
    convertTickets();
    bindNodes();
    refreshTexts();
    engine::NotificationCenter::getInstance()->addObserver(this, "add_dice_num",
                                                           [this](engine::Ref*) { refreshDiceCount(); });
    engine::NotificationCenter::getInstance()->addObserver(this, "dream_dash_first_gift",
                                                           [this](engine::Ref*) { showFirstGift(); });
    // Moves the layer as a whole, so the layout, popups and money labels added to it rise
    // together.
    setPositionY(isTallScreen() ? kTallLift : 0.0f);
    resetScreenState();
    show();
    return true;
}

void LayerDreamDash::convertTickets()
{
    const int tickets = ticket();
    // Converts whole sets and keeps the rest: 27 tickets make 27 / 12 = 2 sets, so 2 * 3 = 6 dice
    // are added and 27 % 12 = 3 tickets stay saved. Below 12 nothing is written.
    if (tickets >= kTicketsPerSet) {
        addDice(tickets / kTicketsPerSet * kDicePerSet);
        setSavedInt("dream_ticket", tickets % kTicketsPerSet);
    }
}

// Parents are looked up before their children: the token is searched in _board, the money bar in
// _moneyGroup, the dice label in _rollButton and the ticket widgets in _noDicePanel. Moving a
// child's line above its parent's would search in a null node.
void LayerDreamDash::bindNodes()
{
    _board = childByEntry(_layout, kBoardEntry);
    _token = childByEntry(_board, kTokenEntry);
    _moneyGroup = childByEntry(_layout, kMoneyGroupEntry);
    _moneyBar = childByEntry<engine::ui::LoadingBar*>(_moneyGroup, kMoneyBarEntry);
    _potLabel = childByEntry<engine::ui::Text*>(_layout, kPotLabelEntry);
    _coinsLabel = childByEntry<engine::ui::Text*>(_layout, kBoardCoinsLabelEntry);
    _countdownLabel = childByEntry<engine::ui::Text*>(_layout, kCountdownLabelEntry);
    _rollButton = childByEntry(_layout, kRollEntry);
    _diceLabel = childByEntry<engine::ui::Text*>(_rollButton, kDiceLabelEntry);
    _noDicePanel = childByEntry(_layout, kNoDicePanelEntry);
    _ticketBar = childByEntry<engine::ui::LoadingBar*>(_noDicePanel, kTicketBarEntry);
    _ticketLabel = childByEntry<engine::ui::Text*>(_noDicePanel, kTicketLabelEntry);
    _diceIcon = childByEntry(_layout, kDiceIconEntry);
    _guideBubble = childByEntry(_layout, kGuideBubbleEntry);
    _hint = childByEntry(_layout, kHintEntry);
    _tallHint = childByEntry(_layout, kTallHintEntry);
    _hintHand = childByEntry(_layout, kHintHandEntry);

    // One touch handler serves all these buttons, so the tag set below is what tells them apart.
    const struct {
        engine::Node* node;
        int tag;
    } buttons[] = {
        {childByEntry(_layout, kCloseEntry), kTagClose}, {childByEntry(_layout, kSaleEntry), kTagSale},
        {_rollButton, kTagRoll},                           {childByEntry(_noDicePanel, kPlayEntry), kTagPlay},
        {childByEntry(_layout, kHelpEntry), kTagHelp},     {_hintHand, kTagHint},
    };
    for (const auto& button : buttons) {
        if (engine::ui::Widget* widget = bindButtonTouch(button.node, this)) {
            widget->setTag(button.tag);
        }
    }

    engine::Node* diceHolder = childByEntry(_layout, kDiceHolderEntry);
    engine::Node* bannerHolder = childByEntry(_layout, kBannerHolderEntry);
    // The skeletons are created once and kept hidden. Each goes under its holder from the layout,
    // or straight under _layout if the holder is not found, so the scene tree owns it either way.
    _airplane = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_loop/airplane.skel",
                                                                "les_checked/les_loop/airplane.atlas");
    _airplane->setVisible(false);
    (bannerHolder != nullptr ? bannerHolder : _layout)->addChild(_airplane);
    const engine::Vec2 dicePositions[] = {{-75.0f, -25.0f}, {50.0f, -35.0f}};
    for (int i = 0; i < 2; ++i) {
        engine::SkeletonAnimation* die = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_maintaining/dice_white.skel", "les_checked/les_maintaining/dice_white.atlas");
        die->setPosition(dicePositions[i]);
        die->setVisible(false);
        (diceHolder != nullptr ? diceHolder : _layout)->addChild(die);
        (i == 0 ? _diceA : _diceB) = die;
    }
    // Held by no field: its parent owns it, and when that is the guide bubble it appears and
    // scales together with the bubble.
    engine::SkeletonAnimation* guide = engine::SkeletonAnimation::createWithBinaryFile(
        "les_checked/les_trousers/dq_doily_beenies.skel", "les_checked/les_trousers/dq_doily_beenies.atlas");
    guide->setVisible(false);
    (_guideBubble != nullptr ? _guideBubble : _layout)->addChild(guide);

    // The step money flies in the screen's own points, above the board.
    for (auto& label : _moneyLabels) {
        // A fixed set of twelve labels made in advance. They are children of the layer, not of
        // _layout, so they take the points that screenPoint returns.
        label = engine::ui::Text::create("", "", 30.0f);
        label->setVisible(false);
        addChild(label, kMoneyLabelZ);
    }
}

// Brings the fields back to the saved position with no move in progress. The panel pointers are
// only cleared, no node is removed here, so the panels should be gone before this is called.
void LayerDreamDash::resetScreenState()
{
    playRange(_timeline.get(), 0, 0, false);
    _stepsLeft = 0;
    _piecesInFlight = 0;
    _place = DreamDashBoard::clampPlace(getSavedInt("m_arrowIndex", 0));
    _marker = _place;
    // At most two thresholds count as already rewarded, so the third mark is still open after a
    // reset.
    _rewarded = std::clamp(getSavedInt("show_reward_times", 0), 0, 2);
    _busy = false;
    _rewardPanel = nullptr;
    _completePanel = nullptr;
    _glow = nullptr;
    _giftPopup = nullptr;
    _giftBox = nullptr;
}

// Needs resetScreenState first, because the board pictures, money marks and token position drawn
// below depend on _level, _rewarded and _place.
void LayerDreamDash::show()
{
    playSound("tf_tai_keyboard");
    playRange(_timeline.get(), 0, kShowEndFrame, false);
    setupBoard();
    showBoardLevel();
    placeToken();
    bobToken();
    _shownMoney = getSavedInt("collect_money", 0);
    // The bar spans all three thresholds: with a step of 100, saved money of 150 gives 150 * 100 /
    // 300 = 50 percent.
    if (_moneyBar != nullptr) {
        _moneyBar->setPercent(static_cast<float>(_shownMoney) * 100.0f /
                              static_cast<float>(3 * DreamDashBoard::moneyStep(_level)));
    }
    showTicketBar();
    setLabelText(_diceLabel, std::to_string(getDiceCount()));
    // The roll button and the no-dice panel take turns, so both are set in either case.
    if (getDiceCount() >= 1) {
        setVisibleIf(_rollButton, true);
        setVisibleIf(_noDicePanel, false);
    } else {
        setVisibleIf(_rollButton, false);
        setVisibleIf(_noDicePanel, true);
    }
    // Each board level has its own pot under its own key, for example "gold_star_2" for level 2.
    _pot = getSavedInt(("gold_star_" + std::to_string(_level)).c_str(), 0);
    setLabelText(_potLabel, DreamDashBoard::potText(_pot));
    setLabelText(_coinsLabel, std::to_string(DreamDashBoard::boardCoins(_level)));
    if (getSavedInt("dream_showtime", 0) == 0) {
        markShown();
    }
    // Called once by hand so that the countdown is filled at once instead of after the first
    // second.
    onTimerTick(0.0f);
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, "dream_dash_tick");
    showRollGuide();
    animateDiceIcon(1);

    // Must be read before "intervalTime" is overwritten below. On the very first visit the default
    // is the current time, so the elapsed time is 0 and no die is given.
    const bool visitGift = elapsedSince("intervalTime", gameClockSeconds()) > kDiceGiftPause;
    {
        // The visit's die is the player's in the write that notes the visit: the popup that shows
        // it a moment later only shows it.
        engine::UserDefault::Batch batch;
        setSavedInt("intervalTime", gameClockSeconds());
        if (visitGift) {
            addDice(kFirstGiftDice);
        }
    }
    if (visitGift) {
        // Cleared before posting so that the popup shows "x1", matching the single die added
        // above.
        callLater(this, engine::CallFunc::create([] {
                      bFirstBuy = false;
                      post("dream_dash_first_gift");
                  }),
                  kVisitGiftDelay);
    }

    // The default of 0 lets a player without a saved gift time see the banner. The flight time is
    // saved before the flight begins, so opening the screen again within half an hour does not
    // repeat it.
    if (elapsedSince("intervalFirstBuyTime", 0) > kSaleGiftPause && elapsedSince("intervalFlyTime", 0) > kFlyByPause) {
        setSavedInt("intervalFlyTime", gameClockSeconds());
        engine::SkeletonAnimation* banner = _airplane;
        // Taken before the banner is moved, as both ends of the flight are measured from it: with
        // home at x = 100 it enters from 500, rests at 100 for two seconds and leaves towards
        // -300, about 4.4 seconds in all.
        const engine::Vec2 home = banner->getPosition();
        callLater(this, engine::CallFunc::create([banner, home] {
                      banner->setAnimation(0, "airplane_fly1", true);
                      playSound("tf_equ_beach");
                      banner->setPosition(home + engine::Vec2(kBannerTravel, 0.0f));
                      banner->setOpacity(0);
                      banner->setVisible(true);
                      banner->runAction(engine::Sequence::create(
                          engine::Spawn::create(engine::FadeIn::create(kBannerMoveSeconds),
                                                engine::MoveTo::create(kBannerMoveSeconds, home), nullptr),
                          engine::DelayTime::create(kBannerStay),
                          engine::CallFunc::create([] { playSound("tf_del_link"); }),
                          engine::Spawn::create(engine::FadeOut::create(kBannerMoveSeconds),
                                                engine::MoveTo::create(kBannerMoveSeconds,
                                                                       home - engine::Vec2(kBannerTravel, 0.0f)),
                                                nullptr),
                          engine::Hide::create(), nullptr));
                  }),
                  kVisitGiftDelay);
    }
    showEnterEffect();
}

void LayerDreamDash::showBoardLevel()
{
    // Goes through all levels and not just the current one, so the pictures of the previous level
    // are hidden when the level changes.
    for (int level = 0; level < DreamDashBoard::kLevels; ++level) {
        for (const char* pattern : {"tree_", "map_", "node_bg_"}) {
            setVisibleIf(_board != nullptr ? _board->getChildByName(pattern + std::to_string(level)) : nullptr,
                         level == _level);
        }
    }
    const int step = DreamDashBoard::moneyStep(_level);
    for (int threshold = 1; threshold <= 3; ++threshold) {
        const std::string index = std::to_string(threshold);
        if (_moneyGroup == nullptr) {
            break;
        }
        setLabelText(_moneyGroup->getChildByName<engine::ui::Text*>("gold_item_" + index),
                     std::to_string(threshold * step));
        // The reward picture and the open mark exclude each other. With _rewarded at 1,
        // "img_money_1" is shown and entry 222 hidden, while entries 223 and 224 stay visible for
        // thresholds 2 and 3.
        setVisibleIf(_moneyGroup->getChildByName("img_money_" + index), threshold <= _rewarded);
        setVisibleIf(childByEntry(_moneyGroup, kFirstOpenMarkEntry + threshold - 1), threshold > _rewarded);
    }
}

void LayerDreamDash::showTicketBar()
{
    // A negative count is shown as 0; 9 tickets fill 75 percent and read "9/12".
    const int tickets = std::max(ticket(), 0);
    if (_ticketBar != nullptr) {
        _ticketBar->setPercent(static_cast<float>(tickets) * 100.0f / static_cast<float>(kTicketsPerSet));
    }
    setLabelText(_ticketLabel, std::to_string(tickets) + "/" + std::to_string(kTicketsPerSet));
}

void LayerDreamDash::placeToken()
{
    if (_token != nullptr) {
        // Ends the endless bobbing before the position is set, otherwise the running move would go
        // on shifting the token. bobToken has to be called again to restart it.
        _token->stopAllActions();
        _token->setPosition(DreamDashBoard::tokenPosition(_level, _place));
    }
}

void LayerDreamDash::bobToken()
{
    if (_token == nullptr) {
        return;
    }
    // The two moves cancel out, so the token is back on its place every 1.32 seconds. Call it
    // after placeToken, which stops an earlier loop; two loops at once would add their movements.
    _token->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobSeconds, engine::Vec2(0.0f, kBobDistance)),
        engine::MoveBy::create(kBobSeconds, engine::Vec2(0.0f, -kBobDistance)), nullptr)));
}

void LayerDreamDash::onTimerTick(float)
{
    setLabelText(_countdownLabel, formatCountdown(std::max(secondsLeft(), 0)));
    if (!_timedGiftOnBoard) {
        return;
    }
    const int left = giftSecondsLeft();
    // A remaining time of 0 is still displayed and only a negative one ends the gift. Clearing the
    // flag makes the following ticks stop at the check above.
    if (left < 0) {
        _timedGiftOnBoard = false;
        setVisibleIf(_timedGiftNode, false);
        return;
    }
    setLabelText(textLabelOf(_timedGiftNode), formatCountdownShort(left));
}

void LayerDreamDash::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // While _busy is set even the close button does nothing.
    if (_busy || button == nullptr) {
        return;
    }
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    const int tag = button->getTag();
    if (tag == kTagClose || tag == kTagSale || tag == kTagPlay || tag == kTagHelp) {
        playSound("tf_win_pet");
    }
    switch (tag) {
    case kTagClose:
        closeScreen();
        break;
    case kTagSale:
        // The node name doubles as a guard: a second touch finds the open popup and adds no other.
        if (getChildByName("LayerDreamSale") == nullptr) {
            addChild(LayerDreamSale::create(), kSalePopupZ, "LayerDreamSale");
        }
        break;
    case kTagRoll:
        // The count saved here is the one showRollGuide checks.
        setSavedInt("showDiceGuideTimes", getSavedInt("showDiceGuideTimes", 0) + 1);
        setVisibleIf(_guideBubble, false);
        // The frames from 100 to 160 play on the first roll only; the saved flag keeps them from
        // playing on later visits.
        if (!getSavedBool("showDreamDashGuide", false)) {
            playRange(_timeline.get(), kFirstVisitStart, kFirstVisitEnd, false);
            setSavedBool("showDreamDashGuide", true);
        }
        playSound("tf_tax_bestseller");
        rollDice();
        break;
    case kTagPlay:
        SceneHome::requestLayer(kLayerLevelStart);
        break;
    case kTagCollectReward:
        closeRewardPanel();
        break;
    case kTagCollectBoard:
        closeBoardComplete();
        break;
    case kTagHelp:
        // Added to the parent, beside this layer, so it does not take part in the lift for tall
        // screens.
        if (getParent() != nullptr && getParent()->getChildByName("LayerDreamHelp") == nullptr) {
            getParent()->addChild(LayerDreamHelp::create(), kSalePopupZ, "LayerDreamHelp");
        }
        break;
    case kTagClaimGift:
        if (_giftPopup == nullptr) {
            break;
        }
        playSound("tf_cil_champion");
        playRange(_giftTimeline.get(), kGiftCloseStart, kGiftCloseEnd, false);
        playSound("tf_tai_keyboard");
        // Makes further touches fall through to the default case while the closing animation runs,
        // so the claim cannot be handled twice.
        button->setTag(-1);
        // No dice are added here, the count is only displayed again. The popup stays for half a
        // second to let its closing frames play, and clearing the pointer lets showFirstGift open
        // another.
        callLater(this, engine::CallFunc::create([this] {
                      refreshDiceCount();
                      if (_giftPopup != nullptr) {
                          _giftPopup->removeFromParent();
                          _giftPopup = nullptr;
                      }
                  }),
                  0.5f);
        break;
    case kTagHint:
        callLater(this, engine::CallFunc::create([this] { setVisibleIf(_hintHand, false); }), 0.17f);
        playRange(_timeline.get(), kHintHideStart, kHintHideEnd, false);
        setVisibleIf(_hint, false);
        setVisibleIf(_tallHint, false);
        break;
    default:
        break;
    }
}

// Only asks the home scene for the map layer and starts the closing frames; this method does not
// remove the layer itself.
void LayerDreamDash::closeScreen()
{
    playSound("tf_tai_keyboard");
    SceneHome::requestLayer(kLayerDreamDashMap);
    playRange(_timeline.get(), kCloseStartFrame, kCloseEndFrame, false);
}

void LayerDreamDash::refreshTexts()
{
    for (std::size_t i = 0; i < std::size(kTextIds); ++i) {
        setLabelTextById(childByEntry<engine::ui::Text*>(_layout, kFirstInfoTextEntry + static_cast<int>(i)),
                         kTextIds[i]);
    }
}

// Runs on each "add_dice_num" notice. If the roll button was hidden and there is a die now, it
// brings the button back and skips the count effect.
void LayerDreamDash::refreshDiceCount()
{
    setLabelText(_diceLabel, std::to_string(getDiceCount()));
    if (_rollButton == nullptr) {
        return;
    }
    if (!_rollButton->isVisible()) {
        if (getDiceCount() >= 1) {
            showRollButton(true);
        }
        return;
    }
    if (_diceLabel != nullptr) {
        // Grows to 2.3 and settles at 1.5, which is the label's resting scale here, not 1.
        _diceLabel->runAction(engine::Sequence::create(engine::ScaleTo::create(kCountPopSeconds, kCountPopHigh),
                                                       engine::ScaleTo::create(kCountPopSeconds, kCountPopLow),
                                                       nullptr));
    }
    for (const char* particles : {"option/pla_rai_preprocessor.plist", "option/pla_inl_bang.plist"}) {
        addParticleEffect(_rollButton, particles, engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1.0f);
    }
}

void LayerDreamDash::showRollButton(bool shown)
{
    if (_rollButton == nullptr) {
        return;
    }
    if (shown) {
        // A hiding sequence may still be running and would hide the button again. It also leaves
        // the button grey, so colour and scale are restored too.
        _rollButton->stopAllActions();
        _rollButton->setColor(engine::Color3B::WHITE);
        _rollButton->setScale(1.0f);
        _rollButton->setVisible(true);
        setVisibleIf(_noDicePanel, false);
        return;
    }
    _rollButton->setColor(kGreyedRoll);
    engine::Node* panel = _noDicePanel;
    // Shrinks and regrows in 0.2 seconds, slides up 100 points in 0.3 and hides. The zero-length
    // move then takes it back down unseen, so it is in its usual place when shown again, and only
    // then does the panel appear.
    _rollButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f),
        engine::MoveBy::create(kPanelSlideSeconds, engine::Vec2(0.0f, kPanelSlideDistance / 3.0f)),
        engine::Hide::create(),
        engine::MoveBy::create(0.0f, engine::Vec2(0.0f, -kPanelSlideDistance / 3.0f)),
        engine::CallFunc::create([panel] { setVisibleIf(panel, true); }), nullptr));
}

void LayerDreamDash::showRollGuide()
{
    // Without dice the roll button is hidden and there is nothing to point at, so show must have
    // set the button's visibility before calling this.
    if (_guideBubble == nullptr || getSavedInt("showDiceGuideTimes", 0) > kGuideRollsShown || _rollButton == nullptr ||
        !_rollButton->isVisible()) {
        return;
    }
    engine::Node* bubble = _guideBubble;
    // Hidden and scaled to 0 first, so that after the delay it grows from nothing instead of
    // flashing at full size.
    bubble->setVisible(false);
    bubble->setScale(0.0f);
    callLater(this, engine::CallFunc::create([bubble] {
                  bubble->setVisible(true);
                  bubble->runAction(engine::ScaleTo::create(0.2f, 1.0f));
              }),
              kGuideDelay);
}

void LayerDreamDash::showFirstGift()
{
    // One popup at a time: a repeated notification while one is open is ignored.
    if (_giftPopup != nullptr) {
        return;
    }
    playSound("tf_tai_keyboard");
    engine::Node* layout = nullptr;
    _giftPopup = openPanel(kGiftPopupEntry, kGiftOpenEnd, _giftTimeline, layout);
    engine::ActionTimeline* timeline = _giftTimeline.get();
    // Starts the waiting loop at 0.6 seconds. It is attached to the popup and not to the layer,
    // since it concerns only that popup's timeline.
    callLater(_giftPopup,
              engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(kGiftOpenEnd, kGiftLoopEnd, true); }),
              kGiftLoopAfter);
    engine::Node* panel = childByEntries(layout, {2, 3});
    if (engine::ui::Widget* claim = bindButtonTouch(childByEntry(panel, kCollectEntry), this)) {
        claim->setTag(kTagClaimGift);
        setLabelTextById(textLabelOf(claim), 310);
    }
    // The title exists both as a picture and as text; language 0 uses the picture and the others
    // the text, so exactly one is chosen.
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(childByEntry(panel, kTitlePictureEntry), pictureTitle);
    engine::ui::Text* title = childByEntry<engine::ui::Text*>(panel, kTitleTextEntry);
    setVisibleIf(title, !pictureTitle);
    setLabelTextById(title, 553);
    // Affects only the wording and the number shown, "x5" or "x1". The flag is cleared at the end,
    // so the next popup counts as a normal gift unless it is set again.
    const int dice = bFirstBuy ? kSaleGiftDice : kFirstGiftDice;
    if (bFirstBuy) {
        setLabelTextById(childByEntry<engine::ui::Text*>(panel, kGiftTextEntry), 567);
    } else {
        setLabelTextLines(childByEntry<engine::ui::Text*>(panel, kGiftTextEntry), 557, 2);
    }
    setLabelText(childByEntry<engine::ui::Text*>(panel, kGiftCountEntry), "x" + std::to_string(dice));
    // The gift was paid by the write that gave it; the popup and its claim only show it.
    bFirstBuy = false;
}

engine::Node* LayerDreamDash::openPanel(int layoutEntry, int frames, engine::RefPtr<engine::ActionTimeline>& timeline,
                                        engine::Node*& layout)
{
    engine::Node* holder = engine::Layer::create();
    addChild(holder, kGiftPopupZ);
    // Added before the layout so that it lies behind it; both belong to the holder, and removing
    // that closes the panel.
    holder->addChild(createScreenDim(engine::Color4B(0, 0, 0, 200)));
    layout = addPopupLayout(holder, stringTableEntry(layoutEntry), frames, timeline);
    return holder;
}

engine::Vec2 LayerDreamDash::screenPoint(const engine::Node* node) const
{
    // Takes the node's anchor point to world space and from there into this layer's space. On a
    // lifted layer a world height of 500 becomes 420. A null node gives the origin.
    return node != nullptr ? convertToNodeSpace(node->convertToWorldSpaceAR(engine::Vec2())) : engine::Vec2();
}

int LayerDreamDash::toolKind(int index) const
{
    // An index outside the list, negative ones included, gives -1 instead of reading past the
    // vector; toolPlace does the same.
    return index >= 0 && index < toolCount() ? _tools[static_cast<std::size_t>(index)].kind : -1;
}

int LayerDreamDash::toolPlace(int index) const
{
    return index >= 0 && index < toolCount() ? _tools[static_cast<std::size_t>(index)].place : -1;
}
