/*
 * Brings a board cell's visible attachments into line with its state fields and works out its draw
 * order. refresh() runs the pass: draw order, then the looks under content, the skeletons above
 * the field, and the removal marker. The helpers compare a wanted state with the node already
 * held, so a look is built when its state appears and dropped when it ends, and repeated calls
 * change little. Some removals also start a one-off effect that outlives the look. With no
 * content, the only skeletons kept up to date are those under nodeTopRoot.
 */
#include <cstdlib>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubble.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_flow/LayerBoosterBar.h"

namespace {

// String-table entries of the layer and mark looks.
constexpr int kMarkerName = 444;
constexpr int kMarkerBlueBall = 2766;
constexpr int kMarkerCause7 = 2769;
constexpr int kMarkerPlain = 2772;
constexpr int kCoatLook = 2774;
constexpr int kCoatOff = 2775;
constexpr int kCoatName = 1488;
constexpr int kBeeCellLook = 2777;
constexpr int kBeeCell2Look = 2778;
constexpr int kIceLook = 2779;
constexpr int kIceOff = 2780;
constexpr int kDirtLook = 2782;
constexpr int kChainLook = 2783;
constexpr int kChainOff = 2784;
constexpr int kRopeLook = 2786;
// This entry and the next name children inside the rope layout; they are not layout paths.
constexpr int kRopeTight = 2787;
constexpr int kRopeLoose = 2788;
constexpr int kBoosterMarkLook = 2791;
constexpr int kBoosterMarkName = 1472;
constexpr int kGuardLook = 2793;
constexpr int kGuardName = 2764;
constexpr int kPandaCoverName = 2762;
constexpr int kNetLook = 2796;
constexpr int kMinusTwoLook = 2798;
constexpr int kPlusTwoLook = 2799;
constexpr int kPlusMinusLook = 2800;
// Child names within the plus-minus layout, each showing the count as text.
constexpr int kPlusMinusSigned = 2802;
constexpr int kPlusMinusCount = 2803;
constexpr int kVineChainLook = 2804;
constexpr int kVineCentre = 2226;
constexpr int kVineEndA = 2806;
constexpr int kVineEndB = 2807;

// Removal effects: how many timeline frames they play (they go after frames / 60 s).
constexpr int kCoatOffFrames = 35;
// At 60 frames an effect lasts one second; the coat's 35 frames give about 0.58 s.
constexpr int kIceOffFrames = 60;
constexpr int kDirtOffFrames = 60;
constexpr int kChainOffFrames = 60;
constexpr int kRopeOffFrames = 60;
// This and the next two are end frames of endless timeline loops, not lengths of one-off effects.
constexpr int kBoosterMarkLoopEnd = 120;
constexpr int kMarkerBlueBallLoopEnd = 115;
constexpr int kMarkerLoopEnd = 90;
constexpr int kPlusMinusNegativeFrame = 20;

// Z order among the cell's siblings, equal to what drawOrder() gives a netted cell, so the falling
// net keeps that level.
constexpr int kNetFallZ = 5;
constexpr int kCauseWithOwnMarker = 7;

// Literal paths, passed straight to playCsbEffect without a CellStrings lookup.
const char* const kDirtOffEffect = "nearly/real_melon.csb";
const char* const kRopeOffEffect = "nearly/real_rim.csb";

// The files and the looping animation of a skeleton look, kept together so that one piece of code
// can build any of them.
struct TopSkeleton {
    const char* skeleton;
    const char* atlas;
    const char* animation;
};
constexpr TopSkeleton kFly{"les_checked/les_europe/TopFly.skel", "les_checked/les_europe/TopFly.atlas", "idle"};
constexpr TopSkeleton kSnowMonster{"les_checked/les_boldtype/SnowMonster.skel",
                                   "les_checked/les_boldtype/SnowMonster.atlas", "snow_monster"};
constexpr TopSkeleton kOctopus{"les_checked/les_boldtype/octopus.skel", "les_checked/les_boldtype/octopus.atlas",
                               "octopus"};
constexpr TopSkeleton kBeetles{"les_checked/les_display/golden_beetles.skel",
                               "les_checked/les_display/golden_beetles.atlas", "idle"};

// The vine chain's pieces by direction code 210..222: rotation and which child shows.
enum class VinePiece { None, Centre, EndA, EndB };
// Rotation in degrees for the whole vine node, plus the one child left visible; None hides all
// three.
struct VineShape {
    float rotation;
    VinePiece piece;
};
// Indexed by code minus kFirstVineCode, so the order of the rows is the mapping. A row added or
// removed in the middle shifts every later code.
constexpr VineShape kVineShapes[] = {
    {0, VinePiece::Centre},  // 210
    {0, VinePiece::EndA},    {0, VinePiece::EndB},   // 211, 212
    {180, VinePiece::EndA},  {180, VinePiece::EndB}, // 213, 214
    {120, VinePiece::EndA},  {120, VinePiece::EndB}, // 215, 216
    {60, VinePiece::EndA},   {60, VinePiece::EndB},  // 217, 218
    {300, VinePiece::EndA},  {300, VinePiece::EndB}, // 219, 220
    {240, VinePiece::EndA},  {240, VinePiece::EndB}, // 221, 222
};
constexpr int kFirstVineCode = 210;
// Fallback for codes outside the table: the node is turned but shows no piece.
constexpr VineShape kUnknownVine{120, VinePiece::None};

// Maps a direction code to its row. For example, 213 gives index 3, which is EndA turned by 180
// degrees, while 222 gives index 12, the last row. Anything below 210 or above 222 gets
// kUnknownVine.
VineShape vineShape(int direction)
{
    const int index = direction - kFirstVineCode;
    if (index < 0 || index >= static_cast<int>(std::size(kVineShapes))) {
        return kUnknownVine;
    }
    return kVineShapes[index];
}

// A layout without the named child is left as it is, so callers need not check first.
void setChildVisible(engine::Node* parent, int nameEntry, bool visible)
{
    if (engine::Node* child = parent->getChildByName(CellStrings::entry(nameEntry))) {
        child->setVisible(visible);
    }
}

} // namespace

// Returns the local z for the cell's current state. The first matching rule wins, so the order of
// the checks is the priority: a netted BubbleBee gets 5 from the net, not the 8 of its type.
int NodeBubble::drawOrder() const
{
    if (hasLayer(BubbleLayer::Net)) {
        return 5;
    }
    if (guardAngle >= 1) {
        return 7;
    }
    // These types outrank the rope, cover and lantern check below; the types in the second switch
    // do not. A roped BubbleBlackHole therefore draws at 3 rather than 8.
    switch (type) {
    case BubbleRotator:
    case BubbleKind38:
    case BubbleSalesgirlRpcKill:
    case BubbleKind48:
    case BubbleManEater:
        return 7;
    case BubbleKind30:
    case BubbleRotationCenter:
    case BubbleBee:
        return 8;
    default:
        break;
    }
    if (ropeState >= 1 || coverState >= 1 || lantern) {
        return 3;
    }
    switch (type) {
    case BubbleKind4:
    case BubbleKind7:
    case BubbleGreenProp:
    case BubbleRegularBottle:
        return 4;
    case BubbleKind44:
        return 5;
    case BubbleBlackHole:
        return 8;
    case BubbleWorm:
    case BubbleKind24:
    case BubbleCannon:
    case BubbleKind33:
    case BubbleCrackable:
    case BubbleSkull:
        return 2;
    default:
        break;
    }
    // Reached only by types not handled above, so a BubbleWorm with a vine stays at 2.
    if (vineDirection >= 1) {
        return 7;
    }
    if (boosterIndex == 1) {
        return 2;
    }
    // A cell in fade state 2 goes below ordinary cells, which sit at 0.
    if (fadeState == 2) {
        return -1;
    }
    if (fadeState == 1) {
        return 2;
    }
    // A delay of exactly 0 already counts as set; only a negative one leaves the cell at the base
    // level.
    return removeDelay >= 0.0f ? 1 : 0;
}

// Call after changing any state that affects the cell's looks. The z order is written only when it
// differs, and not at all while keepZOrder is set, which lets a caller hold its own value.
void NodeBubble::refresh()
{
    if (!keepZOrder) {
        const int z = drawOrder();
        if (z != getLocalZOrder()) {
            setLocalZOrder(z);
        }
    }
    if (content != nullptr) {
        refreshLayerLooks();
        refreshMarkLooks();
        refreshCoverLooks();
        refreshNetAndCounts();
        refreshVineChain();
    }
    // Outside the content checks because these skeletons hang on nodeTopRoot, and they must still
    // be dropped when their layer goes.
    refreshTopRootSkeletons();
    if (content != nullptr) {
        // Golden beetles and the alien sit in the look itself.
        if (hasLayer(BubbleLayer::GoldenBeetles) && !beetlesAnim) {
            beetlesAnim = makeSkeleton(kBeetles.skeleton, kBeetles.atlas);
            beetlesAnim->setAnimation(0, kBeetles.animation, true);
            content->addChild(beetlesAnim.get());
        } else if (!hasLayer(BubbleLayer::GoldenBeetles)) {
            dropLook(beetlesAnim);
        }
        if (hasLayer(BubbleLayer::Alien) && !alienAnim) {
            alienAnim = makeSkeleton("les_checked/les_keyboard/alien_monster.skel",
                                     "les_checked/les_keyboard/alien_monster.atlas");
            // Variant and time scale are read only when the skeleton is built; later changes to
            // them do not reach an alien already showing.
            alienAnim->setAnimation(0, alienVariant >= 1 ? "idle1" : "idle2", true);
            alienAnim->setTimeScale(drawPaceScale());
            content->addChild(alienAnim.get());
        } else if (!hasLayer(BubbleLayer::Alien)) {
            dropLook(alienAnim);
        }
    }
    // Checks content itself, so it can run unconditionally here.
    rebuildLook();
}

// Coat, bee cells, ice, dirt and chain: looks over the cell, some with an effect as they go.
void NodeBubble::refreshLayerLooks()
{
    // The held node doubles as the record of what was shown. Testing it on removal makes the
    // effect play once, on the pass where the layer vanishes, and not for cells that never had a
    // coat. Ice, dirt and chain work the same way.
    if (hasLayer(BubbleLayer::Coat) && !coatNode) {
        coatNode = addLayout(content, CellStrings::entry(kCoatLook), 1, CellStrings::entry(kCoatName));
    } else if (!hasLayer(BubbleLayer::Coat) && coatNode) {
        dropLook(coatNode);
        LayerBubbleBoard::playCsbEffect(content, CellStrings::entry(kCoatOff), kCoatOffFrames, 0, 0);
    }

    if (hasLayer(BubbleLayer::BeeCell) && !beeCellNode) {
        beeCellNode = addLayout(content, CellStrings::entry(kBeeCellLook), 1, "BubbleTopBeeCell");
    } else if (!hasLayer(BubbleLayer::BeeCell)) {
        // No effect is tied to this removal, so the node is not tested first; dropLook therefore
        // gets an empty pointer on most passes and has to accept it.
        dropLook(beeCellNode);
    }
    if (hasLayer(BubbleLayer::BeeCell2) && !beeCell2Node) {
        beeCell2Node = addLayout(content, CellStrings::entry(kBeeCell2Look), 1, "BubbleTopBeeCell");
    } else if (!hasLayer(BubbleLayer::BeeCell2)) {
        dropLook(beeCell2Node);
    }

    if (hasLayer(BubbleLayer::Ice) && !iceNode) {
        iceNode = addLayout(content, CellStrings::entry(kIceLook), 1, "TopIce");
    } else if (!hasLayer(BubbleLayer::Ice) && iceNode) {
        playSound("tf_gra_combo");
        dropLook(iceNode);
        LayerBubbleBoard::playCsbEffect(content, CellStrings::entry(kIceOff), kIceOffFrames, 0, 0);
    }

    if (dirt && !dirtNode) {
        dirtNode = addLayout(content, CellStrings::entry(kDirtLook), 1, "TopDirt");
    } else if (!dirt && dirtNode) {
        playSound("tf_emp_waiter");
        dropLook(dirtNode);
        LayerBubbleBoard::playCsbEffect(content, kDirtOffEffect, kDirtOffFrames, 0, 0);
    }

    if (chained && !chainNode) {
        chainNode = addLayout(content, CellStrings::entry(kChainLook), 1, "TopChain");
    } else if (!chained && chainNode) {
        dropLook(chainNode);
        LayerBubbleBoard::playCsbEffect(content, CellStrings::entry(kChainOff), kChainOffFrames, 0, 0);
    }
}

// Rope, carried booster and guard.
void NodeBubble::refreshMarkLooks()
{
    // The two children are switched on every pass, not just on creation, so a move between states
    // 1 and 2 shows on the existing node. State 2 shows the kRopeLoose child, other states from 1
    // up the kRopeTight one.
    if (ropeState >= 1) {
        if (!ropeNode) {
            ropeNode = addLayout(content, CellStrings::entry(kRopeLook), 3, "TopRope");
        }
        const bool tied = ropeState == 2;
        setChildVisible(ropeNode.get(), kRopeTight, !tied);
        setChildVisible(ropeNode.get(), kRopeLoose, tied);
    } else if (ropeNode) {
        dropLook(ropeNode);
        // Played on the cell's parent, so the position is the cell's own; the effects played on
        // content use 0, 0 instead.
        LayerBubbleBoard::playCsbEffect(getParent(), kRopeOffEffect, kRopeOffFrames, getPositionX(), getPositionY());
    }

    // Node and timeline live and die together: the timeline drives this node, so it is released
    // along with it. Index 0 is a valid booster; only negative values mean none.
    if (boosterIndex < 0 && boosterMarkNode) {
        dropLook(boosterMarkNode);
        boosterMarkTimeline.reset();
    } else if (boosterIndex >= 0 && !boosterMarkNode) {
        const std::string& path = CellStrings::entry(kBoosterMarkLook);
        boosterMarkNode = addLayout(content, path, 3, CellStrings::entry(kBoosterMarkName));
        boosterMarkTimeline = runLayoutTimeline(boosterMarkNode.get(), path);
        boosterMarkTimeline->gotoFrameAndPlay(0, kBoosterMarkLoopEnd, true);
    }

    if (guardAngle < 0) {
        dropLook(guardNode);
    } else if (!guardNode) {
        guardNode = addLayout(content, CellStrings::entry(kGuardLook), 3, CellStrings::entry(kGuardName));
        // The angle is applied once, at creation. A different angle on a guard already shown takes
        // effect only after a pass with a negative angle has dropped the node.
        guardNode->setRotation(static_cast<float>(guardAngle));
    }

}

// Net, then the plus and minus marks.
void NodeBubble::refreshNetAndCounts()
{
    if (hasLayer(BubbleLayer::Net) && !netNode) {
        netNode = addLayout(content, CellStrings::entry(kNetLook), 3, "TopNet");
    } else if (!hasLayer(BubbleLayer::Net) && netNode) {
        dropLook(netNode);
        dropNetWithJump();
    }

    // The plus and minus marks stay once shown: the board removes their cell instead.
    if (minusTwo && !minusTwoNode) {
        minusTwoNode = addLayout(content, CellStrings::entry(kMinusTwoLook), 0, "TopMinus2");
    }
    if (plusTwo && !plusTwoNode) {
        plusTwoNode = addLayout(content, CellStrings::entry(kPlusTwoLook), 0, "TopPlus2");
    }
    refreshPlusMinus();
}

// Throws a fresh copy of the net off the board after the cell's own one is dropped. The copy
// belongs to the cell's parent, so it keeps falling whatever happens to the cell. A cell without a
// parent gets neither the fall nor the sound.
void NodeBubble::dropNetWithJump()
{
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    engine::Node* net = engine::CSLoader::createNode(CellStrings::entry(kNetLook));
    net->setScale(getScaleX(), getScaleY());
    net->setPosition(getPosition());
    parent->addChild(net, kNetFallZ);
    playSound("tf_sho_start");
    // Three draws in this order: where it lands, how high it jumps, how long it takes.
    const float landX = getPositionX() + static_cast<float>(std::rand() % 300 - 150);
    const int height = 150 + std::rand() % 100 + static_cast<int>(getPositionY() / 5.0f);
    const float seconds = 0.8f + static_cast<float>(std::rand() % 6) * 0.05f;
    // RemoveSelf has to come last, since it takes the net out of the scene once the jump has
    // ended.
    net->runAction(engine::Sequence::create(
        engine::JumpTo::create(seconds, engine::Vec2(landX, -100.0f), static_cast<float>(height), 1),
        engine::CallFunc::create([] {}), engine::RemoveSelf::create(), nullptr));
}

// Builds the look at the first nonzero count, then rewrites its texts only when the count changes.
void NodeBubble::refreshPlusMinus()
{
    if (plusMinusCount == 0) {
        // The look stays; only its timeline is let go.
        plusMinusTimeline.reset();
        return;
    }
    bool fresh = false;
    if (!plusMinusNode) {
        const std::string& path = CellStrings::entry(kPlusMinusLook);
        plusMinusNode = addLayout(content, path, 0, "TopPlusMinusChange");
        plusMinusTimeline = runLayoutTimeline(plusMinusNode.get(), path);
        fresh = true;
    }
    // The fresh flag forces the first fill, even if the remembered count happens to equal the new
    // one.
    if (fresh || plusMinusCount != _shownPlusMinus) {
        const std::string count = std::to_string(plusMinusCount);
        setNodeText(plusMinusNode->getChildByName(CellStrings::entry(kPlusMinusSigned)), "+" + count);
        setNodeText(plusMinusNode->getChildByName(CellStrings::entry(kPlusMinusCount)), count);
        // The timeline can be empty here: a count of 0 releases it while the node stays, and it is
        // created only together with the node.
        if (plusMinusTimeline) {
            // Zero returned earlier, so this picks out negative counts: -3 goes to frame 20, 3 to
            // frame 0. Start and end are the same frame, so the timeline rests there as a still
            // picture.
            const int frame = plusMinusCount < 1 ? kPlusMinusNegativeFrame : 0;
            plusMinusTimeline->gotoFrameAndPlay(frame, frame, false);
        }
        _shownPlusMinus = plusMinusCount;
    }
}

// The panda cover and the helmet.
void NodeBubble::refreshCoverLooks()
{
    if (hasLayer(BubbleLayer::Panda)) {
        if (!_pandaAnim) {
            _pandaAnim = makeSkeleton("les_checked/les_tomorrow/Spine_Ball_panda.skel",
                                      "les_checked/les_tomorrow/Spine_Ball_panda.atlas");
            content->addChild(_pandaAnim.get(), 3, CellStrings::entry(kPandaCoverName));
            // The cover state picks the animation only at creation: state 1 plays idle02 once,
            // others loop idle01. Later state changes are not picked up here.
            if (coverState == 1) {
                _pandaAnim->setAnimation(0, "idle02", false);
            } else {
                _pandaAnim->setAnimation(0, "idle01", true);
            }
        }
    } else if (coverState != -1 || _pandaAnim) {
        // A cover state lasts only as long as the panda layer, and so does its look.
        coverState = -1;
        dropLook(_pandaAnim);
    }

    if (hasLayer(BubbleLayer::Helmet) && !helmetAnim) {
        helmetAnim = makeSkeleton("les_checked/les_bird/casque.skel", "les_checked/les_bird/casque.atlas");
        content->addChild(helmetAnim.get(), 3, "TopHelmet");
        helmetAnim->setAnimation(0, "close", false);
        // A new helmet starts in state 0, matching the close animation just begun; the state is
        // not touched when the helmet is dropped.
        helmetState = 0;
    } else if (!hasLayer(BubbleLayer::Helmet)) {
        dropLook(helmetAnim);
    }
}

// Only -1 means no vine. Any other code keeps the node, and one outside the table leaves it with
// its three pieces hidden.
void NodeBubble::refreshVineChain()
{
    if (vineDirection == -1) {
        dropLook(vineNode);
        return;
    }
    if (!vineNode) {
        vineNode = addLayout(content, CellStrings::entry(kVineChainLook), 1, "TopVineChain");
        // The remembered direction survives a dropped node. Without this reset, a new node for the
        // same direction would return below before being turned or having its pieces chosen.
        _shownVineDirection = kNoVineShown;
    }
    if (vineDirection == _shownVineDirection) {
        return;
    }
    const VineShape shape = vineShape(vineDirection);
    vineNode->setRotation(shape.rotation);
    setChildVisible(vineNode.get(), kVineCentre, shape.piece == VinePiece::Centre);
    setChildVisible(vineNode.get(), kVineEndA, shape.piece == VinePiece::EndA);
    setChildVisible(vineNode.get(), kVineEndB, shape.piece == VinePiece::EndB);
    _shownVineDirection = vineDirection;
}

// Fly, snow monster and octopus sit above the whole field and follow the cell (see update).
void NodeBubble::refreshTopRootSkeletons()
{
    // Holds a pointer to the member, so the loop fills or clears the cell's own reference and not
    // a copy.
    struct Slot {
        BubbleLayer layer;
        engine::RefPtr<engine::SkeletonAnimation>* anim;
        const TopSkeleton* look;
    };
    const Slot slots[] = {
        {BubbleLayer::Fly, &flyAnim, &kFly},
        {BubbleLayer::SnowMonster, &snowMonsterAnim, &kSnowMonster},
        {BubbleLayer::Octopus, &octopusAnim, &kOctopus},
    };
    for (const Slot& slot : slots) {
        engine::RefPtr<engine::SkeletonAnimation>& anim = *slot.anim;
        if (!hasLayer(slot.layer)) {
            dropLook(anim);
        } else if (!anim && nodeTopRoot != nullptr) {
            anim = makeSkeleton(slot.look->skeleton, slot.look->atlas);
            anim->setScale(getScaleX(), getScaleY());
            anim->setAnimation(0, slot.look->animation, true);
            nodeTopRoot->addChild(anim.get());
            // Runs the follow step at once, so the skeleton need not wait for the next tick to
            // line up with the cell.
            update(0.0f);
        }
    }
}

// Shows or drops the looping removal marker. It needs both the removal mark and
// showsRemovalMarker(); when either fails, the marker goes.
void NodeBubble::rebuildLook()
{
    if (content == nullptr) {
        return;
    }
    if (!isMarkedForRemoval() || !showsRemovalMarker()) {
        dropLook(_marker);
        return;
    }
    // The variant is fixed when the marker is built. A change of cause or of the armed booster
    // shows only after the marker has been dropped and built again.
    if (_marker) {
        return;
    }
    int layoutEntry = kMarkerPlain;
    int loopEnd = kMarkerLoopEnd;
    // An armed blue ball takes precedence over the cause, so cause 7 gets its own layout only
    // while none is armed. That layout keeps the plain loop end of 90, whereas the blue ball's
    // runs to 115.
    if (LayerBoosterBar::isBlueBallArmed()) {
        layoutEntry = kMarkerBlueBall;
        loopEnd = kMarkerBlueBallLoopEnd;
    } else if (removeCause == kCauseWithOwnMarker) {
        layoutEntry = kMarkerCause7;
    }
    const std::string& path = CellStrings::entry(layoutEntry);
    _marker = addLayout(content, path, 2, CellStrings::entry(kMarkerName));
    runLayoutTimeline(_marker.get(), path)->gotoFrameAndPlay(0, loopEnd, true);
}
