/*
 * Keeps a bubble's picture and its extra looks in step with plain state fields. Other code sets a
 * field such as lockState or a ticket count and calls refresh(), which compares each field with
 * the node built for it and adds or drops that node. Most looks are built once and kept, so
 * repeated refreshes do not stack copies. bindColoredLook() must have run first, as it finds the
 * children that the refresh steps draw on. Layout paths and child names come from CellStrings by
 * entry number.
 */
#include "board/nodes/NodeBubbleColored.h"

#include <cstdlib>

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodePandaOverlay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"

namespace {

// String-table entries.
constexpr int kColoredLook = 2817;
constexpr int kPictureName = 1172;
constexpr int kGemPartName = 1013;
constexpr int kLookName = 1108;
constexpr int kSecondColorLook = 2822;
constexpr int kSecondColorLookConfig = 2821;
constexpr int kLanternLook = 2824;
constexpr int kLanternHolder = 111;
constexpr int kLanternPicture = 1486;
constexpr int kGemPictureName = 2828;
constexpr int kGemLightName = 2829;
constexpr int kCrownLook = 2830;
constexpr int kVineLockLook = 2831;
constexpr int kFillBoosterLook = 2833;
constexpr int kIronChainLook = 2834;
constexpr int kIronChainImage = 582;
constexpr int kFirstGemPop = 2841;

constexpr int kLanternLoopEnd = 120;
constexpr int kVineLockClosedFrame = 40;
constexpr int kVineLockOpenFrame = 20;
constexpr int kGemTag = 24;
constexpr int kGemTagColor7 = 20;
constexpr float kTicketScale = 2.0f;
constexpr float kTicketBadgeScale = 0.5f;
constexpr float kElfSpacingDegrees = 50.0f;
constexpr float kGemGlintSeconds = 0.833333f;

const std::string kCrownPicture = "nearly/active/user_hamburger.png";
const std::string kGemOverlayPicture = "nearly/active/evid_topic.png";
const std::string kTicketBadge = "nearly/active/evid_throw.png";

// The table has six entries and the index is not checked, so callers must pass a colour from 1 to
// 6.
const std::string& ghostPicture(int color)
{
    static const std::string pictures[] = {
        "nearly/active/user_pleasure.png",      "nearly/active/user_decide.png", "nearly/active/user_configuration.png",
        "nearly/active/user_glad.png",          "nearly/active/user_lazy.png",   "nearly/active/user_must.png",
    };
    return pictures[color - 1];
}

// Same bound as ghostPicture: colours 1 to 6, tested by the caller.
const std::string& lanternPicture(int color)
{
    static const std::string pictures[] = {
        "nearly/active/user_stairway.png", "nearly/active/user_suppose.png", "nearly/active/user_germans.png",
        "nearly/active/user_aa.png",       "nearly/active/user_august.png",  "nearly/active/user_theatre.png",
    };
    return pictures[color - 1];
}

// Eight entries, matching the range that isShootable accepts.
const std::string& gemPicture(int color)
{
    static const std::string pictures[] = {
        "nearly/active/evid_multiply.png", "nearly/active/evid_unhealthy.png", "nearly/active/evid_fishing.png",
        "nearly/active/evid_wedding.png",  "nearly/active/evid_fractal.png",   "nearly/active/evid_hen.png",
        "nearly/active/evid_tape.png",     "nearly/active/evid_delegate.png",
    };
    return pictures[color - 1];
}

// An iron chain: its picture and rotation by variant; each group of three is plain, turned by 60
// degrees and turned by -60 degrees.
struct IronChainGroup {
    // Variant number of the plain chain; first + 1 and first + 2 are its two turned forms.
    int first;
    const char* picture;
};
constexpr IronChainGroup kIronChains[] = {
    {16, "nearly/active/correct/char_sell.png"},   {19, "nearly/active/correct/char_room.png"},
    {35, "nearly/active/correct/char_bitmap.png"}, {38, "nearly/active/correct/char_api.png"},
    {44, "nearly/active/correct/char_bread.png"},  {47, "nearly/active/correct/char_bright.png"},
};
// Indexed by the variant's distance from its group's first.
constexpr float kIronChainTurns[] = {0.0f, 60.0f, -60.0f};

// Ties a ticket count to the node that shows it through member pointers, so one loop in
// refreshTickets serves all the kinds. A new kind needs a row in the table and also its count in
// addTicketMark, which lists the counts by hand.
struct TicketKind {
    int NodeBubbleColored::*count;
    engine::RefPtr<engine::Node> NodeBubbleColored::*look;
    int layoutEntry;
    const char* name;
};
constexpr TicketKind kTickets[] = {
    {&NodeBubbleColored::magicPairTickets, &NodeBubbleColored::magicPairTicketNode, 2836, "NodeCardMaigcPairTicket"},
    {&NodeBubbleColored::miniGameTickets, &NodeBubbleColored::miniGameTicketNode, 2837, "NodeCardMiniGameTicket"},
    {&NodeBubbleColored::mergeTickets, &NodeBubbleColored::mergeTicketNode, 2838, "NodeCardMergeTicket"},
    {&NodeBubbleColored::wishWheelTickets, &NodeBubbleColored::wishWheelTicketNode, 2839, "NodeWishWheelCardTicket"},
    {&NodeBubbleColored::treasureTickets, &NodeBubbleColored::treasureTicketNode, 2840,
     "NodeTreasureExpressCardTicket"},
};

// Guards the lookups by colour: gemPicture and the run of pop layouts both have one entry for each
// colour from 1 to 8.
bool isShootable(int color)
{
    return color >= 1 && color <= 8;
}

} // namespace

NodeBubbleColored* NodeBubbleColored::create(int color)
{
    auto* bubble = new NodeBubbleColored();
    return CellLooks::finishWithColor(bubble, bubble->init(), color);
}

NodeBubbleColored::~NodeBubbleColored() = default;

bool NodeBubbleColored::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleColored;
    bindColoredLook(CellStrings::entry(kColoredLook), false);
    return true;
}

// The layout is loaded first because the three children are looked up in it. A layout may lack any
// of them: the lookup then leaves null, and the refresh steps test picture before using it.
void NodeBubbleColored::bindColoredLook(const std::string& layoutPath, bool timeline, int standFrame)
{
    setContentLayout(layoutPath, timeline, standFrame);
    picture = dynamic_cast<engine::Sprite*>(content->getChildByName(CellStrings::entry(kPictureName)));
    gemPartChild = content->getChildByName(CellStrings::entry(kGemPartName));
    lookChild = content->getChildByName(CellStrings::entry(kLookName));
}

// Reads state fields and layers, not the nodes, so the answer is right even before a refresh has
// drawn a change. A second colour or a coat does not block a ticket.
bool NodeBubbleColored::addTicketMark() const
{
    const bool carriesTicket = magicPairTickets != 0 || miniGameTickets != 0 || mergeTickets != 0 ||
                               wishWheelTickets != 0 || treasureTickets != 0;
    const bool carriesLayer = hasLayer(BubbleLayer::Gem) || hasLayer(BubbleLayer::Elves) ||
                              hasLayer(BubbleLayer::Crown) || hasLayer(BubbleLayer::BeeCell) ||
                              hasLayer(BubbleLayer::BeeCell2);
    // The iron chain and the vine use -1 for none, so a value of 0 there already blocks a ticket;
    // for the other numbers 0 means none.
    const bool carriesMark = coverState > 0 || minusTwo || plusTwo || plusMinusCount != 0 || fillBooster ||
                             fadeState > 0 || lantern || lockState > 0 || dirt || ironChainVariant != -1 ||
                             vineDirection != -1;
    return !carriesTicket && !carriesLayer && !carriesMark;
}

engine::Node* NodeBubbleColored::getGemNode() const
{
    if (!isShootable(color)) {
        return nullptr;
    }
    // The pop layouts stand in colour order from entry 2841, so colour 3 loads entry 2843.
    engine::Node* gem = engine::CSLoader::createNode(CellStrings::entry(kFirstGemPop + color - 1));
    gem->setTag(color == 7 ? kGemTagColor7 : kGemTag);
    return gem;
}

engine::ActionTimeline* NodeBubbleColored::getGemAnimationNode() const
{
    if (!isShootable(color)) {
        return nullptr;
    }
    // Must use the same entry as getGemNode, since a timeline fits the layout it was made from.
    // The caller has to run it on that node.
    return engine::CSLoader::createTimeline(CellStrings::entry(kFirstGemPop + color - 1));
}

void NodeBubbleColored::refresh()
{
    NodeBubble::refresh();
    // A refresh can come before a look exists; the steps below use content without a test of their
    // own.
    if (content == nullptr) {
        return;
    }
    const bool gem = hasLayer(BubbleLayer::Gem);
    // Once either gem look exists, the level is not asked again: _earlyGemLook settles it as true,
    // and an existing gemOverlay settles it as false. This keeps a gem from changing its look if
    // the level answer changes while it is on the bubble.
    const bool earlyGem = gem && (_earlyGemLook || (!gemOverlay && !LevelData::isAboveLevelTen()));
    refreshPicture(gem, earlyGem);
    refreshSecondColor();
    // Comes before refreshGem because the early gem look turns the picture visible again; in the
    // other order a lantern would hide it.
    refreshPictureVisibility();
    refreshGem(gem, earlyGem);
    refreshElves();
    refreshMarks();
    refreshIronChain();
    refreshTickets();
}

// A gem covers the colour: the overlay's picture, or in the early levels the gem of the colour.
const std::string* NodeBubbleColored::pictureFrame(bool gem, bool earlyGem) const
{
    if (gem && !earlyGem) {
        return &kGemOverlayPicture;
    }
    if (isShootable(color)) {
        if (gem) {
            return &gemPicture(color);
        }
        // Only colours 1..6 have ghost pictures.
        return (color <= 6 && fadeState >= 1) ? &ghostPicture(color) : &getBubbleFramePath(color);
    }
    // Any other colour outside 1 to 8 gives null, and the picture keeps the frame it had.
    return color == ColorCrown ? &kCrownPicture : nullptr;
}

void NodeBubbleColored::refreshPicture(bool gem, bool earlyGem)
{
    if (!picture) {
        return;
    }
    if (const std::string* frame = pictureFrame(gem, earlyGem)) {
        showFrame(picture.get(), *frame);
    }
    if (isShootable(color)) {
        if (color == 1) {
            picture->setOpacity(255);
        }
        // Fade state 1 swaps in the ghost picture alone; state 2 also draws it at about half
        // opacity, 128 of 255.
        if (color <= 6 && fadeState == 2) {
            picture->setOpacity(128);
        }
    }
}

void NodeBubbleColored::refreshSecondColor()
{
    if (secondColor == 0) {
        dropLook(secondColorNode);
        // The sprite is a child of the dropped look and this pointer would keep it alive, so both
        // go together.
        secondColorPicture.reset();
        return;
    }
    if (!secondColorNode) {
        // The layout is chosen when the node is built; a later change of the config source does
        // not rebuild it.
        const int layout = LevelData::isConfigSource() ? kSecondColorLookConfig : kSecondColorLook;
        secondColorNode = addLayout(content, CellStrings::entry(layout), 0, "TopMerge");
        secondColorPicture =
            dynamic_cast<engine::Sprite*>(secondColorNode->getChildByName(CellStrings::entry(kLookName)));
    }
    // Runs on each refresh, so a changed second colour is shown on the node already there.
    showFrame(secondColorPicture.get(), getSecondColorPicturePath(secondColor));
}

// Dirt is tested before the lantern, so a bubble with both hides its picture and does not build a
// lantern until the dirt has gone.
void NodeBubbleColored::refreshPictureVisibility()
{
    if (dirt) {
        if (picture) {
            picture->setVisible(false);
        }
        return;
    }
    if (lantern) {
        if (picture) {
            picture->setVisible(false);
        }
        if (!lanternNode) {
            const std::string& path = CellStrings::entry(kLanternLook);
            lanternNode = addLayout(content, path, 0, "TopLantern");
            runLayoutTimeline(lanternNode.get(), path)->gotoFrameAndPlay(0, kLanternLoopEnd, true);
            // The lantern takes the bubble's colour once, when it is lit.
            engine::Node* holder = lanternNode->getChildByName(CellStrings::entry(kLanternHolder));
            auto* lamp = holder != nullptr ? dynamic_cast<engine::Sprite*>(
                                                 holder->getChildByName(CellStrings::entry(kLanternPicture)))
                                           : nullptr;
            // The bounds keep the index inside lanternPicture's six entries; with another colour
            // the lamp keeps the layout's own picture.
            if (lamp != nullptr && color >= 1 && color <= 6) {
                lamp->setSpriteFrame(lanternPicture(color));
            }
        }
        return;
    }
    if (picture) {
        picture->setVisible(true);
    }
}

// The gem's own looks; refreshPicture has shown its picture.
void NodeBubbleColored::refreshGem(bool gem, bool earlyGem)
{
    if (!gem) {
        if (_earlyGemLook) {
            // The early look is held by child names and not by members, so it is removed by the
            // same names it was added under. Clearing the flag lets the next gem ask for the level
            // afresh.
            content->removeChildByName(CellStrings::entry(kGemPictureName));
            content->removeChildByName(CellStrings::entry(kGemLightName));
            _earlyGemLook = false;
        }
        dropLook(gemOverlay);
        return;
    }
    if (earlyGem) {
        const std::string& pictureName = CellStrings::entry(kGemPictureName);
        const std::string& lightName = CellStrings::entry(kGemLightName);
        // The name lookup stops a second copy from being added when the bubble is refreshed again.
        if (content->getChildByName(pictureName) == nullptr) {
            content->addChild(engine::Sprite::createWithSpriteFrameName(kCrownPicture), 0, pictureName);
        }
        if (content->getChildByName(lightName) == nullptr) {
            engine::SkeletonAnimation* light = makeSkeleton("les_checked/les_configuration/gemstone_light.skel",
                                                            "les_checked/les_configuration/gemstone_light.atlas");
            content->addChild(light, 0, lightName);
            light->setTimeScale(drawPaceScale());
            // Drawn once for each light, from 3.1 to 6.0 s in steps of 0.1, so that gems on the
            // field do not all glint together. The same wait is then used for every repeat.
            const float wait = 3.1f + static_cast<float>(std::rand() % 30) * 0.1f;
            // A glint now and then: hidden, wait, shown for one play of the light, hidden again.
            light->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Hide::create(), engine::DelayTime::create(wait), engine::Show::create(),
                engine::CallFunc::create([light] { light->setAnimation(0, "animation", false); }),
                engine::DelayTime::create(kGemGlintSeconds), engine::Hide::create(), nullptr)));
        }
        // From here on refresh() treats the gem as an early one until the gem layer goes.
        _earlyGemLook = true;
        if (picture) {
            picture->setVisible(true);
        }
        return;
    }
    // The overlay takes the colour it is created with. If create returns null, the pointer stays
    // empty and the next refresh tries again.
    if (!gemOverlay) {
        gemOverlay = NodePandaOverlay::create(color);
        if (gemOverlay) {
            content->addChild(gemOverlay.get());
        }
    }
}

void NodeBubbleColored::refreshElves()
{
    if (!hasLayer(BubbleLayer::Elves)) {
        // Elves are found by index, so elfCount must still hold the old number when the layer
        // goes; lowering it first would leave the elves above it in place.
        for (int i = 0; i < elfCount; ++i) {
            content->removeChildByName(CellStrings::elfName(i));
        }
        return;
    }
    // The layer alone stands for one elf when no number was set.
    if (elfCount == 0) {
        elfCount = 1;
    }
    // A coat hides the elves without removing them, and they come back with their animation once
    // it is gone.
    const bool visible = !hasLayer(BubbleLayer::Coat);
    for (int i = 0; i < elfCount; ++i) {
        const std::string& name = CellStrings::elfName(i);
        engine::Node* elf = content->getChildByName(name);
        if (elf == nullptr) {
            engine::SkeletonAnimation* skeleton =
                makeSkeleton("les_checked/les_wonderful/elves.skel", "les_checked/les_wonderful/elves.atlas");
            content->addChild(skeleton, 0, name);
            // Spreads the elves around the centre: 0, 50 and 100 degrees for the first three.
            skeleton->setRotation(static_cast<float>(i) * kElfSpacingDegrees);
            skeleton->setTimeScale(drawPaceScale());
            skeleton->setAnimation(0, (std::rand() % 2 == 1) ? "idle_3" : "idle_2", true);
            elf = skeleton;
        }
        // Applied to elves already there as well, so a coat that comes or goes later takes effect.
        elf->setVisible(visible);
    }
}

// Crown, vine lock and fill booster.
void NodeBubbleColored::refreshMarks()
{
    if (hasLayer(BubbleLayer::Crown) && !crownNode) {
        crownNode = addLayout(content, CellStrings::entry(kCrownLook), 0, "TopCrown");
    }

    if (lockState >= 1 && !lockNode) {
        const std::string& path = CellStrings::entry(kVineLockLook);
        lockNode = addLayout(content, path, 0, "TopVine");
        lockTimeline = runLayoutTimeline(lockNode.get(), path);
        // Start and end frame are equal, so the timeline stands still on 40 for lock state 2 and
        // on 20 for the others. This happens only when the look is built; a later change between
        // positive states does not move the timeline here.
        const int frame = lockState == 2 ? kVineLockClosedFrame : kVineLockOpenFrame;
        lockTimeline->gotoFrameAndPlay(frame, frame, false);
    } else if (lockState <= 0 && lockNode) {
        dropLook(lockNode);
        // The timeline belongs to the dropped look, so it is let go too and a new lock gets its
        // own.
        lockTimeline.reset();
    }

    if (fillBooster && !fillBoosterNode) {
        fillBoosterNode = addLayout(content, CellStrings::entry(kFillBoosterLook), 0, "TopFillBooster");
    }
}

void NodeBubbleColored::refreshIronChain()
{
    if (ironChainVariant == -1) {
        dropLook(ironChainNode);
        return;
    }
    // Picture and turn are chosen when the chain is built. To show another variant, the chain must
    // first be dropped by a refresh with -1.
    if (ironChainNode) {
        return;
    }
    ironChainNode = addLayout(content, CellStrings::entry(kIronChainLook), 0, "TopIronChain");
    auto* image = dynamic_cast<engine::Sprite*>(ironChainNode->getChildByName(CellStrings::entry(kIronChainImage)));
    if (image == nullptr) {
        return;
    }
    for (const IronChainGroup& group : kIronChains) {
        // Variant 36, for example, is 20 away from the first group but 1 away from the one
        // starting at 35, so it takes that picture turned by 60 degrees. A variant outside all the
        // groups keeps the layout's own image.
        const int step = ironChainVariant - group.first;
        if (step >= 0 && step < 3) {
            image->setSpriteFrame(group.picture);
            image->setRotation(kIronChainTurns[step]);
            return;
        }
    }
}

void NodeBubbleColored::refreshTickets()
{
    for (const TicketKind& ticket : kTickets) {
        const int count = this->*ticket.count;
        // A reference to the bubble's own pointer, so the assignment and the drop below change the
        // member itself.
        engine::RefPtr<engine::Node>& look = this->*ticket.look;
        if (count >= 1 && !look) {
            look = addLayout(content, CellStrings::entry(ticket.layoutEntry), 0, ticket.name);
            look->setPosition(0, 0);
            look->setScale(kTicketScale);
            engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kTicketBadge);
            // The badge is a child of the ticket, so 2.0 times 0.5 draws it at its natural size
            // relative to the bubble's look.
            badge->setScale(kTicketBadgeScale);
            look->addChild(badge);
        } else if (count == 0 && look) {
            dropLook(look);
        }
    }
}
