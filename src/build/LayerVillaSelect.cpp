/*
 * Builds the villa list popup, draws it from the saved settings and takes the player to the picked
 * villa's home scene or closes again. init() looks the widgets up once and keeps them in _entries;
 * show() and the unlock show then work on those pointers, some of which may be null. One touch
 * handler serves the whole popup and tells the buttons apart by tag, a villa index or the close
 * tag. Taps do nothing while ItemVillaButton::showVillaGift is set, which covers the unlock show,
 * or once _leaving is set, which marks that a close or a switch has begun.
 */
#include "build/LayerVillaSelect.h"

#include <string>

#include "build/LayerVilla.h"
#include "build/NewHomeScene.h"
#include "build/VillaKeys.h"
#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 862;
constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kCloseEntry = 4;
constexpr int kScrollEntry = 868;
constexpr int kEntryEntry = 869;
constexpr const char* kLockName = "lock";
constexpr int kCompleteEntry = 870;
constexpr int kCompleteTextEntry = 871;
constexpr int kPictureEntry = 872;
constexpr int kProgressEntry = 873;
constexpr int kProgressTextEntry = 252;
constexpr int kProgressBarEntry = 53;
constexpr int kTitleEntry = 876;
constexpr int kRedDotEntry = 882;
constexpr int kHintEntry = 855;
constexpr int kHintShownEntry = 856;
constexpr int kHintHiddenEntry = 858;
constexpr int kHintTextEntry = 280;
constexpr int kCompleteTextId = 256;
constexpr int kTitleTextId = 257;
constexpr int kHintTextId = 236;

constexpr float kTallScreenY = 160.0f;
constexpr int kOpenTo = 20;
constexpr int kHintTo = 120;
constexpr int kHintZ = 20;
const engine::Vec2 kHintPosition(360.0f, 640.0f);
const engine::Vec2 kTallHintPosition(360.0f, 720.0f);
const engine::Color3B kLockedTint(180, 180, 180);

constexpr const char* kLockSkeleton = "les_checked/les_interview/building_lock.skel";
constexpr const char* kLockAtlas = "les_checked/les_interview/building_lock.atlas";
constexpr const char* kSweepSkeleton = "les_checked/les_tell/sweep_light.skel";
constexpr const char* kSweepAtlas = "les_checked/les_tell/sweep_light.atlas";

// The entries stand 361 points apart down the list, the first at the top.
constexpr float kEntryStep = 361.0f;
// Height of villa 0 in the list; entryY() steps down from here, so villa 2 stands at 1630.18 - 2 *
// 361 = 908.18.
constexpr float kFirstEntryY = 1630.18f;
constexpr float kRedDotX = 685.04f;
constexpr float kFirstRedDotY = 1798.39f;
constexpr float kShowParticleX = 359.0f;
constexpr float kSweepX = 30.0f;
constexpr float kSweepBelow = 146.0f;
constexpr int kShowZ = 9;

// The unlock show: the lock breaks, fades off, the light sweeps, then the new villa opens.
constexpr float kShowStart = 0.1f;
// The start delays run one after another, not from a common zero: the lock breaks at 0.1 s, fading
// starts at about 0.43 s, the sweep at 0.7 s and the switch comes at 7.2 s. kLockGoes is the
// length of a side action and adds nothing to that sum.
constexpr float kLockFadeStart = 0.3333f;
constexpr float kLockGoes = 0.8f;
constexpr float kSweepStart = 0.26667f;
constexpr float kSwitchAfter = 6.5f;
// Time the closing frames get on screen before the popup removes itself.
constexpr float kRemovalDelay = 0.3333f;

float entryY(int villa)
{
    return kFirstEntryY - kEntryStep * static_cast<float>(villa);
}

// A villa without a saved flag counts as locked. Villa 0 has no special case here, so it too needs
// its flag saved.
bool isUnlocked(int villa)
{
    return getSavedBool(villa_keys::unlocked(villa).c_str(), false);
}

} // namespace

// The widgets have to be found and tagged before show() runs at the end, because show() draws
// straight into them. A missing scroll view or entry is tolerated and leaves null pointers behind.
bool LayerVillaSelect::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    _layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpenTo, _timeline);
    _layout->setPositionY(isTallScreen() ? kTallScreenY : 0.0f);
    addPopupDim(_layout);

    engine::Node* root = childByEntry(_layout, kRootEntry);
    _closeButton = bindButtonTouch(childByEntries(root, {kPanelEntry, kCloseEntry}), this);
    if (_closeButton != nullptr) {
        // The close tag is 10 and the villa tags are 0 to 4, so the shared touch handler can't mix
        // them up. Keep it outside the villa range if villas are added.
        _closeButton->setTag(kCloseTag);
    }
    _scrollView = childByEntry<engine::ui::ScrollView*>(root, kScrollEntry);
    if (_scrollView != nullptr) {
        _scrollView->setScrollBarWidth(0.0f);
    }
    for (int villa = 0; villa < kVillas; ++villa) {
        Entry& e = _entries[static_cast<std::size_t>(villa)];
        // Widget names in the layout count from 1 while the code counts from 0: villa 0 is the
        // entry whose name ends in 1.
        e.button = bindButtonTouch(
            _scrollView != nullptr ? _scrollView->getChildByName(stringTableEntry(kEntryEntry) + std::to_string(villa + 1))
                                   : nullptr,
            this);
        // Without its button the entry keeps null in all its fields, and the remaining villas are
        // still set up.
        if (e.button == nullptr) {
            continue;
        }
        e.button->setTag(villa);
        e.lock = e.button->getChildByName(kLockName);
        e.lockSkeleton = engine::SkeletonAnimation::createWithBinaryFile(kLockSkeleton, kLockAtlas, 1.0f);
        e.lockSkeleton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (e.lock != nullptr) {
            // As a child of the lock node the skeleton shows and hides with it, so the rest of the
            // code switches just the lock.
            e.lock->addChild(e.lockSkeleton);
        }
        e.complete = childByEntry(e.button, kCompleteEntry);
        setLabelTextById(childByEntry<engine::ui::Text*>(e.complete, kCompleteTextEntry), kCompleteTextId);
        e.picture = childByEntry(e.button, kPictureEntry);
        e.progress = childByEntry(e.button, kProgressEntry);
        e.progressText = childByEntry<engine::ui::Text*>(e.progress, kProgressTextEntry);
        e.progressBar = childByEntry<engine::ui::LoadingBar*>(e.progress, kProgressBarEntry);
        setVisibleIf(e.progress, false);
        e.title = childByEntry<engine::ui::Text*>(e.button, kTitleEntry);
        setLabelText(e.title, getStringById(kTitleTextId) + " " + std::to_string(villa + 1));
    }
    _redDot = _scrollView != nullptr ? _scrollView->getChildByName(stringTableEntry(kRedDotEntry)) : nullptr;

    const std::string hintFile = stringTableEntry(kHintEntry);
    engine::Node* hint = engine::CSLoader::createNode(hintFile);
    hint->setPosition(isTallScreen() ? kTallHintPosition : kHintPosition);
    addChild(hint, kHintZ);
    _hintTimeline = engine::CSLoader::createTimeline(hintFile);
    hint->runAction(_hintTimeline.get());
    // The hint is built once and rests on frame 0; a tap on a locked villa plays it from there.
    _hintTimeline->gotoFrameAndPause(0);
    engine::Node* shown = childByEntry(hint, kHintShownEntry);
    setLabelTextById(
        childByEntry<engine::ui::Text*>(shown != nullptr ? shown->getChildByName("guide") : nullptr, kHintTextEntry),
        kHintTextId);
    setVisibleIf(childByEntry(hint, kHintHiddenEntry), false);

    show();
    return true;
}

// The one range check behind the accessors below. It matters in playUnlockShow(), which asks for
// villa - 1: for villa 0 that is -1 and gives null instead of reading before the array.
const LayerVillaSelect::Entry* LayerVillaSelect::entryOf(int villa) const
{
    return villa >= 0 && villa < kVillas ? &_entries[static_cast<std::size_t>(villa)] : nullptr;
}

engine::ui::Widget* LayerVillaSelect::entry(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->button : nullptr;
}

engine::Node* LayerVillaSelect::lockNode(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->lock : nullptr;
}

engine::SkeletonAnimation* LayerVillaSelect::lockSkeleton(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->lockSkeleton : nullptr;
}

engine::Node* LayerVillaSelect::completeBadge(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->complete : nullptr;
}

engine::Node* LayerVillaSelect::picture(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->picture : nullptr;
}

engine::Node* LayerVillaSelect::progressGroup(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->progress : nullptr;
}

engine::ui::Text* LayerVillaSelect::progressText(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->progressText : nullptr;
}

engine::ui::LoadingBar* LayerVillaSelect::progressBar(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->progressBar : nullptr;
}

engine::ui::Text* LayerVillaSelect::title(int villa) const
{
    return entryOf(villa) != nullptr ? entryOf(villa)->title : nullptr;
}

// The piece count is indexed without a range check, so villa must be 0 to kVillas - 1. With 20
// pieces and 5 built the text reads 5/20 and the bar stands at 5 * 100 / 20 = 25 percent; the
// casts keep the division from dropping the fraction.
void LayerVillaSelect::showProgress(int villa, int built)
{
    const int pieces = LayerVilla::pieceCounts[static_cast<std::size_t>(villa)];
    setVisibleIf(progressGroup(villa), true);
    setLabelText(progressText(villa), std::to_string(built) + "/" + std::to_string(pieces));
    if (engine::ui::LoadingBar* bar = progressBar(villa)) {
        bar->setPercent(static_cast<float>(built) * 100.0f / static_cast<float>(pieces));
    }
}

void LayerVillaSelect::show()
{
    // Read before playUnlockShow(), which takes the villa to unlock from this field.
    _newestVilla = getSavedInt(villa_keys::kNewestVilla, 0);
    const bool unlockShow = ItemVillaButton::showVillaGift;
    if (unlockShow) {
        playUnlockShow();
    }
    if (_redDot != nullptr) {
        _redDot->setVisible(getSavedBool(villa_keys::kRedDot, false));
        _redDot->setPosition(kRedDotX, kFirstRedDotY - kEntryStep * static_cast<float>(_newestVilla));
    }
    for (int villa = 0; villa < kVillas; ++villa) {
        setVisibleIf(progressGroup(villa), false);
        const bool unlocked = isUnlocked(villa);
        // The new villa is already saved as unlocked when its show begins. It is drawn locked all
        // the same, so that there is a lock to break and a grey picture to brighten; the show's
        // callbacks then turn both over.
        const bool drawnLocked = !unlocked || (unlockShow && villa == _newestVilla);
        setVisibleIf(lockNode(villa), drawnLocked);
        if (engine::Node* image = picture(villa)) {
            image->setColor(drawnLocked ? kLockedTint : engine::Color3B::WHITE);
        }
        const bool complete = getSavedBool(villa_keys::completed(villa).c_str(), false);
        setVisibleIf(completeBadge(villa), complete);
        if (unlocked && !complete) {
            showProgress(villa, getSavedInt(villa_keys::furniture(villa).c_str(), 0));
        }
    }
    if (_scrollView == nullptr) {
        return;
    }
    // The first two villas are at the top of the list, later ones are reached by scrolling to the
    // bottom. For villa 3 or 4 the unlock show scrolls in 0 seconds, as its first effects start on
    // the entry after 0.1 s.
    if (_newestVilla <= 1) {
        _scrollView->scrollToTop(1.0f, true);
    } else if (_newestVilla == 2) {
        _scrollView->scrollToBottom(2.0f, true);
    } else {
        _scrollView->scrollToBottom(unlockShow ? 0.0f : 2.0f, true);
    }
}

// Runs the show as one sequence on an invisible helper node. The helper is a child of this popup,
// so the steps belong to the popup's own tree, and it removes itself after the last step.
void LayerVillaSelect::playUnlockShow()
{
    // The callbacks capture this copy, so the steps keep to one villa from the first effect to the
    // switch.
    const int villa = _newestVilla;
    auto* timer = engine::Node::create();
    timer->setVisible(false);
    addChild(timer);
    engine::ui::ScrollView* list = _scrollView;
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kShowStart), engine::CallFunc::create([this, villa, list] {
            for (const char* file : {"option/pla_dim_fetch.plist", "option/pla_com_dress.plist"}) {
                if (engine::Node* flare = addParticleEffect(list, file, engine::Vec2(kShowParticleX, entryY(villa)),
                                                            engine::Vec2(0.5f, 0.5f), 1.0f)) {
                    flare->setLocalZOrder(kShowZ);
                }
            }
            // The villa before the new one is the one just completed: it gets its badge and loses
            // its progress, while the new one starts at 0 pieces.
            setVisibleIf(completeBadge(villa - 1), true);
            setVisibleIf(progressGroup(villa - 1), false);
            showProgress(villa, 0);
            if (engine::SkeletonAnimation* lock = lockSkeleton(villa)) {
                lock->setAnimation(0, "animation", false);
            }
        }),
        engine::DelayTime::create(kLockFadeStart), engine::CallFunc::create([this, villa] {
            // The lock disappears after 0.8 s, the same time the picture takes to reach its full
            // colour, so both end together.
            if (engine::Node* lock = lockNode(villa)) {
                lock->runAction(
                    engine::Sequence::create(engine::DelayTime::create(kLockGoes), engine::Hide::create(), nullptr));
            }
            if (engine::Node* image = picture(villa)) {
                image->runAction(engine::TintTo::create(kLockGoes, engine::Color3B::WHITE));
            }
        }),
        engine::DelayTime::create(kSweepStart), engine::CallFunc::create([villa, list] {
            if (list == nullptr) {
                return;
            }
            engine::SkeletonAnimation* sweep =
                engine::SkeletonAnimation::createWithBinaryFile(kSweepSkeleton, kSweepAtlas, 1.0f);
            sweep->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // For villa 2 the sweep stands at 908.18 - 146 = 762.18.
            sweep->setPosition(kSweepX, entryY(villa) - kSweepBelow);
            list->addChild(sweep, kShowZ);
            sweep->setAnimation(0, "animation", false);
        }),
        engine::DelayTime::create(kSwitchAfter), engine::CallFunc::create([this, villa] {
            // Cleared at the end of the show: while it is set, taps are ignored and another call
            // of show() would play the show again.
            ItemVillaButton::showVillaGift = false;
            switchTo(villa);
        }),
        engine::RemoveSelf::create(), nullptr));
}

// The first call wins; _leaving turns later ones away, so a second home scene is not requested.
void LayerVillaSelect::switchTo(int villa)
{
    if (_leaving) {
        return;
    }
    _leaving = true;
    {
        // The inner block ends the batch before the new scene is requested, so the picked villa is
        // written by then. The red dot goes out with any switch, also one to an older villa, but
        // stays saved when the popup is just closed.
        engine::UserDefault::Batch batch;
        setSavedInt(villa_keys::kPickedVilla, villa);
        setSavedBool(villa_keys::kRedDot, false);
    }
    showNewHomeScene();
}

// A press greys the button, and both a release and a cancel turn it white again. That happens
// before the checks that ignore the tap, so a button doesn't stay grey when the tap leads nowhere.
void LayerVillaSelect::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        button->setColor(kLockedTint);
        return;
    }
    if (type != Type::ENDED && type != Type::CANCELED) {
        return;
    }
    button->setColor(engine::Color3B::WHITE);
    if (type != Type::ENDED || ItemVillaButton::showVillaGift || _leaving) {
        return;
    }
    const int tag = button->getTag();
    if (tag == kCloseTag) {
        playSound("tf_con_deduction");
        if (_closeButton != nullptr) {
            _closeButton->setEnabled(false);
        }
        // Set at once, so that a villa tapped during the closing frames doesn't start a switch.
        _leaving = true;
        playRange(_timeline.get(), kPopupCloseStartFrame, kPopupCloseEndFrame, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kRemovalDelay), engine::RemoveSelf::create(),
                                           nullptr));
        return;
    }
    // Guards the saved-key lookup below against tags that are no villa index.
    if (tag < 0 || tag >= kVillas) {
        return;
    }
    playSound("tf_win_pet");
    if (isUnlocked(tag)) {
        switchTo(tag);
    } else {
        playRange(_hintTimeline.get(), 0, kHintTo, false);
    }
}
