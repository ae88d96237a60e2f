#pragma once

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodePandaOverlay.h"

// The ordinary bubble of the field (kind 1): a picture of its colour, optionally a second colour,
// a gem, elves, a crown, a vine lock, an iron chain, a lantern, a fill-booster mark, a ghost fade
// and the tickets of the running events. Kinds 11, 20, 22 and 25 build on it with a look of
// their own and reuse its fields and refresh.
class NodeBubbleColored : public NodeBubble {
public:
    // A refreshed bubble of `color`, or null.
    static NodeBubbleColored* create(int color);

    bool init() override;
    void refresh() override;
    NodeBubbleColored* asColored() override { return this; }

    // Whether an event ticket may be put on this bubble: it carries no ticket, gem, elves, crown,
    // bee cell, cover, plus or minus mark, fill booster, fade, lantern, lock, dirt, iron chain or
    // vine chain. Changes nothing.
    bool addTicketMark() const;
    // The name the level editor knows the same query by.
    bool canTakeTicket() const { return addTicketMark(); }
    // A new node of the gem's pop look (tag 24, 20 for colour 7), or null for colours outside 1..8.
    engine::Node* getGemNode() const;
    // A new timeline of the same look, or null.
    engine::ActionTimeline* getGemAnimationNode() const;

    // 0 none; the bubble matches it as well as its colour.
    int& secondColor = colorValue;
    engine::RefPtr<engine::Node> lookChild;
    engine::RefPtr<engine::Node> ironChainNode;
    int mergeTickets = 0;
    int wishWheelTickets = 0;
    engine::RefPtr<engine::Node> mergeTicketNode;
    engine::RefPtr<engine::Node> miniGameTicketNode;
    engine::RefPtr<engine::Node> lockNode;
    engine::RefPtr<engine::Node> secondColorNode;
    engine::RefPtr<engine::Node> lanternNode;
    engine::RefPtr<engine::Node> treasureTicketNode;
    int magicPairTickets = 0;
    int miniGameTickets = 0;
    engine::RefPtr<engine::Node> gemPartChild;
    engine::RefPtr<engine::Node> wishWheelTicketNode;
    // The gem's overlay from level 11 on.
    engine::RefPtr<NodePandaOverlay> gemOverlay;
    engine::RefPtr<engine::Sprite> secondColorPicture;
    int treasureTickets = 0;
    bool fillBooster = false;
    engine::RefPtr<engine::Node> fillBoosterNode;
    engine::RefPtr<engine::Node> magicPairTicketNode;
    engine::RefPtr<engine::Sprite> picture;

protected:
    NodeBubbleColored() = default;
    ~NodeBubbleColored() override;

    // Loads the variant's own layout as the look and takes the three children the coloured
    // refresh draws on; the variants call it from their init in place of the coloured init.
    void bindColoredLook(const std::string& layoutPath, bool timeline, int standFrame = 0);

private:
    // The frame the picture shows, or null to leave it as it is.
    const std::string* pictureFrame(bool gem, bool earlyGem) const;
    void refreshPicture(bool gem, bool earlyGem);
    void refreshSecondColor();
    void refreshPictureVisibility();
    void refreshGem(bool gem, bool earlyGem);
    void refreshElves();
    void refreshMarks();
    void refreshIronChain();
    void refreshTickets();

    // Whether the gem look of the early levels was made. The player's level picks the gem's look
    // when the gem comes; the look stays while the gem does, so a refresh asks for the level only
    // while the bubble has a gem and no look for it yet.
    bool _earlyGemLook = false;
};
