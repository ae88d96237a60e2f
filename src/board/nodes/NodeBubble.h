#pragma once

#include <array>
#include <limits>
#include <string>

#include "board/BubbleColors.h"
#include "board/BubbleData.h"
#include "board/nodes/BubbleLayer.h"
#include "board/nodes/BubbleTypes.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

class NodeBubbleColored;
class NodePandaOverlay;
struct BubbleConfigData;

// One cell of the bubble field. The kind (`type`) says what the cell is; on top of it any cell can
// carry numbered layers (ice, net, fly, panda cover, bee cells, ...) and marks (rope, vine lock,
// vine chain, guard, dirt, chain, plus and minus marks, a carried booster), all plain fields that
// the board sets directly. `refresh` rebuilds the whole look from those fields at any time: each
// look is made when its state is set and removed when it is cleared, so a refresh without a state
// change adds nothing and replays no effect.
//
// Looks live under `content`, which the node owns. Three skeletons (fly, snow monster, octopus)
// live under the board's `nodeTopRoot` instead and follow the cell every frame; the node holds
// them (and every look) by reference, so a board that clears its layers first never leaves the
// node a dangling pointer, and the node takes them away when it is cleaned up or destroyed.
class NodeBubble : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeBubble)

    // ---- factories from level data (NodeBubble_factories.cpp); each returns an autoreleased node
    // or null, not refreshed
    // A keyword-level cell code (0..97) with its layer code, at (column, row).
    static NodeBubble* createByCode(int code, int layer, int column, int row);
    // A cell of the XML and JSON levels; null for a kind the factory does not make.
    static NodeBubble* createFromConfig(const BubbleConfigData& config);
    // A cell of the line levels from the five codes of its record; `row` is the top-based row.
    // The caller sets the grid position.
    static NodeBubble* createFromFields(int typeId, int subType, int dataValue, int overlay, int randomGroup,
                                        int column, int row);
    // A random booster ball, for a reward bubble that opens.
    static NodeBubble* createRandomBooster();
    // A kind-2 obstacle for kind 2; null for every other kind.
    static NodeBubble* createFromType(BubbleTypes kind);
    // The colour of a random-colour group code, with the run memory that gives runs of one code
    // one colour.
    static int pickGroupColor(int code);

    bool init() override;
    // Keeps the top-root skeletons over the cell.
    void update(float dt) override;
    // Takes what the cell put on board layers with it.
    void cleanup() override;

    // Drawing order and every layer and mark look from the state fields, then rebuildLook.
    virtual void refresh();
    // Shows or hides the marker of a cell the board marked for removal.
    virtual void rebuildLook();

    // ---- colour queries
    // The colour the cell matches with; 0 for none.
    int matchColor() const;
    // Whether the cell joins a match of `color`.
    bool matchesColor(int color, bool skipCoated, bool skipBlocked) const;
    // Whether this cell shares a colour with `other` (the board's same-colour flood fill). A pure
    // query despite its name.
    bool copyColorFrom(const NodeBubble* other, bool skipCoated) const;

    // ---- kind and state queries
    bool isEmpty() const { return type == BubbleEmpty; }
    bool isPlainColored() const { return type == BubbleColored && fadeState != 2; }
    bool hasGem() const { return type == BubbleColored && hasLayer(BubbleLayer::Gem); }
    // Elves circle the cell.
    bool hasOverlayB() const { return hasLayer(BubbleLayer::Elves); }
    // Kinds that react when a neighbour pops.
    bool affectsNeighbours() const;
    bool canBeRandomTarget() const;
    bool isBlocked() const;
    bool isHardBlocked() const;
    bool canHoldBooster() const;
    bool isValidBoosterPos() const;

    // ---- state changes
    // Panda cover open <-> closed, with its skeleton's animation.
    void toggleCover();
    // Ghost fade solid <-> faded; the picture fades on a coloured bubble only.
    void toggleFade();
    // Sets the vine lock, redraws and plays the lock's timeline.
    void setLockState(int state);
    // Turns the guard by 60 degrees in its direction.
    void rotateGuard();

    // ---- pop looks of the cell's colour
    // A new timeline of the pop look, or null when the cell has none.
    engine::ActionTimeline* getLineRemoveNode() const;
    // A new node of the pop look, or null.
    engine::Node* getSecondAnimationNode() const;

    // ---- colour pictures by colour (and by the static picture set)
    static const std::string& getBubbleFramePath(int color);
    static const std::string& getColorTimelinePath(int color);
    static const std::string& getSecondColorPicturePath(int color);

    // ---- layers
    bool hasLayer(BubbleLayer layer) const { return layers[static_cast<std::size_t>(layer)]; }
    void setLayer(BubbleLayer layer, bool on = true) { layers[static_cast<std::size_t>(layer)] = on; }

    // The coloured bubble behind this cell, or null for the kinds that are no coloured bubble.
    // Every colour rule that needs a coloured bubble's fields asks this instead of casting on
    // the kind number, which the board changes (a grown or hatched cell becomes kind 1).
    virtual NodeBubbleColored* asColored() { return nullptr; }
    const NodeBubbleColored* asColored() const { return const_cast<NodeBubble*>(this)->asColored(); }

    // ---- statics the board sets when a level starts
    // Picture set of the colour pictures: 0, 1 or 2.
    inline static int bubbleSet = 0;
    // Above the field: holds the fly, snow-monster and octopus skeletons. The board clears it when
    // its field goes.
    inline static engine::Node* nodeTopRoot = nullptr;
    inline static engine::Node* nodeBottomRoot = nullptr;

    // ---- state (the board reads and writes these directly)
    int elfCount = 0;
    // The colour of the kinds that carry one (the coloured bubble and the cells built on it, the
    // colour-taking cell, ...): 1..9, 0 while a cell has no colour yet; unused by other kinds.
    int color = 0;
    // The coloured bubble's second colour (0 none); the cells that count something keep their
    // number here (the counter cell its count).
    int colorValue = 0;
    // -1 none; 210 the centre piece; 211..222 an end piece at an angle.
    int vineDirection = -1;
    engine::RefPtr<engine::Node> boosterMarkNode;
    BubbleTypes type = BubbleEmpty;
    bool minusTwo = false;
    std::array<bool, kBubbleLayerCount> layers{};
    engine::RefPtr<engine::Node> minusTwoNode;
    // -1 or 0 none, 1 roped, 2 tied (no colour, blocked).
    int ropeState = -1;
    int column = 0;
    engine::RefPtr<engine::Node> vineNode;
    int cellCode = 0;
    engine::RefPtr<engine::ActionTimeline> mainTimeline;
    // The board's support search: 1 connected, -1 not.
    int connectState = 1;
    BubbleData levelRecord;
    engine::RefPtr<engine::Node> plusTwoNode;
    engine::RefPtr<engine::ActionTimeline> boosterMarkTimeline;
    // Why the board marked the cell; 7 and 10 change the marker.
    int removeCause = 0;
    int alienVariant = 0;
    engine::Node* content = nullptr; // a child of this node, owned through the scene graph
    // Panda cover: -1 none, 1 open, 2 closed (no colour).
    int coverState = -1;
    engine::RefPtr<engine::ActionTimeline> plusMinusTimeline;
    int plusMinusCount = 0;
    bool chained = false;
    engine::RefPtr<engine::SkeletonAnimation> flyAnim;
    engine::RefPtr<engine::Node> coatNode;
    engine::RefPtr<engine::Node> iceNode;
    engine::RefPtr<engine::Node> netNode;
    engine::RefPtr<engine::SkeletonAnimation> snowMonsterAnim;
    engine::RefPtr<engine::SkeletonAnimation> octopusAnim;
    engine::RefPtr<engine::Node> crownNode;
    engine::RefPtr<engine::SkeletonAnimation> helmetAnim;
    engine::RefPtr<engine::SkeletonAnimation> beetlesAnim;
    engine::RefPtr<engine::Node> beeCellNode;
    engine::RefPtr<engine::Node> beeCell2Node;
    engine::RefPtr<engine::SkeletonAnimation> alienAnim;
    engine::RefPtr<engine::Node> chainNode;
    // -1 none, else the guard's rotation in degrees.
    int guardAngle = -1;
    // Vine lock: 0 or less none, 1 locked, 2 closed (no colour).
    int lockState = -1;
    // Ghost fade: -1 or 0 none, 1 solid ghost, 2 faded.
    int fadeState = -1;
    // Seconds until the board removes the cell; -1 when not marked.
    float removeDelay = -1.0f;
    engine::RefPtr<engine::Node> guardNode;
    bool dirt = false;
    bool plusTwo = false;
    engine::RefPtr<engine::Node> ropeNode;
    // Leaves the local z-order to the board.
    bool keepZOrder = false;
    // Helmet: 0 closed, 1 open; -1 until the helmet look is made.
    int helmetState = -1;
    int guardTurn = 0;
    // -1 none; 16..21, 35..40 or 44..49.
    int ironChainVariant = -1;
    engine::RefPtr<engine::ActionTimeline> lockTimeline;
    int row = 0;
    // -1 none, 0..5 a booster slot.
    int boosterIndex = -1;
    engine::RefPtr<engine::Node> plusMinusNode;
    // -1 untested, 1 reachable.
    int reachMark = 0;
    bool lantern = false;
    engine::RefPtr<engine::Node> dirtNode;
    // The bubble flies up into the highest empty cell it can reach after every shot (no level code
    // sets it; the board keeps it with the node).
    bool topMover = false;

    // ---- the same fields under the names the board's rules know them by
    float& markDelay = removeDelay;
    int& markType = removeCause;
    int& visitState = connectState;
    engine::Node*& contentNode = content;
    // The rope codes of the level give 1 (roped) and 2 (tied).
    int& ropeLevel = ropeState;
    // A tied rope stands on its bubble as a rim that takes one blow in the bubble's place;
    // struck, it holds on as a plain rope.
    int& rimState = ropeState;
    static constexpr int kRimStanding = 2;
    static constexpr int kRimStruck = 1;
    // The bubble shakes after a landing beside it: its drawing order stays as the shake set it
    // until the shake is over.
    bool& shaking = keepZOrder;
    int& chainCode = ironChainVariant;
    int& chainCodeB = vineDirection;
    int& directionMarker = boosterIndex;
    bool& hasNet = layers[static_cast<std::size_t>(BubbleLayer::Net)];
    bool& looseMatch = layers[static_cast<std::size_t>(BubbleLayer::Coat)];
    bool& beeTargetMark = layers[static_cast<std::size_t>(BubbleLayer::BeeCell)];
    bool& beeTrailMark = layers[static_cast<std::size_t>(BubbleLayer::BeeCell2)];
    bool& hopMark = layers[static_cast<std::size_t>(BubbleLayer::Alien)];
    bool& colorWasRandom = layers[static_cast<std::size_t>(BubbleLayer::RandomColor)];
    // The gem overlay of a coloured bubble, or null.
    NodePandaOverlay* pandaOverlay() const;

    // The drawing order refresh gives the cell (its first step).
    int drawOrder() const;
    // Whether rebuildLook shows the removal marker.
    bool isMarkedForRemoval() const { return removeDelay >= 0.0f && removeCause != kCauseWithoutMarker; }

protected:
    NodeBubble() = default;
    ~NodeBubble() override;

    // Kinds whose look stands in for the removal marker (or that never show one) answer false:
    // rebuildLook then makes none for them.
    virtual bool showsRemovalMarker() const { return true; }

    // The colour that the kinds with a colour of their own (magic ball, colour-taking cell,
    // element core and its surround) match with; a class that keeps that colour elsewhere
    // answers it here.
    virtual int ownColor() const { return color; }

    // Loads `layoutPath` as `content` and adds it; with `timeline`, also its timeline into
    // `mainTimeline`, run on the look and standing on `standFrame`.
    void setContentLayout(const std::string& layoutPath, bool timeline, int standFrame = 0);

    // ---- look helpers shared by the cell classes
    // The layout as a child of `parent` at (0, 0); never null.
    static engine::Node* addLayout(engine::Node* parent, const std::string& path, int z, const std::string& name);
    // The layout's timeline run on `node`.
    static engine::ActionTimeline* runLayoutTimeline(engine::Node* node, const std::string& path);
    static engine::SkeletonAnimation* makeSkeleton(const std::string& skeleton, const std::string& atlas);
    // Removes the look from its parent (if it still has one) and lets go of it.
    template <typename T>
    static void dropLook(engine::RefPtr<T>& look);
    // Sets a sprite's frame unless it already shows it: refreshes repeat it on every cell.
    static void showFrame(engine::Sprite* sprite, const std::string& frame);
    // Text of a label child from a layout (a text widget or a label).
    static void setNodeText(engine::Node* node, const std::string& text);
    static void setNodeTextColor(engine::Node* node, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // A time scale of 0.95, 1.0 or 1.05, drawn from the C generator.
    static float drawPaceScale();

    static constexpr int kCauseWithoutMarker = 10;

private:
    void refreshLayerLooks();
    void refreshCoverLooks();
    void refreshMarkLooks();
    void refreshNetAndCounts();
    void refreshTopRootSkeletons();
    void refreshVineChain();
    void refreshPlusMinus();
    void dropNetWithJump();
    void removeBoardLooks();

    // What the plus/minus texts show, so that refreshes do not format the count again.
    int _shownPlusMinus = 0;
    // No direction, not even 0, is shown before the look is first turned.
    static constexpr int kNoVineShown = std::numeric_limits<int>::min();
    int _shownVineDirection = kNoVineShown;
    // The panda cover's look (made by the panda layer, also while the cover state is still unset)
    // and the removal marker.
    engine::RefPtr<engine::SkeletonAnimation> _pandaAnim;
    engine::RefPtr<engine::Node> _marker;
};

template <typename T>
void NodeBubble::dropLook(engine::RefPtr<T>& look)
{
    if (look) {
        look->removeFromParent();
        look.reset();
    }
}
