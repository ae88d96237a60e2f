// Cells that change by themselves once a turn (arrows, hangers, colour swaps, thorns, fades, fans,
// the ice frog and the octopus, vines, toggles, covers, monster heads), the villain's throw, the
// crown colours, and what a pop changes around it (sprouts, hatchlings, locks, clams, crystals,
// paint and renew), with the match of the cells whose colour changed.

#include <algorithm>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/SpreadRules.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind25.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "board/nodes/NodeBubbleKind40.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleMonsterHead.h"
#include "board/nodes/NodePandaOverlay.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"

namespace {

using NodeRef = engine::RefPtr<NodeBubble>;

// Limit on the extra draws in otherColour. With the first draw that makes at most 11, so a level
// with a single colour ends the loop and gets the same colour back.
constexpr int kColourRedraws = 10;
// The vine's timeline plays 0 to 27 when it comes alive and 55 to 85 when it withers. The two end
// frames also serve as the test for whether the right animation has already been played.
constexpr int kVineAliveFrame = 27;
constexpr int kVineDeadFrom = 55;
constexpr int kVineDeadFrame = 85;
constexpr float kJumpSourceDelay = 0.1f;
constexpr float kJumpFlight = 0.25f;
constexpr int kSpawnedBubbles = 3;
constexpr float kSpawnFlight = 0.25f;
constexpr int kCrownColour = 9;
constexpr float kThrowWait = 0.3f;
constexpr float kThrowFlight = 0.25f;
constexpr float kThrowSettle = 0.15f;
constexpr int kThrowZOrder = 12;
// A crystal's rings turn one after another: ring 0 after 0.33 s, ring 1 after 0.33 + 0.17 = 0.5 s,
// ring 2 after 0.67 s.
constexpr float kCrystalStart = 1.0f / 3.0f;
constexpr float kCrystalRingStep = 10.0f / 60.0f;
constexpr int kCrystalPartsEntry = 350;
constexpr float kPaintDelay = 0.5f;
constexpr float kRenewDelay = 1.0f / 3.0f;

// The creatures that jump from cell to cell, and what each leaves behind.
struct Jumper {
    // The creature is described twice, as layers on the node and as flags in the field. Targets
    // are searched by flag while the jump itself changes layers, so layer and flag of a pair must
    // stand for the same thing.
    BubbleLayer moving;
    BubbleLayer left;
    BoardCell::Flag movingFlag;
    BoardCell::Flag leftFlag;
    const char* skeleton;
    const char* atlas;
    float blastSeconds;
};
constexpr Jumper kIceFrog{BubbleLayer::SnowMonster, BubbleLayer::Ice, BoardCell::IceFrog, BoardCell::NeighbourCover,
                          "les_checked/les_boldtype/SnowMonster.skel", "les_checked/les_boldtype/SnowMonster.atlas",
                          0.733333f};
constexpr Jumper kOctopus{BubbleLayer::Octopus, BubbleLayer::Coat, BoardCell::Octopus, BoardCell::InkCover,
                          "les_checked/les_boldtype/octopus.skel", "les_checked/les_boldtype/octopus.atlas", 1.2f};

// A colour of the level other than `current`, drawn again a few times while it is the same.
int otherColour(LayerBubbleBoard& board, int current)
{
    int colour = board.randomColor();
    // The result can still equal the current colour once the redraws are used up, so callers must
    // not rely on a real change.
    for (int redraw = 0; redraw < kColourRedraws && colour == current; ++redraw) {
        colour = board.randomColor();
    }
    return colour;
}

// The panda overlay carries a colour of its own, so code that sets a node's colour has to pass it
// on here as well. A node without the overlay is left as it is.
void recolourPanda(NodeBubble* node, int colour)
{
    if (NodePandaOverlay* panda = node->pandaOverlay()) {
        panda->setColor(colour);
    }
}

} // namespace

namespace {

// The kinds a turn's end switches, moves or lets grow.
bool changesAtTurnEnd(int kind)
{
    // This is a quick filter ahead of the casts in checkSpreadingBubbles. A kind that gets a
    // branch there must be listed here too, or its cells are skipped unless they happen to carry a
    // fade or one of the tested layers.
    switch (kind) {
    case BubbleKind12:
    case BubbleKind19:
    case BubbleKind25:
    case BubbleKind30:
    case BubbleKind32:
    case BubbleKind35:
    case BubbleKind42:
    case BubbleMonsterHead:
        return true;
    default:
        return false;
    }
}

} // namespace

// Walks the board once from the bottom row up. Sounds are gathered as flags, changed cells in a
// list and monster heads in another, and all three are dealt with after the walk. The creatures
// therefore choose their jumps before this method writes the changed cells to the field.
void LayerBubbleBoard::checkSpreadingBubbles()
{
    bool swapSound = false;
    bool toggleSound = false;
    bool thornSound = false;
    bool fadeSound = false;
    bool vineSound = false;
    std::vector<NodeBubble*> heads;
    std::vector<PlateIdx> changed;
    // The walk starts at row index usedRows, held inside the board. With usedRows 20 and a
    // visibleRowLimit of 11, visited is 0 at row 20, and the test visited < 13 below lets rows 20
    // to 8 change.
    const int firstRow = std::min(usedRows, rowCount - 1);
    for (int row = firstRow, visited = 0; row >= 0; --row, ++visited) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            NodeBubble* node = nodeAt(cell);
            if (node == nullptr) {
                continue;
            }
            // Most cells take no part: neither their kind nor a layer changes at a turn's end.
            if (!changesAtTurnEnd(node->type) && node->fadeState <= 0 &&
                !node->hasLayer(BubbleLayer::SnowMonster) && !node->hasLayer(BubbleLayer::Octopus) &&
                !node->hasLayer(BubbleLayer::Panda)) {
                continue;
            }
            bool changes = false;
            if (visited < visibleRowLimit + 2) {
                if (auto* arrow = dynamic_cast<NodeBubbleKind12*>(node)) {
                    arrow->switchState();
                    changes = true;
                } else if (auto* hanger = dynamic_cast<NodeBubbleKind19*>(node)) {
                    hanger->switchHang();
                    changes = true;
                } else if (auto* swap = dynamic_cast<NodeBubbleKind25*>(node); swap != nullptr && node->type == BubbleKind25) {
                    // The type is tested along with the class because a node can change its type
                    // and remain the same object, as sprouts and hatchlings do when they grow.
                    const int colour = otherColour(*this, node->color);
                    swap->setColor(colour);
                    recolourPanda(node, colour);
                    swapSound = true;
                    changes = true;
                } else if (auto* thorn = dynamic_cast<NodeBubbleKind32*>(node)) {
                    thorn->change();
                    thornSound = true;
                    changes = true;
                }
                // A fade can lie on any kind of bubble, so it stands outside the chain above, and
                // a fading arrow both switches and fades in the same turn.
                if (node->fadeState > 0) {
                    node->toggleFade();
                    fadeSound = true;
                    changes = true;
                }
                if (auto* fan = dynamic_cast<NodeBubbleKind42*>(node)) {
                    fan->change();
                    changes = true;
                }
                // The frog has a tighter limit than the other changes: with 20 used rows and a
                // limit of 11 it jumps from row 9 downwards, while row 8 still takes part in the
                // rest.
                if (node->hasLayer(BubbleLayer::SnowMonster) && visibleRowLimit >= usedRows - row) {
                    spreadFrogIce(cell);
                }
                if (node->hasLayer(BubbleLayer::Octopus)) {
                    moveOctopus(cell);
                }
                if (auto* vine = dynamic_cast<NodeBubbleKind35*>(node)) {
                    // A vine is revived at each turn's end while it is among the nearest rows, and
                    // put to sleep above them. Being live here is just the start: it may still
                    // wither below if it finds nothing to lock.
                    vine->setLive(visited < visibleRowLimit);
                    if (vine->isLive()) {
                        NodeBubble* locked = nullptr;
                        NodeBubble* free = nullptr;
                        for (NodeBubble* next : neighbourNodes(cell)) {
                            if (!next->isPlainColored()) {
                                continue;
                            }
                            // Two candidates are remembered in one pass, the first neighbour
                            // already locked once and the first one still free to be locked.
                            if (locked == nullptr && next->lockState == 1) {
                                locked = next;
                            }
                            const NodeBubbleColored* plain = next->asColored();
                            if (free == nullptr && plain != nullptr && plain->addTicketMark()) {
                                free = next;
                            }
                        }
                        if (locked != nullptr || free != nullptr) {
                            NodeBubble* lock = locked != nullptr ? locked : free;
                            // Finishing a lock goes before starting one: with one neighbour at
                            // state 1 and another free, the first goes to 2 and the free one is
                            // not touched. The neighbour's cell is what changed, so its place is
                            // recorded and not the vine's.
                            lock->setLockState(locked != nullptr ? 2 : 1);
                            changed.push_back({lock->column, lock->row});
                            // This flag is more than a sound cue: a later vine in the same walk
                            // that finds nothing to lock stays live when it is set.
                            vineSound = true;
                        } else if (!vineSound) {
                            vine->setLive(false);
                        }
                    }
                    // The end frame is compared first so that a vine already resting in its state
                    // does not replay the animation every turn.
                    if (engine::ActionTimeline* timeline = vine->mainTimeline.get()) {
                        if (vine->isLive() && timeline->getCurrentFrame() != kVineAliveFrame) {
                            timeline->gotoFrameAndPlay(0, kVineAliveFrame, false);
                        } else if (!vine->isLive() && timeline->getCurrentFrame() != kVineDeadFrame) {
                            timeline->gotoFrameAndPlay(kVineDeadFrom, kVineDeadFrame, false);
                        }
                    }
                }
            }
            // From here on the distance from the bottom no longer counts: toggles, panda covers
            // and monster heads are handled in all the rows walked, even those far out of sight.
            if (auto* toggle = dynamic_cast<NodeBubbleKind30*>(node)) {
                toggle->changeState();
                toggleSound = true;
                changes = true;
            }
            if (node->hasLayer(BubbleLayer::Panda) && (node->coverState == 1 || node->coverState == 2)) {
                node->toggleCover();
                changes = true;
            }
            // The heads wait until the walk is over, because their new bubbles are placed on the
            // board and would otherwise be met by the walk itself.
            if (auto* head = dynamic_cast<NodeBubbleMonsterHead*>(node); head != nullptr && head->beginAddBubbles()) {
                heads.push_back(head);
            }
            if (changes) {
                changed.push_back(cell);
            }
        }
    }
    // The field must match the nodes before the heads below look for places in it. A cell may be
    // listed twice, for instance as a vine's target and for a change of its own; it is then simply
    // synced again.
    for (const PlateIdx& cell : changed) {
        syncCell(cell);
    }
    const std::pair<bool, const char*> sounds[] = {{swapSound, "tf_lif_safe"},
                                                   {toggleSound, "tf_car_dbms"},
                                                   {thornSound, "tf_los_address_of"},
                                                   {fadeSound, "tf_cas_identifier"},
                                                   {vineSound, "tf_mos_africa"}};
    for (const auto& [played, sound] : sounds) {
        if (played) {
            playSound(sound);
        }
    }
    for (NodeBubble* head : heads) {
        spawnAroundCollapse(head);
    }
}

namespace {

// One jump of a creature from `source` to `target`, played on a helper node of `board`.
void jumpCreature(LayerBubbleBoard* board, const Jumper& jumper, NodeBubble* source, NodeBubble* target,
                  bool keepEffectScale)
{
    // The steps run on a node of their own, so the jump goes on even if the source or target
    // bubble is taken off the board and its actions are stopped. The helper removes itself at the
    // end.
    engine::Node* steps = engine::Node::create();
    board->addChild(steps);
    // These references keep both bubbles alive for the callbacks, which run up to 0.35 s later,
    // when the board may have let go of them.
    const NodeRef from(source);
    const NodeRef to(target);
    auto leave = [board, jumper, from, to, keepEffectScale] {
        // The creature leaves its layer here and gets it back on the target in arrive. For the
        // 0.25 s between, neither bubble carries it through this jump, and what is seen is the
        // flying skeleton alone.
        from->setLayer(jumper.moving, false);
        from->setLayer(jumper.left, true);
        from->refresh();
        board->syncCell({from->column, from->row});
        if (engine::SkeletonAnimation* blast = board->playSkeletonEffect(jumper.skeleton, jumper.atlas, "blast_effect",
                                                                         jumper.blastSeconds, from->getPosition())) {
            // Taking the effect off its parent drops a reference and could free it, so it is held
            // until the bubble has taken it over. Passing false keeps the actions already running
            // on it.
            engine::RefPtr<engine::Node> hold(blast);
            blast->removeFromParentAndCleanup(false);
            from->addChild(blast);
            // Positions are now relative to the bubble, so zero puts the blast in its middle.
            blast->setPosition(0.0f, 0.0f);
            if (!keepEffectScale) {
                blast->setScale(1.0f);
            }
        }
        if (engine::SkeletonAnimation* jump = board->playSkeletonEffect(jumper.skeleton, jumper.atlas, "jump",
                                                                        kJumpFlight, from->getPosition())) {
            // The jump takes exactly the delay that stands before arrive in the sequence below;
            // the two must stay equal for the creature to land as its layer appears.
            jump->runAction(engine::JumpTo::create(kJumpFlight, to->getPosition(), board->bubbleScale * 100.0f, 1));
        }
        playSound("tf_sub_serialize");
    };
    auto arrive = [board, jumper, to] {
        to->setLayer(jumper.moving, true);
        to->refresh();
        board->syncCell({to->column, to->row});
    };
    // The source changes after 0.1 s and the target after 0.1 + 0.25 = 0.35 s.
    steps->runAction(engine::Sequence::create(engine::DelayTime::create(kJumpSourceDelay), engine::CallFunc::create(leave),
                                              engine::DelayTime::create(kJumpFlight), engine::CallFunc::create(arrive),
                                              engine::RemoveSelf::create()));
}

} // namespace

void LayerBubbleBoard::spreadFrogIce(const PlateIdx& cell)
{
    // The target comes back as a flat field index, which cellOf turns into a column and row. A
    // negative value means there is nowhere to jump, and the frog stays where it is.
    const int target = SpreadRules::jumpTarget(field, cell, kIceFrog.movingFlag, kIceFrog.leftFlag, std::rand());
    if (target < 0) {
        return;
    }
    // On a cell that is already iced the blast keeps the size it was made with.
    const bool ontoIce = field.at(target).has(kIceFrog.leftFlag);
    jumpCreature(this, kIceFrog, nodeAt(cell), nodeAt(field.cellOf(target)), ontoIce);
}

void LayerBubbleBoard::moveOctopus(const PlateIdx& cell)
{
    // Works like the frog's jump but leaves a coat behind, and its blast is set to scale 1
    // whatever the target cell carries.
    const int target = SpreadRules::jumpTarget(field, cell, kOctopus.movingFlag, kOctopus.leftFlag, std::rand());
    if (target < 0) {
        return;
    }
    jumpCreature(this, kOctopus, nodeAt(cell), nodeAt(field.cellOf(target)), false);
}

// Sends up to three new bubbles out of a monster head. With two candidate cells two are made, and
// with none nothing happens.
void LayerBubbleBoard::spawnAroundCollapse(NodeBubble* head)
{
    if (head == nullptr) {
        return;
    }
    const std::vector<PlateIdx> candidates = SpreadRules::spawnCandidates(field, usedRows, 0, true, &std::rand);
    const engine::Vec2 from = head->getPosition();
    for (std::size_t i = 0; i < candidates.size() && i < static_cast<std::size_t>(kSpawnedBubbles); ++i) {
        NodeBubble* bubble = NodeBubbleColored::create(randomColor());
        if (bubble == nullptr) {
            continue;
        }
        boardRoot->addChild(bubble);
        // The cell is taken at once and the flight is for show. The position is set after placing
        // so that the bubble starts at the head and glides to the cell it already holds.
        placeBubble(candidates[i], bubble, true);
        bubble->setPosition(from);
        bubble->runAction(engine::MoveTo::create(kSpawnFlight, cellPosition(candidates[i])));
    }
}

// Throws the villain's bubbles into free places. The row handed to the search is usedRows -
// visibleRowLimit, never below 0: 20 and 11 give 9, while 8 and 11 give 0.
void LayerBubbleBoard::throwVillainBubbles()
{
    const std::vector<PlateIdx> candidates = SpreadRules::spawnCandidates(
        field, usedRows, std::max(0, usedRows - visibleRowLimit), false, &std::rand);
    const engine::Vec2 from = cellPosition(villainCell);
    // The landing that made the villain throw ends the turn itself; the throw only lets the touches
    // through again when that turn end has already come by while its bubbles were in the air, and
    // no shot has been fired since: that shot's turn lets them through at its own end.
    const int turnEndsBefore = turnEnds;
    const int shotsBefore = shotsFired;
    for (int j = 0; j < villainState.badBubbleCount && j < static_cast<int>(candidates.size()); ++j) {
        NodeBubble* bubble = NodeBubble::createFromConfig(villainState.badBubble);
        if (bubble == nullptr) {
            continue;
        }
        const PlateIdx cell = candidates[static_cast<std::size_t>(j)];
        boardRoot->addChild(bubble);
        placeBubble(cell, bubble, true);
        bubble->setPosition(from);
        // The first bubble alone handles the touch blocker, so a throw of several does not switch
        // it once per bubble.
        const bool first = j == 0;
        if (first && touchBlocker != nullptr) {
            touchBlocker->setEnabled(true);
        }
        bubble->runAction(engine::Sequence::create(
            engine::DelayTime::create(kThrowWait), engine::CallFunc::create([this, bubble, first] {
                // The turn may have ended during the wait and let touches through, so they are
                // blocked again before the flight starts.
                if (first && touchBlocker != nullptr) {
                    touchBlocker->setEnabled(true);
                }
                // Lifted as the flight begins, so that the bubble passes over neighbours with a
                // lower order.
                bubble->setLocalZOrder(kThrowZOrder);
                playSound("tf_cre_uri");
            }),
            engine::MoveTo::create(kThrowFlight, cellPosition(cell)),
            engine::CallFunc::create([bubble] { bubble->rebuildLook(); }), engine::DelayTime::create(kThrowSettle),
            engine::CallFunc::create([this, first, turnEndsBefore, shotsBefore] {
                // Reached 0.3 + 0.25 + 0.15 = 0.7 s after the throw. If turnEnds was 4 then and is
                // 5 now with no new shot, the blocker is lifted here; if it is still 4, the coming
                // turn end does it. After a win it stays on.
                if (first && turnEnds != turnEndsBefore && shotsFired == shotsBefore && !levelWon &&
                    touchBlocker != nullptr) {
                    touchBlocker->setEnabled(false);
                }
            })));
    }
}

// Gives the crowned plain bubbles in the lowest rows the colour of the loaded ball, or colour 9
// while a booster is armed. Call it after the queue or the armed booster has changed, since it
// reads both afresh.
void LayerBubbleBoard::checkCrownChange(int rows)
{
    const int colour = LayerBoosterBar::isAnyArmed() ? kCrownColour : loadedBallColor();
    // With 20 used rows the lowest index is 19, and 13 rows then cover 19 down to 7.
    const int lowest = std::min(usedRows, rowCount) - 1;
    for (int row = lowest; row >= 0 && row > lowest - rows; --row) {
        // Rows above the start line are left alone. The walk goes upwards, so the first such row
        // ends it.
        if (row < LevelData::startLine) {
            break;
        }
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            // Bubbles that already have the colour are passed over, which keeps the effect from
            // playing again on calls that change nothing.
            if (node == nullptr || !node->isPlainColored() || !node->hasLayer(BubbleLayer::Crown) || node->color == colour) {
                continue;
            }
            node->color = colour;
            recolourPanda(node, colour);
            node->refresh();
            syncCell({column, row});
            if (node->contentNode != nullptr) {
                playCsbEffect(node->contentNode, "nearly/real_back.csb", engine::Vec2(0.0f, 0.0f), 48);
            }
        }
    }
}

// Applies what one popped bubble does to the cells around it. Popped bubbles other than plain
// coloured ones and BubbleKind25 have no effect here.
void LayerBubbleBoard::changeNeighbourColors(NodeBubble* popped)
{
    if (popped == nullptr || (!popped->isPlainColored() && popped->type != BubbleKind25)) {
        return;
    }
    const PlateIdx at{popped->column, popped->row};
    const int poppedColour = popped->color;
    for (NodeBubble* node : neighbourNodes(at)) {
        const PlateIdx cell{node->column, node->row};
        if (auto* sprout = dynamic_cast<NodeBubbleKind11*>(node);
            sprout != nullptr && node->type == BubbleKind11 && node->coverState != 2) {
            // The object stays a NodeBubbleKind11 and just its type changes, so the type test
            // above is what stops a grown sprout from growing again.
            node->type = BubbleColored;
            playSound("bubble_change");
            // A sprout takes the popped colour, 3 from a 3 for example, while 9 and 0 give it a
            // random one.
            node->color = (poppedColour == 9 || poppedColour == 0) ? randomColor() : poppedColour;
            sprout->grow();
            // Remembered for matchAfterColorChange, since the new colour may complete a group.
            changedCells.push_back(cell);
        }
        if (auto* hatchling = dynamic_cast<NodeBubbleKind22*>(node); hatchling != nullptr && node->type == BubbleKind22) {
            node->color = poppedColour == 9 ? randomColor() : poppedColour;
            // Unlike a sprout, a hatchling gets no random colour from a popped 0. It then keeps
            // its type and can still hatch from a later pop.
            if (node->color != 0) {
                playSound("tf_gra_combo");
                hatchling->grow();
                node->type = BubbleColored;
            }
        }
        if (auto* vine = dynamic_cast<NodeBubbleKind35*>(node)) {
            vine->setLive(false);
        }
        // One pop beside it opens a lock completely, from state 2 as well as from 1.
        if (node->lockState > 0) {
            node->lockState = 0;
            node->refresh();
        }
        if (node->hasLayer(BubbleLayer::Helmet)) {
            node->setLayer(BubbleLayer::Helmet, false);
            node->refresh();
            playSound("tf_wed_fractal");
            playSkeletonEffect("les_checked/les_bird/casque.skel", "les_checked/les_bird/casque.atlas", "blast1", 0.5f,
                               node->getPosition());
        }
        // A bubble with a rim of its own strikes none beside it.
        if (popped->rimState < NodeBubble::kRimStruck) {
            strikeRim(node);
        }
        // Several of the branches above can touch the same neighbour, so its cell is synced once
        // after all of them.
        syncCell(cell);
    }
}

// Turns the cells around a crystal to glass, ring by ring. The colour given does not affect the
// cells; it selects the part shown in the central effect.
void LayerBubbleBoard::changeCrystalColors(const PlateIdx& cell, int colour)
{
    for (const auto& [at, ring] : SpreadRules::crystalRings(field, cell)) {
        NodeBubble* node = nodeAt(at);
        const BoardCell& facts = field.at(at);
        // The crystal's own cell is taken even if the field has it as empty or marked; the others
        // must be neither.
        if (node == nullptr || !(at == cell || (!facts.isEmpty() && !facts.isMarked()))) {
            continue;
        }
        // The callback needs a copy of its own, because the list being walked is gone by the time
        // the action runs.
        const PlateIdx target = at;
        // The action belongs to the bubble that will be replaced, so if that bubble is removed
        // with cleanup beforehand, no glass appears in its place.
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(ring) * kCrystalRingStep + kCrystalStart),
            engine::CallFunc::create([this, target] {
                NodeBubble* glass = NodeBubbleKind40::create();
                if (glass == nullptr) {
                    return;
                }
                glass->rebuildLook();
                boardRoot->addChild(glass);
                placeBubble(target, glass, true);
                playCsbEffect(glass, "nearly/real_size.csb", engine::Vec2(0.0f, 0.0f), 48);
            })));
    }
    playSound("tf_fin_multiply");
    const std::string path = "nearly/corr_templefairs.csb";
    engine::Node* effect = engine::CSLoader::createNode(path);
    effect->setPosition(cellPosition(cell));
    effect->setScale(bubbleScale);
    effectLayer->addChild(effect);
    // Parts 1 to 6 are named by a common prefix and their number. With colour 4 part 4 alone is
    // visible, and a colour outside 1 to 6 hides those found.
    for (int digit = 1; digit <= 6; ++digit) {
        if (engine::Node* part = effect->getChildByName(stringTableEntry(kCrystalPartsEntry) + std::to_string(digit))) {
            part->setVisible(digit == colour);
        }
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    effect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 60, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

namespace {

// Which cells a paint or renew bubble changes, and how.
struct Repaint {
    float delay;
    // One colour for every cell, or a fresh one for each replaced cell.
    bool oneColour;
    const char* replacedEffect;
    int replacedFrames;
    const char* centreEffect;
    int centreFrames;
    // Length and frame count belong together at 60 frames a second: 65 / 60 = 1.0833 s for paint
    // and 60 / 60 = 1 s for renew.
    float centreSeconds;
    const char* sound;
};
constexpr Repaint kPaint{kPaintDelay, true, "nearly/real_size.csb", 48, "nearly/real_develop.csb", 65, 1.0833334f,
                         "tf_spe_diningroom"};
constexpr Repaint kRenew{kRenewDelay, false, "nearly/real_skeleton.csb", 37, "nearly/real_californian.csb", 60, 1.0f,
                         "tf_del_snowy"};

bool leftAlone(int kind)
{
    return kind == BubbleBoss || kind == BubbleKind53 || kind == BubbleSkull;
}

} // namespace

// Paints the cells within two steps of the given one. The colour is drawn once before the loop, so
// the painted bubbles can match one another.
void LayerBubbleBoard::paintAround(const PlateIdx& cell)
{
    const int colour = randomColor();
    for (const PlateIdx& at : SpreadRules::cellsWithinTwo(field, cell)) {
        NodeBubble* node = nodeAt(at);
        const BoardCell& facts = field.at(at);
        if (node == nullptr || facts.isMarked() || facts.isEmpty() || leftAlone(facts.kind)) {
            continue;
        }
        // Holding the bubble keeps its address from being reused, so the pointer comparison after
        // the delay really tells whether the same bubble is still in the cell.
        const NodeRef kept(node);
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(kPaint.delay), engine::CallFunc::create([this, kept, at, colour] {
                NodeBubble* current = kept.get();
                // The cell is judged a second time because it may have been popped or refilled
                // during the 0.5 s. Two further kinds are exempt, tested on the live node.
                if (nodeAt(at) != current || current->type == BubbleSalesgirlRpcKill ||
                    current->type == BubbleCoreSurround) {
                    return;
                }
                NodeBubbleColored* plain = current->asColored();
                // A plain bubble with one colour is repainted in place and keeps its other layers
                // apart from the coat. Anything else, a two-coloured bubble included, is replaced
                // by a new plain one.
                if (current->type == BubbleColored && plain != nullptr && plain->secondColor == 0) {
                    current->color = colour;
                    recolourPanda(current, colour);
                    current->setLayer(BubbleLayer::Coat, false);
                    current->refresh();
                    syncCell(at);
                    playCsbEffect(current, kPaint.replacedEffect, engine::Vec2(0.0f, 0.0f), kPaint.replacedFrames);
                    return;
                }
                NodeBubble* bubble = NodeBubbleColored::create(colour);
                if (bubble == nullptr) {
                    return;
                }
                bubble->rebuildLook();
                boardRoot->addChild(bubble);
                placeBubble(at, bubble, true);
                playCsbEffect(bubble, kPaint.replacedEffect, engine::Vec2(0.0f, 0.0f), kPaint.replacedFrames);
            })));
    }
    // The central effect and the sound start immediately; the cells follow after the delay.
    playTimedEffect(kPaint.centreEffect, cellPosition(cell), kPaint.centreFrames, kPaint.centreSeconds, bubbleScale);
    playSound(kPaint.sound);
}

// Follows the same steps as paintAround, but a plain bubble with one colour keeps that colour and
// is merely stripped of its coat, ice and panda.
void LayerBubbleBoard::renewAround(const PlateIdx& cell)
{
    for (const PlateIdx& at : SpreadRules::cellsWithinTwo(field, cell)) {
        NodeBubble* node = nodeAt(at);
        const BoardCell& facts = field.at(at);
        if (node == nullptr || facts.isMarked() || facts.isEmpty() || leftAlone(facts.kind)) {
            continue;
        }
        const NodeRef kept(node);
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(kRenew.delay), engine::CallFunc::create([this, kept, at] {
                NodeBubble* current = kept.get();
                if (nodeAt(at) != current || current->type == BubbleSalesgirlRpcKill ||
                    current->type == BubbleCoreSurround) {
                    return;
                }
                NodeBubbleColored* plain = current->asColored();
                if (current->type == BubbleColored && plain != nullptr && plain->secondColor == 0) {
                    for (const BubbleLayer layer : {BubbleLayer::Coat, BubbleLayer::Ice, BubbleLayer::Panda}) {
                        current->setLayer(layer, false);
                    }
                    current->refresh();
                    syncCell(at);
                    return;
                }
                // Drawn inside the callback, so replaced cells get their colours independently of
                // one another.
                NodeBubble* bubble = NodeBubbleColored::create(randomColor());
                if (bubble == nullptr) {
                    return;
                }
                boardRoot->addChild(bubble);
                placeBubble(at, bubble, true);
                playCsbEffect(bubble, kRenew.replacedEffect, engine::Vec2(0.0f, 0.0f), kRenew.replacedFrames);
            })));
    }
    playTimedEffect(kRenew.centreEffect, cellPosition(cell), kRenew.centreFrames, kRenew.centreSeconds, bubbleScale);
    playSound(kRenew.sound);
}

// Looks for groups that formed through colour changes rather than a shot, and tells the caller
// whether anything was popped.
bool LayerBubbleBoard::matchAfterColorChange()
{
    bool popped = false;
    // The loop walks a copy because changeNeighbourColors adds to changedCells, and growing the
    // vector in the middle of a walk would invalidate the iteration.
    const std::vector<PlateIdx> cells = changedCells;
    for (const PlateIdx& cell : cells) {
        NodeBubble* node = nodeAt(cell);
        // A cell may have been emptied by a group popped earlier in this loop, and a match colour
        // of 0 belongs to no group.
        if (node == nullptr || node->matchColor() == 0) {
            continue;
        }
        // Three bubbles are enough to pop, a pair is not.
        if (collectSameColorGroup(cell, node, 3, 0, false) > 2) {
            popMarkedBubbles(true);
            popped = true;
        }
    }
    changedCells.clear();
    return popped;
}
