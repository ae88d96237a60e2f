/*
 * Runs the popup in which the player picks boosters and starts a level. init builds the booster
 * row, decides whether a video offer replaces the plain play button, and schedules a tick each
 * second that calls refresh to keep unlimited boosters picked and their countdown current. Presses
 * arrive in onButtonTouch, where playing or asking for a video needs a life. A watched video comes
 * back as a notification, which runs a reveal that rolls a booster into videoBooster and then
 * starts the level by itself. Both routes end in startLevel, and the _starting flag lets only the
 * first call through.
 */
#include "level_flow/LayerLevelStart.h"

#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerJigsawEvent.h"
#include "hub/EnterLevelFromType.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLivesRefill.h"
#include "level_flow/ScenePlay.h"
#include "stores/ItemBoosterSelect.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2305;
constexpr int kOpenTo = 28;
constexpr int kCloseEntry = 4;
constexpr int kPlayEntry = 151;
constexpr int kVideoPanelEntry = 2312;
constexpr int kVideoButtonEntry = 2314;
constexpr int kVideoPictureEntry = 2315;
constexpr int kPictureEntry = 88;
constexpr int kTitleEntry = 9;
constexpr int kVideoCaptionEntry = 215;
constexpr int kPickCaptionEntry = 2319;
constexpr int kBoosterGroupEntry = 2008;
constexpr int kHolderEntry = 2324;
constexpr int kBannerEntry = 2321;
constexpr int kBannerIconsEntry = 2322;
constexpr int kBannerIconEntry = 921;
constexpr int kBannerTimerEntry = 1247;
constexpr int kRevealEntry = 2327;
constexpr int kRevealPanelEntry = 2;
constexpr int kRevealFrameEntry = 3;
constexpr int kParticleTargetEntry = 349;

constexpr int kTagClose = 0;
constexpr int kTagPlay = 1;
constexpr int kTagVideo = 2;
constexpr int kVideoBoosterRequest = 4;

constexpr int kVideoFromLevel = 101;
// An exclusive bound: the lift applies up to level 8.
constexpr int kPlayLiftBelowLevel = 9;
constexpr float kPlayLift = 15.0f;
constexpr float kTallLift = 80.0f;
constexpr float kGuideAfter = 0.33f;
constexpr float kFadeSeconds = 0.6f;
constexpr int kTextVideoCaption = 43;
constexpr int kTextTitle = 38;
constexpr int kTextPlay = 39;
constexpr int kTextPick = 40;
constexpr int kLivesRefillZ = 0;
constexpr const char* kLivesRefillName = "LayerLivesRefill";
constexpr const char* kRevealName = "LayerPlayLevelV";
constexpr const char* kTickKey = "LayerLevelStart::tick";
constexpr const char* kRollKey = "LayerLevelStart::roll";
constexpr float kRollStart = 1.0f / 6.0f;
constexpr float kRollEvery = 0.1f;
constexpr float kRollSeconds = 2.1333333f;
constexpr float kSparkAfter = 0.21667f;
constexpr float kPlayAfterReveal = 1.2f;
constexpr int kRevealFrames = 176;
constexpr int kSparkZ = 100;
constexpr const char* kSpark = "table/sing_encourage.plist";

// Turns a row index into an item kind. The kinds on offer have to be consecutive from
// kFirstPickedKind, in the order of the row; boosterSelect does the reverse.
GameItem pickKind(int index)
{
    return static_cast<GameItem>(index + LayerLevelStart::kFirstPickedKind);
}

} // namespace

LayerLevelStart::~LayerLevelStart()
{
    // The observer's callback captures this, so leaving it registered would let a later video
    // notification call into a destroyed popup.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

ItemBoosterSelect* LayerLevelStart::boosterSelect(GameItem kind) const
{
    const int index = static_cast<int>(kind) - kFirstPickedKind;
    // A kind outside the row gives null instead of an index beyond the array.
    if (index < 0 || index >= kPickedCount) {
        return nullptr;
    }
    return boosterSelects[static_cast<std::size_t>(index)];
}

std::string LayerLevelStart::boosterPicture(int counter)
{
    // Wraps any growing counter onto the pictures: 0 gives booster_item_101.png, and so does
    // kPickedCount. The counter must not be negative, as the remainder would be negative too.
    return "twelfth/reflection/booster_item_10" + std::to_string(counter % kPickedCount + 1) + ".png";
}

bool LayerLevelStart::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    const int level = LevelData::currentLevel();
    timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    engine::Node* root = panel();
    bindPanelButton(kCloseEntry, kTagClose);
    _playButton = bindPanelButton(kPlayEntry, kTagPlay);
    _videoPanel = childByEntry(root, kVideoPanelEntry);
    engine::Node* videoButton = childByEntry(_videoPanel, kVideoButtonEntry);
    // The video panel has a play button of its own under the same entry as the main one. Sharing
    // the tag makes both start the level in the same way.
    for (auto [node, tag] : {std::pair{childByEntry(_videoPanel, kPlayEntry), kTagPlay}, std::pair{videoButton, kTagVideo}}) {
        if (engine::ui::Widget* button = bindTouch(node, [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); })) {
            button->setTag(tag);
        }
    }
    _videoPicture = dynamic_cast<engine::Sprite*>(childByEntries(videoButton, {kVideoPictureEntry, kPictureEntry}));

    // Decided once, as the popup opens: a video that becomes ready later does not bring up the
    // offer. Exactly one of the panel and the plain play button is shown, and the panel keeps a
    // play button for those who skip the video.
    const bool videoOffered = level >= kVideoFromLevel && VideoAdBridge::isReady.load();
    setVisibleIf(_videoPanel, videoOffered);
    setVisibleIf(_playButton, !videoOffered);

    setLabelTextById(textLabelOf(childByEntry(_videoPanel, kVideoCaptionEntry)), kTextVideoCaption);
    if (engine::ui::Text* title = textLabelOf(childByEntry(root, kTitleEntry))) {
        setLabelText(title, getStringById(kTextTitle) + " " + std::to_string(level));
    }
    for (engine::Node* button : {_playButton, childByEntry(_videoPanel, kPlayEntry), videoButton}) {
        setLabelTextById(textLabelOf(button), kTextPlay);
    }
    setLabelTextById(dynamic_cast<engine::ui::Text*>(childByEntry(root, kPickCaptionEntry)), kTextPick);

    _banner = childByEntry(root, kBannerEntry);
    if (_banner != nullptr) {
        _banner->setPositionY(_banner->getPositionY() + (isTallScreen() ? kTallLift : 0.0f));
        // Hidden until refresh finds an unlimited booster to announce.
        _banner->setVisible(false);
    }

    // Stays true only if every booster in the row is in stock or unlimited; it decides the play
    // button's height below.
    bool allAvailable = true;
    engine::Node* group = childByEntry(root, kBoosterGroupEntry);
    for (int i = 0; i < kPickedCount; ++i) {
        boosterPicked[i] = false;
        ItemBoosterSelect* select = ItemBoosterSelect::create();
        select->setKind(static_cast<int>(pickKind(i)));
        // Holder names count from 1, so index 0 looks for the name ending in 1. If the layout has
        // no such holder, the popup itself is passed as the second argument.
        engine::Node* holder =
            group != nullptr ? group->getChildByName(stringTableEntry(kHolderEntry) + std::to_string(i + 1)) : nullptr;
        select->attachToLayout(holder, holder != nullptr ? holder : this);
        boosterSelects[static_cast<std::size_t>(i)] = select;
        allAvailable = allAvailable && (ItemInventory::itemCount(pickKind(i)) >= 1 || ItemInventory::isUnlimited(pickKind(i)));
    }
    if ((allAvailable || level < kPlayLiftBelowLevel) && _playButton != nullptr) {
        _playButton->setPositionY(_playButton->getPositionY() + kPlayLift);
    }
    // Deferred because the popup has no parent yet during init, and the guides need the selectors'
    // world positions.
    callLater(this, engine::CallFunc::create([this] { showBoosterGuides(); }), kGuideAfter);

    // Cleared like the picks above, so that the popup opens with no video booster won.
    videoBooster = -1;
    _pictureCounter = 0;
    // Called once directly, since the first tick comes a second later and the banner would be
    // missing until then.
    refresh();
    engine::NotificationCenter::getInstance()->addObserver(this, VideoAdBridge::kWatchedNotification, [this](engine::Ref*) {
        // Other videos can post the same notification; only the request number sent from
        // onButtonTouch leads to the reveal.
        if (VideoAdBridge::type == kVideoBoosterRequest) {
            showVideoBoosterReveal();
        }
    });
    schedule(
        [this](float) {
            ++_pictureCounter;
            refresh();
        },
        1.0f, kTickKey);
    return true;
}

void LayerLevelStart::showBoosterGuides()
{
    if (guideLayer == nullptr) {
        return;
    }
    const int level = LevelData::currentLevel();
    for (int i = 0; i < kPickedCount; ++i) {
        ItemBoosterSelect* select = boosterSelects[static_cast<std::size_t>(i)];
        // A guide shows only in the very level that unlocks the booster, not in later ones. The
        // selector's position is relative to its parent, so it is the parent that converts it to
        // world space.
        if (level == ItemInventory::unlockLevel(pickKind(i)) && select != nullptr && select->getParent() != nullptr) {
            guideLayer->ForeignShowLevelBoosterEulerian(
                select->getParent()->convertToWorldSpace(select->getPosition()), pickKind(i));
        }
    }
}

void LayerLevelStart::refresh()
{
    if (_videoPicture != nullptr) {
        _videoPicture->setTexture(boosterPicture(_pictureCounter));
    }
    bool anyUnlimited = false;
    for (int i = 0; i < kPickedCount; ++i) {
        if (ItemBoosterSelect* select = boosterSelects[static_cast<std::size_t>(i)]) {
            select->refresh();
        }
        const GameItem kind = pickKind(i);
        // An unlimited booster that is still locked is neither picked nor announced.
        if (!ItemInventory::isUnlocked(kind) || !ItemInventory::isUnlimited(kind)) {
            continue;
        }
        // Set again on each tick, so an unlimited booster that was deselected is picked again
        // within a second.
        boosterPicked[i] = true;
        anyUnlimited = true;
        if (_banner == nullptr) {
            continue;
        }
        // The banner has room for one booster. If the first two are unlimited, the second pass
        // overwrites the first, leaving icon 2 and the second booster's time.
        _banner->setVisible(true);
        engine::Node* icons = childByEntry(_banner, kBannerIconsEntry);
        setLabelText(textLabelOf(childByEntry(icons, kBannerTimerEntry)),
                     formatCountdownShort(ItemInventory::unlimitedSecondsLeft(kind)));
        for (int icon = 1; icon <= kPickedCount; ++icon) {
            setVisibleIf(icons != nullptr ? icons->getChildByName(stringTableEntry(kBannerIconEntry) + std::to_string(icon))
                                          : nullptr,
                         icon == i + 1);
        }
    }
    // Takes the banner away on the first tick after the last unlimited time has run out.
    if (!anyUnlimited) {
        setVisibleIf(_banner, false);
    }
}

bool LayerLevelStart::livesLeft()
{
    // Unlimited lives are enough even when the count is 0.
    return LayerLives::hasUnlimitedLives() || LayerLives::livesCount() > 0;
}

void LayerLevelStart::startLevel()
{
    // One play scene for the popup: the fade that follows the first tap must not be joined by a
    // second scene from another tap.
    if (_starting) {
        return;
    }
    _starting = true;
    if (engine::Scene* play = ScenePlay::createScene()) {
        // The popup lives on through the 0.6 s fade, which is why onButtonTouch and
        // showVideoBoosterReveal test _starting as well.
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, play));
    }
}

void LayerLevelStart::openLivesRefill()
{
    engine::Node* parent = getParent();
    // The child's name is the guard: repeated presses without a life find the open refill popup
    // and do not stack another.
    if (parent != nullptr && parent->getChildByName(kLivesRefillName) == nullptr) {
        parent->addChild(LayerLivesRefill::create(), kLivesRefillZ, kLivesRefillName);
    }
}

void LayerLevelStart::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _starting || isClosing()) {
        return;
    }
    const int tag = static_cast<engine::ui::Widget*>(sender)->getTag();
    if (tag == kTagPlay) {
        playSound("tf_win_pet");
        if (livesLeft()) {
            startLevel();
        } else {
            openLivesRefill();
        }
    } else if (tag == kTagVideo) {
        // Lives are tested before the video is requested, because the reveal ends in startLevel,
        // which does not test them again.
        if (livesLeft()) {
            playSound("tf_win_pet");
            VideoAdBridge::requestVideo(kVideoBoosterRequest);
        } else {
            openLivesRefill();
        }
    } else {
        // Copied before close, so that the choice does not depend on the popup's state after it.
        const bool toMap = returnToMapOnClose;
        close([] { LayerJigsawEvent::show3dDie(); });
        if (toMap) {
            SceneHome::fromType = kEnterAfterLeavingLevel;
            engine::NotificationCenter::getInstance()->postNotification("go_to_level");
        }
    }
}

void LayerLevelStart::rollBoosterPicture()
{
    // Changes the picture only; the booster itself is drawn when the rolling stops.
    ++_pictureCounter;
    if (_revealPicture != nullptr) {
        _revealPicture->setTexture(boosterPicture(_pictureCounter));
    }
}

void LayerLevelStart::showVideoBoosterReveal()
{
    // Drops a notification that comes after the level began to start, or while a reveal is already
    // showing, which would otherwise run two rolls at once.
    if (_starting || getChildByName(kRevealName) != nullptr) {
        return;
    }
    // Swaps the offer for the plain play button, so a second video cannot be asked for from this
    // popup.
    setVisibleIf(_videoPanel, false);
    setVisibleIf(_playButton, true);
    playSound("tf_sub_land");
    engine::RefPtr<engine::ActionTimeline> revealTimeline;
    engine::Node* reveal = addPopupLayout(this, stringTableEntry(kRevealEntry), kRevealFrames, revealTimeline);
    reveal->setLocalZOrder(1);
    reveal->setName(kRevealName);
    reveal->setPositionY(isTallScreen() ? kTallLift : 0.0f);
    addPopupDim(reveal);
    engine::Node* revealPanel = childByEntry(reveal, kRevealPanelEntry);
    _revealPicture = dynamic_cast<engine::Sprite*>(childByEntries(revealPanel, {kRevealFrameEntry, kPictureEntry}));
    if (_revealPicture != nullptr) {
        _revealPicture->setTexture(boosterPicture(_pictureCounter));
    }
    engine::Node* sparkTarget = childByEntry(revealPanel, kParticleTargetEntry);

    // A node of its own carries the sequence, so the RemoveSelf at the end removes that node and
    // not the popup. The delays add up to about 3.7 s: 0.17 before rolling, 2.13 of rolling with a
    // new picture every 0.1 s, 0.22 until the spark and 1.2 until the level starts. If a press has
    // started the level by then, the last call does nothing.
    engine::Node* steps = engine::Node::create();
    addChild(steps);
    steps->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRollStart),
        engine::CallFunc::create([this] { schedule([this](float) { rollBoosterPicture(); }, kRollEvery, kRollKey); }),
        engine::DelayTime::create(kRollSeconds), engine::CallFunc::create([this] {
            // Stopped before the draw, or another roll step would replace the final picture.
            unschedule(kRollKey);
            const int roll = std::rand();
            // One random number sets both values, so the picture shown matches the booster given:
            // remainder 0 shows picture 101 and gives kFirstPickedKind. The one-second tick still
            // raises _pictureCounter afterwards, but refresh never touches _revealPicture, so the
            // result stays on view.
            _pictureCounter = roll % kPickedCount;
            videoBooster = roll % kPickedCount + kFirstPickedKind;
            if (_revealPicture != nullptr) {
                _revealPicture->setTexture(boosterPicture(_pictureCounter));
            }
        }),
        engine::DelayTime::create(kSparkAfter), engine::CallFunc::create([sparkTarget] {
            if (sparkTarget == nullptr) {
                return;
            }
            if (engine::ParticleSystemQuad* spark = engine::ParticleSystemQuad::create(kSpark)) {
                spark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                // The spark removes itself when it has burnt out, so nothing needs to keep a
                // pointer to it.
                spark->setAutoRemoveOnFinish(true);
                sparkTarget->addChild(spark, kSparkZ);
            }
        }),
        engine::DelayTime::create(kPlayAfterReveal), engine::CallFunc::create([this] { startLevel(); }),
        engine::RemoveSelf::create()));
}
