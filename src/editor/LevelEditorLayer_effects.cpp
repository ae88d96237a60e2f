// What a popped cell does on the editor's field: the common steps of every pop, the kind's own
// effect and score, and the neighbours and specials a pop sets off.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind29.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind40.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeRegularBottle.h"
#include "common/GameClock.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemLevelQuest.h"
#include "stores/StarProgressBar.h"

namespace {

// Plays out everything one pop sets off on the editor's field, from freed neighbours to score.
// runPopStep is the route: it frees and recolours neighbours, settles goals, tickets and move
// marks, hands over to playKindPopEffect for the look and extra step of the node's kind, and adds
// the score last. Most looks are separate nodes under effectHolder that run a timed sequence and
// remove themselves, so they don't depend on the popped node. Delayed recolouring works through
// callbacks on the cells' own nodes. A markDelay of -1.0f stands for a node not marked to pop, and
// several steps test it before touching a cell.
constexpr int kModeClear = 0;
constexpr int kColourMatchType = 1;
constexpr int kBirdType = 8;
constexpr int kSideBurstEntry = 1629;
constexpr int kSideBurstFrames = 70;
constexpr float kSideBurstSeconds = 1.1666666f;
constexpr int kBeeSoundGap = 1;
constexpr float kLinkStep = 0.2f;
constexpr int kCrystalChildEntry = 350;
// Factor for the lower edge of a ring's distance band in crystalRecolorRings, in cell widths per
// ring.
constexpr float kRingShare = 0.86602545f;
constexpr int kMirrorValueStrong = 3;
constexpr int kMirrorHideStrong = 1489;
constexpr int kMirrorHideOther = 1490;
constexpr float kGemFlightBase = 40.0f;
constexpr int kGoalPoints = 510;
constexpr float kPaintDelay = 0.5f;
constexpr int kMovesPerMark = 2;
constexpr float kPictureGap = 0.1f;
constexpr float kPictureFlight = 0.7f;
constexpr int kPictureArrivalFrames = 29;

// Kinds whose pop on the editor's field plays the play field's pop look (with its extra step).
constexpr int kPlayFieldLooks[] = {3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 17, 18, 19, 22, 23, 26,
                                   27, 28, 31, 32, 33, 36, 37, 38, 40, 42, 43, 44};

bool hasPlayFieldLook(int kind)
{
    return std::find(std::begin(kPlayFieldLooks), std::end(kPlayFieldLooks), kind) != std::end(kPlayFieldLooks);
}

// The colour-change kinds a chain anchor's walk passes, by the anchor's code: along the row, or
// along the two diagonals.
struct ChainAnchor {
    // The chainCode that makes a coloured bubble an anchor; the six flags then switch on the
    // matching entries of the walk table in breakMultiStageSpecial.
    int code;
    bool left;
    bool right;
    bool upLeft;
    bool downRight;
    bool upRight;
    bool downLeft;
};
// Codes with two flags send the break both ways along one line, and the others send it one way: 19
// clears to the left and right, 44 only to the right, 47 only to the left.
constexpr ChainAnchor kChainAnchors[] = {
    {19, true, true, false, false, false, false},  {44, false, true, false, false, false, false},
    {47, true, false, false, false, false, false}, {20, false, false, true, true, false, false},
    {21, false, false, false, false, true, true},  {45, false, false, false, true, false, false},
    {46, false, false, false, false, true, false}, {48, false, false, true, false, false, false},
    {49, false, false, false, false, false, true},
};

// Row and diagonal links share no code, so a walk along the row ends at a diagonal link and a
// diagonal walk ends at a row link.
bool isRowLink(int code)
{
    return code == 16 || code == 35 || code == 38;
}

bool isDiagonalLink(int code)
{
    return code == 17 || code == 18 || code == 36 || code == 37 || code == 39 || code == 40;
}

} // namespace

// The frame count drives the timeline and the seconds drive the removal, independently, so a
// caller has to pass a matching pair. The literal pairs in these methods run at 60 frames a
// second, such as 180 frames with 3.0 seconds. The returned node is already attached and scaled,
// so callers may adjust it straight away, but must not keep it past that time.
engine::Node* LevelEditorLayer::playEffect(const std::string& path, const engine::Vec2& position, int frames, float seconds)
{
    engine::Node* effect = engine::CSLoader::createNode(path);
    effect->setPosition(position);
    effect->setScale(bubbleScale);
    effectHolder->addChild(effect);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    effect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, frames, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    return effect;
}

// The cell must agree with the node's own column and row: the ice, gift box and kind steps start
// from the cell, while the rope, colour and chain steps start from the node's fields. The position
// is read once at the start and shared by the steps that take a point.
void LevelEditorLayer::runPopStep(NodeBubble* node, const PlateIdx& cell)
{
    const engine::Vec2 at = node->getPosition();
    uncoverNeighbours(cell);
    // A pop beside a cell lifts its ice and opens a gift box next to it.
    for (const PlateIdx& next : neighbourCells(cell)) {
        NodeBubble* neighbour = bubbleAt(next);
        if (neighbour == nullptr) {
            continue;
        }
        // Ice is only lifted here; the neighbour under it stays on the field.
        if (neighbour->hasLayer(BubbleLayer::Ice)) {
            neighbour->setLayer(BubbleLayer::Ice, false);
            neighbour->refresh();
        }
        // The markDelay test keeps a box that is already due to pop from being popped again by a
        // second neighbour. Its column and row are written first, so popBubble gets a node that
        // carries the cell it was found in.
        if (neighbour->type == BubbleKind29 && neighbour->markDelay == -1.0f) {
            neighbour->column = next.column;
            neighbour->row = next.row;
            popBubble(neighbour, 0.0f);
        }
    }
    // Frees the whole connected group of roped cells with a stack instead of recursion. A cell
    // beside two freed ones can be pushed twice; its state is 0 by the second visit, so it is
    // skipped. Because a state is cleared on the first visit, the loop ends even when the ropes
    // form a ring.
    if (node->ropeState > 0) {
        std::vector<NodeBubble*> roped{node};
        while (!roped.empty()) {
            NodeBubble* free = roped.back();
            roped.pop_back();
            if (free->ropeState <= 0) {
                continue;
            }
            free->ropeState = 0;
            free->refresh();
            playSound("tf_car_seafood");
            for (NodeBubble* next : neighbourBubbles({free->column, free->row})) {
                if (next->ropeState > 0) {
                    roped.push_back(next);
                }
            }
        }
    }
    changeNeighbourColors(node);
    // The editor's dog calls one elf, whatever its count.
    if (node->hasOverlayB()) {
        placeElf(at);
    }
    if (LevelData::mode == kModeClear && node->isPlainColored()) {
        hud->addGoalProgress(-1);
    }
    checkEventTickets(node);
    // The gem now flies as a node of its own, so the bubble it came from is hidden.
    if (checkCollectGoal(node)) {
        node->setVisible(false);
    }
    breakMultiStageSpecial(node);
    // releaseBeeItems has to stand first in the condition, since it does the release itself; the
    // clock only decides about the sound. The time is stored only when the sound plays, so several
    // releases within one second give one sound but still take their moves.
    if (releaseBeeItems(node, at) && gameClockSeconds() - _lastBeeSoundTime > kBeeSoundGap) {
        _lastBeeSoundTime = gameClockSeconds();
        playSound("tf_fat_history");
    }
    releasePlusTwoItems(node, at);
    checkTopFillBooster(node);

    playKindPopEffect(node, cell);

    // This kind of mark shows the node again even if the gem step hid it. The node's tag is used
    // as the burst's rotation in degrees.
    if (node->markType == kBirdType) {
        node->setVisible(true);
        engine::Node* burst = playCsbEffect(effectHolder, stringTableEntry(kSideBurstEntry), at, kSideBurstFrames);
        if (burst != nullptr) {
            burst->setRotation(static_cast<float>(node->getTag()));
            burst->setScale(bubbleScale);
            // Whatever playCsbEffect started on the burst is dropped, so that the timeline and the
            // removal set up below are the only ones running on it.
            burst->stopAllActions();
            engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(stringTableEntry(kSideBurstEntry));
            burst->runAction(timeline);
            timeline->gotoFrameAndPlay(0, kSideBurstFrames, false);
            burst->runAction(engine::Sequence::create(engine::DelayTime::create(kSideBurstSeconds), engine::RemoveSelf::create()));
        }
    }
    const int combo = dropCounter;
    // With a dropCounter of 3, a colour match pays 3 * 10 + 10 = 40 and any other mark pays 3 * 10
    // + 50 = 80; with 0 they pay 10 and 50.
    StarProgressBar::addScore(node->markType == kColourMatchType ? combo * 10 + 10 : combo * 10 + 50);
}

// Works in three stages. Kinds in the first switch do all their work there and return. The rest
// get either the generic pop or the play field's look, and only kinds listed in kPlayFieldLooks
// reach the second switch. A new kind with an extra step there therefore has to be in that list
// too.
void LevelEditorLayer::playKindPopEffect(NodeBubble* node, const PlateIdx& cell)
{
    const engine::Vec2 at = node->getPosition();
    const int kind = node->type;
    switch (kind) {
    case BubbleLeaf:
        playSound("tf_pda_crosstab");
        playEffect("nearly/real_library.csb", at, 60, 1.0f);
        return;
    case BubbleWorm:
        playEffect("nearly/real_high.csb", at, 60, 1.0f);
        return;
    case BubbleCounter:
        // The counter's moves fly to the shooter; the editor's arrival plays the plus look.
        playSound("tf_sme_longest");
        // The signed value goes to the move count in full, while the maximum limits only the
        // pictures: a value of 3 adds three moves and sends three pictures, and a negative one
        // changes the count with no picture.
        flyMovePictures(at, node->colorValue, std::max(node->colorValue, 0), "nearly/real_height.csb");
        return;
    case BubbleKind30:
        playSound("tf_nic_checkin");
        playEffect("nearly/real_symbol.csb", at, 60, 1.0f);
        return;
    case BubbleKind35:
        playEffect("nearly/real_hometown.csb", at, 60, 1.0f);
        for (NodeBubble* neighbour : neighbourBubbles(cell)) {
            if (neighbour->lockState > 0) {
                neighbour->lockState = 0;
                neighbour->refresh();
            }
        }
        return;
    case BubbleKind39:
        // The node's colour is passed as the digit to show on the effect; it does not choose the
        // colour of the cells around.
        crystalRecolorRings(cell, node->color);
        return;
    default:
        break;
    }
    // A listed kind may still have no look of its own. It then plays neither the generic pop nor a
    // look, but its extra step in the second switch still runs.
    const LayerBubbleBoard::PopLook* look = hasPlayFieldLook(kind) ? LayerBubbleBoard::popLookOf(kind) : nullptr;
    if (look == nullptr && !hasPlayFieldLook(kind)) {
        playSound("tf_ans_savepoint");
        // The node's own animation is moved under effectHolder, where it plays its 25 frames and
        // is removed after one second.
        if (engine::Node* own = node->getSecondAnimationNode()) {
            own->setPosition(at);
            own->setScale(bubbleScale);
            effectHolder->addChild(own);
            if (engine::ActionTimeline* timeline = node->getLineRemoveNode()) {
                own->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 25, false);
            }
            own->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        }
        return;
    }
    if (look != nullptr) {
        if (look->sound != nullptr) {
            playSound(look->sound);
        }
        // A direct path wins; the string table entry is used only when the look has none.
        const std::string path = look->path != nullptr ? std::string(look->path) : stringTableEntry(look->entry);
        engine::Node* effect = playEffect(path, at, look->frames, look->seconds);
        // On odd rows the look is mirrored. The negative value keeps the size playEffect set, as
        // only the sign of the horizontal scale changes.
        if (kind == BubbleGreenProp && (cell.row & 1) != 0) {
            effect->setScaleX(-bubbleScale);
        }
    }
    switch (kind) {
    case BubbleRegularBottle:
        burstBottle(node);
        break;
    case BubbleKind17:
        // The colour is drawn once here, so the whole patch ends up in the same one.
        pinkRecolorAround(cell, randomColor());
        break;
    case BubbleKind19:
        if (auto* hanging = dynamic_cast<NodeBubbleKind19*>(node)) {
            playSound(hanging->hangState == 1 ? "tf_sme_longest" : "tf_eul_full");
            // hangState is itself the number of moves added, besides choosing the sound and the
            // arrival look: a state of 1 adds one move. One picture flies whatever the state is.
            flyMovePictures(at, hanging->hangState, 1,
                            hanging->hangState == 1 ? "nearly/real_height.csb" : "nearly/real_reflection.csb");
        }
        break;
    case BubbleKind26:
        // outOfMoves acts as a latch: once it is set, further bubbles of this kind play neither
        // the sound nor the effect.
        if (node->colorValue != 0 && !outOfMoves) {
            playSound("tf_reg_stub");
            playEffect("nearly/real_pda.csb", at, 180, 3.0f);
            outOfMoves = true;
        }
        break;
    case BubbleKind28:
        if (node->colorValue != 0) {
            playSound("tf_ins_sick");
            playEffect("nearly/corr_browser.csb", at, 35, 0.583333f);
            shooterDisplay->clearAllDisplay();
        }
        break;
    case BubbleCrackable:
        if (auto* segment = dynamic_cast<NodeBubbleCrackable*>(node); segment != nullptr && segment->effectNode) {
            segment->effectNode->removeFromParent();
            segment->effectNode.reset();
        }
        break;
    case BubbleKind43: {
        // The flight is stored under the node's pointer as a target point and a duration, which is
        // why second comes before first in MoveTo. The entry is erased once used, so a later node
        // at the same address can't pick up an old flight.
        const auto flight = rocketFlights.find(node);
        if (flight != rocketFlights.end()) {
            engine::Sprite* trail = engine::Sprite::createWithSpriteFrameName("nearly/arm/user_model.png");
            trail->setPosition(at);
            effectHolder->addChild(trail);
            trail->runAction(engine::Sequence::create(engine::MoveTo::create(flight->second.second, flight->second.first),
                                                      engine::RemoveSelf::create()));
            rocketFlights.erase(flight);
        }
        break;
    }
    case BubbleKind44:
        removeVolcanoMirror(node);
        break;
    default:
        break;
    }
}

// Runs for plain coloured bubbles and BubbleKind25 only. A popped colour of 9 is replaced by a
// random one, drawn anew for each neighbour, so two sprouts beside the same pop can differ. Locks
// are lifted from neighbours of every kind, including those that have just changed.
void LevelEditorLayer::changeNeighbourColors(NodeBubble* node)
{
    if (node == nullptr || (!node->isPlainColored() && node->type != BubbleKind25)) {
        return;
    }
    const int popped = node->color;
    for (NodeBubble* neighbour : neighbourBubbles({node->column, node->row})) {
        // The type has to be tested as well as the class: a sprouted node becomes BubbleColored
        // but stays a NodeBubbleKind11 object, so the cast alone would let the next pop recolour
        // it again.
        if (auto* sprout = dynamic_cast<NodeBubbleKind11*>(neighbour); sprout != nullptr && sprout->type == BubbleKind11) {
            // The editor sprouts covered cells too and keeps a colour of 0 as it is.
            sprout->type = BubbleColored;
            playSound("bubble_change");
            sprout->color = popped == 9 ? randomColor() : popped;
            sprout->grow();
            changedCells.push_back({sprout->column, sprout->row});
        } else if (auto* hatch = dynamic_cast<NodeBubbleKind22*>(neighbour); hatch != nullptr && hatch->type == BubbleKind22) {
            hatch->color = popped == 9 ? randomColor() : popped;
            // Unlike the sprout, a hatch given colour 0 keeps its type, so a later coloured pop
            // beside it can still open it.
            if (hatch->color != 0) {
                playSound("tf_gra_combo");
                hatch->grow();
                hatch->type = BubbleColored;
            }
        }
        if (neighbour->lockState > 0) {
            neighbour->lockState = 0;
            neighbour->refresh();
        }
    }
}

// Turns the cell and the two rings around it into NodeBubbleKind40 nodes, ring by ring. The cells
// are listed first, then each gets a delayed replacement: the centre after 0.33 seconds, the first
// ring after 0.5 and the second after 0.67.
void LevelEditorLayer::crystalRecolorRings(const PlateIdx& cell, int value)
{
    const engine::Vec2 centre = cellPosition(cell);
    struct RingCell {
        PlateIdx cell;
        int ring;
    };
    std::vector<RingCell> listed;
    for (int dc = -3; dc <= 2; ++dc) {
        for (int dr = -3; dr <= 2; ++dr) {
            const PlateIdx at{cell.column + dc, cell.row + dr};
            if (!isValidCell(at)) {
                continue;
            }
            const float distance = centre.distance(cellPosition(at)) / cellWidth;
            for (int ring = 0; ring <= 2; ++ring) {
                // The bands, in cell widths, are up to 0.1 for the centre, about 0.77 to 1.1 for
                // ring 1 and 1.63 to 2.1 for ring 2. A cell at distance 1.0 falls in ring 1 and
                // one at 2.0 in ring 2, while 1.5 fits no band and is left out. The 0.1 margin
                // absorbs rounding.
                if (distance > static_cast<float>(ring) * kRingShare - 0.1f && distance < static_cast<float>(ring) + 0.1f) {
                    listed.push_back({at, ring});
                    break;
                }
            }
        }
    }
    for (const RingCell& entry : listed) {
        NodeBubble* node = bubbleAt(entry.cell);
        // The centre is exempt from the empty and marked tests, because it is the cell being
        // popped and must change too. Elsewhere a cell already due to pop is left alone.
        if (node == nullptr || (!(entry.cell == cell) && (node->isEmpty() || node->markDelay != -1.0f))) {
            continue;
        }
        // Copied because the callback runs after this list is gone; a reference to the entry would
        // dangle by then.
        const PlateIdx target = entry.cell;
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(entry.ring) * 10.0f / 60.0f + 1.0f / 3.0f),
            engine::CallFunc::create([this, target] {
                NodeBubble* glass = NodeBubbleKind40::create();
                glass->refresh();
                boardNode->addChild(glass);
                placeBubble(target, glass, true);
                playCsbEffect(glass, "nearly/real_size.csb", engine::Vec2(), 48);
            })));
    }
    playSound("tf_fin_multiply");
    engine::Node* effect = playEffect("nearly/corr_templefairs.csb", centre, 60, 1.0f);
    // Of the six numbered children only the one equal to the value is shown; a value outside 1 to
    // 6 hides them all.
    for (int digit = 1; digit <= 6; ++digit) {
        if (engine::Node* child = effect->getChildByName(stringTableEntry(kCrystalChildEntry) + std::to_string(digit))) {
            child->setVisible(digit == value);
        }
    }
}

// An anchor breaks the chain links that run out from it in a straight line. Each walk ends at the
// first cell that is outside the grid, not coloured or not a fitting link, so links beyond a gap
// keep their codes. Another anchor ends the walk as well, since its code is not a link code.
void LevelEditorLayer::breakMultiStageSpecial(NodeBubble* node)
{
    if (node == nullptr || node->type != BubbleColored) {
        return;
    }
    const ChainAnchor* anchor = nullptr;
    for (const ChainAnchor& entry : kChainAnchors) {
        if (entry.code == node->chainCode) {
            anchor = &entry;
        }
    }
    if (anchor == nullptr) {
        return;
    }
    node->chainCode = -1;
    playSound("tf_pil_clean");
    playEffect("nearly/real_wide.csb", node->getPosition(), 60, 1.0f);
    const PlateIdx home{node->column, node->row};
    // Steps of one walk from a cell: column change on an even and an odd row, and the row change.
    struct Walk {
        bool on;
        int evenColumn;
        int oddColumn;
        int rowStep;
        bool row;
    };
    // Odd rows sit half a cell to the right, so a diagonal step changes the column on only one row
    // parity. Going up-left from column 4, row 4 leads to column 3, row 3, and from there to
    // column 3, row 2.
    const Walk walks[] = {
        {anchor->left, -1, -1, 0, true},      {anchor->right, 1, 1, 0, true},
        {anchor->upLeft, -1, 0, -1, false},   {anchor->downRight, 0, 1, 1, false},
        {anchor->upRight, 0, 1, -1, false},   {anchor->downLeft, -1, 0, 1, false},
    };
    for (const Walk& walk : walks) {
        if (!walk.on) {
            continue;
        }
        PlateIdx at = home;
        for (int step = 1; step < std::max(columns, rows); ++step) {
            at = {at.column + ((at.row & 1) != 0 ? walk.oddColumn : walk.evenColumn), at.row + walk.rowStep};
            NodeBubble* link = inGrid(at) ? bubbleAt(at) : nullptr;
            if (link == nullptr || link->type != BubbleColored ||
                !(walk.row ? isRowLink(link->chainCode) : isDiagonalLink(link->chainCode))) {
                break;
            }
            // The code is cleared at once and only the look waits, so a pop during the delay no
            // longer finds this link. The look follows the distance: the third link bursts after
            // 0.6 seconds.
            link->chainCode = -1;
            link->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(step) * kLinkStep),
                                                     engine::CallFunc::create([this, link] {
                                                         playSound("tf_pil_clean");
                                                         playEffect("nearly/real_wide.csb", link->getPosition(), 60, 1.0f);
                                                         link->refresh();
                                                     })));
        }
    }
}

// Returns true only when a gem was sent off, which tells runPopStep to hide the bubble. The goal
// and the points are not credited here but in the callback at the end of the flight.
bool LevelEditorLayer::checkCollectGoal(NodeBubble* node)
{
    NodeBubbleColored* gemBubble = node != nullptr && node->hasGem() ? node->asColored() : nullptr;
    if (gemBubble == nullptr) {
        return false;
    }
    playSound("tf_unh_fishing");
    const engine::Vec2 from = node->getPosition();
    engine::Node* gem = gemBubble->getGemNode();
    // Without a gem picture an empty node makes the flight instead, so the goal still moves and
    // the points are still paid.
    if (gem == nullptr) {
        gem = engine::Node::create();
    }
    gem->setPosition(from);
    gem->setScale(bubbleScale);
    effectHolder->addChild(gem);
    if (engine::ActionTimeline* timeline = gemBubble->getGemAnimationNode()) {
        gem->runAction(timeline);
        timeline->gotoFrameAndPlay(30, 61, false);
    }
    const engine::Vec2 icon = effectHolder->convertToNodeSpace({visibleSize.width / 2.0f, visibleSize.height - 100.0f});
    engine::BezierConfig path;
    path.controlPoint_1 = controlPointLeft(from, icon, 0.3f, 0.45f);
    path.controlPoint_2 = controlPointLeft(from, icon, 0.45f, 0.3f);
    // Keeps the curve from swinging past the left edge: a control point at x = -35 is moved to 10.
    path.controlPoint_1.x = std::max(path.controlPoint_1.x, 10.0f);
    path.controlPoint_2.x = std::max(path.controlPoint_2.x, 10.0f);
    path.endPosition = icon;
    // Gives 40 to 59 frames, that is 0.67 to 0.98 seconds, so gems released together don't land
    // together.
    const float flight = (static_cast<float>(randomPoolIndex() % 20) + kGemFlightBase) / 60.0f;
    addFlightTrail(effectHolder, from, engine::BezierTo::create(flight, path));
    // The gem swells and settles on the spot for about 0.73 seconds before it flies, so the goal
    // drops roughly 1.4 to 1.7 seconds after the pop. The credit must come before RemoveSelf,
    // which ends the gem.
    gem->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.5f * bubbleScale), engine::ScaleTo::create(0.43333334f, bubbleScale),
        engine::Spawn::create(engine::BezierTo::create(flight, path), engine::ScaleTo::create(flight, 0.7f * bubbleScale)),
        engine::CallFunc::create([this, icon] {
            playSound("tf_opi_runtime");
            hud->addGoalProgress(-1);
            playEffect("nearly/real_context.csb", icon, 60, 1.0f);
            // The editor pays the goal's points in every level.
            StarProgressBar::addScore(kGoalPoints);
        }),
        engine::RemoveSelf::create()));
    return true;
}

void LevelEditorLayer::checkEventTickets(NodeBubble* node)
{
    NodeBubbleColored* bubble = node != nullptr && node->type == BubbleColored ? node->asColored() : nullptr;
    if (bubble == nullptr) {
        return;
    }
    // The editor's HUD shows no ticket counters: the tickets go straight to the level's counts.
    struct Tickets {
        int& field;
        int& count;
    };
    // The entries hold references, so the loop below writes straight into the bubble's fields and
    // the shared counts although the array is const. Clearing a field once it is added keeps its
    // tickets from being counted twice.
    const Tickets tickets[] = {
        {bubble->mergeTickets, NodeMergeTicketCounter::count},
        {bubble->magicPairTickets, NodeMagicPairTickets::count},
        {bubble->wishWheelTickets, NodeWishWheelTicketCounter::count},
        {bubble->treasureTickets, NodeTreasureExpressTicket::count},
    };
    bool changed = false;
    for (const Tickets& entry : tickets) {
        if (entry.field > 0) {
            entry.count += entry.field;
            entry.field = 0;
            changed = true;
        }
    }
    if (changed) {
        bubble->refresh();
    }
}

// Nothing is shown unless fillBallFull accepts the fill, so the sound and the effect stand for a
// fill that took place.
bool LevelEditorLayer::checkTopFillBooster(NodeBubble* node)
{
    const NodeBubbleColored* plain = node != nullptr && node->type == BubbleColored ? node->asColored() : nullptr;
    if (plain == nullptr || !plain->fillBooster) {
        return false;
    }
    const int colour = node->color;
    if (!shooterDisplay->fillBallFull(colour, node->getPosition(), 1)) {
        return false;
    }
    playSound("tf_cry_deploy");
    engine::Node* effect = playEffect("nearly/real_splitter.csb", node->getPosition(), 60, 1.0f);
    effect->setScale(1.5f * bubbleScale);
    // Only colours 1 to 4 have a child to reveal; for another colour the effect plays without one.
    static const std::map<int, int> kColourChild = {{1, 1461}, {2, 1479}, {3, 1462}, {4, 1477}};
    if (const auto child = kColourChild.find(colour); child != kColourChild.end()) {
        if (engine::Node* shown = effect->getChildByName(stringTableEntry(child->second))) {
            shown->setVisible(true);
        }
    }
    return true;
}

// The mark is cleared before the pictures start, so one mark takes its two moves once. The result
// tells the caller whether there is a release to sound.
bool LevelEditorLayer::releaseBeeItems(NodeBubble* node, const engine::Vec2& point)
{
    if (node == nullptr || !node->minusTwo) {
        return false;
    }
    node->minusTwo = false;
    flyMovePictures(point, -kMovesPerMark, 2, "nearly/real_reflection.csb");
    return true;
}

bool LevelEditorLayer::releasePlusTwoItems(NodeBubble* node, const engine::Vec2& point)
{
    if (node == nullptr || !node->plusTwo) {
        return false;
    }
    node->plusTwo = false;
    flyMovePictures(point, kMovesPerMark, 2, "nearly/real_height.csb");
    return true;
}

// With no pictures the count still changes, but nothing that belongs to an arrival runs. The
// arrivalEffect pointer is kept until the last picture lands, so it must outlive the flight; the
// callers here pass string literals.
void LevelEditorLayer::flyMovePictures(const engine::Vec2& point, int moves, int pictures, const char* arrivalEffect)
{
    // The count changes at once; the pictures only show it arriving.
    bottomRing->addToCount(moves, true);
    // The pictures live under effectHolder, so their goal is converted to its space. The arrival
    // look is attached to this layer instead and takes the same position unconverted.
    const engine::Vec2 shooter = effectHolder->convertToNodeSpace(bottomBubblePoses[0]);
    for (int i = 0; i < pictures; ++i) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("nearly/active/rub/asso_improve.png");
        picture->setPosition(point);
        effectHolder->addChild(picture);
        const bool right = shooter.x > point.x;
        engine::BezierConfig path;
        path.controlPoint_1 = right ? controlPointRight(point, shooter, 0.5f, 0.3f) : controlPointLeft(point, shooter, 0.5f, 0.3f);
        path.controlPoint_2 = right ? controlPointRight(point, shooter, 0.5f, 0.7f) : controlPointLeft(point, shooter, 0.5f, 0.7f);
        path.endPosition = shooter;
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * kPictureGap),
            engine::EaseCubicActionIn::create(engine::BezierTo::create(kPictureFlight, path)),
            engine::CallFunc::create([this, arrivalEffect] {
                playSound("tf_lat_pooling");
                // Adds nothing, as the whole change was booked at the start; the number of
                // pictures can't alter the count.
                bottomRing->addToCount(0, false);
                layoutQueueBalls();
                playCsbEffect(this, arrivalEffect, bottomBubblePoses[0], kPictureArrivalFrames);
            }),
            engine::RemoveSelf::create()));
    }
}

void LevelEditorLayer::pinkRecolorAround(const PlateIdx& cell, int colour)
{
    // Neighbours share neighbours, and the walk out and back meets the centre again. The set
    // reduces these to one entry a cell, so a cell is painted only once.
    std::set<std::pair<int, int>> around;
    for (const PlateIdx& near : neighbourCells(cell)) {
        around.insert({near.column, near.row});
        for (const PlateIdx& far : neighbourCells(near)) {
            around.insert({far.column, far.row});
        }
    }
    around.insert({cell.column, cell.row});
    for (const auto& [column, row] : around) {
        NodeBubble* node = bubbleAt({column, row});
        if (node == nullptr || node->isEmpty() || node->markDelay != -1.0f) {
            continue;
        }
        const PlateIdx target{column, row};
        node->runAction(engine::Sequence::create(engine::DelayTime::create(kPaintDelay), engine::CallFunc::create([this, node, target, colour] {
                                                     NodeBubble* painted = node;
                                                     const NodeBubbleColored* plain = node->asColored();
                                                     // A bubble with a single colour is recoloured in
                                                     // place and keeps its node. Anything else,
                                                     // two-coloured bubbles included, is replaced by a
                                                     // new coloured one, but only if it still holds the
                                                     // cell, as the field may have changed during the
                                                     // half second.
                                                     if (node->type == BubbleColored && plain != nullptr && plain->secondColor == 0) {
                                                         node->color = colour;
                                                         node->refresh();
                                                     } else if (bubbleAt(target) == node) {
                                                         painted = NodeBubbleColored::create(colour);
                                                         boardNode->addChild(painted);
                                                         placeBubble(target, painted, true);
                                                     }
                                                     playCsbEffect(painted, "nearly/real_size.csb", engine::Vec2(), 48);
                                                 })));
    }
    playEffect("nearly/real_develop.csb", cellPosition(cell), 65, 1.0833334f);
    playSound("tf_spe_diningroom");
}

// Sends a star from the mirror to each occupied cell in a cone of rows above it. This is a look
// only: the cells are read for their positions and not changed.
void LevelEditorLayer::removeVolcanoMirror(NodeBubble* mirror)
{
    playSound("tf_rem_safety");
    const engine::Vec2 at = mirror->getPosition();
    engine::Node* effect = playEffect("nearly/real_fan.csb", at, 60, 1.0f);
    const bool strong = mirror->colorValue == kMirrorValueStrong;
    if (engine::Node* hidden = effect->getChildByName(stringTableEntry(strong ? kMirrorHideStrong : kMirrorHideOther))) {
        hidden->setVisible(false);
    }
    const int coneRows = strong ? 5 : 3;
    const PlateIdx home{mirror->column, mirror->row};
    int first = home.column;
    int last = home.column;
    int previousRow = home.row;
    for (int ring = 0; ring < coneRows; ++ring) {
        const int row = home.row - ring;
        // Each row up is one cell wider, and the parity of the row below decides on which side.
        // From column 4, row 6 the cone covers columns 3 to 4 on row 5 and 3 to 5 on row 4.
        if (ring > 0) {
            if ((previousRow & 1) == 0) {
                first -= 1;
            } else {
                last += 1;
            }
        }
        previousRow = row;
        for (int column = first; column <= last; ++column) {
            const PlateIdx cell{column, row};
            const NodeBubble* node = isValidCell(cell) ? bubbleAt(cell) : nullptr;
            if (node == nullptr || node->isEmpty() || node == mirror) {
                continue;
            }
            engine::Node* holder = engine::Node::create();
            holder->setPosition(at);
            holder->setScale(0.0f);
            effectHolder->addChild(holder);
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("nearly/active/trouble/char_young.png");
            star->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
            holder->addChild(star);
            const engine::Vec2 target = node->getPosition();
            const float i = static_cast<float>(ring);
            // The sequence runs on a helper node of its own, so its waits go on beside the
            // holder's move and scale; the helper removes itself at the end.
            engine::Node* timer = engine::Node::create();
            addChild(timer);
            timer->runAction(engine::Sequence::create(
                engine::CallFunc::create([holder, target, i, this] {
                    // The flight takes 0.3 seconds longer for each ring. The wait after it is the
                    // flight time of the farthest row, 0.9 or 1.5 seconds, so nearer stars hold
                    // still until all of them fade together.
                    holder->runAction(engine::MoveTo::create((3.0f * i + 3.0f) * 0.1f, target));
                    holder->runAction(engine::ScaleTo::create(0.5f, bubbleScale));
                }),
                engine::DelayTime::create(static_cast<float>(coneRows) * 3.0f * 0.1f), engine::CallFunc::create([star] {
                    star->setSpriteFrame("nearly/active/trouble/char_deallocate.png");
                    star->runAction(engine::FadeOut::create(0.5f));
                }),
                engine::DelayTime::create(0.5f), engine::CallFunc::create([holder] { holder->removeFromParent(); }),
                engine::RemoveSelf::create()));
        }
    }
}

// Flies one piece to each target in half a second, aimed at where the target stands now. The list
// is emptied afterwards, so the bottle keeps no pointers to nodes that may go away.
void LevelEditorLayer::burstBottle(NodeBubble* bottle)
{
    auto* source = dynamic_cast<NodeRegularBottle*>(bottle);
    if (source == nullptr) {
        return;
    }
    const engine::Vec2 from = bottle->getPosition();
    for (NodeBubble* target : source->targets) {
        const engine::Vec2 to = target->getPosition();
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName("nearly/arm/user_model.png");
        piece->setPosition(from);
        effectHolder->addChild(piece);
        engine::BezierConfig path;
        path.controlPoint_1 = to.x > from.x ? controlPointRight(from, to, 0.5f, 0.3f) : controlPointLeft(from, to, 0.5f, 0.3f);
        path.controlPoint_2 = to.x > from.x ? controlPointRight(from, to, 0.5f, 0.7f) : controlPointLeft(from, to, 0.5f, 0.7f);
        path.endPosition = to;
        piece->runAction(engine::Sequence::create(engine::BezierTo::create(0.5f, path), engine::RemoveSelf::create()));
    }
    source->targets.clear();
}

// Spreads a hit to the other segments on the same line. The hit segment's own crackCount has to be
// raised before the call, because only segments with a lower count are cracked: with the hit at 2,
// a segment at 1 is cracked and one at 2 is not.
void LevelEditorLayer::crackBamboo(NodeBubble* segment)
{
    auto* hit = dynamic_cast<NodeBubbleCrackable*>(segment);
    if (hit == nullptr) {
        return;
    }
    struct Walk {
        int evenColumn;
        int oddColumn;
        int rowStep;
        int limit;
    };
    constexpr int kRowLimit = 12;
    constexpr int kNoLimit = 1 << 20;
    // Each bamboo lies along one line: the two walks from the hit segment along it.
    static constexpr Walk kRowWalks[] = {{-1, -1, 0, kRowLimit}, {1, 1, 0, kRowLimit}};
    static constexpr Walk kRisingWalks[] = {{-1, 0, -1, kNoLimit}, {0, 1, 1, kNoLimit}};
    static constexpr Walk kFallingWalks[] = {{0, 1, -1, kNoLimit}, {-1, 0, 1, kNoLimit}};
    const Walk* walks = nullptr;
    // The angle chooses the line: 0 runs along the row, 60 from upper left to lower right, -60
    // from upper right to lower left. With another angle nothing spreads.
    if (hit->crackOrientation == 0) {
        walks = kRowWalks;
    } else if (hit->crackOrientation == 60) {
        walks = kRisingWalks;
    } else if (hit->crackOrientation == -60) {
        walks = kFallingWalks;
    } else {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const Walk& walk = walks[side];
        PlateIdx at{hit->column, hit->row};
        for (int step = 0; step < walk.limit; ++step) {
            at = {at.column + ((at.row & 1) != 0 ? walk.oddColumn : walk.evenColumn), at.row + walk.rowStep};
            // The walk ends at the grid's edge, above the start line or at the first cell that is
            // no crackable segment. The diagonals rely on this, as their step limit is far beyond
            // any field.
            auto* other = inGrid(at) && at.row >= LevelData::startLine ? dynamic_cast<NodeBubbleCrackable*>(bubbleAt(at)) : nullptr;
            if (other == nullptr) {
                break;
            }
            // crack() changes the segment, so it stands last and runs only when the count and
            // angle fit. A segment that fails the tests doesn't end the walk; those behind it are
            // still reached. Setting markDelay to 0 marks a segment whose crack() returned true.
            if (other->crackCount < hit->crackCount && other->crackOrientation == hit->crackOrientation && other->crack()) {
                other->markDelay = 0.0f;
            }
        }
    }
}

// Counts that arrive while no quest is open are dropped, not kept for later.
void LevelEditorLayer::addQuestCount(int count)
{
    if (ItemLevelQuest::isQuestOpen()) {
        ItemLevelQuest::tempCount += count;
    }
}

// Pays a fixed 10 coins a call. The effect is attached to this layer, so the point has to be in
// the layer's own coordinates.
void LevelEditorLayer::addCoinsAt(const engine::Vec2& point)
{
    playSound("tf_ima_single");
    hud->addCoins(10);
    playCsbEffect(this, "nearly/real_ancient.csb", point, 60);
}

// An action object can drive only one node at a time, so the streak takes the one passed in and
// each particle system gets a clone. The start point and the action's target must both be in the
// parent's coordinates.
void LevelEditorLayer::addFlightTrail(engine::Node* parent, const engine::Vec2& start, engine::FiniteTimeAction* action)
{
    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.3f, 5.0f, 50.0f, engine::Color3B(255, 255, 255), "nearly/arm/user_wait.png");
    streak->setPosition(start);
    streak->setBlendFunc(1u, 1u);
    parent->addChild(streak);
    streak->runAction(action);
    for (const char* file : {"nearly/terrorist/ligh_hold.plist", "nearly/terrorist/ligh_bottom.plist"}) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
        particles->setPosition(start);
        parent->addChild(particles);
        particles->runAction(action->clone());
    }
}

// Works on the same enabled flag as blockTouches but in the opposite sense: true disables the
// child here and enables it there. The later of the two calls decides the state.
void LevelEditorLayer::setTopChildLocked(bool locked)
{
    if (topLayoutChild != nullptr) {
        topLayoutChild->setEnabled(!locked);
    }
}

void LevelEditorLayer::blockTouches(bool block)
{
    // The top layout's child is the touch blocker: enabled, it takes the touches first.
    if (topLayoutChild != nullptr) {
        topLayoutChild->setEnabled(block);
    }
}
