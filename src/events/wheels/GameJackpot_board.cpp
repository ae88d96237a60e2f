/*
 * Builds the jackpot board and runs a drop from the press to the reset. init loads the layout,
 * gives ball, pegs, walls, obstacles and slot frames their bodies, and returns a drop left
 * unfinished. A press only checks that a drop can be paid for; releaseBall takes the payment 0.3 s
 * later, records it and turns gravity on. The drop then ends in onContactBegin (a slot) or in
 * update (the hole, or a refund on timeout). _busy blocks further presses, _resolved stops a
 * second outcome and _ballCaught keeps the hole from firing twice; resetBall makes the board ready
 * again.
 */
#include "events/wheels/GameJackpot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove3D.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Layout entries of the board.
constexpr int kLayoutEntry = 705;
constexpr int kFrameEntry = 707;
constexpr int kBoardEntry = 708;
constexpr int kBallEntry = 741;
constexpr int kBoxEntry = 738;
// Same number as the spinner's entry: the cup is looked up under the box and the spinner under the
// board, so the parent passed to childByEntry matters.
constexpr int kCupEntry = 740;
constexpr int kSpinnerEntry = 740;
constexpr int kPegLightsEntry = 742;
constexpr int kPairEntry = 743;
constexpr int kPairLeftEntry = 744;
constexpr int kPairRightEntry = 745;
constexpr int kBarEntry = 747;
constexpr int kBlockEntry = 748;
constexpr int kRightWallEntry = 749;
constexpr int kLeftWallEntry = 750;
constexpr int kSlotFrameEntry = 751;
constexpr int kDropButtonEntry = 714;
constexpr int kDropCounterEntry = 716;
constexpr int kFreeDropViewEntry = 719;
constexpr int kPriceViewEntry = 717;
constexpr int kResultEntry = 756;
constexpr int kResultPanelEntry = 757;
constexpr int kResultCloseEntry = 758;
constexpr int kRewardLabelEntry = 760;
constexpr int kSkeletonEntry = 761;
constexpr int kBoxSkeletonEntry = 762;
constexpr const char* kCounterLabel = "mub";
constexpr int kOpeningEndFrame = 130;
constexpr float kTallScreenLift = 80.0f;

// Tags of the bodies' nodes: the ball 0, the pegs 1..42, then the obstacles.
constexpr int kBallTag = 0;
// The obstacle tags follow straight after the pegs, whose tags equal their peg numbers. Adding a
// peg means moving these up, or an obstacle would light a peg.
constexpr int kPairLeftTag = 43;
constexpr int kPairRightTag = 44;
constexpr int kSpinnerTag = 45;
constexpr int kBarTag = 46;
constexpr int kBlockTag = 47;
constexpr int kRightWallTag = 48;
constexpr int kLeftWallTag = 49;
constexpr int kCupTag = 50;
// Contacts of the ball with tags 1 to 49 make a sound; the cup, 50, lies just beyond and stays
// silent.
constexpr int kLastSoundingTag = 49;

// Every body starts from this material; each kind then sets its own bounce.
const engine::PhysicsMaterial kBaseMaterial{0.1f, 0.5f, 0.5f};
constexpr float kBallRestitution = 1.1f;
constexpr float kBallDensity = 6.0f;
constexpr float kBallMass = 250.0f;
// Shares of the node's full width, so 0.45 and 0.3 give radii smaller than the picture's half
// width: a ball 40 wide gets radius 18, not 20, and a peg 20 wide gets 6, not 10.
constexpr float kBallRadiusShare = 0.5f * 0.9f;
constexpr float kPegRadiusShare = 0.5f * 0.6f;
constexpr float kObstacleRestitution = 0.8f;
constexpr float kSpinnerShare = 0.9f;
constexpr float kThickBorder = 2.0f;
constexpr float kThinBorder = 1.0f;
constexpr std::uint32_t kContactMask = 1;

const engine::Vec2 kBallStart(65.0f, 121.0f);
const engine::Vec2 kBoxStart(-111.0f, -574.41f);
// The box shuttles between x -111 and 237, crossing the hole's x of 65 in both directions; one
// crossing takes 1.5 s.
const engine::Vec2 kBoxTravel(348.0f, 0.0f);
constexpr float kBoxTravelSeconds = 1.5f;
constexpr float kPairTurnSeconds = 3.5f;
constexpr float kPairTurnDegrees = 180.0f;
constexpr float kSpinnerTurnSeconds = 4.0f;
constexpr float kSpinnerTurnDegrees = 720.0f;

const std::vector<engine::Vec2> kPairPoints = {{-16.26f, 32.14f}, {-10.85f, 31.14f}, {18.99f, 0.7f},
                                               {19.99f, -2.3f},   {19.59f, -5.1f},   {-11.26f, -34.74f},
                                               {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
// The last point repeats the first to close the chain into a rectangle 186 by 42; a chain does not
// join its ends by itself.
const std::vector<engine::Vec2> kBarPoints = {{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}};
// One zigzag edge used for both side walls. Only the x of the offset changes sign between them,
// the points do not.
const std::vector<engine::Vec2> kWallPoints = {{212.58f, 190.65f}, {212.58f, 160.65f}, {188.4f, 120.12f},
                                               {205.47f, 83.5f},   {188.4f, 49.02f},   {205.47f, 12.4f},
                                               {188.4f, -27.06f},  {205.47f, -60.83f}, {188.4f, -97.45f},
                                               {207.0f, -133.71f}};
const engine::Vec2 kWallOffset(150.0f, 72.0f);
const std::vector<engine::Vec2> kCupPoints = {{-23.97f, 27}, {-21, 15}, {-14, 7}, {0, 2},
                                              {13, 7},       {20, 15},  {22.5f, 27}};

// The slot frames of panels 1 to 5; panels 6 to 9 repeat 4 to 1 with the offset's x negated.
struct SlotFrame {
    std::vector<engine::Vec2> points;
    engine::Vec2 offset;
};
const SlotFrame kSlotFrames[5] = {
    {{{2.8f, 191.82f}, {2.8f, 66.82f}, {44.5f, 1.82f}, {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}},
     {-15.65f, -55.21f}},
    {{{3.22f, 158.5f}, {3.22f, 32.5f}, {44.22f, 0.5f}, {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}},
     {-16.65f, -44.21f}},
    {{{2.63f, 141.27f}, {2.63f, 18.27f}, {43.63f, 1.27f}, {43.63f, 120.27f}, {47, 125.27f}, {50.5f, 120.27f}},
     {-15.65f, -40.21f}},
    {{{2.49f, 133.05f}, {2, 12.04f}, {44, 2.04f}, {44, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}},
     {-15.65f, -39.21f}},
    {{{0.94f, 204.29f}, {0.94f, -19}, {42.94f, -19}, {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}},
     {-13.1f, -78.04f}},
};
constexpr int kSlotFrameCount = 9;

// The slots' rectangles in scene points (80 higher on a tall screen).
struct SlotRect {
    float x;
    float y;
    float width;
    float height;
};
// Indexed by outcome number. The centre entry, 4, is never tested by slotAt but has to stay, since
// removing it would shift slots 5 to 8.
const SlotRect kSlotRects[9] = {{207, 599, 32, 32},        {241, 559, 32, 32},        {273.69f, 538.45f, 32, 32},
                                {307.91f, 526.87f, 32, 32}, {344, 436, 32, 50},        {379.85f, 526.87f, 32, 32},
                                {413.85f, 538.45f, 32, 32}, {447, 559, 32, 32},        {480.16f, 599, 32, 32}};
constexpr int kSlotTestOrder[8] = {0, 1, 2, 3, 5, 6, 7, 8};
// Must equal kTallScreenLift: init lifts the whole layout by that much, while these rectangles are
// fixed in scene points and would otherwise miss the drawn slots.
constexpr float kTallScreenSlotRaise = 80.0f;

// The hole under the centre, in board points, and the fall into the catcher.
constexpr float kHoleLeft = 53.0f;
constexpr float kHoleRight = 78.0f;
constexpr float kHoleTop = -395.0f;
const engine::Vec2 kHoleEntry(65.0f, -395.0f);
// Straight below the entry point, so the caught ball falls 200 points in either 0.64 or 0.3 s.
const engine::Vec2 kCatcherFloor(65.0f, -595.0f);
constexpr float kSlowFall = 0.64f;
constexpr float kQuickFall = 0.3f;

const engine::Vec3 kCameraZoom(0.0f, 0.0f, -300.0f);
constexpr float kCameraZoomSeconds = 1.5f;
constexpr float kReleaseDelay = 0.3f;
const engine::Color3B kGrey(180, 180, 180);

constexpr float kPollSeconds = 1.0f;
constexpr float kPollTolerance = 1e-4f;

// Holds a Paid value as an integer: 0 means there is nothing to give back, 1 a free drop, 2 coins.
constexpr const char* kDropPaidKey = "jackpot_drop_paid";
constexpr const char* kFreeDropsKey = "dropFreeCount";
constexpr const char* kShownKey = "last_jack_showtime";

// Gives null for a null view, a missing child or a child that is not a Text.
engine::ui::Text* counterLabel(engine::Node* view)
{
    return dynamic_cast<engine::ui::Text*>(view != nullptr ? view->getChildByName(kCounterLabel) : nullptr);
}

// Keeps the enabled state and the colour in step, so a button that ignores touches also looks
// grey. A null button is skipped.
void setLook(engine::ui::Widget* button, bool enabled)
{
    if (button != nullptr) {
        button->setEnabled(enabled);
        button->setColor(enabled ? engine::Color3B::WHITE : kGrey);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules

int GameJackpot::slotAt(const engine::Vec2& scenePoint)
{
    const float raise = isTallScreen() ? kTallScreenSlotRaise : 0.0f;
    for (int slot : kSlotTestOrder) {
        const SlotRect& rect = kSlotRects[slot];
        // Edges count as inside, and the tested rectangles do not overlap, so a point matches one
        // slot at most. (250, 570) lies in slot 1, whose y runs from 559 to 591; on a tall screen
        // that slot runs from 639 to 671 and the same point gives -1.
        if (scenePoint.x >= rect.x && scenePoint.x <= rect.x + rect.width && scenePoint.y >= rect.y + raise &&
            scenePoint.y <= rect.y + raise + rect.height) {
            return slot;
        }
    }
    return -1;
}

bool GameJackpot::inHole(const engine::Vec2& boardPoint)
{
    // The sides are exclusive and the top inclusive: (65, -395) is in the hole, (53, -400) is not.
    // There is no lower limit, so a fast ball that skips past the edge between two frames is still
    // caught.
    return boardPoint.x > kHoleLeft && boardPoint.x < kHoleRight && boardPoint.y <= kHoleTop;
}

float GameJackpot::holeFallTime(float boxX, float previousBoxX)
{
    const float hole = kHoleEntry.x;
    // The two positions give the direction of travel. Box 30 after 26 is approaching and gives
    // 0.64 s; 30 after 34 is leaving and gives 0.3 s. From the right, 100 after 104 gives 0.64 s
    // and 100 after 96 gives 0.3 s. Equal positions pass either direction test.
    const bool comingFromLeft = boxX < hole && boxX >= previousBoxX && boxX > -20.0f && boxX < 46.0f;
    const bool comingFromRight = boxX >= hole && boxX <= previousBoxX && boxX < 130.0f;
    return comingFromLeft || comingFromRight ? kSlowFall : kQuickFall;
}

// ---------------------------------------------------------------------------------------------
// Building

bool GameJackpot::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Writes the key the header names for markShown, so building the board counts as a showing
    // whichever way it was opened.
    setSavedInt(kShownKey, gameClockSeconds());
    _busy = false;
    _resolved = false;
    _ballCaught = false;
    _lastOutcome = -1;
    _randomBooster = -1;
    _prevBoxX = 0.0f;

    _root = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_root);
    _root->setPositionY(isTallScreen() ? kTallScreenLift : 0.0f);
    playLayoutTimeline(_root, kLayoutEntry, 0, kOpeningEndFrame, false);
    _frame = childByEntry(_root, kFrameEntry);
    _board = childByEntry(_frame, kBoardEntry);

    _dropButton = bindTouch(childByEntry(_board, kDropButtonEntry),
                            [this](engine::Ref* sender, auto type) { onDropButton(sender, type); });
    setLook(_dropButton, true);

    engine::Node* counter = childByEntry(_board, kDropCounterEntry);
    _freeDropView = childByEntry(counter, kFreeDropViewEntry);
    _priceView = childByEntry(counter, kPriceViewEntry);
    _freeDropLabel = counterLabel(_freeDropView);
    setLabelText(counterLabel(_priceView), std::to_string(kDropPrice));
    showDropCounter();

    buildBoard();

    _resultPopup = childByEntry(_root, kResultEntry);
    _resultPanel = childByEntry(_resultPopup, kResultPanelEntry);
    _rewardLabel = childByEntry<engine::ui::Text*>(_resultPanel, kRewardLabelEntry);
    setVisibleIf(_resultPopup, false);
    if (_resultPopup != nullptr) {
        _resultPopup->setPositionY(isTallScreen() ? 430.09f : 350.09f);
    }
    // Needs _resultPanel, set just above, because outcomePicture searches under it and returns
    // null without it.
    for (int picture = 1; picture <= 17; ++picture) {
        setVisibleIf(outcomePicture(picture), false);
    }
    _closeButton = bindTouch(childByEntry(_resultPopup, kResultCloseEntry),
                             [this](engine::Ref* sender, auto type) { onCloseOutcome(sender, type); });
    if (_closeButton != nullptr) {
        // The button stays off while the popup is hidden, so it cannot take touches meant for the
        // board.
        _closeButton->setEnabled(false);
        const engine::Size size = _closeButton->getContentSize();
        _closeButton->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), size.width, size.height));
    }

    if (engine::Node* holder = childByEntry(_frame, kSkeletonEntry)) {
        auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_change/jackpot.skel",
                                                                         "les_checked/les_change/jackpot.atlas", 1.14f);
        skeleton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        skeleton->setPosition(0.0f, -230.0f);
        skeleton->setAnimation(0, "animation", false);
        holder->addChild(skeleton);
    }
    if (engine::Node* holder = childByEntry(_frame, kBoxSkeletonEntry)) {
        auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_lazy/jackpot_box.skel", "les_checked/les_lazy/jackpot_box.atlas", 1.0f);
        skeleton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        skeleton->setPosition(-130.0f, 0.0f);
        holder->addChild(skeleton);
        // The holder owns the skeleton as its child and also runs this action, so the captured
        // pointer stays valid for as long as the callback can fire.
        holder->runAction(engine::Sequence::create(
            engine::Hide::create(), engine::DelayTime::create(2.0f), engine::Show::create(),
            engine::CallFunc::create([skeleton] { skeleton->setAnimation(0, "box_show_up", false); }), nullptr));
    }

    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store",
                                                           [this](engine::Ref*) { onShowCoinsStore(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerPhysicsContact::create([this](engine::PhysicsContact& c) { return onContactBegin(c); }),
        this);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan returning true, this keeps touches from reaching listeners behind
    // the board.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // The confetti thrown on the left is mirrored onto the right.
    _confettiHolder = engine::Node::create();
    // With x scaled by -1 around 720, a child placed at x 100 appears at x 620.
    _confettiHolder->setPosition(720.0f, 0.0f);
    _confettiHolder->setScaleX(-1.0f);
    addChild(_confettiHolder);

    buildPanels();
    // Done before a new drop can be released, because releaseBall overwrites the saved payment
    // record and the earlier drop would be lost.
    refundDrop();

    playSound("tf_cha_associative");
    update(0.0f);
    scheduleUpdate();
    refreshTexts();
    engine::NotificationCenter::getInstance()->addObserver(this, VideoAdBridge::kWatchedNotification,
                                                           [this](engine::Ref*) { onVideoWatched(); });
    addChild(VideoAdBridge::create());
    return true;
}

// Shows exactly one of the two views: the number of free drops while there is at least one,
// otherwise the coin price.
void GameJackpot::showDropCounter()
{
    const bool free = freeDrops() >= 1;
    setLabelText(_freeDropLabel, std::to_string(freeDrops()));
    setVisibleIf(_freeDropView, free);
    setVisibleIf(_priceView, !free);
}

// Tags the node for onContactBegin and keeps the pair in _bodies. Nothing joins a physics world
// here; the world arrives later through attachWorld. A null node or body is skipped.
void GameJackpot::addBody(engine::Node* node, engine::PhysicsBody* body, int tag)
{
    if (node == nullptr || body == nullptr) {
        return;
    }
    node->setTag(tag);
    body->setContactTestBitmask(kContactMask);
    _bodies.emplace_back(node, body);
}

// For everything but the ball. Hits do not push these bodies; the ones that move do so through
// actions on their nodes. The body must not be null, as it is used before addBody's check.
void GameJackpot::addStaticBody(engine::Node* node, engine::PhysicsBody* body, int tag, float restitution)
{
    body->setDynamic(false);
    body->setRestitution(restitution);
    addBody(node, body, tag);
}

void GameJackpot::buildBoard()
{
    _box = childByEntry(_board, kBoxEntry);
    if (_box != nullptr) {
        _box->setPosition(kBoxStart);
        // The two moves cancel out, so the box returns to its start after every 3 s cycle and does
        // not drift.
        _box->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBoxTravelSeconds, kBoxTravel),
                                     engine::MoveBy::create(kBoxTravelSeconds, -kBoxTravel), nullptr)));
        _prevBoxX = _box->getPositionX();
    }

    _ball = childByEntry(_board, kBallEntry);
    if (_ball != nullptr) {
        engine::PhysicsMaterial material = kBaseMaterial;
        material.density = kBallDensity;
        material.restitution = kBallRestitution;
        _ballBody = engine::PhysicsBody::createCircle(_ball->getContentSize().width * kBallRadiusShare, material);
        _ballBody->setMass(kBallMass);
        // Without gravity the ball hangs at the top until releaseBall turns it on; rotation is
        // likewise enabled only by a press.
        _ballBody->setGravityEnable(false);
        _ballBody->setRotationEnable(false);
        addBody(_ball, _ballBody.get(), kBallTag);
    }

    engine::Node* pegs = _board != nullptr ? _board->getChildByName("dot") : nullptr;
    _pegLights = childByEntry(_board, kPegLightsEntry);
    char name[16];
    // The peg number does three jobs: it names the peg's node, becomes the body's tag and names
    // the light. That is how a contact finds the light to switch on.
    for (int peg = 1; peg <= kPegCount; ++peg) {
        std::snprintf(name, sizeof name, "dot_%d", peg);
        engine::Node* node = pegs != nullptr ? pegs->getChildByName(name) : nullptr;
        if (node != nullptr) {
            addStaticBody(node,
                          engine::PhysicsBody::createCircle(node->getContentSize().width * kPegRadiusShare, kBaseMaterial),
                          peg, kObstacleRestitution);
        }
        setVisibleIf(pegLight(peg), false);
    }

    engine::Node* pair = childByEntry(_board, kPairEntry);
    // Both halves are children of one pair node, so the single rotation started in startObstacles
    // carries the two bodies around together.
    for (const auto& [entry, tag] : {std::pair{kPairLeftEntry, kPairLeftTag}, std::pair{kPairRightEntry, kPairRightTag}}) {
        if (engine::Node* node = childByEntry(pair, entry)) {
            addStaticBody(node, engine::PhysicsBody::createEdgePolygon(kPairPoints, kBaseMaterial, kThickBorder), tag,
                          kObstacleRestitution);
        }
    }
    engine::Node* spinner = childByEntry(_board, kSpinnerEntry);
    if (spinner != nullptr) {
        addStaticBody(spinner,
                      engine::PhysicsBody::createEdgeBox(spinner->getContentSize() * kSpinnerShare, kBaseMaterial,
                                                         kThickBorder),
                      kSpinnerTag, kObstacleRestitution);
    }
    if (engine::Node* node = childByEntry(_board, kBarEntry)) {
        addStaticBody(node, engine::PhysicsBody::createEdgeChain(kBarPoints, kBaseMaterial, kThinBorder), kBarTag,
                      kObstacleRestitution);
    }
    if (engine::Node* node = childByEntry(_board, kBlockEntry)) {
        addStaticBody(node, engine::PhysicsBody::createBox(node->getContentSize(), kBaseMaterial), kBlockTag,
                      kObstacleRestitution);
    }
    if (engine::Node* node = childByEntry(_board, kRightWallEntry)) {
        addStaticBody(node, engine::PhysicsBody::createEdgeChain(kWallPoints, kBaseMaterial, kThickBorder, kWallOffset),
                      kRightWallTag, kObstacleRestitution);
    }
    if (engine::Node* node = childByEntry(_board, kLeftWallEntry)) {
        const engine::Vec2 offset(-kWallOffset.x, kWallOffset.y);
        addStaticBody(node, engine::PhysicsBody::createEdgeChain(kWallPoints, kBaseMaterial, kThickBorder, offset),
                      kLeftWallTag, kObstacleRestitution);
    }
    // The cup hangs under the box and travels with it. Its bounce is 0, unlike the 0.8 of the
    // other obstacles.
    if (engine::Node* cup = childByEntry(_box, kCupEntry)) {
        addStaticBody(cup, engine::PhysicsBody::createEdgeChain(kCupPoints, kBaseMaterial, kThickBorder), kCupTag, 0.0f);
    }
    for (int panel = 1; panel <= kSlotFrameCount; ++panel) {
        std::snprintf(name, sizeof name, "panel_%d", panel);
        engine::Node* frame = childByEntry(_board != nullptr ? _board->getChildByName(name) : nullptr, kSlotFrameEntry);
        if (frame == nullptr) {
            continue;
        }
        const bool repeated = panel > 5;
        // Panel 6 takes index 3, the shape of panel 4, and panel 9 takes index 0, that of panel 1.
        // Panel 5 is the centre and has no twin.
        const SlotFrame& shape = kSlotFrames[repeated ? kSlotFrameCount - panel : panel - 1];
        const engine::Vec2 offset(repeated ? -shape.offset.x : shape.offset.x, shape.offset.y);
        // Passes the frame's own tag back, so the layout's tag survives addBody. Slots are
        // recognised by the ball's position, not by this tag.
        addStaticBody(frame, engine::PhysicsBody::createEdgeChain(shape.points, kBaseMaterial, kThickBorder, offset),
                      frame->getTag(), kObstacleRestitution);
    }
    startObstacles();
}

// Each turn is followed by its exact reverse, so the angles do not build up: the pair makes half a
// turn each way in a 7 s cycle, the spinner two full turns each way in an 8 s cycle.
void GameJackpot::startObstacles()
{
    if (engine::Node* pair = childByEntry(_board, kPairEntry)) {
        pair->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseCubicActionInOut::create(engine::RotateBy::create(kPairTurnSeconds, kPairTurnDegrees)),
            engine::EaseCubicActionInOut::create(engine::RotateBy::create(kPairTurnSeconds, -kPairTurnDegrees)),
            nullptr)));
    }
    if (engine::Node* spinner = childByEntry(_board, kSpinnerEntry)) {
        spinner->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseSineInOut::create(engine::RotateBy::create(kSpinnerTurnSeconds, kSpinnerTurnDegrees)),
            engine::EaseSineInOut::create(engine::RotateBy::create(kSpinnerTurnSeconds, -kSpinnerTurnDegrees)),
            nullptr)));
    }
}

// Lights carry the same names as the pegs but sit under their own parent. A number without a light
// gives null, which the callers hand to setVisibleIf.
engine::Node* GameJackpot::pegLight(int peg) const
{
    char name[16];
    std::snprintf(name, sizeof name, "dot_%d", peg);
    return _pegLights != nullptr ? _pegLights->getChildByName(name) : nullptr;
}

engine::Node* GameJackpot::outcomePicture(int picture) const
{
    char name[16];
    std::snprintf(name, sizeof name, "success_%d", picture);
    return _resultPanel != nullptr ? _resultPanel->getChildByName(name) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// A drop

void GameJackpot::onDropButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // _busy is tested first, so a press during a drop does not even change the button's tint.
    if (_busy || !applyPressTint(sender, type)) {
        return;
    }
    _resolved = false;
    _ballCaught = false;
    if (_camera != nullptr) {
        _camera->stopAllActions();
        // The target is counted from the saved position, not the current one, so repeated presses
        // do not push the camera further in each time.
        _camera->runAction(engine::MoveTo3D::create(kCameraZoomSeconds, _savedCameraPosition + kCameraZoom));
    }
    // Only a check; nothing is taken yet. With no free drops, 3499 coins lead to the coin store
    // and 3500 start a drop.
    const bool paid = getSavedInt(kFreeDropsKey, 0) > 0 || ItemCoins::coins() >= kDropPrice;
    if (paid) {
        // Set at once rather than at the release, so a second press within the 0.3 s delay cannot
        // start another drop.
        _busy = true;
        playSound("tf_inv_healthy");
        setLook(_dropButton, false);
        if (_ball != nullptr) {
            addParticles("option/pla_tcp_twentieth.plist", _ball->getPosition(), 2.0f, _board, 100);
        }
    } else {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    }
    if (_ballBody != nullptr) {
        _ballBody->setRestitution(kBallRestitution);
        _ballBody->setRotationEnable(true);
        // Clears any motion left from the last drop, so the ball starts from rest when gravity
        // comes on.
        _ballBody->setVelocity(engine::Vec2::ZERO);
        _ballBody->setAngularVelocity(0.0f);
    }
    // A refused drop has nothing to release: a purchase landing in the next 0.3 s must not drop
    // the ball of a board that is not busy.
    if (paid) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kReleaseDelay),
                                           engine::CallFunc::create([this] { releaseBall(); }), nullptr));
    }
}

void GameJackpot::releaseBall()
{
    for (int peg = 1; peg <= kPegCount; ++peg) {
        setVisibleIf(pegLight(peg), false);
    }
    // The count before payment; the code below compares it with 1 and shows it less one.
    const int drops = getSavedInt(kFreeDropsKey, 0);
    Paid paid = Paid::Nothing;
    {
        // The payment and the record of the drop it paid for are saved together.
        engine::UserDefault::Batch batch;
        // Free drops go first, and coins are touched only when there are none. Both are read again
        // because the balance may have changed since the press.
        if (drops > 0) {
            setSavedInt(kFreeDropsKey, drops - 1);
            paid = Paid::FreeDrop;
        } else if (ItemCoins::coins() >= kDropPrice) {
            ItemCoins::addCoins(-kDropPrice);
            paid = Paid::Coins;
        }
        if (paid != Paid::Nothing) {
            setSavedInt(kDropPaidKey, static_cast<int>(paid));
        }
    }
    // The drop can no longer be paid for. resetBall clears _busy and enables the buttons, without
    // which the board would stay locked.
    if (paid == Paid::Nothing) {
        resetBall();
        return;
    }
    if (paid == Paid::FreeDrop) {
        setVisibleIf(_priceView, true);
        setVisibleIf(_freeDropView, false);
        // Three drops held leave the free view up with a 2; spending the last one brings the price
        // view back for the next drop.
        if (drops != 1) {
            setVisibleIf(_freeDropView, true);
            setVisibleIf(_priceView, false);
        }
        setLabelText(_freeDropLabel, std::to_string(drops - 1));
    }
    if (_ballBody != nullptr) {
        // This is what lets the ball fall; until here it has only been made ready.
        _ballBody->setGravityEnable(true);
    }
    setLook(_dropButton, false);
    setLook(_backButton, false);
    // Starts the time limit that update counts, from the release and not from the press.
    _dropFalling = true;
    _dropSeconds = 0.0f;
}

// Gives back what the saved record says was paid: one free drop for 1, 3500 coins for 2. Called on
// opening and on timeout; calling it again does nothing, since the record is then 0.
void GameJackpot::refundDrop()
{
    const int paid = getSavedInt(kDropPaidKey, 0);
    if (paid == 0) {
        return;
    }
    engine::UserDefault::Batch batch;
    if (paid == static_cast<int>(Paid::FreeDrop)) {
        addFreeDrops(1);
    } else if (paid == static_cast<int>(Paid::Coins)) {
        ItemCoins::addCoins(kDropPrice);
    }
    // Cleared in the same batch as the refund, so the two are saved together and a drop is not
    // given back twice.
    setSavedInt(kDropPaidKey, 0);
}

// Lights and sounds the thing the ball touched, then looks for a slot. Each path returns true, so
// the contact itself is never refused here.
bool GameJackpot::onContactBegin(engine::PhysicsContact& contact)
{
    const engine::Node* a = contact.nodeA();
    const engine::Node* b = contact.nodeB();
    if (a == nullptr || b == nullptr) {
        return true;
    }
    const int tagA = a->getTag();
    const int tagB = b->getTag();
    // The two nodes can come in either order, so the ball is looked for on both sides; -1 means it
    // was not involved.
    const int other = tagA == kBallTag ? tagB : (tagB == kBallTag ? tagA : -1);
    if (other >= 1 && other <= kPegCount) {
        setVisibleIf(pegLight(other), true);
    }
    if (other >= 1 && other <= kLastSoundingTag) {
        playSound("tf_fai_re_direction");
    }
    // Pegs still light and sound past this point, but no slot can pay while the result is on
    // screen or once the drop has its outcome.
    if ((_resultPopup != nullptr && _resultPopup->isVisible()) || _resolved || _ballBody == nullptr) {
        return true;
    }
    // The ball's position decides, not the node it struck, so touching a slot frame from outside
    // its rectangle pays nothing.
    const int slot = slotAt(_ballBody->getPosition());
    if (slot >= 0) {
        playSound("tf_hou_guard");
        showOutcome(slot);
    }
    return true;
}

void GameJackpot::update(float delta)
{
    _pollTimer += delta;
    // Sixty frames of a sixtieth add up to a hair under a second in float: a tolerance keeps the
    // poll on the second.
    if (_pollTimer + kPollTolerance >= kPollSeconds) {
        checkBoughtCoins();
        // Reset to zero rather than reduced by a second, so one long frame of 2.5 s causes one
        // poll, not two.
        _pollTimer = 0.0f;
    }
    // The ball stays below the hole's top during its whole fall, so without _ballCaught this block
    // would run again on every frame. The next press clears the flag.
    if (_ball != nullptr && !_ballCaught && inHole(_ball->getPosition())) {
        _ballCaught = true;
        // Gravity and speed are taken away so that physics does not pull against the MoveTo that
        // now carries the ball.
        _ballBody->setGravityEnable(false);
        _ballBody->setVelocity(engine::Vec2::ZERO);
        _ballBody->setAngularVelocity(0.0f);
        const float boxX = _box != nullptr ? _box->getPositionX() : 0.0f;
        // Must run before _prevBoxX is updated below. With both values equal, a box at 100 moving
        // away would pass as approaching and give 0.64 s instead of 0.3 s.
        const float fall = holeFallTime(boxX, _prevBoxX);
        _ball->setPosition(kHoleEntry);
        _ball->runAction(engine::MoveTo::create(fall, kCatcherFloor));
        // Runs on the layer and not on the ball, so stopping the ball's actions does not cancel
        // the outcome.
        runAction(engine::Sequence::create(engine::DelayTime::create(fall),
                                           engine::CallFunc::create([this] { showOutcome(kHoleOutcome); }), nullptr));
        // The outcome is now certain to follow, so the time limit must not refund this drop as
        // well.
        _dropFalling = false;
    }
    if (_box != nullptr && _box->getPositionX() != _prevBoxX) {
        _prevBoxX = _box->getPositionX();
    }
    if (_dropFalling && !_resolved) {
        _dropSeconds += delta;
        if (_dropSeconds >= kDropTimeoutSeconds) {
            // The ball found no slot: the drop is given back and the board made ready again.
            _dropFalling = false;
            // The refund comes first: resetBall and showDropCounter read the saved count, and a
            // returned free drop must already be in it.
            refundDrop();
            resetBall();
            showDropCounter();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The outcome

void GameJackpot::showOutcome(int outcome)
{
    // Anything outside 0 to 9 is ignored, including the -1 that slotAt gives for no slot.
    if (outcome < 0 || outcome >= kOutcomeCount) {
        return;
    }
    if (outcome == kFreeDropOutcome && _busy) {
        // A video watched while the ball falls: its free drop is paid now and shown after the
        // drop's own outcome, so the paid drop goes on.
        payOutcome(outcome);
        ++_bonusDropsToShow;
        return;
    }
    // Set before paying, so later contacts of the same ball find the drop settled and cannot pay a
    // second slot.
    _resolved = true;
    _dropFalling = false;
    _lastOutcome = outcome;
    // Cleared before payOutcome so that no booster from an earlier outcome is left behind.
    _randomBooster = -1;
    payOutcome(outcome);
    presentOutcome(outcome);
}

void GameJackpot::resetBall()
{
    if (_ballBody != nullptr) {
        _ballBody->setGravityEnable(false);
        _ballBody->setAngularVelocity(0.0f);
        _ballBody->setVelocity(engine::Vec2::ZERO);
    }
    if (_ball != nullptr) {
        // Stops a fall into the catcher that may still be running, which would otherwise carry the
        // ball away from its start again.
        _ball->stopAllActions();
        _ball->setVisible(true);
        _ball->setPosition(kBallStart);
    }
    setLook(_dropButton, true);
    setLook(_backButton, true);
    _busy = false;
    _dropFalling = false;
    // Only switches the views and leaves the label's number alone; showDropCounter sets both.
    if (getSavedInt(kFreeDropsKey, 0) >= 1) {
        setVisibleIf(_priceView, false);
        setVisibleIf(_freeDropView, true);
    }
    // Shows one waiting free drop per reset. After two videos in one drop, this reset shows the
    // first and the next reset the second.
    if (_bonusDropsToShow > 0) {
        --_bonusDropsToShow;
        runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::CallFunc::create([this] {
                                               // The player may have started another drop during
                                               // the 1.5 s; the free drop then goes back into the
                                               // count and waits for the next reset. It is only
                                               // presented here, since showOutcome has already paid
                                               // it.
                                               if (!_busy) {
                                                   _lastOutcome = kFreeDropOutcome;
                                                   presentOutcome(kFreeDropOutcome);
                                               } else {
                                                   ++_bonusDropsToShow;
                                               }
                                           }),
                                           nullptr));
    }
}

void GameJackpot::onCloseOutcome(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (_busy || !applyPressTint(sender, type)) {
        return;
    }
    if (_closeButton != nullptr) {
        // Switched off before the fade, so a second tap in that half second cannot restart it.
        _closeButton->setEnabled(false);
    }
    if (_ball != nullptr) {
        _ball->setPosition(kBallStart);
    }
    setLook(_dropButton, true);
    setLook(_backButton, true);
    if (_resultPopup != nullptr) {
        // Ends any animation still running on the popup, so that it does not compete with the
        // fade. The popup stays visible until Hide, and onContactBegin pays no slot until then.
        _resultPopup->stopAllActions();
        _resultPopup->runAction(
            engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create(), nullptr));
    }
}

// Claims each touch only so that the listener swallows it; the matching end handler has nothing to
// do.
bool GameJackpot::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void GameJackpot::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
