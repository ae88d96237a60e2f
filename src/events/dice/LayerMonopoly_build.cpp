/*
 * Runs the building side of the board: a panel at the next free site offers a building, and
 * build() pays for it, plays the construction and brings up the reward popup. The count of
 * finished buildings drives this, both as the index of the next site and as the test for a
 * complete board. build() books everything in the saved game first, and the timed animations after
 * it only show the result. _busy is held from there until refreshAfterPopup(). On a full board
 * showBoardComplete() offers the prize, collectBoardPrize() pays it and resets, and startBoard()
 * sets up the new board.
 */
#include "events/dice/LayerMonopoly.h"

#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/LayerMessage.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "events/dice/LayerMonopolyBuildReward.h"
#include "hub/RewardFlight.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

// Constants ending in Entry are indexes into the string table. The strings found there serve as
// node names or, for the panel, the construction effect and the completion popup, as layout files.
constexpr int kSitePrefixEntry = 88;
constexpr int kSiteHolderEntries[] = {2475, 2476, 2477};
constexpr int kBuiltPrefixEntry = 2481;
constexpr int kBuiltHolderEntries[] = {2473, 2474};
constexpr int kPanelHolderEntry = 2474;
constexpr int kPanelNameEntry = 2512;
constexpr int kPanelLayoutEntry = 2513;
constexpr int kPanelZ = 1;
constexpr int kPanelGroupEntry = 1093;
constexpr int kCaptionEntry = 2516;
constexpr int kCostEntry = 1581;
constexpr int kBuildButtonEntry = 2519;
constexpr int kGlowEntry = 2520;
constexpr int kCaptionText = 304;
constexpr int kTagBuild = 4;
constexpr float kPanelRise = 20.0f;
constexpr int kPanelShowEnd = 15;
constexpr int kPanelHideEnd = 30;
const engine::Color3B kUnaffordable(255, 0, 0);
const engine::Color3B kAffordable(194, 114, 218);
constexpr const char* kGlowSkeleton = "les_checked/les_trousers/dq_doily_beenies.skel";
constexpr const char* kGlowAtlas = "les_checked/les_trousers/dq_doily_beenies.atlas";
const engine::Vec2 kGlowPosition(0.0f, 139.0f);

constexpr int kConstructionEntry = 2523;
constexpr int kConstructionFrames = 210;
constexpr const char* kConstructionName = "nodeBuilding";
constexpr float kConstructionAfter = 0.25f;
constexpr float kConstructionSeconds = 1.8333334f;
constexpr float kBuiltFadeSeconds = 0.5f;
constexpr int kRewardZ = 1;

constexpr int kCompleteEntry = 2545;
constexpr int kCompleteNameEntry = 2525;
constexpr int kCompleteZ = 5;
constexpr int kCompleteOpenEnd = 40;
constexpr int kCompleteCloseStart = 262;
constexpr int kCompleteCloseEnd = 284;
constexpr int kContentEntry = 219;
constexpr int kTitleTextEntry = 279;
constexpr int kTitlePictureEntry = 278;
constexpr int kMessageEntry = 280;
constexpr int kCollectEntry = 276;
constexpr int kCollectLabelEntry = 281;
constexpr int kPrizeEntry = 2549;
constexpr int kPrizeLabelEntry = 721;
constexpr int kTitleText = 312;
constexpr int kMessageText = 313;
constexpr int kCollectText = 248;
constexpr int kTagCollect = 5;
const engine::Vec2 kPrizeParticles(160.0f, -70.0f);
constexpr float kNoticeAfter = 0.33333334f;
constexpr int kNoticeZ = 10;
constexpr float kTallLift = 80.0f;
constexpr float kTickSeconds = 1.0f;
constexpr const char* kTickKey = "monopoly_tick";

// Tries the holders in the order given and returns the first direct child with that name. A holder
// the board lacks is skipped, and null comes back when none of them has the child.
engine::Node* findIn(const engine::Node* parent, std::initializer_list<int> holders, const std::string& name)
{
    for (int holder : holders) {
        if (engine::Node* node = childByEntries(parent, {holder})) {
            if (engine::Node* found = node->getChildByName(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// Sites count from 0 in code and from 1 in the layout, so index 0 looks for the prefix followed by
// 1.
engine::Node* LayerMonopoly::siteNode(int index) const
{
    const std::string name = stringTableEntry(kSitePrefixEntry) + std::to_string(index + 1);
    return findIn(_boardHolder, {kSiteHolderEntries[0], kSiteHolderEntries[1], kSiteHolderEntries[2]}, name);
}

engine::Node* LayerMonopoly::builtNode(int index) const
{
    const std::string name = stringTableEntry(kBuiltPrefixEntry) + std::to_string(index + 1);
    return findIn(_boardHolder, {kBuiltHolderEntries[0], kBuiltHolderEntries[1]}, name);
}

// Only looks the panel up. ensureBuildPanel() creates it, so callers must expect null before that
// and after a full board has removed it.
engine::Node* LayerMonopoly::buildPanel() const
{
    return childByEntry(childByEntry(_boardHolder, kPanelHolderEntry), kPanelNameEntry);
}

engine::ui::Text* LayerMonopoly::costLabel() const
{
    return childByEntry<engine::ui::Text*>(childByEntry(buildPanel(), kPanelGroupEntry), kCostEntry);
}

// A panel already in the holder is returned as it is, with its timeline and button binding
// untouched; only a new one gets them. Null means the board has no holder for it.
engine::Node* LayerMonopoly::ensureBuildPanel()
{
    engine::Node* holder = childByEntry(_boardHolder, kPanelHolderEntry);
    if (holder == nullptr) {
        return nullptr;
    }
    if (engine::Node* panel = childByEntry(holder, kPanelNameEntry)) {
        return panel;
    }
    const std::string file = stringTableEntry(kPanelLayoutEntry);
    engine::Node* panel = engine::CSLoader::createNode(file);
    holder->addChild(panel, kPanelZ, stringTableEntry(kPanelNameEntry));
    _buildPanelTimeline = engine::CSLoader::createTimeline(file);
    panel->runAction(_buildPanelTimeline.get());
    bindButton(childByEntry(panel, kBuildButtonEntry), kTagBuild);
    return panel;
}

// Works out the panel's whole state from the finished count and the cash, then plays the part of
// the timeline that status asks for, so it can be called again after a change of cash. A status
// other than show or hide parks the panel open, without motion.
void LayerMonopoly::showBuildPanel(int status)
{
    // The count doubles as the index of the next building: with 2 finished, buildings 0 and 1
    // stand and site 2 is on offer. The loop empties the other sites.
    const int built = finishedBuildings();
    for (int i = 0; i < kBuildings; ++i) {
        if (i != built) {
            if (engine::Node* site = siteNode(i)) {
                site->removeAllChildren();
            }
        }
    }
    if (built >= kBuildings) {
        // With every building standing there is nothing left to pay for.
        if (engine::Node* panel = buildPanel()) {
            panel->removeFromParent();
        }
        return;
    }
    engine::Node* panel = ensureBuildPanel();
    engine::Node* site = siteNode(built);
    if (panel == nullptr) {
        return;
    }
    if (site != nullptr && site->getParent() != nullptr && panel->getParent() != nullptr) {
        // Site and panel may hang under different parents, so the position goes through world
        // space. The 20 units of lift are added in the space of the panel's parent.
        const engine::Vec2 world = site->getParent()->convertToWorldSpace(site->getPosition());
        panel->setPosition(panel->getParent()->convertToNodeSpace(world) + engine::Vec2(0.0f, kPanelRise));
    }
    engine::Node* group = childByEntry(panel, kPanelGroupEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(group, kCaptionEntry), kCaptionText);
    const int cost = nextBuildingCost();
    engine::ui::Text* costText = childByEntry<engine::ui::Text*>(group, kCostEntry);
    setLabelText(costText, std::to_string(cost));
    engine::Node* glow = childByEntry(panel, kGlowEntry);
    // Cash equal to the price is enough: at a cost of 500, cash of 499 turns the price red and 500
    // lets the player build. build() uses the same test.
    if (cash() < cost) {
        if (glow != nullptr) {
            glow->removeFromParent();
            glow = nullptr;
        }
        if (costText != nullptr) {
            costText->setColor(kUnaffordable);
        }
    } else {
        if (costText != nullptr) {
            costText->setColor(kAffordable);
        }
        if (glow == nullptr) {
            if (engine::SkeletonAnimation* skeleton =
                    engine::SkeletonAnimation::createWithBinaryFile(kGlowSkeleton, kGlowAtlas)) {
                skeleton->setAnimation(0, "animation", true);
                skeleton->setPosition(kGlowPosition);
                panel->addChild(skeleton, 0, stringTableEntry(kGlowEntry));
                glow = skeleton;
            }
        }
    }
    engine::ActionTimeline* timeline = _buildPanelTimeline.get();
    switch (status) {
    case kStatusShow:
        setVisibleIf(glow, true);
        timeline->gotoFrameAndPlay(0, kPanelShowEnd, false);
        break;
    case kStatusHide:
        setVisibleIf(glow, false);
        timeline->gotoFrameAndPlay(kPanelShowEnd, kPanelHideEnd, false);
        break;
    default:
        setVisibleIf(glow, true);
        timeline->gotoFrameAndPause(kPanelShowEnd);
        break;
    }
}

void LayerMonopoly::build()
{
    const int building = finishedBuildings();
    if (_busy || building >= kBuildings || cash() < nextBuildingCost()) {
        return;
    }
    _busy = true;
    // Must come before the count goes up. showBuildPanel() places the panel by that count, so
    // afterwards the panel would jump to the following site, or vanish with the last building,
    // instead of hiding where it stood.
    showBuildPanel(kStatusHide);
    if (engine::Node* panel = buildPanel()) {
        // The call above can add the glow again, as the price is affordable here, so the removal
        // has to follow it.
        panel->removeChildByName(stringTableEntry(kGlowEntry));
    }
    // The building, its price and its reward go into the saved game in one write at the tap: a
    // board closed during the construction keeps the building it paid for, and its reward.
    const LayerMonopolyBuildReward::Rewards rewards = LayerMonopolyBuildReward::drawRewards();
    {
        engine::UserDefault::Batch batch;
        // The price is read before the building count changes, so the sum taken is the one checked
        // against the cash above.
        changeCash(-nextBuildingCost());
        storeFinishedBuildings(building + 1);
        LayerMonopolyBuildReward::pay(rewards);
    }
    addCash(0);
    showDiceCount();
    runBuild(building);
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    // Waits 0.25 + 2 x 1.8333, about 3.92 seconds. runBuild() reveals the building at about 2.08,
    // which leaves some 1.83 seconds for its 0.7 second bounce before the popup comes.
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kConstructionAfter + 2.0f * kConstructionSeconds),
        engine::CallFunc::create([this, rewards] {
            // Raised before the popup is created and taken back if there is none.
            // refreshAfterPopup() is then called directly, as it is what releases _busy.
            isMonopoly = true;
            if (LayerMonopolyBuildReward* popup = LayerMonopolyBuildReward::createPaid(rewards)) {
                addChild(popup, kRewardZ);
            } else {
                isMonopoly = false;
                refreshAfterPopup();
            }
        }),
        engine::RemoveSelf::create(), nullptr));
}

// Only the show: the building is already saved when this starts. After 0.25 seconds the site gives
// way to the construction effect, and 1.83 seconds later the effect gives way to the building.
// Nodes the board lacks are passed over, while sounds and timing stay the same.
void LayerMonopoly::runBuild(int building)
{
    engine::Node* site = siteNode(building);
    engine::Node* built = builtNode(building);
    engine::Node* holder = childByEntry(_boardHolder, kPanelHolderEntry);
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kConstructionAfter), engine::CallFunc::create([site, holder] {
            playSound("tf_nea_appear");
            setVisibleIf(site, false);
            if (site != nullptr && holder != nullptr && site->getParent() != nullptr) {
                const engine::Vec2 at =
                    holder->convertToNodeSpace(site->getParent()->convertToWorldSpace(site->getPosition()));
                if (engine::Node* effect = playLayoutEffectOnce(holder, stringTableEntry(kConstructionEntry), at,
                                                                kConstructionFrames)) {
                    effect->setName(kConstructionName);
                }
            }
        }),
        engine::DelayTime::create(kConstructionSeconds), engine::CallFunc::create([holder, built] {
            if (holder != nullptr) {
                holder->removeChildByName(kConstructionName);
            }
            if (built != nullptr) {
                built->setVisible(true);
                // FadeIn starts from the current opacity, hence the zero. The fade and the scaling
                // are separate actions and run side by side: 0.5 seconds against 0.3 + 0.2 + 0.1 +
                // 0.1 = 0.7.
                built->setOpacity(0);
                built->runAction(engine::FadeIn::create(kBuiltFadeSeconds));
                built->runAction(engine::Sequence::create(
                    engine::ScaleTo::create(0.3f, 1.0f, 1.5f), engine::ScaleTo::create(0.2f, 1.1f, 0.8f),
                    engine::ScaleTo::create(0.1f, 1.0f, 1.05f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f), nullptr));
            }
            playSound("tf_rea_boldtype");
        }),
        engine::RemoveSelf::create(), nullptr));
}

// Ends what build() began. After the last building it opens the completion popup, and
// showBuildPanel() then removes the panel, as nothing is left to sell.
void LayerMonopoly::refreshAfterPopup()
{
    _busy = false;
    if (finishedBuildings() > kBuildings - 1) {
        showBoardComplete();
    }
    refresh();
    showBuildPanel(kStatusShow);
    holdButtonFrames();
    refreshButtons();
}

void LayerMonopoly::showBoardComplete()
{
    const std::string name = stringTableEntry(kCompleteNameEntry);
    // The popup is found by its name, so a call while one is still up opens no second one.
    if (getChildByName(name) != nullptr) {
        return;
    }
    playSound("tf_bit_api");
    const std::string file = stringTableEntry(kCompleteEntry);
    engine::Node* popup = engine::CSLoader::createNode(file);
    addChild(popup, kCompleteZ, name);
    if (isTallScreen()) {
        popup->setPositionY(kTallLift);
    }
    addPopupDim(popup);
    _completeTimeline = engine::CSLoader::createTimeline(file);
    popup->runAction(_completeTimeline.get());
    _completeTimeline->gotoFrameAndPlay(0, kCompleteOpenEnd, false);

    engine::Node* content = childByEntry(popup, kContentEntry);
    const bool pictureTitle = getLanguage() == 0;
    engine::ui::Text* title = childByEntry<engine::ui::Text*>(content, kTitleTextEntry);
    setLabelTextById(title, kTitleText);
    setVisibleIf(title, !pictureTitle);
    setVisibleIf(childByEntry(content, kTitlePictureEntry), pictureTitle);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, kMessageEntry), kMessageText, 2);
    engine::Node* collect = childByEntry(content, kCollectEntry);
    bindButton(collect, kTagCollect);
    setLabelTextById(childByEntry<engine::ui::Text*>(collect, kCollectLabelEntry), kCollectText);
    engine::Node* prize = childByEntry(content, kPrizeEntry);
    addParticleEffect(prize, "option/pla_ann_meeting.plist", kPrizeParticles, engine::Vec2(0.5f, 0.5f), 1.0f);
    setLabelText(childByEntry<engine::ui::Text*>(prize, kPrizeLabelEntry), std::to_string(extraCoins() + kBoardPrize));
}

// Needs both the popup and a full set of buildings. Once reset() has emptied the board, a further
// tap during the closing animation fails the second test and pays nothing.
void LayerMonopoly::collectBoardPrize()
{
    engine::Node* popup = getChildByName(stringTableEntry(kCompleteNameEntry));
    if (popup == nullptr || finishedBuildings() < kBuildings) {
        return;
    }
    // The prize and the fresh board are one write: collected once, whatever ends the board next.
    const int prize = saturatingAdd(extraCoins(), kBoardPrize);
    const engine::Vec2 from = tallPoint(engine::Vec2(360.0f, 640.0f));
    {
        engine::UserDefault::Batch batch;
        payCoinsAndFly(this, from, tallPoint(engine::Vec2(55.0f, 1220.0f)), prize);
        reset();
    }
    if (auto* button = dynamic_cast<engine::ui::Widget*>(
            childByEntry(childByEntry(popup, kContentEntry), kCollectEntry))) {
        button->setEnabled(false);
    }
    playRange(_completeTimeline.get(), kCompleteCloseStart, kCompleteCloseEnd, false);
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kNoticeAfter), engine::CallFunc::create([this] { startBoard(); }),
        engine::RemoveSelf::create(), nullptr));
}

// Draws the fresh board from the state reset() left and starts the one-second tick. Removing the
// popup here also lets showBoardComplete() open again for the next full board, since that method
// returns early while a node of that name exists.
void LayerMonopoly::startBoard()
{
    if (LayerMessage* notice = LayerMessage::create()) {
        addChild(notice, kNoticeZ);
        notice->init("come/smar_qualifier.csb", 303, 305, 302, 2);
    }
    refresh();
    showBuildPanel(kStatusShow);
    setVisibleIf(_rollButton, false);
    holdButtonFrames();
    refreshButtons();
    schedule([this](float delta) { tick(delta); }, kTickSeconds, kTickKey);
    removeChildByName(stringTableEntry(kCompleteNameEntry));
    _busy = false;
}
