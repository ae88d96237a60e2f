/*
 * Builds and serves the panels around the jackpot board: back button, coin counter, visitor with
 * the good button, and video offer. buildPanels finds the widgets and binds their touches, and
 * refreshTexts fills the fixed labels. The good button and a watched video both lead to
 * showOutcome with the free drop outcome. The bar's progress, the time of the last press and the
 * guest number live in saved settings, so they outlast the screen. While _busy is set, the buttons
 * and the coin store do not respond.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/LayerMessage.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "engine/actions/ActionProgress.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/GameJackpot.h"
#include "hub/SceneHome.h"
#include "store/LayerCoinStore.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kBackButtonEntry = 228;
constexpr int kCoinCounterEntry = 67;
constexpr int kVisitorEntry = 493;
constexpr int kGoodButtonEntry = 728;
constexpr int kVisitorTitleEntry = 226;
constexpr int kVisitorNameEntry = 732;
constexpr int kBarHolderEntry = 734;
constexpr int kBarEntry = 735;
constexpr int kAvatarHolderEntry = 736;
constexpr int kAvatarMarkerEntry = 737;
constexpr int kVideoPanelEntry = 763;
constexpr int kVideoButtonEntry = 764;
constexpr int kCoinStoreNameEntry = 3431;
// Applied to the back button and the coin counter alike, so that they stay level with each other
// on tall screens.
constexpr float kTallScreenLift = 80.0f;

constexpr const char* kGoodTimeKey = "JackpotGoodTime";
constexpr const char* kGoodStepsKey = "goodPercentIndex";
constexpr const char* kGuestKey = "guestIndex";
constexpr int kGoodCooldownSeconds = 10800;
// The bar's steps in points of 198; the four add up to 199, so the fourth fills it to 100.5 %.
constexpr int kGoodSteps[4] = {50, 50, 45, 54};
constexpr float kGoodBarPoints = 198.0f;
constexpr float kGoodBarDrainSeconds = 2.5f;
constexpr int kGuests = 30;
const char* const kAvatars[3] = {"searching/runtime/newspaper/than_third.png", "searching/runtime/newspaper/inte_grey.png",
                                 "searching/runtime/newspaper/inte_yellow.png"};
const engine::Color3B kDimmed(150, 150, 150);

constexpr int kCoinPacks = 6;
constexpr const char* kCoinMessageLayout = "tftf_batt_winter.csb";
// Above kStoreZOrder, so the message about bought coins is drawn over an open coin store.
constexpr int kMessageZOrder = 10;
constexpr int kStoreZOrder = 1;

// The labels the screen's texts go to: a path of entries (or a child name), the text, the lines.
struct LabelText {
    int parent;
    int entry;
    const char* name;
    int textId;
    int lines;
};
// Parents are searched for anywhere under _root. A row with a name, here only the "title" row,
// looks its child up by that name and ignores the entry number.
const LabelText kLabels[] = {
    {738, 723, nullptr, 319, 0},  {720, 723, nullptr, 319, 0},  {714, 715, nullptr, 320, 0},
    {717, 724, nullptr, 321, 0},  {719, 725, nullptr, 322, 0},  {757, 760, nullptr, 323, 0},
    {493, 730, nullptr, 324, 2},  {493, 729, nullptr, 326, 2},  {710, 0, "title", 327, 0},
    {711, 712, nullptr, 328, 0},  {711, 280, nullptr, 329, 4},  {763, 765, nullptr, 330, 2},
    {764, 766, nullptr, 331, 0},
};

// The first node of `entry`'s name anywhere under `root`.
engine::Node* findByEntry(const engine::Node* root, int entry)
{
    return root != nullptr ? root->findChildByName(stringTableEntry(entry)) : nullptr;
}

bool cooling(int now)
{
    // Zero means the button was never pressed. After a press at 1000 the button rests up to 11799
    // and is free again at 11800.
    const int pressed = getSavedInt(kGoodTimeKey, 0);
    return pressed != 0 && now - pressed < kGoodCooldownSeconds;
}

void setButtonLook(engine::ui::Widget* button, bool enabled, const engine::Color3B& disabledColour)
{
    if (button != nullptr) {
        button->setEnabled(enabled);
        button->setColor(enabled ? engine::Color3B::WHITE : disabledColour);
    }
}

} // namespace

// Adds up the points of the finished steps: one step gives 50 of 198 or about 25.3 %, three give
// 145 or about 73.2 %. The clamp keeps the loop inside the four entries whatever number was saved.
float GameJackpot::goodBarPercent(int steps)
{
    int points = 0;
    for (int step = 0; step < std::clamp(steps, 0, 4); ++step) {
        points += kGoodSteps[step];
    }
    return static_cast<float>(points) / kGoodBarPoints * 100.0f;
}

bool GameJackpot::goodButtonResting() const
{
    return cooling(gameClockSeconds());
}

void GameJackpot::buildPanels()
{
    const bool tall = isTallScreen();
    _backButton = bindTouch(childByEntry(_frame, kBackButtonEntry),
                            [this](engine::Ref* sender, auto type) { onBackButton(sender, type); });
    // The lift is added to the position from the layout, so it must be applied once per build.
    if (_backButton != nullptr && tall) {
        _backButton->setPositionY(_backButton->getPositionY() + kTallScreenLift);
    }
    if (engine::Node* counter = childByEntry(_frame, kCoinCounterEntry)) {
        if (ItemCoins* coins = ItemCoins::create()) {
            coins->attachToLayout(counter, this);
        }
        if (tall) {
            counter->setPositionY(counter->getPositionY() + kTallScreenLift);
        }
    }

    engine::Node* visitor = childByEntry(_frame, kVisitorEntry);
    _goodButton = bindTouch(childByEntry(visitor, kGoodButtonEntry),
                            [this](engine::Ref* sender, auto type) { onGoodButton(sender, type); });
    // Decided from the saved press time, so a rest that began on an earlier visit still dims the
    // button.
    setButtonLook(_goodButton, !goodButtonResting(), kDimmed);

    int guest = getSavedInt(kGuestKey, -1);
    // The default of -1 lands here on the first visit.
    if (guest < 0 || guest >= kGuests) {
        // Drawn once and kept; a number out of range is drawn again rather than shown.
        guest = std::rand() % kGuests;
        setSavedInt(kGuestKey, guest);
    }
    setLabelText(childByEntry<engine::ui::Text*>(visitor, kVisitorNameEntry),
                 getStringById(332) + " " + std::to_string(guest));
    engine::Node* avatars = childByEntry(visitor, kAvatarHolderEntry);
    // The marker only lends its position: it is hidden, and a sprite with the chosen picture takes
    // its place under the same parent.
    if (engine::Node* marker = childByEntry(avatars, kAvatarMarkerEntry)) {
        marker->setVisible(false);
        // The picture follows from the saved number, so name and face stay together on later
        // visits. Guest 17 gets 17 % 3 = 2, the third picture.
        engine::Sprite* avatar = engine::Sprite::create(kAvatars[guest % 3]);
        avatar->setPosition(marker->getPosition());
        avatar->setScale(1.2f);
        avatars->addChild(avatar);
    }
    setLabelTextById(childByEntry<engine::ui::Text*>(visitor, kVisitorTitleEntry), 325);
    _goodBar = childByEntry<engine::ui::LoadingBar*>(childByEntry(visitor, kBarHolderEntry), kBarEntry);
    if (_goodBar != nullptr) {
        // Shows the progress saved by earlier presses; with nothing saved the bar starts empty.
        _goodBar->setPercent(goodBarPercent(getSavedInt(kGoodStepsKey, 0)));
    }

    engine::Node* videoPanel = childByEntry(_frame, kVideoPanelEntry);
    if (videoPanel != nullptr) {
        _videoSkeleton = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_unboxing/ADvideo.skel", "les_checked/les_unboxing/ADvideo.atlas", 1.0f);
        _videoSkeleton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _videoSkeleton->setPosition(92.0f, 18.0f);
        videoPanel->addChild(_videoSkeleton);
        _videoSkeleton->setScale(0.7f);
    }
    _videoButton = bindTouch(childByEntry(videoPanel, kVideoButtonEntry),
                             [this](engine::Ref* sender, auto type) { onVideoButton(sender, type); });
    // Has to come after the skeleton and the button are set, because it changes both.
    setVideoLook();
}

void GameJackpot::setVideoLook()
{
    // Read once into a local, so the animation and the button can't disagree if the flag changes
    // in between.
    const bool ready = VideoAdBridge::isReady.load();
    if (_videoSkeleton != nullptr) {
        // With no video ready the animation does not loop and its time scale is zero, so it stands
        // still.
        _videoSkeleton->setAnimation(0, "animation", ready);
        _videoSkeleton->setTimeScale(ready ? 1.0f : 0.0f);
    }
    setButtonLook(_videoButton, ready, kDimmed);
}

void GameJackpot::refreshTexts()
{
    for (const LabelText& label : kLabels) {
        engine::Node* parent = findByEntry(_root, label.parent);
        // The cast yields null when the node is missing or is not a text.
        auto* text = dynamic_cast<engine::ui::Text*>(label.name != nullptr ? (parent != nullptr ? parent->getChildByName(label.name) : nullptr)
                                                                           : childByEntry(parent, label.entry));
        if (label.lines > 0) {
            setLabelTextLines(text, label.textId, label.lines);
        } else {
            setLabelTextById(text, label.textId);
        }
    }
}

void GameJackpot::onBackButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The busy test stands first, so a press during a drop is not even tinted. The other two
    // buttons use the same guard.
    if (_busy || !applyPressTint(sender, type)) {
        return;
    }
    playSound("tf_con_deduction");
    // Ends the per-frame update before the home scene is told where the player came from.
    unscheduleUpdate();
    SceneHome::setEnteredFrom(kEnterFromMiniGame);
}

void GameJackpot::onGoodButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (_busy || !applyPressTint(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // Taken once, so the time tested against the rest period is also the time that gets saved.
    const int now = gameClockSeconds();
    if (cooling(now)) {
        return;
    }
    setButtonLook(_goodButton, false, kDimmed);
    // Limited to 0 to 3, so the press adds at most the fourth step. From a saved 1 the press gives
    // 2, and the bar moves to 100 of 198 points.
    const int filled = std::clamp(getSavedInt(kGoodStepsKey, 0), 0, 3);
    int steps = filled + 1;
    if (_goodBar != nullptr) {
        _goodBar->setPercent(goodBarPercent(steps));
    }
    // The step, its time and the free drop of a full bar are saved together.
    engine::UserDefault::Batch batch;
    // The fourth press: the bar has just been set to full, so the drain starts there. The outcome
    // pays a free drop, and 0 is saved in place of 4 so that the next press starts a new bar.
    if (filled > 2) {
        if (_goodBar != nullptr) {
            _goodBar->runAction(engine::ProgressFromTo::create(kGoodBarDrainSeconds, _goodBar->getPercent(), 0.0f));
        }
        showOutcome(kFreeDropOutcome);
        steps = 0;
    }
    setSavedInt(kGoodStepsKey, steps);
    setSavedInt(kGoodTimeKey, now);
}

void GameJackpot::onVideoButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (_busy || !applyPressTint(sender, type)) {
        return;
    }
    // Asked again because the look was set earlier and the flag may have changed since. The
    // request carries kVideoJackpotDrops, the type that onVideoWatched checks before it pays.
    if (VideoAdBridge::isReady.load()) {
        playSound("tf_win_pet");
        VideoAdBridge::requestVideo(kVideoJackpotDrops);
    }
}

void GameJackpot::onVideoWatched()
{
    // A video watched for another purpose must not pay a drop here.
    if (VideoAdBridge::type.load() != kVideoJackpotDrops) {
        return;
    }
    // Readiness may have changed with the video just shown, so the button is redrawn.
    setVideoLook();
    showOutcome(kFreeDropOutcome);
}

void GameJackpot::checkBoughtCoins()
{
    // Handles one pending pack per call and returns after its message; a second one waits for the
    // next call.
    for (int pack = 1; pack <= kCoinPacks; ++pack) {
        if (!LayerCoinStore::hasPendingPurchase(pack)) {
            continue;
        }
        // Packs count from 1 but the array from 0, so pack 3 reads productCoins[2].
        const int coins = LayerCoinStore::productCoins[pack - 1];
        {
            // Consumed and paid in one saved step: a kill in between neither loses nor repeats it.
            engine::UserDefault::Batch batch;
            LayerCoinStore::recordPurchase(pack, false);
            ItemCoins::addCoins(coins);
        }
        LayerMessage* message = LayerMessage::create();
        addChild(message, kMessageZOrder);
        message->init(kCoinMessageLayout, 17, 0, 3, 1);
        // The layout's message label is reused to show the number of coins.
        if (engine::ui::Text* amount = message->getMessageLabel()) {
            amount->setString(std::to_string(coins));
            amount->setScale(1.0f);
        }
        return;
    }
}

void GameJackpot::onShowCoinsStore()
{
    if (_busy) {
        return;
    }
    // Added under a name, so the open store can be found again among the children.
    addChild(LayerCoinStore::create(), kStoreZOrder, stringTableEntry(kCoinStoreNameEntry));
}
