/*
 * Answers what a field cell counts as for matching, blocking and boosters, switches its cover,
 * fade, lock and guard states, and picks its pictures and pop looks. Colour questions start at
 * matchColor, which gives 0 for a tied, covered or locked cell; offeredColours adds fading and a
 * second colour, and matchesColor and copyColorFrom compare the result before they look at coats
 * and obstacles. Up to three skeletons are placed in the coordinates of the cell's parent rather
 * than its own, so update moves them after the cell, and both cleanup and the destructor take them
 * down.
 */
#include "board/nodes/NodeBubble.h"

#include <cstdlib>

#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubbleColored.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"

namespace {

// String-table entries.
constexpr int kPopLookKind2 = 2808;
constexpr int kPopLookKind3 = 1463;
constexpr int kPopLookKind6 = 2809;
constexpr int kPopLookKind7 = 2811;

constexpr float kCoverQueueDelay = 0.266667f;
constexpr float kFadeSeconds = 0.33f;
constexpr std::uint8_t kFadedOpacity = 100;
constexpr float kGuardTurnSeconds = 0.33f;
constexpr int kGuardStep = 60;

// A coloured bubble chained this way shows no colour and is never a random target.
bool isColourlessIronChain(int variant)
{
    // Both ranges include their ends; variants 19 to 34 leave the colour showing.
    return (variant >= 16 && variant <= 18) || (variant >= 35 && variant <= 40);
}

// A vine-chain end piece (anything but none and the centre) hides the colour.
bool hidesColourByVine(int direction)
{
    return direction != -1 && direction != 210;
}

bool hidesColour(const NodeBubble& cell)
{
    // For each of the three, 2 is the state that hides; any other value leaves the colour showing.
    return cell.ropeState == 2 || cell.coverState == 2 || cell.lockState == 2;
}

// Each table: the colour pictures of colours 1..8, then the picture of any other colour.
using ColourTable = std::array<std::string, 9>;

const std::string& pickColour(const ColourTable& table, int color)
{
    // Colour 1 sits in slot 0, so colour 3 reads table[2]; 0, a negative number or 9 and up read
    // slot 8.
    return (color >= 1 && color <= 8) ? table[static_cast<std::size_t>(color - 1)] : table[8];
}

int pictureSet()
{
    // Any set number but 1 and 2 becomes 0, so the result can index the three-set tables without a
    // further range check.
    return (NodeBubble::bubbleSet == 1 || NodeBubble::bubbleSet == 2) ? NodeBubble::bubbleSet : 0;
}

} // namespace

bool NodeBubble::init()
{
    if (!Node::init()) {
        return false;
    }
    // Asks for update every frame; without it the loose skeletons would stay behind when the cell
    // moves.
    scheduleUpdate();
    return true;
}

NodeBubble::~NodeBubble()
{
    // Cleanup normally took them already. A parent that is no longer running may be halfway
    // through its own destruction: leave its children alone then, our reference goes anyway.
    for (engine::RefPtr<engine::SkeletonAnimation>* anim : {&flyAnim, &snowMonsterAnim, &octopusAnim}) {
        if (*anim && (*anim)->getParent() != nullptr && (*anim)->getParent()->isRunning()) {
            (*anim)->removeFromParent();
        }
        anim->reset();
    }
}

// Runs when the cell leaves the scene with cleanup. A move that passes false, as
// CellLooks::reparentInPlace does, skips this and so keeps the board looks.
void NodeBubble::cleanup()
{
    removeBoardLooks();
    Node::cleanup();
}

void NodeBubble::removeBoardLooks()
{
    dropLook(flyAnim);
    dropLook(snowMonsterAnim);
    dropLook(octopusAnim);
}

void NodeBubble::update(float dt)
{
    if (!flyAnim && !snowMonsterAnim && !octopusAnim) {
        return;
    }
    engine::Vec2 where = getPosition();
    // The content's offset is in the cell's own units, so it is scaled before it is added: a cell
    // at (100, 50) with scale 0.5 and content at (10, 0) puts the skeletons at (105, 50).
    if (content != nullptr) {
        where += content->getPosition() * getScale();
    }
    for (engine::SkeletonAnimation* anim : {flyAnim.get(), snowMonsterAnim.get(), octopusAnim.get()}) {
        if (anim != nullptr) {
            anim->setPosition(where);
        }
    }
}

// ---- colour queries

int NodeBubble::matchColor() const
{
    // 0 stands for no colour, and kinds that the switch does not name keep it.
    int matched = 0;
    switch (type) {
    case BubbleColored:
        // A helmet hides the colour only in state 0; in any other state the bubble matches again
        // although the layer flag is still set.
        if (!isColourlessIronChain(ironChainVariant) && !hidesColourByVine(vineDirection) &&
            !(hasLayer(BubbleLayer::Helmet) && helmetState == 0)) {
            matched = color;
        }
        break;
    case BubbleKind11:
    case BubbleWorm:
    case BubbleKind22:
    case BubbleKind25:
        matched = color;
        break;
    case BubbleKind4:
        // Kinds 4 and 6 answer with a constant of their own, whatever their color field holds.
        matched = ColorMatchKind4;
        break;
    case BubbleKind6:
        matched = ColorMatchKind6;
        break;
    case BubbleKind5:
    case BubbleKind34:
    case BubbleSalesgirlRpcKill:
    case BubbleCoreSurround:
        matched = ownColor();
        break;
    default:
        break;
    }
    // Tied, covered or locked: no colour, whatever the kind.
    return hidesColour(*this) ? 0 : matched;
}

namespace {

// The main and second colour a cell offers to a match.
struct OfferedColours {
    int main = 0;
    int second = 0;
};

// Fading is handled here and not in matchColor, so code that asks matchColor directly still gets
// the main colour of a faded bubble. At fadeState 2 a coloured bubble offers neither colour.
OfferedColours offeredColours(const NodeBubble& cell)
{
    OfferedColours colours{cell.matchColor(), 0};
    if (cell.type == BubbleColored) {
        if (cell.fadeState == 2) {
            colours.main = 0;
        }
        const NodeBubbleColored* colored = cell.asColored();
        if (colored != nullptr && !hidesColour(cell) && cell.fadeState != 2) {
            colours.second = colored->secondColor;
        }
    }
    return colours;
}

} // namespace

bool NodeBubble::matchesColor(int color, bool skipCoated, bool skipBlocked) const
{
    if (isEmpty()) {
        return false;
    }
    const OfferedColours colours = offeredColours(*this);
    // A second colour of 0 means there is none and is not compared. A bubble with main 3 and
    // second 5 passes for 3 and for 5.
    if (colours.main != color && (colours.second == 0 || colours.second != color)) {
        return false;
    }
    // A coat hides the obstacle layers under it.
    if (hasLayer(BubbleLayer::Coat)) {
        // The answer is final here: a coated cell that also has ice passes with skipBlocked set,
        // as long as skipCoated is not.
        return !skipCoated;
    }
    if (isBlocked()) {
        return !skipBlocked;
    }
    return true;
}

// Changes neither cell: it tells whether this one shares a colour with the other, trying main
// against main, then the second colours, and then whether this cell's coat, ice or dirt stands in
// the way.
bool NodeBubble::copyColorFrom(const NodeBubble* other, bool skipCoated) const
{
    if (isEmpty() || other == nullptr) {
        return false;
    }
    OfferedColours colours = offeredColours(*this);
    const bool closedHelmet = hasLayer(BubbleLayer::Helmet) && helmetState == 0;
    if (closedHelmet) {
        // offeredColours does not look at the helmet for the second colour, so a closed one has to
        // clear it here.
        colours.second = 0;
    }
    // The other cell is asked through matchColor, so its fade state plays no part in the
    // comparison.
    const int otherColor = other->matchColor();
    bool shared = colours.main == otherColor || (colours.second != 0 && colours.second == otherColor);
    if (!shared && other->type == BubbleColored && !closedHelmet) {
        const NodeBubbleColored* otherColored = other->asColored();
        const int otherSecond = (otherColored != nullptr && !hidesColour(*other)) ? otherColored->secondColor : 0;
        // Without the test for 0, two bubbles that both lack a second colour would seem to share
        // one.
        shared = otherSecond != 0 &&
                 (otherSecond == colours.main || (colours.second != 0 && otherSecond == colours.second));
    }
    if (!shared) {
        return false;
    }
    if (hasLayer(BubbleLayer::Coat)) {
        return !skipCoated;
    }
    // Narrower than isBlocked: bee cells and the alien layer do not stop a match here, and under a
    // coat neither ice nor dirt is looked at.
    if (hasLayer(BubbleLayer::Ice)) {
        return false;
    }
    return !dirt;
}

NodePandaOverlay* NodeBubble::pandaOverlay() const
{
    const NodeBubbleColored* colored = asColored();
    // The pointer is borrowed, as gemOverlay keeps the overlay; a cell that is no coloured bubble
    // gives null.
    return colored != nullptr ? colored->gemOverlay.get() : nullptr;
}

// ---- kind and state queries

bool NodeBubble::affectsNeighbours() const
{
    return kindAffectsNeighbours(type);
}

bool NodeBubble::canBeRandomTarget() const
{
    switch (type) {
    // Fixed cells and the boss route: a random effect never picks them.
    case BubbleKind23:
    case BubbleKind24:
    case BubbleRotator:
    case BubbleKind39:
    case BubbleThankFairy:
    case BubbleKind48:
    case BubbleBoss:
    case BubbleKind53:
    case BubbleSkull:
    case BubbleRotationCenter:
        return false;
    default:
        break;
    }
    // These bubbles show no colour, or are faded, so an effect that picks at random passes them
    // over as well.
    if (type == BubbleColored &&
        (isColourlessIronChain(ironChainVariant) || hidesColourByVine(vineDirection) || fadeState == 2)) {
        return false;
    }
    // Ice, rope, dirt and coats do not rule a cell out. An empty cell is not ruled out by its kind
    // either, so a caller that needs a bubble has to test for that itself.
    return !hasLayer(BubbleLayer::BeeCell) && !hasLayer(BubbleLayer::BeeCell2);
}

// A coat does not count as blocking; callers that care about it test it apart, as matchesColor
// does before it gets here.
bool NodeBubble::isBlocked() const
{
    return ropeState == 2 || hasLayer(BubbleLayer::Ice) || dirt || hasLayer(BubbleLayer::BeeCell) ||
           hasLayer(BubbleLayer::BeeCell2) || hasLayer(BubbleLayer::Alien);
}

// Leaves out dirt and the alien layer: a cell with just those is blocked but not hard blocked.
bool NodeBubble::isHardBlocked() const
{
    return ropeState == 2 || hasLayer(BubbleLayer::Ice) || hasLayer(BubbleLayer::BeeCell) ||
           hasLayer(BubbleLayer::BeeCell2);
}

bool NodeBubble::canHoldBooster() const
{
    // At fadeState 2 a cell of any kind counts as free, just like an empty one, but ropeState 2
    // bars the place in every case.
    return (type == BubbleEmpty || type == BubbleThankFairy || fadeState == 2) && ropeState != 2;
}

// Accepts what canHoldBooster accepts and the leaf kind too; a change to one condition probably
// belongs in both.
bool NodeBubble::isValidBoosterPos() const
{
    return (type == BubbleEmpty || type == BubbleLeaf || type == BubbleThankFairy || fadeState == 2) &&
           ropeState != 2;
}

// ---- state changes

void NodeBubble::toggleCover()
{
    // 1 is open and 2 is closed; any other value marks a cell whose cover does not switch, and it
    // is left alone.
    if (coverState != 1 && coverState != 2) {
        return;
    }
    const bool opening = coverState == 2;
    coverState = opening ? 1 : 2;
    // The state has changed by now, so matching follows the new cover even when there is no
    // skeleton to show it.
    if (!_pandaAnim) {
        return;
    }
    _pandaAnim->setAnimation(0, opening ? "01" : "02", false);
    // The idle loop is queued behind the one-shot clip on the same track; setting it directly
    // would cut the opening or closing short.
    _pandaAnim->addAnimation(0, opening ? "idle02" : "idle01", true, kCoverQueueDelay);
}

void NodeBubble::toggleFade()
{
    if (fadeState != 1 && fadeState != 2) {
        return;
    }
    // True when the bubble is about to become solid: going from 2 to 1 brings opacity back to 255,
    // going from 1 to 2 lowers it to 100.
    const bool solid = fadeState == 2;
    fadeState = solid ? 1 : 2;
    // Only a coloured bubble has a picture to fade; any other kind only changes its state.
    NodeBubbleColored* colored = asColored();
    if (colored != nullptr && colored->picture) {
        colored->picture->runAction(engine::FadeTo::create(kFadeSeconds, solid ? 255 : kFadedOpacity));
    }
}

void NodeBubble::setLockState(int state)
{
    // Stored before refresh, so that whatever refresh reads is already the new state.
    lockState = state;
    refresh();
    if (!lockTimeline) {
        return;
    }
    if (state == 2) {
        // State 2 plays frames 20 to 40 and state 1 plays 0 to 20, each once; any other state
        // starts no clip.
        lockTimeline->gotoFrameAndPlay(20, 40, false);
    } else if (state == 1) {
        lockTimeline->gotoFrameAndPlay(0, 20, false);
    }
}

void NodeBubble::rotateGuard()
{
    // A negative angle marks a cell without a guard to turn.
    if (guardAngle < 0) {
        return;
    }
    // Adding 360 before the remainder keeps a backward turn from going negative, which would read
    // as no guard: 0 with guardTurn -1 gives 300, and 300 with guardTurn 1 gives 0.
    guardAngle = (guardAngle + guardTurn * kGuardStep + 360) % 360;
    // guardAngle already holds the end angle while the node takes 0.33 s to get there, so queries
    // should read the field and not the node's rotation.
    if (guardNode) {
        guardNode->runAction(engine::EaseSineOut::create(
            engine::RotateTo::create(kGuardTurnSeconds, static_cast<float>(guardAngle))));
    }
}

// ---- pop looks

namespace {

// The layout of a cell's pop look: its kind's own, else its colour's; "" for none.
const std::string& popLookPath(const NodeBubble& cell)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (cell.type) {
    case BubbleKind2:
        return CellStrings::entry(kPopLookKind2);
    case BubbleKind3:
        return CellStrings::entry(kPopLookKind3);
    case BubbleKind6:
        return CellStrings::entry(kPopLookKind6);
    case BubbleKind7:
        return CellStrings::entry(kPopLookKind7);
    default:
        break;
    }
    // For a closed cover this gives 0, which the test below replaces with the bubble's stored
    // colour.
    int color = cell.matchColor();
    if (cell.coverState == 2) {
        // Under a closed cover the bubble still pops in its own colour.
        color = cell.color;
    }
    // The range is tested here because getColorTimelinePath answers any other number with colour
    // 1's layout; without the test a colourless cell would pop in that look.
    return (color >= 1 && color <= 8) ? NodeBubble::getColorTimelinePath(color) : none;
}

} // namespace

// The timeline comes back without running on anything. It is made from the same path as the node
// of getSecondAnimationNode, so the two belong together; both are null when the cell has no pop
// look.
engine::ActionTimeline* NodeBubble::getLineRemoveNode() const
{
    const std::string& path = popLookPath(*this);
    return path.empty() ? nullptr : engine::CSLoader::createTimeline(path);
}

engine::Node* NodeBubble::getSecondAnimationNode() const
{
    const std::string& path = popLookPath(*this);
    return path.empty() ? nullptr : engine::CSLoader::createNode(path);
}

// ---- colour tables

const std::string& NodeBubble::getBubbleFramePath(int color)
{
    // Built on the first call and kept, so the references handed out stay valid. The outer index
    // is the picture set, the inner one the colour: set 2 with colour 4 reads sets[2][3].
    static const std::array<ColourTable, 3> sets{{
        {"nearly/active/user_graph.png", "nearly/active/user_rate.png", "nearly/active/user_check.png",
         "nearly/active/user_one_to_many.png", "nearly/active/user_change.png", "nearly/active/user_forwarding.png",
         "nearly/active/user_north.png", "nearly/active/user_constrained.png", "nearly/active/user_graph.png"},
        {"nearly/active/rim/news_optimizer.png", "nearly/active/rim/news_connection.png",
         "nearly/active/rim/news_off.png", "nearly/active/rim/news_hey.png", "nearly/active/rim/news_teapot.png",
         "nearly/active/rim/news_discover.png", "nearly/active/rim/news_worry.png",
         "nearly/active/rim/news_subobject.png", "nearly/active/user_graph.png"},
        {"nearly/active/clique/news_stocking.png", "nearly/active/clique/news_wait.png",
         "nearly/active/clique/news_examination.png", "nearly/active/clique/news_ebco.png",
         "nearly/active/clique/news_nurse.png", "nearly/active/clique/news_multithreaded.png",
         "nearly/active/clique/news_interview.png", "nearly/active/clique/news_yet.png",
         "nearly/active/user_graph.png"},
    }};
    return pickColour(sets[static_cast<std::size_t>(pictureSet())], color);
}

const std::string& NodeBubble::getColorTimelinePath(int color)
{
    // One table serves every picture set, and its ninth entry repeats the layout of colour 1.
    static const ColourTable paths{
        "nearly/corr_dry.csb",        "nearly/corr_postfix.csb",  "nearly/corr_underground.csb",
        "nearly/corr_exercise.csb",   "nearly/corr_efficiency.csb", "nearly/corr_searching.csb",
        "nearly/corr_nearly.csb",     "nearly/corr_equivalent.csb", "nearly/corr_dry.csb",
    };
    return pickColour(paths, color);
}

const std::string& NodeBubble::getSecondColorPicturePath(int color)
{
    // The JSON and XML levels draw their second colours with pictures of their own.
    static const std::array<ColourTable, 3> textSources{{
        {"nearly/active/user_would.png", "nearly/active/user_divide.png", "nearly/active/user_secondhand.png",
         "nearly/active/user_sibling.png", "nearly/active/user_cost.png", "nearly/active/evid_song.png",
         "nearly/active/evid_jit.png", "nearly/active/BubbleDown64.png", "nearly/active/user_would.png"},
        {"nearly/active/rim/news_abstraction.png", "nearly/active/rim/news_afraid.png",
         "nearly/active/rim/news_boon.png", "nearly/active/rim/news_nose.png", "nearly/active/rim/news_berry.png",
         "nearly/active/rim/news_germany.png", "nearly/active/rim/news_part.png",
         "nearly/active/rim/news_unknown.png", "nearly/active/user_would.png"},
        {"nearly/active/clique/news_trousers.png", "nearly/active/clique/news_hit.png",
         "nearly/active/clique/news_offer.png", "nearly/active/clique/news_fix.png",
         "nearly/active/clique/news_simplifying.png", "nearly/active/clique/diff_neighbour.png",
         "nearly/active/clique/diff_revoke.png", "nearly/active/clique/diff_plus.png",
         "nearly/active/user_would.png"},
    }};
    // Both sources use the same picture for colours outside 1..8, which is colour 1 of the first
    // text set and not one of the config pictures.
    static const std::array<ColourTable, 3> configSources{{
        {"nearly/active/user_difficult.png", "nearly/active/user_dolphin.png", "nearly/active/user_sure.png",
         "nearly/active/BubbleDown01_04.png", "nearly/active/user_tell.png", "nearly/active/user_bearborn.png",
         "nearly/active/user_face.png", "nearly/active/evid_refactoring.png", "nearly/active/user_would.png"},
        {"nearly/active/rim/news_byte.png", "nearly/active/rim/news_setter.png", "nearly/active/rim/news_nervous.png",
         "nearly/active/rim/news_parameter.png", "nearly/active/rim/news_daytime.png",
         "nearly/active/rim/news_classical.png", "nearly/active/rim/news_model.png",
         "nearly/active/rim/news_better.png", "nearly/active/user_would.png"},
        {"nearly/active/clique/diff_engine.png", "nearly/active/clique/diff_magic.png",
         "nearly/active/clique/diff_tomb.png", "nearly/active/clique/diff_entity.png",
         "nearly/active/clique/diff_someone.png", "nearly/active/clique/diff_dirty.png",
         "nearly/active/clique/diff_immediate.png", "nearly/active/clique/diff_close.png",
         "nearly/active/user_would.png"},
    }};
    // Chosen anew on every call and not kept, so the pictures follow the source of the level in
    // play.
    const auto& sets = LevelData::isConfigSource() ? configSources : textSources;
    return pickColour(sets[static_cast<std::size_t>(pictureSet())], color);
}

// ---- look helpers

void NodeBubble::setContentLayout(const std::string& layoutPath, bool timeline, int standFrame)
{
    // Content from an earlier call is not removed here, so a caller that swaps layouts has to take
    // the old one out first.
    content = engine::CSLoader::createNode(layoutPath);
    addChild(content);
    if (timeline) {
        mainTimeline = runLayoutTimeline(content, layoutPath);
        // Start and end are the same frame, so the layout stands still at standFrame until
        // something else plays the timeline.
        mainTimeline->gotoFrameAndPlay(standFrame, standFrame, false);
    }
}

engine::Node* NodeBubble::addLayout(engine::Node* parent, const std::string& path, int z, const std::string& name)
{
    engine::Node* look = engine::CSLoader::createNode(path);
    parent->addChild(look, z, name);
    return look;
}

engine::ActionTimeline* NodeBubble::runLayoutTimeline(engine::Node* node, const std::string& path)
{
    // The path has to be the one the node was made from, since a timeline moves the parts of its
    // own layout.
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    node->runAction(timeline);
    return timeline;
}

engine::SkeletonAnimation* NodeBubble::makeSkeleton(const std::string& skeleton, const std::string& atlas)
{
    // The skeleton comes back with no parent and no clip set; the caller attaches it and starts an
    // animation.
    return engine::SkeletonAnimation::createWithBinaryFile(skeleton, atlas, 1.0f);
}

void NodeBubble::showFrame(engine::Sprite* sprite, const std::string& frame)
{
    // Comparing names first avoids setting a frame that is already shown, so repeated refreshes
    // cost little; a null sprite is ignored.
    if (sprite != nullptr && sprite->getResourceName() != frame) {
        sprite->setSpriteFrame(frame);
    }
}

void NodeBubble::setNodeText(engine::Node* node, const std::string& text)
{
    // A layout may hold either kind of text node, so both are tried. A null node or one of another
    // type fails both casts and nothing changes.
    if (auto* widget = dynamic_cast<engine::ui::Text*>(node)) {
        widget->setString(text);
    } else if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

void NodeBubble::setNodeTextColor(engine::Node* node, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Text is made fully opaque: the alpha is fixed at 255 and callers choose only the three
    // colour parts.
    const engine::Color4B color(r, g, b, 255);
    if (auto* widget = dynamic_cast<engine::ui::Text*>(node)) {
        widget->setTextColor(color);
    } else if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setTextColor(color);
    }
}

float NodeBubble::drawPaceScale()
{
    // The remainder is 0, 1 or 2, so the scale is 0.95, 1.00 or 1.05, and cells that use it need
    // not move in step.
    return 0.95f + static_cast<float>(std::rand() % 3) * 0.05f;
}
