/*
 * Runs the guide overlay: a step places the text, tap buttons and hands, draws its targets again
 * above the dim, and the tag on the pressed button decides what the tap does. showGuide() and
 * tryStep() both drop null targets, set the text and hand over to present(), which makes the layer
 * visible. onButtonTouch() later ends the step or turns it into its second half. Content and hands
 * are not kept in fields but found by child name, so the code that places them and the code that
 * removes them must agree on the names.
 */
#include "hub/LayerGuide.h"

#include <algorithm>
#include <iterator>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/app/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelStart.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeEvent.h"
#include "stores/ItemBoosterSelect.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemWinStreak.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 496;
constexpr int kPanelEntry = 11;
constexpr int kTextPanelEntry = 3;
constexpr int kSkipPanelEntry = 500;
constexpr int kSkipButtonEntry = 501;
constexpr int kTapButtonEntry = 50;
constexpr int kSecondTapEntry = 503;
constexpr int kThirdTapEntry = 504;
constexpr int kHandOneEntry = 507;
constexpr int kHandTwoEntry = 508;
constexpr int kHandThreeEntry = 509;
constexpr int kSkipCoverEntry = 511;
constexpr int kLevelQuestEntry = 512;
constexpr int kFingerMoveEntry = 513;
constexpr int kMergeBuildEntry = 3701;
constexpr int kBoosterButtonEntry = 50;
constexpr int kBoosterLayoutEntry = 505;
constexpr int kStreakLayoutEntry = 506;

constexpr const char* kHand = "guide";
constexpr const char* kContent = "nodeContentNew";
constexpr const char* kFingerMove = "fingerMove";
constexpr const char* kHandSkeleton = "les_checked/les_trousers/dq_doily_beenies.skel";
constexpr const char* kHandAtlas = "les_checked/les_trousers/dq_doily_beenies.atlas";
constexpr int kHandZ = 2;
constexpr int kContentZ = 1;

const engine::Color4B kMaskColour(0, 0, 0, 200);
constexpr std::uint8_t kMaskOpacity = 200;
// Invisible but still hit: the tap button only catches the finger.
constexpr std::uint8_t kTapButtonOpacity = 0;
constexpr float kFullScreenTapScale = 100.0f;
// Forces the targets' transforms to be rebuilt after the snapshot walked them.
constexpr float kTargetScaleNudge = 0.999999f;
// Tap buttons of the multi-target steps wait off screen.
constexpr float kParkedTapX = 820.0f;
// A finger of its own for the taps the guide passes on.
constexpr int kTapTouchId = 0x6A1D;

// The merge steps that turn one step into two.
constexpr const char* kMergeOrderKey = "merge_order_guide";
constexpr int kMergeOrderSecondRow = 468;
constexpr const char* kMergeStorageKey = "merge_storage_guide";
constexpr int kMergeStorageSecondRow = 401;
constexpr float kFingerScale = 1.3f;
constexpr float kFingerRotation = 60.0f;
constexpr float kTallFingerShift = 80.0f;
constexpr int kFingerLoopTo = 120;

// Keeps the order of the targets, so the first one present becomes the one pointed at: {null, B,
// C} gives {B, C}.
std::vector<engine::Node*> presentTargets(const std::vector<engine::Node*>& targets)
{
    std::vector<engine::Node*> shown;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(shown), [](engine::Node* n) { return n; });
    return shown;
}

engine::Node* makeHand()
{
    auto* hand = engine::SkeletonAnimation::createWithBinaryFile(kHandSkeleton, kHandAtlas, 1.0f);
    hand->setAnimation(0, "animation", true);
    return hand;
}

} // namespace

LayerGuide* LayerGuide::instance = nullptr;

LayerGuide::~LayerGuide()
{
    // A layer built later may have taken the pointer over already, so only the layer it still
    // names may clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

bool LayerGuide::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    levelAtOpen = LevelData::currentLevel();
    _rootNode = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_rootNode);
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(kLayoutEntry));
    _rootNode->runAction(_timeline.get());
    _timeline->gotoFrameAndPause(0);

    _panel = dynamic_cast<engine::ui::Widget*>(childByEntry(_rootNode, kPanelEntry));
    _mask = coverDimArea(_panel, kMaskColour);
    if (_mask != nullptr) {
        _mask->setOpacity(kMaskOpacity);
    }
    _textPanel = childByEntry(_rootNode, kTextPanelEntry);
    _guideText = textLabelOf(_textPanel);
    _skipPanel = childByEntry(_rootNode, kSkipPanelEntry);
    _skipButton = bindButtonTouch(childByEntry(_skipPanel, kSkipButtonEntry), this);
    if (_skipButton != nullptr) {
        _skipButton->setTag(kTagSkip);
    }
    _tapButton = bindButtonTouch(childByEntry(_rootNode, kTapButtonEntry), this);
    if (_tapButton != nullptr) {
        // A starting value only: present() puts the current step's tag on this button each time.
        _tapButton->setTag(kTagClose);
    }
    _secondTapButton = bindButtonTouch(childByEntry(_rootNode, kSecondTapEntry), this);
    _thirdTapButton = bindButtonTouch(childByEntry(_rootNode, kThirdTapEntry), this);
    // The layer stays hidden until present() has placed everything for a step.
    setVisible(false);
    // Set last, so a layer whose base init failed is never published.
    instance = this;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Showing a step.

void LayerGuide::showGuide(const std::string& text, int lineCount, int textPanelY, int handRotation,
                           const std::vector<engine::Node*>& targets, const engine::Vec2& handOffset)
{
    const std::vector<engine::Node*> shown = presentTargets(targets);
    if (shown.empty()) {
        return;
    }
    // Fields not set here keep the defaults of GuideStep. No counter is asked or advanced on this
    // path, so the guide shows on each call that has a target.
    GuideStep step;
    step.panelY = textPanelY;
    step.handRotation = handRotation;
    step.handOffset = handOffset;
    setLabelTextLinesFromString(_guideText, text, lineCount);
    present(step, shown, targetPoint(step, shown.front()));
}

void LayerGuide::showGuide(const std::string& text, int lineCount, int textPanelY, int handRotation,
                           engine::Node* first, engine::Node* second, engine::Node* third,
                           const engine::Vec2& handOffset)
{
    showGuide(text, lineCount, textPanelY, handRotation, std::vector<engine::Node*>{first, second, third}, handOffset);
}

// The target test must stay in front of advance(): with no target the short circuit skips that
// call, so the step is not used up without having been seen. The text is set only after both tests
// pass, which leaves a step already on screen untouched by a refused one.
bool LayerGuide::tryStep(const GuideStep& step, const std::vector<engine::Node*>& targets)
{
    const std::vector<engine::Node*> shown = presentTargets(targets);
    // A step has nothing to point at without a target: it waits for a call that has one.
    if (shown.empty() || !step.advance()) {
        return false;
    }
    setLabelTextLinesFromString(_guideText, step.text(), step.lines);
    present(step, shown, targetPoint(step, shown.front()));
    return true;
}

// Gives the point in the space of the tap button's parent, where the tap button is positioned. The
// hands and the copied content are children of this layer yet receive the same numbers, so the two
// spaces have to coincide.
engine::Vec2 LayerGuide::targetPoint(const GuideStep& step, engine::Node* target) const
{
    engine::Vec2 world;
    switch (step.point) {
    case GuidePoint::Anchor:
        world = target->convertToWorldSpaceAR(engine::Vec2::ZERO);
        break;
    // Measured from the target's lower left corner, whatever its anchor: a target of 80 by 60 is
    // pointed at (40, 30) in its own space.
    case GuidePoint::ContentCentre: {
        const engine::Size size = target->getContentSize();
        world = target->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        break;
    }
    case GuidePoint::Origin:
        world = target->convertToWorldSpace(engine::Vec2::ZERO);
        break;
    case GuidePoint::Position:
        // Returned without conversion, so it fits only a target whose parent shares the tap
        // button's space.
        return target->getPosition();
    }
    engine::Node* space = _tapButton != nullptr ? _tapButton->getParent() : nullptr;
    return space != nullptr ? space->convertToNodeSpace(world) : world;
}

void LayerGuide::present(const GuideStep& step, const std::vector<engine::Node*>& targets, const engine::Vec2& point)
{
    const bool tall = isTallScreen();
    if (_textPanel != nullptr) {
        _textPanel->setPositionY(static_cast<float>(step.textPanelY(tall)));
    }
    // The second merge storage step turns the dim fully transparent, so each step sets it again.
    if (_mask != nullptr) {
        _mask->setOpacity(kMaskOpacity);
    }
    setVisibleIf(_skipButton, false);
    // A step may start while another is still showing; without this its picture would stay below
    // the new one, and later removals by name take out one child at a time.
    removeChildNamed(kContent);

    const float rotation = static_cast<float>(step.handRotation);
    if (step.shape == GuideShape::TwoTaps || step.shape == GuideShape::ThreeTaps) {
        const bool three = step.shape == GuideShape::ThreeTaps;
        const std::vector<engine::ui::Widget*> buttons = {_tapButton, _secondTapButton, _thirdTapButton};
        const std::vector<std::string> hands =
            three ? std::vector<std::string>{stringTableEntry(kHandOneEntry), stringTableEntry(kHandTwoEntry),
                                             stringTableEntry(kHandThreeEntry)}
                  : std::vector<std::string>{kHand, stringTableEntry(kHandTwoEntry)};
        // Tags are handed out by adding the index, and onButtonTouch() subtracts the base again,
        // so the tags of one group must stay consecutive in the enum.
        const int firstTag = three ? kTagFirstOfThree : kTagFirstOfTwo;
        // Stops at the shorter list: a three-tap step with two targets places two buttons and two
        // hands, and a two-tap step ignores a third target.
        for (std::size_t i = 0; i < hands.size() && i < targets.size(); ++i) {
            const engine::Vec2 at = targetPoint(step, targets[i]);
            placeTapButton(buttons[i], at, firstTag + static_cast<int>(i));
            // The last hand of three points the other way.
            const bool mirrored = three && i == 2;
            // Only x and the rotation change sign: an offset of (30, -20) at 45 degrees becomes
            // (-30, -20) at -45.
            const engine::Vec2 offset = mirrored ? engine::Vec2(-step.handOffset.x, step.handOffset.y) : step.handOffset;
            placeHand(hands[i], at + offset, mirrored ? -rotation : rotation);
        }
    } else {
        placeTapButton(_tapButton, point, step.tapTag);
        if (_tapButton != nullptr) {
            // Must follow placeTapButton(), which sets the scale back to 1. The full-screen scale
            // makes the button so large that a tap practically anywhere lands on it.
            _tapButton->setScale(step.fullScreen ? kFullScreenTapScale : step.tapScale);
            if (tall && step.tallTapRaise != 0.0f) {
                _tapButton->setPositionY(_tapButton->getPositionY() + step.tallTapRaise);
            }
        }
        if (step.hand) {
            // The hand may be left over from an earlier step. It is moved when this step wants one
            // and merely hidden when it does not.
            placeHand(kHand, point + step.handAt(tall), rotation);
        } else if (engine::Node* hand = getChildByName(kHand)) {
            hand->setVisible(false);
        }
    }

    // Booster and win-streak steps show a newly built widget at the point instead of a picture of
    // the target; the other shapes go through takeSnapshot().
    if (step.shape == GuideShape::Booster) {
        engine::Node* copy = engine::CSLoader::createNode(stringTableEntry(kBoosterLayoutEntry));
        copy->setPosition(point);
        addChild(copy, kContentZ, kContent);
        if (ItemBoosterSelect* select = ItemBoosterSelect::create()) {
            select->setKind(boosterItem);
            select->attachToLayout(copy, copy);
        }
        if (auto* button = childByEntry<engine::ui::Widget*>(copy, kBoosterButtonEntry)) {
            // The copy is there to be looked at: with its button disabled, the tap is left to the
            // guide's own button.
            button->setEnabled(false);
        }
    } else if (step.shape == GuideShape::WinStreak) {
        engine::Node* streakLayout = engine::CSLoader::createNode(stringTableEntry(kStreakLayoutEntry));
        streakLayout->setPosition(point);
        addChild(streakLayout, kContentZ, kContent);
        if (ItemWinStreak* streak = ItemWinStreak::create()) {
            streak->attachToLayout(streakLayout, streakLayout);
            streak->refresh();
        }
    } else {
        takeSnapshot(targets);
    }
    // Has to come after the snapshot. A target 200 wide shrinks by 0.0002, too little to see but
    // enough to count as a changed scale.
    for (engine::Node* target : targets) {
        target->setScale(target->getScaleX() * kTargetScaleNudge, target->getScaleY() * kTargetScaleNudge);
    }
    setVisible(true);
}

// Sets every property a former step may have left behind: tapOneOf() hides the button it handled,
// a full-screen step leaves a huge scale, and the tag still names the old action.
void LayerGuide::placeTapButton(engine::ui::Widget* button, const engine::Vec2& point, int tag)
{
    if (button == nullptr) {
        return;
    }
    button->setVisible(true);
    button->setEnabled(true);
    button->setOpacity(kTapButtonOpacity);
    button->setScale(1.0f);
    button->setPosition(point);
    button->setTag(tag);
}

// Reuses the child of that name if there is one, so repeated steps do not pile up hands. Names
// must differ within a step that shows several, or they would all be the same hand.
engine::Node* LayerGuide::placeHand(const std::string& name, const engine::Vec2& at, float rotation)
{
    engine::Node* hand = getChildByName(name);
    if (hand == nullptr) {
        hand = makeHand();
        addChild(hand, kHandZ, name);
    }
    hand->setVisible(true);
    hand->setPosition(at);
    hand->setRotation(rotation);
    return hand;
}

// Draws the targets where they stand on screen into a texture of the screen's size and lays it
// over the dim, so that they look undimmed while the real nodes stay in their own parents.
void LayerGuide::takeSnapshot(const std::vector<engine::Node*>& targets)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    // One picture serves every step of the layer, unless the screen size changed.
    if (!_snapshot || _snapshotSize.width != visible.width || _snapshotSize.height != visible.height) {
        _snapshot = engine::RenderTexture::create(width, height);
        _snapshotSize = visible;
    }
    // The texture is reused, so without clearing it to transparent the last step's targets would
    // show through.
    _snapshot->clear(0.0f, 0.0f, 0.0f, 0.0f);
    _snapshot->begin();
    for (engine::Node* target : targets) {
        // Targets are visited in list order, so where two overlap the later one is drawn on top.
        target->visit();
    }
    _snapshot->end();
    // A separate sprite shares the texture, so removing the content child ends the display but
    // leaves the snapshot for the next step.
    engine::Sprite* picture = engine::Sprite::createWithTexture(_snapshot->getSprite()->getTexture());
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // A sprite is placed by its centre: with an origin of (0, 0) and a visible size of 720 by 1280
    // it goes to (360, 640), which lines the picture up with the scene.
    picture->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    // A render texture is stored bottom row first, so the picture would stand on its head without
    // the flip.
    picture->setFlippedY(true);
    addChild(picture, kContentZ, kContent);
}

void LayerGuide::removeChildNamed(const std::string& name)
{
    if (engine::Node* child = getChildByName(name)) {
        child->removeFromParent();
    }
}

// ---------------------------------------------------------------------------------------------
// Taps.

void LayerGuide::closeStep()
{
    // Takes away only the default hand; the further hands of the multi-target steps are removed
    // one by one in tapOneOf().
    removeChildNamed(kContent);
    removeChildNamed(kHand);
    setVisible(false);
}

void LayerGuide::doTap(const engine::Vec2& worldPoint)
{
    engine::Director* director = engine::Director::getInstance();
    if (engine::GLView* view = director->getOpenGLView()) {
        // The view expects touches in screen coordinates and converts them back itself, so the
        // world point is converted first.
        const engine::Vec2 screen = view->worldToScreen(worldPoint);
        const int ids[] = {kTapTouchId};
        const float xs[] = {screen.x};
        const float ys[] = {screen.y};
        view->handleTouchesBegin(1, ids, xs, ys);
        view->handleTouchesEnd(1, ids, xs, ys);
        return;
    }
    // Without a window the design space is the screen.
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->injectTouchBegan(kTapTouchId, worldPoint.x, worldPoint.y);
    dispatcher->injectTouchEnded(kTapTouchId, worldPoint.x, worldPoint.y);
}

// Uses the button's position rather than the place the finger touched, so a tap near the edge of
// the button still reaches the point the step chose.
void LayerGuide::tapThrough(engine::ui::Widget* pressed)
{
    const engine::Vec2 at = pressed->getParent() != nullptr
                                ? pressed->getParent()->convertToWorldSpace(pressed->getPosition())
                                : pressed->getPosition();
    doTap(at);
}

// The hands left on the layer serve as the list of targets still to be tapped; there is no
// separate counter.
void LayerGuide::tapOneOf(engine::ui::Widget* pressed, const std::string& hand, const std::vector<std::string>& hands)
{
    removeChildNamed(hand);
    // Hidden before the tap is passed on, or the button would lie over the target and catch that
    // tap again. The panel is disabled below for the same reason and enabled once the tap is
    // through.
    pressed->setVisible(false);
    if (_panel != nullptr) {
        _panel->setEnabled(false);
    }
    tapThrough(pressed);
    if (_panel != nullptr) {
        _panel->setEnabled(true);
    }
    // In a two-tap step the first tap removes its own hand and finds the other, so the step stays
    // open; the second finds none and falls through to the end. The order of the taps does not
    // matter.
    const bool handsLeft =
        std::any_of(hands.begin(), hands.end(), [this](const std::string& name) { return getChildByName(name); });
    if (handsLeft) {
        return;
    }
    removeChildNamed(kContent);
    setVisible(false);
    // The next multi-target step brings these buttons back through placeTapButton().
    for (engine::ui::Widget* parked : {_secondTapButton, _thirdTapButton}) {
        if (parked != nullptr) {
            parked->setPositionX(kParkedTapX);
        }
    }
    if (_panel != nullptr) {
        _panel->setEnabled(true);
    }
}

// The tag, not the button, selects the action, because the same button serves many kinds of step.
// Other touch phases return before the sound plays.
void LayerGuide::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* pressed = dynamic_cast<engine::ui::Widget*>(sender);
    if (pressed == nullptr || type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    playSound("tf_win_pet");
    const std::string handTwo = stringTableEntry(kHandTwoEntry);
    const std::vector<std::string> threeHands = {stringTableEntry(kHandOneEntry), handTwo,
                                                 stringTableEntry(kHandThreeEntry)};
    switch (pressed->getTag()) {
    case kTagSkip:
        if (engine::Node* cover = getParent() != nullptr ? getParent()->getChildByName(stringTableEntry(kSkipCoverEntry))
                                                         : nullptr) {
            cover->removeFromParent();
        }
        if (_skipPanel != nullptr) {
            _skipPanel->removeChildByName(kContent);
        }
        setVisible(false);
        break;
    case kTagClose:
    case kTagCloseWinStreak:
    case kTagCloseFullScreen:
        closeStep();
        break;
    // Closes the guide first, then acts as if the real booster in the level-start popup had been
    // released. Both boosterOwner and boosterItem must be set by then; without an owner the tap
    // only closes the step.
    case kTagPickBooster: {
        closeStep();
        ItemBoosterSelect* select = boosterOwner != nullptr ? boosterOwner->boosterSelect(boosterItem) : nullptr;
        if (select != nullptr) {
            select->onButtonTouch(nullptr, engine::ui::Widget::TouchEventType::ENDED);
        }
        break;
    }
    case kTagLevelQuestTip: {
        // The same name is used in two places: the child of this layer is removed, while the one
        // under the parent is the quest item asked to show its tip.
        removeChildNamed(stringTableEntry(kLevelQuestEntry));
        closeStep();
        auto* quest = getParent() != nullptr
                          ? dynamic_cast<ItemLevelQuest*>(getParent()->getChildByName(stringTableEntry(kLevelQuestEntry)))
                          : nullptr;
        if (quest != nullptr) {
            quest->showTipBriefly();
        }
        break;
    }
    case kTagOpenMergeEvent:
        closeStep();
        if (getParent() != nullptr) {
            // The opened layer becomes a sibling of the guide, not a child, so hiding the guide
            // does not hide it.
            if (LayerMergeEvent* merge = LayerMergeEvent::create()) {
                getParent()->addChild(merge, 0, "SceneMerge");
            }
        }
        break;
    case kTagOpenMergeBuild:
        closeStep();
        if (getParent() != nullptr) {
            if (LayerMergeBuild* build = LayerMergeBuild::create()) {
                getParent()->addChild(build, 0, stringTableEntry(kMergeBuildEntry));
            }
        }
        break;
    case kTagPassThrough:
        // Closing comes before the tap: the target's handler runs inside tapThrough() and may show
        // a new step, which a later close would take away again.
        closeStep();
        tapThrough(pressed);
        break;
    // The hand stays a child, unseen while the layer is hidden, and the next step finds it by
    // name.
    case kTagKeepHand:
        removeChildNamed(kContent);
        setVisible(false);
        break;
    case kTagMergeOrderSecondStep:
        // The saved value tells the two taps apart. At 2 the first tap stores 3, swaps the text
        // and leaves the layer visible; the next tap reads 3 and ends the step.
        if (getSavedInt(kMergeOrderKey, 0) == 2) {
            setSavedInt(kMergeOrderKey, 3);
            setLabelTextLines(_guideText, kMergeOrderSecondRow, 3);
        } else {
            removeChildNamed(kContent);
            setVisible(false);
        }
        break;
    case kTagMergeStorageSecondStep:
        // Works like the merge order step with the values 1 and 2, but also replaces the hand with
        // a looping finger and lifts the dim while the picture and text remain.
        if (getSavedInt(kMergeStorageKey, 0) == 1) {
            setSavedInt(kMergeStorageKey, 2);
            setLabelTextLines(_guideText, kMergeStorageSecondRow, 2);
            removeChildNamed(kHand);
            engine::Node* finger = engine::CSLoader::createNode(stringTableEntry(kFingerMoveEntry));
            // The finger starts from the pressed button's position, so it appears where the first
            // half of the step pointed.
            engine::Vec2 at = pressed->getPosition();
            if (isTallScreen()) {
                at.x += kTallFingerShift;
            }
            finger->setPosition(at);
            finger->setScale(kFingerScale);
            finger->setRotation(kFingerRotation);
            addChild(finger, kHandZ, kFingerMove);
            playLayoutTimeline(finger, kFingerMoveEntry, 0, kFingerLoopTo, true);
            if (_mask != nullptr) {
                _mask->setOpacity(0);
            }
        } else {
            removeChildNamed(kContent);
            // The finger has a name of its own that closeStep() does not know, so it must be
            // removed here.
            removeChildNamed(kFingerMove);
            if (_mask != nullptr) {
                _mask->setOpacity(kMaskOpacity);
            }
            setVisible(false);
        }
        break;
    case kTagFirstOfTwo:
        tapOneOf(pressed, kHand, {kHand, handTwo});
        break;
    case kTagSecondOfTwo:
        tapOneOf(pressed, handTwo, {kHand, handTwo});
        break;
    case kTagFirstOfThree:
    case kTagSecondOfThree:
    case kTagThirdOfThree:
        // The tag less the group's first tag is the index of the hand: 16 - 14 = 2 picks the
        // third.
        tapOneOf(pressed, threeHands[static_cast<std::size_t>(pressed->getTag() - kTagFirstOfThree)], threeHands);
        break;
    default:
        break;
    }
}
