/*
 * Takes a villa's build from the tap to the finished piece: it opens the panel, spends the stars,
 * flies them to the build button, reveals the piece and checks whether the villa is complete. The
 * new piece count and the star cost are stored before the animation starts, so the later steps
 * only show what is already decided. Those steps hang as timed callbacks on the first star sprite
 * and run in a fixed order. _furnitureIndex is the number of pieces built, so once it is raised
 * the new piece is _furnitureIndex - 1. Input is shut when the stars start and opened again by
 * that chain, before the piece appears.
 */
#include "build/LayerVilla.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "build/VillaData.h"
#include "build/VillaKeys.h"
#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/ItemStars.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kPanelTextId = 304;
// The panel timeline: 0..45 opens, 45..145 idles open, 150 is closed, 155..175 closes.
constexpr int kPanelOpenTo = 45;
constexpr int kPanelIdleTo = 145;
constexpr int kPanelClosed = 150;
constexpr int kPanelCloseFrom = 155;
constexpr int kPanelCloseTo = 175;
// The 45 opening frames at 60 a second last 0.75 s, so the idle loop takes over as the opening
// ends.
constexpr float kPanelIdleDelay = 45.0f / 60.0f;

constexpr const char* kStarFrame = "twelfth/dare/mist_housework.png";
// Upper limit of stars in flight, not of the cost: a piece for 20 stars takes 20 but shows 15.
constexpr int kStarSprites = 15;
constexpr int kStarZ = 20;
constexpr float kStarGlobalZ = 10.0f;
constexpr float kStarScale = 0.37f;
constexpr float kStarLandedScale = 0.3f;
constexpr float kStarStep = 0.12f;
constexpr float kStarFlight = 0.8f;
constexpr float kCurveReach = 0.4f;
constexpr float kCurveSide = 0.3f;
constexpr float kTallScreenStarRaise = 160.0f;
const engine::Vec2 kStarStartWithoutCounter(550.0f, 1236.0f);
constexpr const char* kLandingEffect = "tftf_fath_to.csb";
constexpr int kLandingEffectFrames = 42;
constexpr const char* kLandingParticles = "option/pla_lar_with.plist";
constexpr int kStarCounterEntry = 860;

// The build's show on star 0: the button goes, input comes back, the piece shows, the view moves.
constexpr float kHideButtonAfter = 1.0f;
constexpr float kInputBackAfter = 0.6f;
constexpr float kRevealAfter = 0.2f;
constexpr float kMoveOnAfter = 1.3f;
constexpr float kLongMoveOnAfter = 2.0f;
constexpr float kCompletionAfter = 0.05f;

constexpr float kPopDelay = 0.4f;
constexpr float kFadeTime = 1.0f;

constexpr int kNoticeNameEntry = 854;
constexpr int kNoticeLayoutEntry = 855;
constexpr int kNoticeHiddenEntry = 856;
constexpr int kNoticeShownEntry = 858;
constexpr int kNoticeTextEntry = 280;
constexpr int kNoticeTextId = 150;
constexpr int kNoticeLines = 3;
constexpr int kNoticeZ = 20;
constexpr int kNoticeTo = 120;
constexpr float kNoticeBlocksInput = 2.0f;
const engine::Vec2 kNoticePosition(360.0f, 640.0f);
const engine::Vec2 kTallNoticePosition(360.0f, 720.0f);

constexpr float kPressMove = 15.0f;
constexpr float kPressMoveTime = 0.15f;
constexpr float kPressScaleTime = 0.1f;
// Resting scale of a piece. A press bounce and the large pop both have to end on it, or the piece
// would stay at another size.
constexpr float kPieceScale = 1.428f;
const engine::Color3B kPressTint(213, 213, 213);

// The pop of a new piece: three swings of scale and tilt, from small or large.
struct PopSwing {
    // Scale and angle are targets, not changes, and time is in seconds. The last swing of a table
    // therefore sets the resting pose, with angle 0.
    float scaleX;
    float scaleY;
    float angle;
    float time;
};
constexpr float kSmallPopStart = 0.52f;
constexpr float kLargePopStart = 0.743f;
constexpr PopSwing kSmallPop[] = {{1.14f, 1.44f, 3.0f, 0.2f}, {1.06f, 1.18f, 1.67f, 0.14f}, {1.0f, 1.0f, 0.0f, 0.17f}};
// The small pop scaled by kPieceScale, for example 1.44 * 1.428 = 2.056. Change the two tables
// together to keep the same motion.
constexpr PopSwing kLargePop[] = {
    {1.627f, 2.056f, 3.0f, 0.2f}, {1.514f, 1.685f, 1.67f, 0.14f}, {kPieceScale, kPieceScale, 0.0f, 0.17f}};

engine::Vec2 unit(float degrees)
{
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Angle in degrees from one point to the other, in the form unit() takes. For two equal points
// atan2 gives 0, so no special case is needed.
float direction(const engine::Vec2& from, const engine::Vec2& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / static_cast<float>(M_PI);
}

// Looks through the direct children only; if several match, the last one is returned.
ItemVillaButton* villaButtonOf(engine::Node* scene)
{
    if (scene == nullptr) {
        return nullptr;
    }
    ItemVillaButton* found = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* button = dynamic_cast<ItemVillaButton*>(child)) {
            found = button;
        }
    }
    return found;
}

void fadeIn(engine::Node* node)
{
    if (node != nullptr) {
        // Transparent before Show runs, so the node doesn't flash at full opacity before fading
        // in.
        node->setOpacity(0);
        node->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(kFadeTime), nullptr));
    }
}

void fadeOut(engine::Node* node)
{
    if (node != nullptr) {
        // Hide comes after the fade, so the node ends up invisible and not merely transparent.
        node->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeTime), engine::Hide::create(), nullptr));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Taps on the villa's widgets.

void LayerVilla::onVillaTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (widget == nullptr || !inputOpen()) {
        return;
    }
    const int tag = widget->getTag();
    using Type = engine::ui::Widget::TouchEventType;
    switch (type) {
    case Type::BEGAN:
        // Piece 1 keeps still when pressed, as the other widgets do.
        if (tag != 1 && tag != kPetTag && tag != kBackdropTag && tag != buildButtonTag() && tag != panelTag() &&
            tag != confirmTag()) {
            onPiecePressed(tag);
        }
        break;
    case Type::CANCELED:
        onPieceCanceled(tag);
        break;
    case Type::ENDED:
        releaseWidget(tag);
        break;
    case Type::MOVED:
        break;
    }
}

// Decides in order: pet speech, nothing more for a finished villa, a confirm, opening the panel,
// and for any other widget putting the panel away. The order matters, since the build button can
// mean either confirm or open.
void LayerVilla::releaseWidget(int tag)
{
    playSound("tf_win_pet");
    onPieceReleased(tag);
    // There is no return here: on an unfinished villa a tap on the pet also closes an open panel
    // further down.
    if (tag == kPetTag) {
        showPetSpeech();
    }
    if (readFurnitureIndex() >= _pieceCount) {
        return;
    }
    // The panel and the confirm widget always confirm. The build button does so only as a second
    // tap, with the panel open, and only in villas whose data allows it; otherwise it opens the
    // panel.
    const bool confirms = tag == panelTag() || tag == confirmTag() ||
                          (tag == buildButtonTag() && _panelOpen && data().buildButtonConfirms);
    if (confirms) {
        closePanel();
        // A finished villa was turned away above, so a false here means too few stars.
        if (!buildNextPiece()) {
            showNotEnoughStars();
        }
        return;
    }
    if (tag == buildButtonTag()) {
        setVisibleIf(_pointer, false);
        openPanel();
        return;
    }
    // A tap elsewhere plays the closing frames if the panel is open; otherwise it holds the panel
    // on its closed frame, so the closing isn't played twice.
    if (_panelTimeline) {
        if (_panelOpen) {
            _panelTimeline->gotoFrameAndPlay(kPanelCloseFrom, kPanelCloseTo, false);
        } else {
            _panelTimeline->gotoFrameAndPause(kPanelClosed);
        }
    }
    stopNodeActions(_buildButton);
    _panelOpen = false;
}

void LayerVilla::onPiecePressed(int tag)
{
    bouncePiece(tag);
    const VillaData& villa = data();
    if (villa.tints(tag)) {
        tintPiece(tag, kPressTint);
    }
}

void LayerVilla::onPieceCanceled(int tag)
{
    tintPiece(tag, engine::Color3B::WHITE);
}

void LayerVilla::onPieceReleased(int tag)
{
    tintPiece(tag, engine::Color3B::WHITE);
}

// Used for press, cancel and release alike. Tags that the villa doesn't tint return at once, so
// callers may pass any widget's tag.
void LayerVilla::tintPiece(int tag, const engine::Color3B& colour)
{
    const VillaData& villa = data();
    if (!villa.tints(tag)) {
        return;
    }
    if (engine::Node* button = piece(tag)) {
        button->setColor(colour);
    }
    if (!villa.tintsLinkedParts) {
        return;
    }
    // Goes through the whole list without stopping at a match, because one piece may have several
    // linked parts.
    for (const VillaData::LinkedPart& link : villa.linkedParts) {
        if (link.piece == tag) {
            if (engine::Node* part = extraPart(link.entry)) {
                part->setColor(colour);
            }
        }
    }
}

void LayerVilla::bouncePiece(int tag)
{
    auto bounce = [](engine::Node* node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        if (widget == nullptr) {
            return;
        }
        // Disabled until the bounce is over, so that a second press can't start another one on top
        // and disturb the position or scale.
        widget->setEnabled(false);
        // The two moves of +15 and -15 cancel out and the last scale is the resting one, so the
        // piece ends where it began, after 0.15 + 0.15 + 0.1 + 0.1 = 0.5 s.
        widget->runAction(engine::Sequence::create(
            engine::MoveBy::create(kPressMoveTime, engine::Vec2(0.0f, kPressMove)),
            engine::MoveBy::create(kPressMoveTime, engine::Vec2(0.0f, -kPressMove)),
            engine::ScaleTo::create(kPressScaleTime, 1.55f, 1.35f), engine::ScaleTo::create(kPressScaleTime, kPieceScale),
            engine::CallFunc::create([widget] { widget->setEnabled(true); }), nullptr));
    };
    bounce(piece(tag));
    // Linked parts bounce along whether or not the villa tints them; tintsLinkedParts governs the
    // colour alone.
    for (const VillaData::LinkedPart& link : data().linkedParts) {
        if (link.piece == tag) {
            bounce(extraPart(link.entry));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The build panel and a build.

void LayerVilla::loopPanelLater(int from, int to, float delay)
{
    if (_buildButton == nullptr || !_panelTimeline) {
        return;
    }
    // On the build button itself: stopping its actions (a confirm, a tap elsewhere) drops the
    // pending loop, so a closed panel never opens again by itself.
    engine::RefPtr<engine::ActionTimeline> timeline = _panelTimeline;
    // The callback holds its own counted reference to the timeline, so it doesn't depend on the
    // member still pointing to it.
    _buildButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([timeline, from, to] { timeline->gotoFrameAndPlay(from, to, true); }), nullptr));
}

void LayerVilla::openPanel()
{
    setLabelTextById(_panelText, kPanelTextId);
    playRange(_panelTimeline.get(), 0, kPanelOpenTo, false);
    // Has to come before loopPanelLater(), which queues its loop on this same button and would
    // lose it otherwise. It also drops a loop left from an earlier opening.
    stopNodeActions(_buildButton);
    loopPanelLater(kPanelOpenTo, kPanelIdleTo, kPanelIdleDelay);
    _panelOpen = true;
}

void LayerVilla::closePanel()
{
    _panelOpen = false;
    playRange(_panelTimeline.get(), kPanelCloseFrom, kPanelCloseTo, false);
    stopNodeActions(_buildButton);
}

// Returns false without changing anything when the villa is full or the stars don't cover the
// cost. Otherwise the count is saved first and the member raised after: with 3 pieces built, 4 is
// saved and piece 3 is the one revealed.
bool LayerVilla::buildNextPiece()
{
    if (readFurnitureIndex() >= _pieceCount || villaStars() < pieceStarCostOf(_villa)) {
        return false;
    }
    // The piece and its stars in one saved step: a game closed during the flight keeps both.
    engine::UserDefault::Batch batch;
    setSavedInt(villa_keys::furniture(_villa).c_str(), _furnitureIndex + 1);
    ++_furnitureIndex;
    // Called while the batch is still open, because the stars are deducted inside it. Ending the
    // batch earlier would split the piece from its price.
    playBuildEffect();
    return true;
}

// The notice is created on first use and stays in the home scene under its name; later calls find
// it there and just play it again.
void LayerVilla::showNotEnoughStars()
{
    SceneHome* scene = home();
    if (scene == nullptr) {
        return;
    }
    const std::string name = stringTableEntry(kNoticeNameEntry);
    const std::string file = stringTableEntry(kNoticeLayoutEntry);
    engine::Node* notice = scene->getChildByName(name);
    if (notice == nullptr) {
        notice = engine::CSLoader::createNode(file);
        notice->setPosition(isTallScreen() ? kTallNoticePosition : kNoticePosition);
        scene->addChild(notice, kNoticeZ, name);
        setVisibleIf(childByEntry(notice, kNoticeHiddenEntry), false);
        engine::Node* shown = childByEntry(notice, kNoticeShownEntry);
        setLabelTextLines(childByEntry<engine::ui::Text*>(shown != nullptr ? shown->getChildByName("guide") : nullptr,
                                                          kNoticeTextEntry),
                          kNoticeTextId, kNoticeLines);
        _noticeTimeline = engine::CSLoader::createTimeline(file);
        notice->runAction(_noticeTimeline.get());
    }
    playRange(_noticeTimeline.get(), 0, kNoticeTo, false);
    // Taps are blocked for 2 s, as long as the 120 notice frames take at 60 a second, and then let
    // through again by the delayed call.
    setInput(false);
    callLater(this, engine::CallFunc::create([this] { setInput(true); }), kNoticeBlocksInput);
}

void LayerVilla::playBuildEffect()
{
    // The sprites are made once and reused by later builds. Their local order falls from 20 for
    // star 0 to 6 for star 14.
    if (_stars.empty()) {
        for (int i = 0; i < kStarSprites; ++i) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStarFrame);
            star->setGlobalZOrder(kStarGlobalZ);
            addChild(star, kStarZ - i);
            _stars.push_back(star);
        }
    }
    // Stays shut until the chain on the first star opens it, 1.6 s later.
    setInput(false);

    SceneHome* scene = home();
    engine::Vec2 start = kStarStartWithoutCounter;
    if (auto* counter = scene != nullptr ? scene->getChildByName<ItemStars*>(stringTableEntry(kStarCounterEntry))
                                         : nullptr) {
        start = counter->starPoint();
        if (isTallScreen()) {
            start.y += kTallScreenStarRaise;
        }
    }
    // Without a build button the end stays at the start, and the path below shrinks to that one
    // point.
    engine::Vec2 end = start;
    if (_buildButton != nullptr && _buildButton->getParent() != nullptr) {
        // The button's position is relative to its parent, so it is the parent that has to convert
        // it.
        end = _buildButton->getParent()->convertToWorldSpace(_buildButton->getPosition());
    }
    const engine::Vec2 there = end - start;
    const float length = there.length();
    engine::BezierConfig path;
    // Both control points lie on the same side of the straight line, which makes one smooth bow.
    // For a flight from (0, 0) to (100, 0) the side offset is 0.3 * 100 = 30 downwards, so the
    // points are (100, -30) * 0.4 = (40, -12) and (100, 0) + (-100, -30) * 0.4 = (60, -12).
    path.controlPoint_1 = start + (there + unit(direction(start, end) - 90.0f) * (kCurveSide * length)) * kCurveReach;
    path.controlPoint_2 = end + (-there + unit(direction(end, start) + 90.0f) * (kCurveSide * length)) * kCurveReach;
    path.endPosition = end;

    // All sprites are reset, not just those about to fly, and lose whatever actions an earlier
    // build left on them.
    for (engine::Sprite* star : _stars) {
        star->stopAllActions();
        star->setVisible(false);
        star->setPosition(start);
        star->setScale(kStarScale);
    }
    _firstStarLanded = false;
    const int cost = pieceStarCostOf(_villa);
    setVillaStars(villaStars() - cost);

    // Star i waits i * 0.12 s and flies for 0.8 s: star 2 lands at 0.24 + 0.8 = 1.04 s.
    for (int i = 0; i < cost && i < kStarSprites; ++i) {
        _stars[static_cast<std::size_t>(i)]->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(kStarStep * static_cast<float>(i)),
            engine::Spawn::create(engine::BezierTo::create(kStarFlight, path),
                                  engine::ScaleTo::create(kStarFlight, kStarLandedScale), nullptr),
            engine::CallFunc::create([this, end] {
                playSound("tf_inv_place");
                // The burst at the button plays for the first landing of a build only; the sound
                // plays for every star.
                if (!_firstStarLanded) {
                    _firstStarLanded = true;
                    playLayoutEffectOnce(this, kLandingEffect, end, kLandingEffectFrames);
                    addParticleEffect(this, kLandingParticles, end, engine::Vec2(0.5f, 0.5f), 1.0f);
                }
                // Scene and counter are looked up again at the landing instead of being captured,
                // so no pointer to them is kept through the flight.
                if (SceneHome* map = home()) {
                    if (auto* counter = map->getChildByName<ItemStars*>(stringTableEntry(kStarCounterEntry))) {
                        counter->refresh();
                    }
                }
            }),
            engine::Hide::create(), nullptr));
    }

    engine::Sprite* first = _stars.front();
    const float moveOnAfter = data().revealsLong(_furnitureIndex) ? kLongMoveOnAfter : kMoveOnAfter;
    // A second sequence on star 0, running beside its flight. It doesn't depend on a star flying:
    // with a cost of 0 the piece is still revealed. Completion is checked last, after the view has
    // been sent on to the next piece.
    first->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHideButtonAfter), engine::CallFunc::create([this] { setVisibleIf(_buttonHolder, false); }),
        engine::DelayTime::create(kInputBackAfter), engine::CallFunc::create([this, end] {
            setInput(true);
            if (ItemVillaButton* button = villaButtonOf(home())) {
                button->showGiftLater(end);
            }
        }),
        engine::DelayTime::create(kRevealAfter), engine::CallFunc::create([this, first] {
            first->setVisible(false);
            revealPiece();
        }),
        engine::DelayTime::create(moveOnAfter), engine::CallFunc::create([this] {
            stopNodeActions(_buildButton);
            refreshBuildHint();
            focusNextPiece(2);
        }),
        engine::DelayTime::create(kCompletionAfter), engine::CallFunc::create([this] { checkCompletion(); }), nullptr));
}

// ---------------------------------------------------------------------------------------------
// The new piece.

void LayerVilla::popInPiece(engine::Node* button, float delay, bool small)
{
    if (button == nullptr) {
        return;
    }
    button->setVisible(false);
    button->setScale(small ? kSmallPopStart : kLargePopStart);
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(delay), engine::Show::create()};
    for (const PopSwing& swing : small ? kSmallPop : kLargePop) {
        steps.push_back(engine::Spawn::create(engine::ScaleTo::create(swing.time, swing.scaleX, swing.scaleY),
                                              engine::RotateTo::create(swing.time, swing.angle), nullptr));
    }
    button->runAction(engine::Sequence::create(steps));
}

// Plays the villa's special steps for this build first, then shows by default whatever they left
// out. The build count must already be raised when this runs.
void LayerVilla::revealPiece()
{
    playSound("tf_thi_priority");
    stopNodeActions(_buildButton);
    if (_panelTimeline) {
        _panelTimeline->gotoFrameAndPause(kPanelClosed);
    }
    const VillaData& villa = data();
    const int built = _furnitureIndex;
    // Steps are keyed by the number of pieces built, pieces by their index from 0: the fourth
    // build has built = 4 and shows piece 3.
    const int newPiece = built - 1;
    bool pieceShown = false;
    std::vector<engine::Node*> animatedParts;
    for (const VillaData::RevealStep& step : villa.revealSteps) {
        if (step.index != built) {
            continue;
        }
        using Kind = VillaData::RevealStep::Kind;
        switch (step.kind) {
        case Kind::PopPieceLater:
            popInPiece(piece(step.target), step.delay, false);
            // Stays true once set. A step that pops some other piece doesn't count, so the new one
            // still gets its default entrance below.
            pieceShown = step.target == newPiece || pieceShown;
            break;
        case Kind::PopPart: {
            // A negative owner means that the part belongs to the villa itself; otherwise it is
            // searched for inside that piece.
            engine::Node* part =
                step.ownerPiece >= 0 ? childByEntry(piece(step.ownerPiece), step.target) : extraPart(step.target);
            popInPiece(part, step.delay, step.small);
            animatedParts.push_back(part);
            break;
        }
        case Kind::FadeInPart:
            fadeIn(extraPart(step.target));
            animatedParts.push_back(extraPart(step.target));
            break;
        case Kind::FadeOutPiece:
            fadeOut(piece(step.target));
            break;
        }
    }
    // No step showed the new piece, so it pops after 0.4 s or fades in over 1 s, as the villa's
    // data says.
    if (!pieceShown) {
        if (villa.popsAt(built)) {
            popInPiece(piece(newPiece), kPopDelay, false);
        } else {
            fadeIn(piece(newPiece));
        }
    }
    // Parts already started by a step are left out of the two loops below, which would make them
    // visible at once and spoil their delay or fade.
    auto animated = [&animatedParts](engine::Node* node) {
        return std::find(animatedParts.begin(), animatedParts.end(), node) != animatedParts.end();
    };
    // The data and the nodes are matched by index, so the loop stops at the end of the shorter
    // list.
    for (std::size_t i = 0; i < villa.extraParts.size() && i < _extraParts.size(); ++i) {
        if (villa.extraParts[i].piece == newPiece && !animated(_extraParts[i])) {
            setVisibleIf(_extraParts[i], true);
        }
    }
    if (built >= VillaData::kButtonPartsFrom) {
        for (const auto& [owner, part] : _buttonParts) {
            if (!animated(part)) {
                part->setVisible(true);
            }
        }
    }
    // A cut old version stays fully visible for 1 s and then vanishes at once; any other fades
    // away over that same second.
    if (villa.hasOldVersion(newPiece)) {
        engine::Node* old = oldPiece(newPiece);
        if (villa.cutsOldVersion(newPiece)) {
            if (old != nullptr) {
                old->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeTime), engine::Hide::create(),
                                                        nullptr));
            }
        } else {
            fadeOut(old);
        }
    }
}

// Only the newest villa can be completed here. An older one with all its pieces doesn't unlock
// anything again.
void LayerVilla::checkCompletion()
{
    if (readFurnitureIndex() < _pieceCount || _maxVilla != _villa) {
        return;
    }
    completeVilla();
}

void LayerVilla::completeVilla()
{
    // Capped at the last villa: when that one is completed, next is the villa itself, and no red
    // dot is raised as there is nothing new to point at.
    const int next = std::min(_maxVilla + 1, kVillaCount - 1);
    {
        engine::UserDefault::Batch batch;
        setSavedBool(villa_keys::completed(_villa).c_str(), true);
        if (_maxVilla != kVillaCount - 1) {
            setSavedBool(villa_keys::kRedDot, true);
        }
        setSavedInt(villa_keys::kNewestVilla, next);
        setSavedBool(villa_keys::unlocked(next).c_str(), true);
    }
    if (_villa <= kVillaCount - 2) {
        // Set before the notification goes out, and after the batch above has ended, so that a
        // list opened in answer finds both the flag and the new newest villa and plays the unlock
        // show. The last villa has no successor and posts nothing.
        ItemVillaButton::showVillaGift = true;
        engine::NotificationCenter::getInstance()->postNotification("show_villa_view");
    }
}
