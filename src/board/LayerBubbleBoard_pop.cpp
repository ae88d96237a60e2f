// Popping one marked cell by its kind: what absorbs the pop, the gift box and the two-colour peel,
// and otherwise the cell's disappearance with its effect, follow-ups, bookkeeping and score.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBee.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeBubbleKind51.h"
#include "common/GameClock.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/ItemInventory.h"
#include "stores/StarProgressBar.h"

namespace {

// Values compared with LevelData::mode: this one makes popNow report popped plain coloured bubbles
// to the HUD goal, the next makes popBubble look for the villain near the popped cell.
constexpr int kModeClear = 0;
constexpr int kModeVillain = 7;
// Value of markType for a bubble removed by a colour match. It lets a two-colour bubble peel
// instead of vanish, and it earns the lower score in popNow.
constexpr int kColourMatch = 1;
// Seconds the hidden node stays alive after popNow has run, before RemoveSelf takes it: 25 frames
// at 60 per second.
constexpr float kPoppedLinger = 0.416667f;
constexpr int kRimFrames = 60;
// "tf_fat_history" plays at most once in this many game-clock seconds.
constexpr int kPenaltySoundGap = 2;

using PopLook = LayerBubbleBoard::PopLook;
// Columns are kind, sound, effect path, string table entry, frames and seconds. A null sound means
// silence, and a null path means the path is looked up through the entry number, so each row needs
// one or the other. Seconds are kept beside frames because the rate differs by row: 33 frames in
// 0.55 s is 60 per second, 81 frames in 1.62 s is 50.
constexpr PopLook kPopLooks[] = {
    {BubbleKind3, "tf_air_import", nullptr, 1463, 19, 0.38f},
    {BubbleKind4, "tf_big_hamburger", nullptr, 1457, 81, 1.62f},
    {BubbleKind5, "tf_not_aggregation", nullptr, 1459, 81, 1.35f},
    {BubbleKind6, "tf_not_aggregation", nullptr, 2809, 33, 0.55f},
    {BubbleKind7, "tf_her_metadata", "nearly/real_realize.csb", 0, 136, 2.266667f},
    {BubbleGreenProp, "tf_dro_board", nullptr, 1465, 78, 1.3f},
    {BubbleKind10, "tf_rad_symbol", nullptr, 1623, 120, 2.0f},
    {BubbleKind11, nullptr, "nearly/corr_interoperability.csb", 0, 25, 0.416667f},
    {BubbleKind12, "tf_fon_schedule", nullptr, 1467, 50, 0.833333f},
    {BubbleRegularBottle, "tf_loc_earth", "nearly/corr_scheme.csb", 0, 25, 0.416667f},
    {BubbleKind15, "tf_pda_crosstab", "nearly/real_library.csb", 0, 60, 1.0f},
    {BubbleKind18, "tf_tra_boy", "nearly/real_inorder.csb", 0, 60, 1.0f},
    {BubbleWorm, "tf_pri_young", "nearly/real_high.csb", 0, 60, 1.0f},
    {BubbleKind22, nullptr, "nearly/corr_experience.csb", 0, 25, 0.416667f},
    {BubbleKind23, "tf_nic_checkin", "nearly/real_gatekeeper.csb", 0, 60, 1.0f},
    {BubbleKind27, "tf_par_sickleave", "nearly/corr_poi.csb", 0, 35, 0.583333f},
    {BubbleKind30, "tf_nic_checkin", "nearly/real_symbol.csb", 0, 60, 1.0f},
    {BubbleCannon, "tf_nic_checkin", "nearly/corr_come.csb", 0, 60, 1.0f},
    {BubbleKind32, "tf_nic_checkin", "nearly/real_gatekeeper.csb", 0, 60, 1.0f},
    {BubbleKind33, "tf_ans_savepoint", "nearly/corr_functor.csb", 0, 60, 1.0f},
    {BubbleKind35, "tf_exp_draw", "nearly/real_hometown.csb", 0, 60, 1.0f},
    {BubbleRotator, nullptr, "nearly/corr_comment.csb", 0, 60, 1.0f},
    {BubbleCrackable, "tf_egg_season", "nearly/corr_sad.csb", 0, 60, 1.0f},
    {BubbleKind38, "tf_ans_savepoint", "nearly/real_rooster.csb", 0, 60, 1.0f},
    {BubbleKind40, "tf_inf_foreign", "nearly/corr_easterbunny.csb", 0, 35, 0.583333f},
    {BubbleKind42, "tf_nic_checkin", "nearly/corr_performance.csb", 0, 60, 1.0f},
    {BubbleKind50, "tf_cur_europe", "nearly/corr_opinion.csb", 0, 25, 0.416667f},
    {BubbleFireworks, "tf_cur_europe", "nearly/corr_short.csb", 0, 60, 1.0f},
    {BubbleFairyBunch, "tf_cur_europe", "nearly/corr_opinion.csb", 0, 25, 0.416667f},
};

// Game-clock second of the last moves-penalty sound.
int lastPenaltySound = -kPenaltySoundGap - 1;


} // namespace

// Scans the table in order and returns a pointer into static data, so the result stays valid and
// needs no freeing. Null means the kind has no row, which playPopEffect uses to fall back on the
// look chosen by markType.
const LayerBubbleBoard::PopLook* LayerBubbleBoard::popLookOf(int kind)
{
    for (const PopLook& look : kPopLooks) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

// Decides at once what the pop does and changes the model accordingly, while most of the visible
// part waits for the delay. The early returns form a priority list in which one pop is spent on
// the first thing that takes it: a bubble with both a bee mark and a standing rim loses the mark
// now, and its rim needs another pop.
void LayerBubbleBoard::popBubble(NodeBubble* node, float delay)
{
    if (node == nullptr) {
        return;
    }
    const PlateIdx cell{node->column, node->row};
    // A node may no longer be the one its cell holds. It still goes through its pop, but the model
    // writes guarded by this flag are skipped, so whatever now occupies the cell is left alone.
    const bool inItsCell = nodeAt(cell) == node;
    // This runs before the checks that absorb a pop, so a pop taken by a mark or rim still reaches
    // the villain. A hit on its own cell always reacts with 2. Pops beside it react once until
    // villainHitThisTurn is cleared, with 1 when the villain's column is lower than the popped one
    // and 0 otherwise: villain in column 4, pop in column 5 gives 1.
    if (LevelData::mode == kModeVillain) {
        if (cell == villainCell) {
            villainHitReaction(delay, 2);
        } else if (!villainHitThisTurn) {
            for (const PlateIdx& next : neighbourCells(cell)) {
                if (next == villainCell) {
                    villainHitThisTurn = true;
                    villainHitReaction(delay, villainCell.column < cell.column ? 1 : 0);
                    break;
                }
            }
        }
    }
    NodeBubbleColored* colored = node->asColored();
    // Peeling needs all of these: a coloured bubble, a colour match, a second colour still
    // present, and a level loaded from JSON or XML. With any of them missing, the bubble takes the
    // normal way out.
    const bool peel = node->type == BubbleColored && node->markType == kColourMatch && colored != nullptr &&
                      colored->secondColor != 0 &&
                      (LevelData::levelSource == LevelData::kSourceJson || LevelData::levelSource == LevelData::kSourceXml);
    // The node and the field each hold a mark delay, so both are reset to keep them in agreement.
    node->markDelay = -1.0f;
    if (inItsCell) {
        field.setMarkDelay(field.indexOf(cell), -1.0f);
    }
    // Steps run as actions of the node itself, so they cannot fire once the node has been removed.
    // Even with a delay of 0 the step runs in a later action update, not inside this call, so code
    // below must not count on its effects.
    auto afterDelay = [node, delay](const std::function<void()>& step) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step)));
    };
    // The model learns of a change to a node that still stands in its cell.
    auto syncIfInCell = [this, node, cell] {
        // Tested when the step runs, not when it is scheduled. If the pop goes through,
        // putEmptyCell has already cleared the cell by then, and syncing would write the popped
        // bubble back into the model.
        if (nodeAt(cell) == node) {
            syncCell(cell);
        }
    };

    // Layers that go with the pop and let it go on: the fly flies off, the dirt is gone.
    if (node->hasLayer(BubbleLayer::Fly)) {
        afterDelay([node, syncIfInCell] {
            playSound("tf_nec_improve");
            node->setLayer(BubbleLayer::Fly, false);
            node->refresh();
            syncIfInCell();
        });
    } else if (node->dirt) {
        afterDelay([node, syncIfInCell] {
            node->dirt = false;
            node->refresh();
            syncIfInCell();
        });
    }

    // Marks that take the pop in its place.
    if (node->beeTargetMark || node->beeTrailMark) {
        // The choice is fixed now and captured by value. With both marks set, the target mark goes
        // first and the trail mark is left for another pop.
        const bool target = node->beeTargetMark;
        afterDelay([this, node, target] {
            (target ? node->beeTargetMark : node->beeTrailMark) = false;
            node->refresh();
            if (!target) {
                playSound("tf_bos_splitter");
            }
            playSkeletonEffect("les_checked/les_begin/bee.skel", "les_checked/les_begin/bee.atlas",
                               target ? "blast" : "blast_dark", 1.5f, node->getPosition());
            syncCell({node->column, node->row});
        });
        return;
    }
    // The state changes after the delay, so two pops close together can both find the rim standing
    // and both schedule a strike. The test at the top of strikeRim turns the second one into
    // nothing.
    if (node->rimState == NodeBubble::kRimStanding) {
        afterDelay([this, node] {
            node->markDelay = -1.0f;
            strikeRim(node);
        });
        return;
    }
    // This kind swallows the pop. The villain check, the mark delay reset and the loss of fly or
    // dirt above have still taken place.
    if (node->type == BubbleCoreSurround) {
        return;
    }
    if (node->type == BubbleSalesgirlRpcKill) {
        hitObjectHead(node, delay);
        return;
    }
    if (node->type == BubbleKind29) {
        openGiftBox(node);
        return;
    }
    if (peel) {
        // A two-colour bubble matched by one colour keeps the other.
        const int matched = node->getTag();
        // The tag holds the colour that was matched. With first colour 2 and second colour 5, a
        // match on 2 makes the bubble 5, while a match on 5 leaves it at 2. Either way the second
        // colour is then cleared, so the next match pops the bubble normally.
        if (matched != colored->secondColor) {
            node->color = colored->secondColor;
        }
        colored->secondColor = 0;
        if (inItsCell) {
            // The model gets the remaining colour immediately, so board logic that runs during the
            // delay already works with it. The picture follows when the delayed step refreshes the
            // node.
            syncCell(cell);
        }
        afterDelay([this, node, matched] {
            node->refresh();
            playTimedEffect(NodeBubble::getColorTimelinePath(matched), node->getPosition(), 33, 0.55f, bubbleScale);
            playSound("tf_ans_savepoint");
        });
        return;
    }

    const engine::Vec2 at = node->getPosition();
    // Throws a creature off the board in a single jump that ends at y = -100. For non-negative
    // draws it lasts 0.8 to 1.05 s and lands from 150 left to 149 right of the start. The height
    // grows with the starting height: at y = 500 with r2 % 100 = 20 it is 100 + 20 + 50 = 170. The
    // three draws happen before the null test, so the random pool advances equally whether or not
    // the skeleton was created.
    auto releaseCreature = [this, at](const char* skeleton, const char* atlas, const char* animation) {
        engine::SkeletonAnimation* creature = playSkeletonEffect(skeleton, atlas, animation, 2.0f, at);
        const int r1 = randomPoolIndex();
        const int r2 = randomPoolIndex();
        const int r3 = randomPoolIndex();
        if (creature != nullptr) {
            creature->runAction(engine::JumpTo::create(
                static_cast<float>(r3 % 6) * 0.05f + 0.8f, engine::Vec2(at.x + static_cast<float>(r1 % 300 - 150), -100.0f),
                static_cast<float>(static_cast<int>(at.y / 5.0f + static_cast<float>(r2 % 100) + 50.0f)), 1));
        }
    };
    if (node->hasLayer(BubbleLayer::SnowMonster)) {
        node->setLayer(BubbleLayer::SnowMonster, false);
        node->refresh();
        releaseCreature("les_checked/les_boldtype/SnowMonster.skel", "les_checked/les_boldtype/SnowMonster.atlas",
                        "snow_monster");
    }
    if (node->hasLayer(BubbleLayer::Octopus)) {
        node->setLayer(BubbleLayer::Octopus, false);
        node->refresh();
        releaseCreature("les_checked/les_boldtype/octopus.skel", "les_checked/les_boldtype/octopus.atlas", "octopus");
    }
    if (node->hasLayer(BubbleLayer::Helmet)) {
        playSound("tf_wed_fractal");
        playSkeletonEffect("les_checked/les_bird/casque.skel", "les_checked/les_bird/casque.atlas", "blast1", 0.5f, at);
    }
    if (node->topMover) {
        playSound("tf_wed_fractal");
        playTimedEffect("nearly/real_although.csb", at, 33, 0.55f, bubbleScale);
    }
    // The cell is empty from now on; the popped node only goes when its delay is over.
    if (inItsCell) {
        putEmptyCell(cell, false);
    }
    // Hide comes before popNow so that the pop effects take the bubble's place on screen. The cell
    // may already be empty or refilled, so popNow relies on the node's own column, row and
    // position, which must stay unchanged during the delay. With a delay of 0.2 s, popNow runs at
    // 0.2 s and the node is removed at about 0.62 s.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create(),
                                             engine::CallFunc::create([this, node] { popNow(node); }),
                                             engine::DelayTime::create(kPoppedLinger), engine::RemoveSelf::create()));
}

// Safe to call repeatedly: a rim that isn't standing is ignored, so the sound and effect play once
// per rim. The state is changed before refresh and syncCell, because both have to see the new
// value.
void LayerBubbleBoard::strikeRim(NodeBubble* node)
{
    if (node == nullptr || node->rimState != NodeBubble::kRimStanding) {
        return;
    }
    node->rimState = NodeBubble::kRimStruck;
    node->refresh();
    const PlateIdx cell{node->column, node->row};
    if (nodeAt(cell) == node) {
        syncCell(cell);
    }
    playSound("tf_car_seafood");
    playCsbEffect(effectLayer, "nearly/real_rim.csb", node->getPosition(), kRimFrames);
}

// Carries out the pop once the delay is over. A node that stood in its cell has already been taken
// out of the model, so the neighbour helpers work around an emptied cell. The node itself is
// hidden but alive, and every effect is placed from its position.
void LayerBubbleBoard::popNow(NodeBubble* node)
{
    const PlateIdx cell{node->column, node->row};
    const engine::Vec2 at = node->getPosition();
    uncoverNeighbours(cell);
    openNeighbourCovers(cell);
    releaseRope(node);
    changeNeighbourColors(node);
    if (node->hasOverlayB()) {
        // One helper is released for each elf counted on the bubble; flyElf raises that count when
        // an elf lands on a queued bubble.
        for (int helper = 0; helper < node->elfCount; ++helper) {
            releaseHelper(at);
        }
    }
    if (LevelData::mode == kModeClear && node->isPlainColored()) {
        hud->addGoalProgress(-1);
    }
    checkCollectGoal(node);
    releaseChains(node);
    // checkMovesPenalty stands first so that it runs for every popped node; behind the time test,
    // && would skip it while the sound is held back. The stored time starts at -3, so a penalty at
    // clock second 0 passes the gap of 2 and is heard. The time is shared by all boards.
    if (checkMovesPenalty(node) && gameClockSeconds() - lastPenaltySound >= kPenaltySoundGap) {
        lastPenaltySound = gameClockSeconds();
        playSound("tf_fat_history");
    }
    checkMovesBonus(node);
    checkTopFillBooster(node);
    if (node->guardAngle >= 0) {
        playTimedEffect("nearly/real_clique.csb", at, 60, 1.0f, bubbleScale);
    }
    playPopEffect(node);
    if (node->markType == 14) {
        playTimedEffect("nearly/corr_shout.csb", at, 33, 0.55f, bubbleScale);
    } else if (node->markType == 8) {
        engine::Node* effect = playCsbEffect(effectLayer, stringTableEntry(1629), at, 70);
        if (effect != nullptr) {
            // The effect is turned one way for pops left of x = 360 and the opposite way for pops
            // at 360 or further right.
            effect->setRotation(at.x < 360.0f ? -90.0f : 90.0f);
            effect->setScale(bubbleScale);
        }
    }
    if (node->hasNet) {
        node->hasNet = false;
        node->refresh();
    }
    const bool matched = node->markType == kColourMatch;
    // Keyword levels pay a flat 20 for a match and 39 for any other pop. Elsewhere the combo adds
    // 10 per step: at a combo of 3, a matched bubble earns 30 + 10 = 40 and any other 30 + 50 =
    // 80.
    if (LevelData::chooseLevelSource() == LevelData::kSourceKeyword) {
        StarProgressBar::addScore(matched ? 20 : 39);
    } else {
        StarProgressBar::addScore(10 * comboCount + (matched ? 10 : 50));
    }
}

// Works in two stages: the table supplies a sound and timed effect if the kind has a row, then the
// switch adds what is special to the kind. A kind can use both, as BubbleRegularBottle does with
// its table look and its drops.
void LayerBubbleBoard::playPopEffect(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    const PlateIdx cell{node->column, node->row};
    if (const PopLook* look = popLookOf(node->type)) {
        if (look->sound != nullptr && node->type != BubbleKind7) {
            playSound(look->sound);
        }
        const std::string path = look->path != nullptr ? std::string(look->path) : stringTableEntry(look->entry);
        float scaleX = bubbleScale;
        // On odd rows the effect is mirrored by a negative horizontal scale.
        if (node->type == BubbleGreenProp && (cell.row & 1) != 0) {
            scaleX = -bubbleScale;
        }
        playTimedEffect(path, at, look->frames, look->seconds, scaleX);
        if (node->type == BubbleKind7) {
            playSound(look->sound);
        }
        if (auto* arrow = dynamic_cast<NodeBubbleKind12*>(node)) {
            // This turns the last child of effectLayer, which has to be the effect playTimedEffect
            // has just added. Nothing may be added to that layer between the two calls, or the
            // wrong node is rotated.
            effectLayer->getChildren().back()->setRotation(static_cast<float>(arrow->needleAngle));
        }
    }
    switch (node->type) {
    case BubbleKind10:
        openRewardBubble(node);
        break;
    case BubbleRegularBottle:
        throwBottleDrops(node);
        break;
    case BubbleLeaf:
        playSound("tf_rec_gate");
        playSkeletonEffect("les_checked/les_connection/leaf.skel", "les_checked/les_connection/leaf.atlas", "blast1",
                           1.5f, at);
        break;
    case BubbleKind17:
        paintAround(cell);
        break;
    case BubbleKind19:
    case BubbleCounter:
        flyMovesPictures(node);
        break;
    case BubbleKind26:
        // The flag is set whatever colorValue is, but the sound and effect need a non-zero value
        // and a flag not yet set. Several of these bubbles popping together therefore announce it
        // at most once.
        if (node->colorValue != 0 && !outOfMoves) {
            playSound("tf_reg_stub");
            playTimedEffect("nearly/real_pda.csb", at, 180, 3.0f, bubbleScale);
        }
        outOfMoves = true;
        break;
    case BubbleKind28:
        if (node->colorValue != 0) {
            playSound("tf_ins_sick");
            playTimedEffect("nearly/corr_browser.csb", at, 35, 0.583333f, bubbleScale);
            if (shooter != nullptr) {
                shooter->clearAllDisplay();
            }
        }
        break;
    case BubbleKind35:
        for (NodeBubble* neighbour : neighbourNodes(cell)) {
            // Neighbours with a positive lock state are freed completely, however high the value,
            // and each is synced so that the model sees it unlocked.
            if (neighbour->lockState > 0) {
                neighbour->lockState = 0;
                neighbour->refresh();
                syncCell({neighbour->column, neighbour->row});
            }
        }
        break;
    case BubbleCrackable:
        if (auto* segment = dynamic_cast<NodeBubbleCrackable*>(node); segment != nullptr && segment->effectNode) {
            // The effect node is taken off its parent before the reference is dropped, since
            // letting go of the reference alone would leave it on screen.
            segment->effectNode->removeFromParent();
            segment->effectNode.reset();
        }
        break;
    case BubbleKind43: {
        playSound("tf_fon_schedule");
        auto* rocket = dynamic_cast<NodeBubbleKind43*>(node);
        const std::string path = stringTableEntry(1469);
        engine::Node* effect = engine::CSLoader::createNode(path);
        effect->setPosition(at);
        effect->setRotation(rocket != nullptr ? static_cast<float>(rocket->direction) : 0.0f);
        effect->setScale(bubbleScale);
        if (node->contentNode != nullptr) {
            effect->setScaleY(bubbleScale * node->contentNode->getScaleY());
        }
        effectLayer->addChild(effect);
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
        effect->runAction(timeline);
        // The rocket holds frame 0 while it flies and plays frames 45 to 66 on arrival. The 0.35 s
        // wait covers those 21 frames at 60 per second before the effect is removed.
        timeline->gotoFrameAndPause(0);
        // The end point and flight time have to be stored under this node before it pops. Without
        // an entry the rocket bursts where it stands, with a flight of 0 s to its own position.
        const auto flightOf = rocketFlights.find(node);
        const engine::Vec2 end = flightOf != rocketFlights.end() ? flightOf->second.first : at;
        const float flight = flightOf != rocketFlights.end() ? flightOf->second.second : 0.0f;
        effect->runAction(engine::Sequence::create(engine::MoveTo::create(flight, end),
                                                   engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(45, 66, false); }),
                                                   engine::DelayTime::create(0.35f), engine::RemoveSelf::create()));
        // The key is a raw pointer to a node about to be removed. An entry left behind could be
        // picked up by a later node allocated at the same address.
        rocketFlights.erase(node);
        break;
    }
    case BubbleKind44:
        playVolcanoEruption(node);
        break;
    case BubblePaint:
        playSound("tf_che_player");
        openRainbowPrize(node);
        break;
    case BubbleKind50:
        for (int helper = 0; helper < 3; ++helper) {
            releaseHelper(at);
        }
        break;
    case BubbleKind51: {
        playSound("tf_cry_deploy");
        engine::Node* effect = engine::CSLoader::createNode("nearly/real_splitter.csb");
        const auto* meter = dynamic_cast<const NodeBubbleKind51*>(node);
        // The variant decides when the node really is of this class; otherwise colorValue stands
        // in. The result picks both the child shown in the effect and the values handed to the
        // shooter.
        const bool strong = meter != nullptr ? meter->variant != 0 : node->colorValue != 0;
        effect->setPosition(at);
        effect->setScale(1.5f * bubbleScale);
        effectLayer->addChild(effect);
        if (engine::Node* amount = effect->getChildByName(stringTableEntry(strong ? 1462 : 1461))) {
            amount->setVisible(true);
        }
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("nearly/real_splitter.csb");
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 60, false);
        effect->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        if (shooter != nullptr) {
            shooter->fillBallFull(strong ? 2 : 0, at, strong ? 3 : 1);
        }
        break;
    }
    case BubbleFireworks:
        throwFireworks(node);
        break;
    case BubbleBubblifier:
        renewAround(cell);
        break;
    case BubbleFairyBunch:
        // One helper, then more while the k-th stays below a fresh draw of 0..4 (five at most).
        releaseHelper(at);
        // The draw is repeated on each pass, so every further helper is less likely: about 4 in 5
        // for the second, then 3, 2 and 1 in 5. Draws of 3 and 1 give two helpers, as 0 < 3 passes
        // and 1 < 1 stops the loop.
        for (int k = 1; k < 5 && k - 1 < std::rand() % 5; ++k) {
            releaseHelper(at);
        }
        break;
    case BubbleCauldron:
        playSound("tf_htm_imagine");
        playSkeletonEffect("les_checked/les_daytime/cauldron.skel", "les_checked/les_daytime/cauldron.atlas", "blast2",
                           2.0f, at);
        break;
    case BubbleBottleElves:
        playSound("tf_cur_europe");
        flyElf(node);
        break;
    case BubbleManEater:
        playSound("tf_htm_imagine");
        playSkeletonEffect("les_checked/les_critical/ManEater.skel", "les_checked/les_critical/ManEater.atlas", "blast",
                           3.0f, at);
        break;
    case BubbleIceBall:
        playSound("BubbleTypeRemove3");
        playSkeletonEffect("les_checked/les_afraid/ice_ball.skel", "les_checked/les_afraid/ice_ball.atlas", "blast",
                           2.0f, at);
        openBigPrize(at);
        break;
    case BubbleBee:
        flyBee(node);
        break;
    case BubbleBroom: {
        playSound("tf_int_multicast");
        playTimedEffect("nearly/corr_shout.csb", at, 33, 0.55f, bubbleScale);
        engine::SkeletonAnimation* broom = playSkeletonEffect("les_checked/les_device/broom.skel",
                                                              "les_checked/les_device/broom.atlas", "ani_1", 2.7f, at);
        if (broom != nullptr) {
            // The action belongs to the broom, so the captured pointer is still good when it
            // fires. After 1.1 s the broom jumps to x = 360 at the same height and changes to its
            // second animation.
            broom->runAction(engine::Sequence::create(engine::DelayTime::create(1.1f), engine::CallFunc::create([broom] {
                                                          playSound("tf_lea_poi");
                                                          broom->setPositionX(360.0f);
                                                          broom->setAnimation(0, "ani_2", false);
                                                      })));
        }
        break;
    }
    // Listed to keep BubbleKind39 out of the default branch: it has no table row and would
    // otherwise get the markType pop. The rotator's look has already been played from the table.
    case BubbleKind39:
    case BubbleRotator:
        break;
    default:
        // Kinds with a table row but no case also end up here. BubbleKind3 has had its look and
        // gets nothing more, while BubbleColored has no row and pops by markType.
        if (popLookOf(node->type) == nullptr) {
            playMarkTypePop(node);
        }
        break;
    }
}

// Mark 13 replaces the usual pop and returns early, whereas mark 12 plays its skeleton on top of
// the usual one.
void LayerBubbleBoard::playMarkTypePop(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    if (node->markType == 13) {
        playSkeletonEffect("les_checked/les_afraid/ice_ball.skel", "les_checked/les_afraid/ice_ball.atlas", "change",
                           2.0f, at);
        playSound("tf_gra_combo");
        return;
    }
    if (node->markType == 12) {
        playSkeletonEffect("les_checked/les_daytime/cauldron.skel", "les_checked/les_daytime/cauldron.atlas", "blast",
                           2.0f, at);
    }
    playSound("tf_ans_savepoint");
    if (engine::Node* look = node->getSecondAnimationNode()) {
        look->setPosition(at);
        look->setScale(bubbleScale);
        // The animation goes on effectLayer rather than on the bubble, which is hidden by now and
        // would hide its children too. Its 25 frames are over well before the removal after 1 s.
        effectLayer->addChild(look);
        if (engine::ActionTimeline* timeline = node->getLineRemoveNode()) {
            look->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 25, false);
        }
        look->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
    }
}

// Awards extra moves and sends pictures to the shot counter. The amount comes from hangState for a
// NodeBubbleKind19 and from colorValue otherwise.
void LayerBubbleBoard::flyMovesPictures(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    int amount = 0;
    if (auto* hanging = dynamic_cast<NodeBubbleKind19*>(node)) {
        amount = hanging->hangState;
        playSound(amount == 1 ? "tf_sme_longest" : "tf_eul_full");
        playTimedEffect(amount == 1 ? "nearly/real_dereference.csb" : "nearly/real_view.csb", at, 60, 1.0f, bubbleScale);
    } else {
        amount = node->colorValue;
        playSound("tf_sme_longest");
        for (int unit = 0; unit < std::max(amount, 0); ++unit) {
            playTimedEffect("nearly/real_dereference.csb", at, 60, 1.0f, bubbleScale);
        }
    }
    // The count changes at once; the pictures only show it arriving.
    shotsCounter->addToCount(amount, true);
    const engine::Vec2 counter = bottomBubblePoses[0];
    const bool counterBubble = node->type == BubbleCounter;
    // A counter bubble sends one picture per move, and none when the amount is zero or negative.
    // The other kind always sends a single picture, whose image tells an amount of 1 from the
    // rest.
    const int pictures = counterBubble ? std::max(amount, 0) : 1;
    for (int unit = 0; unit < pictures; ++unit) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
            counterBubble || amount == 1 ? "nearly/active/rub/asso_improve.png" : "nearly/active/rub/asso_necessary.png");
        picture->setPosition(at);
        addChild(picture);
        const BowedPoints bow = bowedControlPoints(at, counter, 0.5f, 0.3f, 0.7f);
        engine::BezierConfig path;
        path.controlPoint_1 = bow.first;
        path.controlPoint_2 = bow.second;
        path.endPosition = counter;
        // Pictures of a counter bubble leave 0.1 s apart after an initial 0.3 s. Three of them
        // start at 0.3, 0.4 and 0.5 s and, with a flight of 0.7 s, land at 1.0, 1.1 and 1.2 s.
        const float wait = counterBubble ? static_cast<float>(unit) * 0.1f + 0.3f : 0.0f;
        const bool strongPicture = !counterBubble && amount != 1;
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::EaseCubicActionIn::create(engine::BezierTo::create(0.7f, path)),
            engine::CallFunc::create([this, counterBubble, strongPicture] {
                playSound("tf_lat_pooling");
                // The moves were counted at the start, so 0 is passed here; adding the amount
                // again would count it twice. The bottom positions are then updated and read
                // afresh, so the landing effect follows the current layout rather than the end
                // point fixed at launch.
                shotsCounter->addToCount(0, false);
                updateBottomBubblePositions();
                const float scale = counterBubble ? 1.5f * bubbleScale : 1.0f;
                engine::Node* effect = playCsbEffect(
                    this, strongPicture || counterBubble ? "nearly/real_reflection.csb" : "nearly/real_height.csb",
                    bottomBubblePoses[0], 29);
                if (effect != nullptr) {
                    effect->setScale(scale);
                }
            }),
            engine::RemoveSelf::create()));
    }
}

// The elf darts up to 120 units sideways and vertically, pauses, then flies to the second bottom
// position, arriving after 0.15 + 0.2 + 0.25 = 0.6 s. It stays there for 0.46666 s more before it
// is removed.
void LayerBubbleBoard::flyElf(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    engine::SkeletonAnimation* elf = engine::SkeletonAnimation::createWithBinaryFile(
        "les_checked/les_wonderful/elves.skel", "les_checked/les_wonderful/elves.atlas");
    elf->setPosition(at);
    elf->setTimeScale(2.0f);
    elf->setScale(0.8f * bubbleScale);
    elf->setAnimation(0, "3_hit", false);
    addChild(elf);
    const int r1 = randomPoolIndex();
    const int r2 = randomPoolIndex();
    elf->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.15f, engine::Vec2(static_cast<float>(120 - r1 % 240), static_cast<float>(120 - r2 % 240))),
        engine::CallFunc::create([elf] {
            elf->setTimeScale(1.0f);
            elf->setAnimation(0, "animation", true);
        }),
        engine::DelayTime::create(0.2f), engine::MoveTo::create(0.25f, bottomBubblePoses[1]),
        engine::CallFunc::create([this, elf] {
            // The queue is read on arrival because it can change during the flight: the elf joins
            // whichever bubble is second at that moment. With no such bubble it lands without
            // effect on the queue.
            if (shooterQueue.size() > 1 && shooterQueue[1] != nullptr) {
                NodeBubble* next = shooterQueue[1];
                next->setLayer(BubbleLayer::Elves, true);
                next->elfCount += 1;
                next->refresh();
            }
            elf->setAnimation(0, "4_last", true);
            playSound("tf_for_bird");
        }),
        engine::DelayTime::create(0.46666f), engine::RemoveSelf::create()));
}

// Sends the bee to its target when colorValue is set and the node carries one; otherwise it grows
// and shrinks on the spot.
void LayerBubbleBoard::flyBee(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    engine::SkeletonAnimation* bee =
        playSkeletonEffect("les_checked/les_begin/bee.skel", "les_checked/les_begin/bee.atlas", "out", 1.87778f, at);
    if (bee == nullptr) {
        return;
    }
    const auto* carrier = dynamic_cast<NodeBubbleBee*>(node);
    if (node->colorValue != 0 && carrier != nullptr && carrier->beeTarget != nullptr) {
        playSound("tf_rad_browser");
        bee->addAnimation(0, "fly", true, 0.77778f);
        bee->addAnimation(0, "in", false, 1.27778f);
        // Growing, flying and shrinking take 0.77778 + 0.5 + 0.5 = 1.77778 s. The target's
        // position is read while the sequence is built, so the target must still exist now, and
        // moving it later doesn't change the bee's course.
        bee->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.77778f, 2.0f * bubbleScale),
            engine::MoveTo::create(0.5f, carrier->beeTarget->getPosition()),
            engine::CallFunc::create([] { playSound("tf_roo_train"); }), engine::ScaleTo::create(0.5f, bubbleScale),
            engine::CallFunc::create([] { playSound("tf_tal_server"); })));
        return;
    }
    bee->addAnimation(0, "in", false, 1.27778f);
    bee->runAction(engine::Sequence::create(engine::ScaleTo::create(0.77778f, 2.0f * bubbleScale),
                                            engine::ScaleTo::create(0.5f, bubbleScale)));
}
