// Aiming: the trace of the shot, the aim line that shows it and the cells a shot can reach.

#include <algorithm>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/ShotReach.h"
#include "board/nodes/NodeBubble.h"
#include "common/PlatformBridge.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"

namespace {

// String-table entries of the aim line's layouts and their children.
constexpr int kArrowEntry = 1512;
constexpr int kImageEntry = 582;
constexpr int kSegmentEntry = 1514;
constexpr int kSegmentDotHolderEntry = 6;
constexpr int kSegmentDotEntry = 1108;
constexpr int kSegmentPartEntries[] = {1519, 1522};
constexpr int kMarkerEntry = 1524;
constexpr int kMarkerPartEntries[] = {1526, 1528};
constexpr int kGlowEntry = 1530;
constexpr int kFireMarkerEntry = 1531;

// Draw order of aimRoot among the children of boardRoot; the whole aim line shares it because its
// parts hang under aimRoot.
constexpr int kAimRootZ = 6;
constexpr float kArrowScale = 0.75f;
// Each further segment gets 0.6 of the width before it, so the widths run 1, 0.6, 0.36 and so on.
constexpr float kSegmentShrink = 0.6f;
// The markers shrink the same way but by 0.7 and in both directions: 1, 0.7, 0.49.
constexpr float kMarkerShrink = 0.7f;
// An aim segment's art is 360 px long.
constexpr float kSegmentLength = 360.0f;
// Frame at which the looping timeline returns to frame 0; it is tied to the layout it plays, so a
// changed layout may need a changed number.
constexpr int kSegmentLoopEnd = 121;
constexpr int kMarkerLoopEnd = 120;
constexpr int kFireMarkerLoopEnd = 90;
// The glow children are named Node01 to Node06, counted from 1, and AimLook::glow holds the same
// number.
constexpr int kGlowChildren = 6;
constexpr std::uint8_t kWalkerFaded = 100;
constexpr std::uint8_t kOpaque = 255;
constexpr int kModePath = 1;

// The aim line's pictures for one ball: arrow, dots, segments, markers, and the glow child shown
// (1..6, 0 none).
struct AimLook {
    const char* arrow;
    const char* dots;
    const char* segments;
    const char* markers;
    int glow;
};
constexpr AimLook kBlueLook{"nearly/arm/iter_coffee.png", "nearly/arm/iter_optimizer.png", "nearly/arm/iter_berry.png",
                            "nearly/arm/user_offer.png", 4};
constexpr AimLook kRainbowLook{"nearly/arm/iter_farmland.png", "nearly/arm/user_setter.png", "nearly/arm/iter_off.png",
                               "nearly/arm/user_simplifying.png", 1};
constexpr AimLook kWaterLook{"nearly/arm/iter_coffee.png", "nearly/arm/iter_begin.png", "nearly/arm/iter_subobject.png",
                             "nearly/arm/user_multithreaded.png", 4};
constexpr AimLook kFireLook{"nearly/arm/iter_loop.png", "nearly/arm/iter_connection.png", "nearly/arm/iter_byte.png",
                            "nearly/arm/user_fix.png", 1};
constexpr AimLook kGreenLook{"nearly/arm/iter_winter.png", "nearly/arm/iter_attribute.png", "nearly/arm/iter_worry.png",
                             "nearly/arm/user_nurse.png", 3};
constexpr AimLook kRedLook{"nearly/arm/iter_loop.png", "nearly/arm/iter_year.png", "nearly/arm/iter_teapot.png",
                           "nearly/arm/user_examination.png", 1};
constexpr AimLook kYellowLook{"nearly/arm/iter_farmland.png", "nearly/arm/iter_piano.png",
                              "nearly/arm/iter_discover.png", "nearly/arm/user_ebco.png", 2};
constexpr AimLook kPurpleLook{"nearly/arm/iter_equal.png", "nearly/arm/iter_sweater.png",
                              "nearly/arm/iter_abstraction.png", "nearly/arm/user_interview.png", 5};
constexpr AimLook kPinkLook{"nearly/arm/iter_append.png", "nearly/arm/iter_care.png", "nearly/arm/iter_afraid.png",
                            "nearly/arm/user_yet.png", 6};

// The look of the armed booster, else of the loaded ball's colour; null leaves the line as it is.
const AimLook* aimLookFor(int colour, int loadedKind)
{
    // The booster checks come first, so the loaded ball's colour counts only when none of these
    // boosters is armed. Should more than one be armed, the earlier check wins.
    if (LayerBoosterBar::isBlueBallArmed()) {
        return &kBlueLook;
    }
    if (LayerBoosterBar::isRainbowArmed() || LayerBoosterBar::isBirdBallArmed() || LayerBoosterBar::isMagicBallArmed()) {
        return &kRainbowLook;
    }
    if (LayerBoosterBar::isWaterBallArmed()) {
        return &kWaterLook;
    }
    if (LayerBoosterBar::isFireBallArmed()) {
        return &kFireLook;
    }
    if (LayerBoosterBar::isGreenBallArmed()) {
        return &kGreenLook;
    }
    // A remove-3 ball aims like a blue bubble.
    if (loadedKind == BubbleKind65) {
        // Replacing the colour here sends this ball through the switch as ColorBlue, whatever
        // colour was passed in.
        colour = ColorBlue;
    }
    switch (colour) {
    // Mind the names: ColorBlue takes kWaterLook, while kBlueLook belongs to colour 12 and to the
    // armed blue ball. Cases that share a return, such as ColorYellow and 7, are drawn alike.
    case 12:
        return &kBlueLook;
    case ColorMatchKind6:
        return &kRainbowLook;
    case ColorBlue:
    case 8:
        return &kWaterLook;
    case ColorMatchKind4:
        return &kFireLook;
    case ColorGreen:
        return &kGreenLook;
    case ColorRed:
        return &kRedLook;
    case ColorYellow:
    case 7:
        return &kYellowLook;
    case ColorPurple:
        return &kPurpleLook;
    case ColorPink:
        return &kPinkLook;
    default:
        // With no look, updateShooterColors stops after hiding the glow children, so the arrow,
        // dots and markers keep their last pictures.
        return nullptr;
    }
}

// Finds a sprite two levels down by string-table names. The result is null when the parent, the
// holder or the child is absent, or when the child is not a Sprite, so callers can store it and
// pass it to showFrame unchecked.
engine::Sprite* spriteIn(engine::Node* parent, int holderEntry, int spriteEntry)
{
    engine::Node* holder = parent != nullptr ? parent->getChildByName(stringTableEntry(holderEntry)) : nullptr;
    return holder != nullptr ? dynamic_cast<engine::Sprite*>(holder->getChildByName(stringTableEntry(spriteEntry)))
                             : nullptr;
}

// Builds a layout with a timeline of its own, so that each copy loops independently from frame 0
// to loopEnd. The path must name a layout that loads, because node and timeline are used at once.
engine::Node* loopingLayout(const std::string& path, int loopEnd)
{
    engine::Node* node = engine::CSLoader::createNode(path);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, loopEnd, true);
    return node;
}

// Null is accepted because the sprites come from lookups and casts that may find nothing; such a
// part just keeps its own picture.
void showFrame(engine::Sprite* sprite, const char* frame)
{
    if (sprite != nullptr) {
        sprite->setSpriteFrame(frame);
    }
}

} // namespace

// Takes a fresh snapshot for each trace, so a booster armed between two touch moves counts in the
// next one. The origin is the first shooter slot, the same point the arrow and the glow are placed
// at.
AimConditions LayerBubbleBoard::aimConditions() const
{
    AimConditions conditions;
    conditions.origin = bottomBubblePoses[0];
    conditions.tallScreen = isTallScreen();
    conditions.blueBall = LayerBoosterBar::isBlueBallArmed();
    conditions.birdBall = LayerBoosterBar::isBirdBallArmed();
    // Four boosters share this flag. The blue and bird balls have flags of their own, and the
    // rainbow ball sets none here.
    conditions.landsOnBubble = LayerBoosterBar::isWaterBallArmed() || LayerBoosterBar::isFireBallArmed() ||
                               LayerBoosterBar::isMagicBallArmed() || LayerBoosterBar::isGreenBallArmed();
    return conditions;
}

// Runs the trace on the field's model and leaves the outcome in aimResult. updateAimLine calls it
// before it reads the landing cell and the paths, since those must belong to the current aim.
void LayerBubbleBoard::traceAim(const engine::Vec2& aim)
{
    AimTrace::trace(field, aimConditions(), aim, aimResult);
    if (shotOffBoard) {
        clearMarks();
    }
}

// Every point goes to shotPath, but leafPath stops growing once leafCell is set. If A and B are
// added, leafCell is then found and C follows, shotPath gains A, B, C and leafPath only A, B. The
// check reads leafCell at the time of the call, so the order of setting it and adding points
// matters.
void LayerBubbleBoard::addAimPoint(const engine::Vec2& point)
{
    shotPath.push_back(point);
    if (leafCell == PlateIdx{-1, -1}) {
        leafPath.push_back(point);
    }
}

// Creates the nodes of the aim line once; later calls to updateAimLine just move, turn, show or
// hide them. It has to run before updateAimLine, which uses aimRoot and the markers without a null
// check.
void LayerBubbleBoard::buildAimLine()
{
    const engine::Vec2 origin = bottomBubblePoses[0];
    aimRoot = engine::Node::create();
    // Stays hidden until updateAimLine receives a valid aim.
    aimRoot->setVisible(false);
    boardRoot->addChild(aimRoot, kAimRootZ);

    aimArrow = engine::CSLoader::createNode(stringTableEntry(kArrowEntry));
    aimArrow->setPosition(origin);
    aimArrow->setScale(kArrowScale);
    aimRoot->addChild(aimArrow);
    arrowImage = dynamic_cast<engine::Sprite*>(aimArrow->getChildByName(stringTableEntry(kImageEntry)));

    float segmentScale = 1.0f;
    float markerScale = 1.0f;
    for (std::size_t j = 0; j < aimSegments.size(); ++j) {
        engine::Node* segment = loopingLayout(stringTableEntry(kSegmentEntry), kSegmentLoopEnd);
        segment->setVisible(false);
        // Only the X scale is set, as the taper of the line. updateAimLine sets the Y scale to the
        // length of the stretch, so the two do not overwrite each other.
        segment->setScaleX(segmentScale);
        segmentScale *= kSegmentShrink;
        aimRoot->addChild(segment);
        aimSegments[j] = segment;
        segmentDotSprites[j] = spriteIn(segment, kSegmentDotHolderEntry, kSegmentDotEntry);
        for (std::size_t k = 0; k < 2; ++k) {
            segmentSprites[j][k] = spriteIn(segment, kSegmentPartEntries[k], kImageEntry);
        }

        engine::Node* marker = loopingLayout(stringTableEntry(kMarkerEntry), kMarkerLoopEnd);
        marker->setVisible(false);
        // A marker shrinks evenly in X and Y, so the third one appears at 0.7 * 0.7 = 0.49 of its
        // size.
        marker->setScale(markerScale);
        markerScale *= kMarkerShrink;
        aimRoot->addChild(marker);
        aimBounceMarkers[j] = marker;
        for (std::size_t k = 0; k < 2; ++k) {
            markerSprites[j][k] = spriteIn(marker, kMarkerPartEntries[k], kImageEntry);
        }
    }
    aimSegments[0]->setPosition(origin);

    colourGlowHolder = engine::CSLoader::createNode(stringTableEntry(kGlowEntry));
    // Same place and scale as the arrow, so the two stay aligned when updateAimLine gives them the
    // same rotation.
    colourGlowHolder->setPosition(origin);
    colourGlowHolder->setScale(kArrowScale);
    aimRoot->addChild(colourGlowHolder);

    colourTargetMarker = engine::Sprite::createWithSpriteFrameName("nearly/active/evid_calendar.png");
    // Both target markers take the bubbles' scale so that they fit the cell they are laid over.
    colourTargetMarker->setScale(bubbleScale);
    colourTargetMarker->setVisible(false);
    aimRoot->addChild(colourTargetMarker);
    fireTargetMarker = loopingLayout(stringTableEntry(kFireMarkerEntry), kFireMarkerLoopEnd);
    fireTargetMarker->setScale(bubbleScale);
    fireTargetMarker->setVisible(false);
    aimRoot->addChild(fireTargetMarker);
}

// Sets the pictures of the aim line to suit the armed booster or the loaded ball. updateAimLine
// does not touch pictures, so this must be called again after either of them changes.
void LayerBubbleBoard::updateShooterColors()
{
    // Before buildAimLine has run there is nothing to colour, and the call does nothing.
    if (colourGlowHolder == nullptr) {
        return;
    }
    // The glows are hidden before the look is known, so a ball without a look does not keep the
    // glow of the ball before it.
    for (int child = 1; child <= kGlowChildren; ++child) {
        if (engine::Node* glow = colourGlowHolder->getChildByName("Node0" + std::to_string(child))) {
            glow->setVisible(false);
        }
    }
    const AimLook* look = aimLookFor(loadedBallColor(), loadedBallKind());
    if (look == nullptr) {
        return;
    }
    showFrame(arrowImage, look->arrow);
    for (std::size_t j = 0; j < aimSegments.size(); ++j) {
        showFrame(segmentDotSprites[j], look->dots);
        for (engine::Sprite* sprite : segmentSprites[j]) {
            showFrame(sprite, look->segments);
        }
        for (engine::Sprite* sprite : markerSprites[j]) {
            showFrame(sprite, look->markers);
        }
    }
    if (engine::Node* glow = colourGlowHolder->getChildByName("Node0" + std::to_string(look->glow))) {
        glow->setVisible(true);
    }
}

// Redraws the aim for one touch: trace, then marks, then bubble looks, then segments, each step
// using the result of the one before. The return value scores the shot and is nonzero only for an
// ordinary ball that reaches a cell with a node and meets no leaf cell.
int LayerBubbleBoard::updateAimLine(const engine::Vec2& touchAim)
{
    engine::Vec2 aim = touchAim;
    // The bird ball ignores sideways aim. The change comes before the validity check, so a touch
    // of (5, 3) is judged and traced as (0, 3).
    if (LayerBoosterBar::isBirdBallArmed()) {
        aim.x = 0.0f;
    }
    // An invalid aim wipes the last trace as well as the picture. Otherwise a later reader of
    // landingCell or shotPath would act on an aim that no longer holds. The looks are rebuilt
    // after the marks are cleared so that the bubbles lose their preview.
    if (!AimTrace::isValidAim(aim)) {
        landingCell = {-1, -1};
        leafCell = {-1, -1};
        shotPath.clear();
        leafPath.clear();
        aimRoot->setVisible(false);
        clearMarks();
        rebuildAllLooks();
        if (LevelData::mode == kModePath && walkerSkeleton != nullptr) {
            walkerSkeleton->setOpacity(kOpaque);
        }
        return 0;
    }
    const float degrees = AimTrace::aimDegrees(aim);
    // The booster bar gets whole degrees with the fraction cut off, so 12.7 becomes 12 and -12.7
    // becomes -12; the arrow and the glow keep the exact angle.
    boosterBar->setRotation(static_cast<int>(degrees));
    aimSegments[0]->setRotation(degrees);
    aimArrow->setRotation(degrees);
    colourGlowHolder->setRotation(degrees);
    aimRoot->setVisible(true);
    traceAim(aim);

    int result = 0;
    // Must be read after traceAim, which decides the landing cell.
    const bool landingHasNode = nodeAt(landingCell) != nullptr;
    auto hideMarkers = [this] {
        colourTargetMarker->setVisible(false);
        fireTargetMarker->setVisible(false);
    };
    // The two target markers exclude each other: showing one hides the other, and the shown one
    // moves to the landing cell.
    auto showMarker = [this](engine::Node* marker, engine::Node* other) {
        other->setVisible(false);
        marker->setVisible(true);
        marker->setPosition(cellPosition(landingCell));
    };
    // The boosters are tested before the ordinary ball, and each branch clears the old marks
    // before it sets its own, so marks of successive aims do not pile up. The area calls get a
    // delay of 0.
    if (LayerBoosterBar::isBlueBallArmed()) {
        hideMarkers();
        clearMarks();
        // A negative count means that there is no line to show, so whatever was marked on the way
        // is dropped again.
        if (markCannonLine(degrees) < 0) {
            clearMarks();
        }
    } else if (LayerBoosterBar::isRainbowArmed()) {
        showMarker(colourTargetMarker, fireTargetMarker);
        clearMarks();
        markRainbowBallArea(landingCell, 0.0f);
        // The rainbow and water previews also touch the neighbours of the landing cell, with no
        // ball node to pass along; the other booster branches here mark just their own area.
        touchNeighbours(nullptr, landingCell, false);
    } else if (LayerBoosterBar::isWaterBallArmed()) {
        hideMarkers();
        clearMarks();
        markWaterBallArea(landingCell, 0.0f);
        touchNeighbours(nullptr, landingCell, false);
    } else if (LayerBoosterBar::isBirdBallArmed()) {
        hideMarkers();
        clearMarks();
        markBirdBallRows();
    } else if (LayerBoosterBar::isFireBallArmed()) {
        showMarker(fireTargetMarker, colourTargetMarker);
        clearMarks();
        markFireBallArea(landingCell, 0.0f);
    } else if (LayerBoosterBar::isMagicBallArmed()) {
        hideMarkers();
        clearMarks();
        markMagicBallColor(landingCell);
    } else if (LayerBoosterBar::isGreenBallArmed()) {
        hideMarkers();
        clearMarks();
        markGreenBallColumn(landingCell, 0.0f);
    } else if (leafCell == PlateIdx{-1, -1}) {
        fireTargetMarker->setVisible(false);
        if (!landingHasNode) {
            colourTargetMarker->setVisible(false);
        } else {
            const int kind = loadedBallKind();
            // The target marker is shown for the plain coloured ball and the remove-3 ball;
            // another kind of ball gets no marker, though its group and reaction are still worked
            // out below.
            colourTargetMarker->setVisible(kind == BubbleColored || kind == BubbleKind65);
            colourTargetMarker->setPosition(cellPosition(landingCell));
            clearMarks();
            int group = collectColorGroup(landingCell, loadedBallColor(), 3, 0, true);
            const int reaction =
                touchNeighbours(shooterQueue.empty() ? nullptr : shooterQueue.front(), landingCell, false);
            // The reactions -3 and -4 cancel the group: it counts as 0 and its marks are cleared
            // below.
            const bool swallowed = reaction == -3 || reaction == -4;
            if (swallowed) {
                group = 0;
            }
            // A group of 4 with reaction 1 gives 4 + 3 * 1 = 7, and a swallowed ball with reaction
            // -3 gives 0 - 9 = -9. Callers must expect negative values.
            result = group + 3 * reaction;
            // The marks stay for a group of three or more, or for a reaction other than 0, -3 and
            // -4. A group of 2 with reaction 0 loses its marks, yet 2 is still returned.
            if (!(!swallowed && (reaction != 0 || group > 2))) {
                clearMarks();
            }
        }
    } else {
        // A leaf cell stops the ordinary ball, so no target and no marks are shown and the result
        // stays 0.
        hideMarkers();
        clearMarks();
    }
    // Comes after the branches above, when the marks for this aim are final.
    rebuildAllLooks();

    // The new path may have fewer stretches than the last one, so every piece is hidden before the
    // needed ones are shown.
    for (std::size_t j = 0; j < aimSegments.size(); ++j) {
        aimSegments[j]->setVisible(false);
        aimBounceMarkers[j]->setVisible(false);
    }
    // The shorter path is drawn when a leaf cell was met by an ordinary ball; an armed booster is
    // drawn along the full path.
    const std::vector<engine::Vec2>& path =
        (leafCell != PlateIdx{-1, -1} && !LayerBoosterBar::isAnyArmed()) ? leafPath : shotPath;
    // Four points make three segments. The empty path is tested apart because the size is unsigned
    // and 0 - 1 would wrap to a huge number; stretches beyond the prepared nodes are not drawn.
    const std::size_t segments = std::min(path.size() > 0 ? path.size() - 1 : 0, aimSegments.size());
    for (std::size_t j = 0; j < segments; ++j) {
        const engine::Vec2 along = path[j + 1] - path[j];
        aimSegments[j]->setRotation(AimTrace::aimDegrees(along));
        // A stretch of 180 px gets a Y scale of 180 / 360 = 0.5.
        aimSegments[j]->setScaleY(along.length() / kSegmentLength);
        aimSegments[j]->setPosition(path[j]);
        aimSegments[j]->setVisible(true);
        // The marker sits at the end of its segment, so the last one marks where the drawn path
        // ends.
        aimBounceMarkers[j]->setPosition(path[j + 1]);
        aimBounceMarkers[j]->setVisible(true);
    }
    // In path mode the walker is faded while the shot would land in parkingCell and is opaque
    // again for another landing cell.
    if (LevelData::mode == kModePath && walkerSkeleton != nullptr) {
        walkerSkeleton->setOpacity(landingCell == parkingCell ? kWalkerFaded : kOpaque);
    }
    return result;
}

// Works on the field's model; unlike the area methods it does not hand the marks on to the nodes.
void LayerBubbleBoard::markReachableCells()
{
    ShotReach::markReachableCells(field, bottomBubblePoses[0]);
}

// Turns the cells found by ShotReach into nodes in the same order. Cells without a node are
// skipped, so the list holds no null and may be shorter than the list of cells.
std::vector<NodeBubble*> LayerBubbleBoard::reachableEmptyCells()
{
    std::vector<NodeBubble*> nodes;
    for (const PlateIdx& cell : ShotReach::reachableEmptyCells(field, bottomBubblePoses[0], parkingCell)) {
        if (NodeBubble* node = nodeAt(cell)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Clears the current marks as a side effect, so an aim preview does not survive this call. The
// result holds no null, as cells without a node are skipped.
std::vector<NodeBubble*> LayerBubbleBoard::findHittableBubbles()
{
    // The rays mark what they cross; the nodes keep their own marks until the next clearMarks.
    clearMarks();
    std::vector<NodeBubble*> nodes;
    for (const PlateIdx& cell : ShotReach::findHittableBubbles(field, bottomBubblePoses[0], isTallScreen())) {
        if (NodeBubble* node = nodeAt(cell)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}
