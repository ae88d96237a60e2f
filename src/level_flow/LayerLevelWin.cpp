/*
 * Books a won level and then plays the win out on screen. Building the screen lays out its nodes
 * with the stars hidden and counts the win for the level chest, the monthly pass and the
 * tournament. refresh then pays coins and stars and queues one timed sequence: the coin panel
 * first, then a star every half second, the first of which also brings the event panels. The
 * bonus, the total and the star nodes are prepared by the early steps and read by the later ones,
 * so init has to come before refresh and refresh before the coins are shown. Either button moves
 * the stored level on and posts the notification to go to it.
 */
#include "level_flow/LayerLevelWin.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "build/LayerVilla.h"
#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyWin.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamRub.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerJigsawWin.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/LayerMonopolyIntro.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMagicPairIntro.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerMonkeyRunIntro.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerShellTicketBar.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/LayerTreasureExpressReward.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerJackpotTicket.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/LayerWishWheelWin.h"
#include "hub/EnterLevelFromType.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeTicketProgress.h"
#include "store/LayerMagicalSale.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelChest.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"
#include "stores/WidgetTouch.h"

namespace {

// The Entry constants index the string table, whose strings name layout files and the nodes inside
// them. They have to match the layouts, because a node is found by its name alone.
constexpr int kScreenEntry = 10;
constexpr int kBannerEntry = 13;
constexpr int kPanelEntry = 14;
constexpr int kRootEntry = 2;
constexpr int kPanelRootEntry = 3;
constexpr int kContinueEntry = 4;
constexpr int kNextEntry = 19;
constexpr int kInfoEntry = 20;
constexpr int kTotalEntry = 24;
constexpr int kLevelCoinsEntry = 25;
constexpr int kBonusEntry = 26;
constexpr int kPerkEntry = 28;
constexpr int kStarSlotEntry = 29;
constexpr int kStarEntry = 30;
constexpr int kDoubleCoinsEntry = 31;
constexpr int kArrivalEntry = 44;
constexpr int kTextNext = 82;
constexpr int kFirstInfoText = 79;

constexpr float kTallLift = 80.0f;
constexpr int kScreenFrames = 150;
constexpr int kPanelFrames = 35;
constexpr const char* kWinSkeleton = "les_checked/les_bandwidth/Spine_Level_Win.skel";
constexpr const char* kWinAtlas = "les_checked/les_bandwidth/Spine_Level_Win.atlas";
constexpr const char* kLightSkeleton = "les_checked/les_sure/star_win_light.skel";
constexpr const char* kLightAtlas = "les_checked/les_sure/star_win_light.atlas";
// Seconds the win animation stands before it shrinks away. The coin step below waits for the same
// moment, so the two change together.
constexpr float kWinAnimationGone = 2.6667f;
constexpr float kWinAnimationFade = 0.2f;
constexpr float kCoinStepAfter = 2.66667f;
// Longer than the flight of a star (0.4 s), so one star has landed before the next sets off.
constexpr float kStarEvery = 0.5f;
constexpr float kStarRise = 250.0f;
constexpr float kStarFlight = 0.4f;
// These names are the keys of values already saved on players' devices; under a new name the old
// value would no longer be found and the default would be read.
constexpr const char* kLastWinKey = "last_win_time";
constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kBucketKey = "a_test_bubble";

// With bands of 50 levels the last reported level, 499, falls in band 9, so the event names end in
// 0 to 9.
constexpr int kAnalyticsLastLevel = 499;
constexpr int kAnalyticsBand = 50;
constexpr int kBucketLastLevel = 9;
// Compared with the level being entered, not the one just won.
constexpr int kEveryContinueFrom = 50;
constexpr int kInterstitialMessage = 3;

constexpr float kSlotTop = 1201.0f;
constexpr float kSlotStep = 110.0f;
constexpr float kSlotTallLift = 160.0f;
constexpr float kSlotX = 360.0f;
// Panels lie below the effects, which use the next z order, so trails and flashes are drawn over
// them.
constexpr int kPanelZ = 10;
constexpr int kEffectZ = 11;
constexpr float kArrivalStep = 0.2f;
constexpr float kArrivalAfter = 0.78333f;
constexpr float kJackpotDropAfter = 0.9f;
constexpr int kJackpotFreeDropAt = 5;
// The highest ticket count at which a win still adds one: at 9 the panel comes and a ticket is
// added, at 10 the event is passed over. The dream limit below works the same way with 11.
constexpr int kShellTicketsMax = 9;
constexpr int kDreamTicketsMax = 11;

// Height of an event panel by its place from the top, starting at 0. Place 2 lies at 1201 - 2 *
// 110 = 981, or at 1141 on a tall screen. The arrival effect uses the same function, so panel and
// effect stay aligned.
float slotHeight(int slot)
{
    return kSlotTop - kSlotStep * static_cast<float>(slot) + (isTallScreen() ? kSlotTallLift : 0.0f);
}

} // namespace

LayerLevelWin::~LayerLevelWin() = default;

// The base grows by 10 coins for every full 95 levels, and the perk raises it by its percentage.
// Level 200 gives 200 / 95 = 2, so 120 coins; with a perk of 50 that becomes 1.5 * 120 = 180. The
// division is a whole-number one on purpose of the steps: level 94 still gives 100, level 95 gives
// 110. A fraction left by the perk is cut off, not rounded.
int LayerLevelWin::levelBonus(int level, int coinPercent)
{
    const int base = (level / 95) * 10 + 100;
    if (coinPercent < 1) {
        return base;
    }
    return static_cast<int>((static_cast<float>(coinPercent) / 100.0f + 1.0f) * static_cast<float>(base));
}

// From level 50 on the answer is yes at each continue. Below that it is yes for continues 0, 2, 4
// and no for 1, 3, 5, so the first continue of a run asks and the second does not.
bool LayerLevelWin::asksInterstitial(int newLevel, int continues)
{
    return newLevel > kEveryContinueFrom - 1 || continues % 2 == 0;
}

// Builds the screen in its resting state and books the counters that need no payment. Those
// counters are raised here and not in refresh, so one screen may be created per win; a second one
// would count the level again.
bool LayerLevelWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_ban_rail");
    // Tall screens move the layout, the win animation and the banner up by the same amount.
    const float lift = isTallScreen() ? kTallLift : 0.0f;
    _layout = addPopupLayout(this, stringTableEntry(kScreenEntry), kScreenFrames, _timeline);
    _layout->setPositionY(lift);

    if (engine::SkeletonAnimation* win = engine::SkeletonAnimation::createWithBinaryFile(kWinSkeleton, kWinAtlas, 1.0f)) {
        win->setAnimation(0, "idle", false);
        win->setPosition(360.0f, 750.0f + lift);
        win->setScale(0.7f);
        addChild(win);
        // After 2.6667 s the animation shrinks and fades for 0.2 s and then removes itself, so
        // nothing else has to keep track of it.
        win->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWinAnimationGone),
            engine::Spawn::create(engine::ScaleTo::create(kWinAnimationFade, 0.0f), engine::FadeOut::create(kWinAnimationFade)),
            engine::RemoveSelf::create()));
    }
    addPopupDim(_layout);
    if (engine::Node* banner = childByEntry(_layout, kBannerEntry)) {
        banner->setLocalZOrder(1);
        banner->setPositionY(banner->getPositionY() + lift);
    }

    _panelLayout = addPopupLayout(_layout, stringTableEntry(kPanelEntry), 0, _panelTimeline);
    // Holds the coin panel on its first frame until showCoins plays it.
    _panelTimeline->gotoFrameAndPause(0);
    _panelRoot = childByEntries(_panelLayout, {kRootEntry, kPanelRootEntry});
    // One handler serves both buttons, since either of them continues.
    auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    _continueButton = bindTouch(childByEntry(_panelRoot, kContinueEntry), handler);
    _nextButton = bindTouch(childByEntry(_panelRoot, kNextEntry), handler);
    if (_continueButton != nullptr) {
        _continueButton->setTag(0);
    }
    if (_nextButton != nullptr) {
        _nextButton->setTag(1);
        setLabelTextById(textLabelOf(_nextButton), kTextNext);
    }
    engine::Node* info = childByEntry(_panelRoot, kInfoEntry);
    // The three captions use consecutive name entries (21 to 23) and consecutive texts (79 to 81),
    // so the two runs have to stay in step.
    for (int i = 0; i < 3; ++i) {
        setLabelTextById(childByEntry<engine::ui::Text*>(info, 21 + i), kFirstInfoText + i);
    }
    _totalCoinsLabel = childByEntry<engine::ui::Text*>(info, kTotalEntry);
    _levelCoinsLabel = textLabelOf(childByEntry(info, kLevelCoinsEntry));
    engine::Node* bonus = childByEntry(info, kBonusEntry);
    _bonusCoinsLabel = textLabelOf(bonus);
    _perkLabel = childByEntry(bonus, kPerkEntry);
    // The slots are named from 1 while the array counts from 0: slot 3 goes to _stars[2]. A star
    // that is not found is stored as null, which revealStar checks for.
    for (int n = 1; n <= 3; ++n) {
        engine::Node* slot =
            _panelRoot != nullptr ? _panelRoot->getChildByName(stringTableEntry(kStarSlotEntry) + std::to_string(n)) : nullptr;
        engine::Node* star = childByEntry(slot, kStarEntry);
        setVisibleIf(star, false);
        _stars[static_cast<std::size_t>(n - 1)] = star;
    }

    // The stars are brought up to date before they are counted; the light, the tournament and
    // later refresh all use this count.
    StarProgressBar::updateStars();
    const int stars = StarProgressBar::starsReached();
    if (stars >= 3 && _panelRoot != nullptr) {
        if (engine::SkeletonAnimation* light =
                engine::SkeletonAnimation::createWithBinaryFile(kLightSkeleton, kLightAtlas, 1.0f)) {
            // Loops for as long as the screen stands, behind a win with all three stars.
            light->setAnimation(0, "animation", true);
            light->setPosition(80.0f, 429.0f);
            _panelRoot->addChild(light, 0, "light");
        }
    }

    ItemLevelChest::addLevels(1);
    LayerMonthlyPass::addFinishedLevel();
    LayerTournament::addPlayerStars(stars);
    // The old time has to be read before the next line overwrites it, or lastWinTime would hold
    // this win's own time. On a first win it is 0.
    lastWinTime = getSavedInt(kLastWinKey, 0);
    setSavedInt(kLastWinKey, gameClockSeconds());
    return true;
}

// Pays the win and queues its show. The payment is complete before the first step runs, so the
// steps only display amounts already booked. The current level is still the one just won, because
// it moves on only when a button is tapped.
void LayerLevelWin::refresh()
{
    if (_refreshed) {
        return;
    }
    // Set before anything is paid, so a repeated call can neither pay twice nor start a second
    // sequence.
    _refreshed = true;
    const int stars = StarProgressBar::starsReached();
    // The owned count of this item is read as a percentage: a count of 20 means 20 percent more
    // bonus.
    const int percent = ItemInventory::itemCount(kItemPerkCoins);
    const int level = LevelData::currentLevel();
    setVisibleIf(_perkLabel, percent > 0);
    _bonus = levelBonus(level, percent);

    if (level <= kAnalyticsLastLevel) {
        char parameters[32];
        const std::string band = std::to_string(level / kAnalyticsBand);
        // The level is padded to three digits: level 7 with 12 bubbles left is sent as "007@12".
        // Two ints and the separator take at most 23 characters and the closing zero, so 32 are
        // enough.
        std::snprintf(parameters, sizeof parameters, "%03d@%d", level, LayerBubbleBoard::bottomLeftBubble);
        sendAnalyticsEvent("a_win_left_bubbles" + band, parameters);
        // The score goes out in whole thousands: 45,600 is sent as 45.
        std::snprintf(parameters, sizeof parameters, "%03d@%d", level, StarProgressBar::score / 1000);
        sendAnalyticsEvent("a_win_score" + band, parameters);
    }
    if (level <= kBucketLastLevel) {
        const int bucket = getSavedInt(kBucketKey, 0);
        // Only saved values 1 and 2 are reported; the default 0 sends nothing. Level 5 in bucket 2
        // gives "5@2r".
        if (bucket == 1 || bucket == 2) {
            const std::string parameter = std::to_string(level) + "@" + std::to_string(bucket) + "r";
            sendAnalyticsEvent(kBucketKey, parameter.c_str());
        }
    }
    // Kept undoubled, since showCoins first shows this figure and then doubles it itself.
    _total = LayerBubbleHud::coinsCount + _bonus;
    {
        // What the win gives is saved in one write: a kill in between neither leaves the stars
        // without the coins nor the play count cleared without either. The coins are the player's
        // from the win on, also when the screen goes before they are shown; with double coins
        // running the second payment is booked with the first, and the flight only shows it.
        engine::UserDefault::Batch batch;
        setSavedInt(kPlayTimesKey, 0);
        LayerVilla::setVillaStars(LayerVilla::villaStars() + stars);
        const bool doubled = ItemInventory::unlimitedSecondsLeft(kItemDoubleCoins) > 0;
        ItemCoins::addCoins(doubled ? 2 * _total : _total);
    }
    playSound("tf_fax_dependent");

    // Delays add up along the sequence: the coins come at about 2.67 s, the stars at 3.17, 3.67
    // and 4.17 s. The number of stars decides how many steps there are, and the limit of 3 keeps
    // the index inside _stars.
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(kCoinStepAfter));
    steps.push_back(engine::CallFunc::create([this] { showCoins(); }));
    for (int i = 0; i < 3 && i < stars; ++i) {
        steps.push_back(engine::DelayTime::create(kStarEvery));
        // The event panels hang on star 0, so a win with no stars goes through the coin step
        // alone.
        steps.push_back(engine::CallFunc::create([this, i, stars] { revealStar(i, stars); }));
    }
    runAction(engine::Sequence::create(steps));
}

// Plays the coin panel and fills its three labels from the values refresh stored. While double
// coins run it goes on to the doubling effect; otherwise it ends there.
void LayerLevelWin::showCoins()
{
    if (_panelTimeline != nullptr) {
        _panelTimeline->gotoFrameAndPlay(0, kPanelFrames, false);
    }
    setLabelText(_levelCoinsLabel, std::to_string(LayerBubbleHud::coinsCount));
    setLabelText(_bonusCoinsLabel, std::to_string(_bonus));
    setLabelText(_totalCoinsLabel, std::to_string(_total));
    if (ItemInventory::unlimitedSecondsLeft(kItemDoubleCoins) <= 0) {
        return;
    }
    const engine::Vec2 centre(360.0f, isTallScreen() ? 720.0f : 640.0f);
    engine::Node* doubled = engine::CSLoader::createNode(stringTableEntry(kDoubleCoinsEntry));
    doubled->setPosition(centre);
    addChild(doubled, kEffectZ);
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(stringTableEntry(kDoubleCoinsEntry))) {
        doubled->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 110, false);
    }
    if (_totalCoinsLabel == nullptr) {
        return;
    }
    const int total = _total;
    // The number changes from the single to the double total while the label is at its largest,
    // 0.3 s in, and the coins set off once it is back to normal size. With a total of 150 the
    // label goes from 150 to 300 and the flight shows the other 150.
    _totalCoinsLabel->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.1f),
        engine::CallFunc::create([this, total] { setLabelText(_totalCoinsLabel, std::to_string(2 * total)); }),
        engine::ScaleTo::create(0.3f, 1.0f), engine::CallFunc::create([this, centre, total] {
            // The flight is added to the parent rather than to this layer, so it needs one at the
            // moment it starts.
            if (getParent() != nullptr) {
                ItemCoins::showCoinsFlyEffect(getParent(), centre, ItemCoins::endPos, total, false);
            }
        })));
}

// Lets one star fall into its slot. The first star brings the event panels before its own node is
// checked, so they come even when that node was not found in the layout.
void LayerLevelWin::revealStar(int index, int stars)
{
    if (index == 0) {
        showEventPanels(stars);
    }
    engine::Node* star = _stars[static_cast<std::size_t>(index)];
    if (star == nullptr) {
        return;
    }
    // Raised by exactly the distance the MoveBy below takes it down, so the star ends where the
    // layout placed it. The two have to use the same value.
    star->setPositionY(star->getPositionY() + kStarRise);
    star->setVisible(true);
    star->setScale(5.0f);
    star->setOpacity(60);
    star->setRotation(90.0f);
    star->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(
            engine::ScaleTo::create(kStarFlight, 1.0f), engine::RotateTo::create(kStarFlight, 0.0f),
            engine::MoveBy::create(kStarFlight, engine::Vec2(0.0f, -kStarRise)), engine::FadeTo::create(kStarFlight, 255))),
        engine::CallFunc::create([this, star] { landStar(star); })));
}

// The impact of a star: sound, two particle bursts on the star and a short shake of the panel.
void LayerLevelWin::landStar(engine::Node* star)
{
    playSound("tf_fra_traffic");
    for (auto [file, seconds] : {std::pair{"option/pla_med_busstation.plist", 0.5f}, std::pair{"option/pla_toe_fax.plist", 3.0f}}) {
        if (engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file)) {
            effect->setDuration(seconds);
            // Lets each burst remove itself once its particles are gone, as nothing here keeps a
            // pointer to it.
            effect->setAutoRemoveOnFinish(true);
            effect->setPosition(60.0f, 60.0f);
            star->addChild(effect);
        }
    }
    if (_panelRoot == nullptr) {
        return;
    }
    // A shake still running is cut off and the panel put back at its resting place and scale
    // first. The moves below are relative, so starting from a half-finished shake would leave the
    // panel displaced.
    _panelRoot->stopAllActions();
    _panelRoot->setPosition(0.0f, 0.0f);
    _panelRoot->setScale(1.0f);
    // The jump ends at its starting height and the moves of -10 and +10 cancel out, so the panel
    // is back in place after 0.2 s.
    _panelRoot->runAction(engine::Spawn::create(
        engine::JumpBy::create(0.2f, engine::Vec2(0.0f, 0.0f), 20.0f, 1),
        engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(-10.0f, 0.0f)),
                                 engine::MoveBy::create(0.1f, engine::Vec2(10.0f, 0.0f))),
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.98f, 1.02f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f))));
}

// Goes through the events in table order, credits those that are running and stacks their panels
// downwards. The magical sale has no panel here and only gains progress, one step for each star.
void LayerLevelWin::showEventPanels(int stars)
{
    // One row per event: the string entry that names its panel, the test that it is running, what
    // the win credits (null where nothing is credited here) and the function that builds the
    // panel.
    struct EventPanel {
        int nameEntry;
        std::function<bool()> runs;
        std::function<void()> credit;
        std::function<engine::Node*()> create;
    };
    // The order of the rows is the order on screen, from the top.
    const std::vector<EventPanel> events = {
        {33, [] { return LayerShellFloors::secondsLeft() > 0 && LayerShellFloors::ticket() <= kShellTicketsMax; },
         [] { LayerShellFloors::addTickets(1); }, [] { return LayerShellTicketBar::create(); }},
        {34, [] { return GameJackpot::secondsLeft() > 0; }, [] { GameJackpot::addTickets(1); },
         [] { return LayerJackpotTicket::create(); }},
        {35, [] { return LayerMonopoly::secondsLeft() > 0; }, nullptr, [] { return LayerMonopolyIntro::create(); }},
        {36, [] { return LayerMergeEvent::seasonSecondsLeft() > 0; }, nullptr,
         [] { return LayerMergeTicketProgress::create(); }},
        {37, [] { return LayerMagicPair::secondsLeft() > 0; }, nullptr, [] { return LayerMagicPairIntro::create(); }},
        {38, [] { return LayerMonkeyRun::secondsLeft() > 0; }, nullptr, [] { return LayerMonkeyRunIntro::create(); }},
        {39, [] { return LayerDreamDash::secondsLeft() > 0 && LayerDreamDash::ticket() <= kDreamTicketsMax; },
         [stars] { LayerDreamRub::startCount = stars; }, [] { return LayerDreamRub::create(); }},
        {40, [] { return LayerWishWheel::secondsLeft() > 0; }, nullptr, [] { return LayerWishWheelWin::create(); }},
        {41, [] { return LayerTreasureExpress::remainingTime() > 0; }, nullptr,
         [] { return LayerTreasureExpressReward::create(); }},
        {42, [] { return LayerJigsawEvent::secondsLeft() > 0; }, nullptr, [] { return LayerJigsawWin::create(); }},
        {43, [] { return LayerAsiaJourney::secondsLeft() > 0; }, nullptr, [] { return LayerAsiaJourneyWin::create(); }},
    };
    for (const EventPanel& event : events) {
        const std::string name = stringTableEntry(event.nameEntry);
        // Panels left under this name are removed even when the event has ended by now, so the
        // loop comes before the test.
        while (engine::Node* old = getChildByName(name)) {
            old->removeFromParent();
        }
        if (!event.runs() || !event.create) {
            continue;
        }
        // Credited before the panel is built, so the win counts even if no panel comes out of it.
        if (event.credit) {
            event.credit();
        }
        engine::Node* panelNode = event.create();
        if (panelNode == nullptr) {
            continue;
        }
        // A place is taken only once a panel exists, so events that are not running leave no gaps:
        // if only the second and fifth rows run, they get places 0 and 1.
        const int slot = _panels++;
        addChild(panelNode, kPanelZ, name);
        panelNode->setPosition(kSlotX, slotHeight(slot));
        playPanelArrival(slot);
        if (event.nameEntry == 34) {
            // The cast holds because the row with entry 34 is the one that creates a
            // LayerJackpotTicket; the entry and the row have to change together.
            auto* jackpot = static_cast<LayerJackpotTicket*>(panelNode);
            // Waits until 1.1 s after the arrival effect of this place begins. For place 1 that is
            // 2 * 0.2 + 0.78333 + 0.9, about 2.08 s.
            const float wait = static_cast<float>(slot + 1) * kArrivalStep + kArrivalAfter + kJackpotDropAfter;
            jackpot->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([jackpot] {
                                                            if (GameJackpot::tickets() >= kJackpotFreeDropAt) {
                                                                GameJackpot::addFreeDrops(1);
                                                                // The panel is updated while the tickets are still
                                                                // there; only the next line brings them to 0.
                                                                // Subtracting the whole count also clears tickets
                                                                // beyond the fifth, which earn no further drop.
                                                                jackpot->update(0.0f);
                                                                GameJackpot::addTickets(-GameJackpot::tickets());
                                                            }
                                                        })));
        }
    }
    if (stars > 0 && LayerMagicalSale::secondsLeft() >= 1) {
        LayerMagicalSale::setProgressCount(LayerMagicalSale::progressCount() + stars);
    }
}

// Sends a trail of particles and a flash to the left end of a panel. Each place starts 0.2 s after
// the one above it: place 0 at 0.78 s, place 2 at 1.18 s.
void LayerLevelWin::playPanelArrival(int slot)
{
    const float y = slotHeight(slot);
    // An empty node carries the delay and removes itself at the end, so every place has a sequence
    // of its own.
    engine::Node* steps = engine::Node::create();
    addChild(steps);
    steps->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(slot) * kArrivalStep + kArrivalAfter),
        engine::CallFunc::create([this, y] {
            if (engine::ParticleSystemQuad* trail = engine::ParticleSystemQuad::create("option/pla_re__thread_safe.plist")) {
                // The trail starts 250 to the left of its goal and 250 below it, at x = -77, and
                // so comes in from beyond the left edge.
                trail->setPosition(173.0f - 250.0f, y - 250.0f);
                addChild(trail, kEffectZ);
                trail->runAction(engine::Sequence::create(engine::MoveTo::create(0.7f, engine::Vec2(173.0f, y)),
                                                          engine::RemoveSelf::create()));
            }
            if (engine::Node* arrival = playLayoutEffectOnce(this, stringTableEntry(kArrivalEntry), engine::Vec2(173.0f, y), 45)) {
                arrival->setLocalZOrder(kEffectZ);
            }
        }),
        engine::RemoveSelf::create()));
}

// Moves the player on to the next level. The order counts: the level is raised first, so that the
// interstitial is judged by the level being entered.
void LayerLevelWin::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // Both buttons continue, once: a second tap (or the other button) would skip a level.
    if (_continued) {
        return;
    }
    _continued = true;
    playSound("tf_win_pet");
    LevelData::setCurrentLevel(LevelData::currentLevel() + 1);
    if (asksInterstitial(LevelData::currentLevel(), continuesThisRun)) {
        sendPlatformMessage(kInterstitialMessage);
    }
    // Raised after the question above, so the first continue of a run is number 0.
    ++continuesThisRun;
    // Set before the notification is posted, because its observers run within that call.
    SceneHome::fromType = kEnterAfterWin;
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}
