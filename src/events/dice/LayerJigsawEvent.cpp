/*
 * Builds and runs the screen of the jigsaw dice event. init turns waiting tickets into dice, loads
 * the layout, looks up its nodes and then draws the saved state onto them through updateLabels,
 * which is run again after changes. Touches arrive in onButton and are sorted by tag; popups are
 * added to the screen's parent, and two notices switch between the 3D die and its flat picture
 * while they are open. Node pointers come from bindNodes, so the steps that move, fill or attach
 * to those nodes have to follow it.
 */
#include "events/dice/LayerJigsawEvent.h"

#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Sprite3D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerJigsawHelp.h"
#include "events/dice/LayerJigsawShop.h"
#include "events/wheels/NodeCountdown.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Layout and node names (string-table entries).
constexpr int kLayoutEntry = 1848;
constexpr int kDimEntry = 11;
constexpr int kTopBarEntry = 113;
constexpr int kLowerBarEntry = 115;
constexpr int kBoardEntry = 1849;
constexpr int kPiecesEntry = 1850;
constexpr int kMarkersEntry = 1851;
constexpr int kMilestonesEntry = 1852;
constexpr int kPiecePrefixEntry = 921;
constexpr int kChestPrefixEntry = 1741;
constexpr int kChestIconEntry = 634;
constexpr int kChestTimelineEntry = 102;
constexpr int kLastChestTimelineEntry = 398;
constexpr int kTipEntry = 1866;
constexpr int kButtonEntry = 50;
constexpr int kRollPanelEntry = 1105;
constexpr int kRollPanelTimelineEntry = 1856;
constexpr int kTicketPanelEntry = 1119;
constexpr int kTicketPanelTimelineEntry = 1857;
constexpr int kRollButtonEntry = 1110;
constexpr int kDiceLabelEntry = 1116;
constexpr int kDiceInfoEntry = 1853;
constexpr int kDieTurnerEntry = 1854;
constexpr int kDieHolderEntry = 1855;
constexpr int kFlatDieEntry = 1114;
constexpr int kRollTextEntry = 202;
constexpr int kTicketTextEntry = 1038;
constexpr int kTicketBarEntry = 1125;
constexpr int kTicketLabelEntry = 700;
constexpr int kPlayEntry = 1123;
constexpr int kCloseEntry = 4;
constexpr int kHelpEntry = 894;
constexpr int kShopEntry = 893;
constexpr int kCountdownEntry = 903;
constexpr int kShopNameEntry = 1934;

// The three chests take consecutive tags from kTagFirstChest, 5 to 7, which is why the play button
// is 8. A new tag must stay out of that range.
enum Tag : int {
    kTagClose = 0,
    kTagHelp = 1,
    kTagShop = 2,
    kTagDiceInfo = 3,
    kTagRoll = 4,
    kTagFirstChest = 5,
    kTagPlay = 8,
};

constexpr const char* kTextTable = "europe_flower_sale.csv";
constexpr int kTicketTextRow = 23;
constexpr int kPlayTextRow = 18;
constexpr int kRollTextRow = 22;

constexpr int kOpenEnd = 35;
constexpr int kCloseStart = 92;
constexpr int kCloseEnd = 120;
// Matches the closing frames: 92 to 120 is 28 frames, which last 0.4667 seconds at 60 frames a
// second. Change it together with them, or the screen is removed too early or too late.
constexpr float kCloseSeconds = 0.46666667f;
constexpr float kTallLift = 80.0f;
constexpr float kTallPanelDrop = 160.0f;
constexpr float kChestIconScale = 0.22f;
constexpr float kTickSeconds = 1.0f;
constexpr const char* kTickKey = "jigsaw_tick";
constexpr float kGuideAfter = 0.5f;

// Frames of the panels and the chests.
constexpr int kRollPanelIdleStart = 30;
constexpr int kRollPanelIdleEnd = 310;
// The roll code has its own copies of this frame and of kTicketPanelShown, where its animations
// end; the copies must stay equal, or the panels jump at the next updateLabels.
constexpr int kRollPanelEmpty = 370;
constexpr int kTicketPanelShown = 20;
constexpr int kTicketPanelHidden = 70;
constexpr int kChestClosed = 105;
constexpr int kChestReached = 240;
// These counts must agree with the milestone prize table in the roll code, or a chest would look
// reached at a different count than the one that pays.
constexpr int kMilestonePieces[] = {5, 11, 16};

// The die and its roll.
constexpr const char* kDieModel = "neck/tf_fas_neck.c3b";
constexpr const char* kDieTexture = "neck/tf_plw_cake.png";
constexpr float kDieScale = 50.0f;

constexpr float kTipGrowSeconds = 0.2f;
constexpr float kTipStaySeconds = 2.0f;


// Indexed by rewardIndex, so the order is that of the die's faces, and there must be kFaces
// pictures.
constexpr const char* kFacePictures[] = {
    "searching/enemy/newspaper/pack_break.png", "searching/enemy/newspaper/pack_cd.png",
    "searching/enemy/newspaper/pack_nothing.png", "searching/enemy/newspaper/pack_flood.png",
    "searching/enemy/newspaper/pack_happy.png", "searching/enemy/newspaper/pack_newquay.png"};

// A rotation kept within 0..359 degrees.
int turnedAngle(int angle, int step)
{
    // Adding 359 stands for subtracting 1 and keeps the sum from going negative, where % would
    // give a negative result: 0 turned down gives 359, and 359 turned up gives 0.
    return (angle + (step < 0 ? 359 : 1)) % 360;
}

void moveBy(engine::Node* node, float dy)
{
    if (node != nullptr) {
        // The shift is relative, so a second call on the same node moves it again.
        node->setPositionY(node->getPositionY() + dy);
    }
}

} // namespace

LayerJigsawEvent::~LayerJigsawEvent()
{
    // The observers capture this layer, so they must go before it does; a notice posted later
    // would otherwise call into a destroyed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
}

bool LayerJigsawEvent::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    // Done before anything is drawn, so the first updateLabels already shows the new dice and only
    // the remaining tickets: 23 tickets become 4 more dice and leave 3.
    convertTickets();

    const std::string file = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(file);
    addChild(_layout);
    if (isTallScreen()) {
        _layout->setPositionY(kTallLift);
    }
    _layout->setGlobalZOrder(-1.0f);
    // Kept in a member because close plays another range of the same timeline.
    _timeline = engine::CSLoader::createTimeline(file);
    _layout->runAction(_timeline.get());
    _timeline->gotoFrameAndPlay(0, kOpenEnd, false);
    coverDimArea(childByEntry(_layout, kDimEntry), engine::Color4B(0, 0, 0, 255), -1);

    // The order matters: the next three calls use the panels and the die holder found here.
    bindNodes();
    moveForTallScreen();
    createDie();
    setTexts();
    _countdown = NodeCountdown::create();
    if (_countdown != nullptr) {
        _countdown->attachToLayout(childByEntry(childByEntry(_layout, kTopBarEntry), kCountdownEntry), this,
                                   "searching/runtime/impr_ms.csb");
        // Set at once, since the first tick comes a second later.
        _countdown->setSeconds(secondsLeft());
    }

    // The index is static and would still hold the face of a roll from an earlier opening; -1
    // makes onShow2dDie leave the picture alone until this screen has rolled.
    rewardIndex = -1;
    schedule([this](float delta) { tick(delta); }, kTickSeconds, kTickKey);
    updateLabels();
    // The notices let popups switch the die without holding a pointer to this screen.
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, "show_3d_dice", [this](engine::Ref*) { onShow3dDie(); });
    notices->addObserver(this, "show_2d_dice", [this](engine::Ref*) { onShow2dDie(); });
    // The dice are counted when the delay ends, not now, so the guide does not point at the roll
    // button if they have been spent meanwhile.
    callLater(this, engine::CallFunc::create([this] {
                  if (dice() > 0 && LayerGuide::instance != nullptr) {
                      LayerGuide::instance->LatelyStatusJigsawRollGuide(_rollButton);
                  }
              }),
              kGuideAfter);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void LayerJigsawEvent::bindNodes()
{
    engine::Node* board = childByEntry(childByEntry(_layout, kLowerBarEntry), kBoardEntry);
    engine::Node* pieces = childByEntry(board, kPiecesEntry);
    engine::Node* markers = childByEntry(board, kMarkersEntry);
    const std::string piecePrefix = stringTableEntry(kPiecePrefixEntry);
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = piecePrefix + std::to_string(i);
        // A node that is not found is stored as null, so an index still means the same piece in
        // both arrays.
        _pieceImages[static_cast<std::size_t>(i)] = pieces != nullptr ? pieces->getChildByName(name) : nullptr;
        _markers[static_cast<std::size_t>(i)] = markers != nullptr ? markers->getChildByName(name) : nullptr;
    }
    engine::Node* milestones = childByEntry(board, kMilestonesEntry);
    const std::string chestPrefix = stringTableEntry(kChestPrefixEntry);
    for (int i = 0; i < 3; ++i) {
        Milestone& milestone = _milestones[static_cast<std::size_t>(i)];
        milestone.chest = milestones != nullptr ? milestones->getChildByName(chestPrefix + std::to_string(i)) : nullptr;
        engine::Node* icon = childByEntry(milestone.chest, kChestIconEntry);
        if (icon != nullptr) {
            icon->setScale(kChestIconScale);
            // The first two chests share one animation and the last has its own. Each chest gets a
            // separate timeline object, because updateLabels sets their frames independently.
            milestone.timeline = engine::CSLoader::createTimeline(
                stringTableEntry(i < 2 ? kChestTimelineEntry : kLastChestTimelineEntry));
            icon->runAction(milestone.timeline.get());
        }
        milestone.tip = childByEntry(milestone.chest, kTipEntry);
        if (milestone.tip != nullptr) {
            // Tips are hidden by scale rather than visibility, since showTip grows them from 0 and
            // shrinks them back.
            milestone.tip->setScale(0.0f);
        }
        bindButton(childByEntry(milestone.chest, kButtonEntry), kTagFirstChest + i);
    }

    _rollPanel = childByEntry(_layout, kRollPanelEntry);
    if (_rollPanel != nullptr) {
        // The panel timelines are only attached here; updateLabels picks their frames from the
        // number of dice.
        _rollPanelTimeline = engine::CSLoader::createTimeline(stringTableEntry(kRollPanelTimelineEntry));
        _rollPanel->runAction(_rollPanelTimeline.get());
    }
    _ticketPanel = childByEntry(_layout, kTicketPanelEntry);
    if (_ticketPanel != nullptr) {
        _ticketPanelTimeline = engine::CSLoader::createTimeline(stringTableEntry(kTicketPanelTimelineEntry));
        _ticketPanel->runAction(_ticketPanelTimeline.get());
    }
    _rollButton = childByEntry<engine::ui::Widget*>(_rollPanel, kRollButtonEntry);
    bindButton(_rollButton, kTagRoll);
    bindButton(childByEntry(_rollPanel, kDiceInfoEntry), kTagDiceInfo);
    _diceTip = childByEntry(_rollPanel, kTipEntry);
    if (_diceTip != nullptr) {
        _diceTip->setScale(0.0f);
    }
    _diceLabel = childByEntry<engine::ui::Text*>(_rollPanel, kDiceLabelEntry);
    _dieTurner = childByEntry(_rollPanel, kDieTurnerEntry);
    _dieHolder = childByEntry(_dieTurner, kDieHolderEntry);
    _flatDie = childByEntry(_rollPanel, kFlatDieEntry);
    // The screen opens with the 3D die; the flat one waits for the first show_2d_dice notice.
    setVisibleIf(_flatDie, false);
    _ticketBar = childByEntry<engine::ui::LoadingBar*>(_ticketPanel, kTicketBarEntry);
    _ticketLabel = childByEntry<engine::ui::Text*>(_ticketPanel, kTicketLabelEntry);
    bindButton(childByEntry(_ticketPanel, kPlayEntry), kTagPlay);

    engine::Node* topBar = childByEntry(_layout, kTopBarEntry);
    bindButton(childByEntry(topBar, kCloseEntry), kTagClose);
    bindButton(childByEntry(topBar, kHelpEntry), kTagHelp);
    bindButton(childByEntry(topBar, kShopEntry), kTagShop);
}

void LayerJigsawEvent::moveForTallScreen()
{
    if (!isTallScreen()) {
        return;
    }
    // The whole layout was already raised by 80, so these shifts add to that: the top bar ends 160
    // higher, the two panels 80 lower, and the lower bar where it was.
    moveBy(childByEntry(_layout, kTopBarEntry), kTallLift);
    moveBy(_ticketPanel, -kTallPanelDrop);
    moveBy(_rollPanel, -kTallPanelDrop);
    moveBy(childByEntry(_layout, kLowerBarEntry), -kTallLift);
}

void LayerJigsawEvent::createDie()
{
    _die = engine::Sprite3D::create(kDieModel, kDieTexture);
    // The screen works without the model: the code that turns, hides or shows the die checks for
    // null, and a roll still reaches its result.
    if (_die == nullptr) {
        return;
    }
    _die->setScale(kDieScale);
    // The die opens resting on the face of the last saved roll.
    _die->setRotation3D(endRotations[static_cast<std::size_t>(lastFace())]);
    // The global order draws the die after nodes of order 0, wherever it sits in the tree.
    _die->setGlobalZOrder(1.0f);
    (_dieHolder != nullptr ? _dieHolder : static_cast<engine::Node*>(this))->addChild(_die);
    if (_dieHolder != nullptr) {
        // The angles are static, so a tilt set with the keys returns when the screen is opened
        // again.
        _dieHolder->setRotation3D(engine::Vec3(static_cast<float>(holderAngles[0]), static_cast<float>(holderAngles[1]),
                                               static_cast<float>(holderAngles[2])));
    }
}

void LayerJigsawEvent::setTexts()
{
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(_ticketPanel, kTicketTextEntry),
                                TextTable::getString(kTextTable, kTicketTextRow), 3);
    engine::Node* play = childByEntry(_ticketPanel, kPlayEntry);
    setLabelText(textLabelOf(play), TextTable::getString(kTextTable, kPlayTextRow));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(_rollPanel, kRollTextEntry),
                                TextTable::getString(kTextTable, kRollTextRow), 2);
}

engine::Node* LayerJigsawEvent::pieceImage(int index) const
{
    // Null means an index outside 0 to 15 or a piece the layout does not have, so callers must
    // check.
    return index >= 0 && index < kPieces ? _pieceImages[static_cast<std::size_t>(index)] : nullptr;
}

engine::Node* LayerJigsawEvent::progressMarker(int index) const
{
    return index >= 0 && index < kPieces ? _markers[static_cast<std::size_t>(index)] : nullptr;
}

engine::Node* LayerJigsawEvent::milestoneChest(int index) const
{
    return index >= 0 && index < 3 ? _milestones[static_cast<std::size_t>(index)].chest : nullptr;
}

engine::ActionTimeline* LayerJigsawEvent::milestoneTimeline(int index) const
{
    // Null also when the chest has no icon, because bindNodes creates the timeline only for an
    // icon it found.
    return index >= 0 && index < 3 ? _milestones[static_cast<std::size_t>(index)].timeline.get() : nullptr;
}

// Redraws the pieces, dice, panels, chests and tickets from the saved state and changes none of
// it, so it can be called at any time after bindNodes. It jumps straight to the final frames; when
// the last die is spent, roll calls it first and then plays the panels' change over the result.
void LayerJigsawEvent::updateLabels()
{
    for (int i = 0; i < kPieces; ++i) {
        setVisibleIf(pieceImage(i), hasPiece(i));
    }
    const int left = dice();
    setLabelText(_diceLabel, std::to_string(left));
    // The two panels take turns: with no dice the ticket panel invites the player to earn more,
    // otherwise the roll panel idles and the tickets are hidden.
    if (left < 1) {
        if (_rollPanelTimeline) {
            _rollPanelTimeline->gotoFrameAndPause(kRollPanelEmpty);
        }
        if (_ticketPanelTimeline) {
            _ticketPanelTimeline->gotoFrameAndPause(kTicketPanelShown);
        }
    } else {
        playRange(_rollPanelTimeline.get(), kRollPanelIdleStart, kRollPanelIdleEnd, true);
        if (_ticketPanelTimeline) {
            _ticketPanelTimeline->gotoFrameAndPause(kTicketPanelHidden);
        }
    }
    const int pieces = countPieces();
    for (int i = 0; i < 3; ++i) {
        engine::ActionTimeline* timeline = milestoneTimeline(i);
        if (timeline != nullptr) {
            // With 11 pieces the first two chests show as reached and the third stays closed.
            timeline->gotoFrameAndPause(pieces >= kMilestonePieces[i] ? kChestReached : kChestClosed);
        }
    }
    for (int k = 0; k < kPieces; ++k) {
        // The markers count pieces and do not tell which ones: 5 revealed pieces light markers 0
        // to 4, whatever their places in the picture.
        setVisibleIf(progressMarker(k), pieces > k);
    }
    const int tickets = ticket();
    if (_ticketBar != nullptr) {
        // The cast comes before the division, which in integers would give 0 for anything under
        // ten. 7 tickets fill 70 percent; 12 would give 120 and are capped at 100, while the label
        // still reads 12/10.
        _ticketBar->setPercent(std::min(100.0f, static_cast<float>(tickets) / kTicketsPerSet * 100.0f));
    }
    setLabelText(_ticketLabel, std::to_string(tickets) + "/" + std::to_string(kTicketsPerSet));
}

void LayerJigsawEvent::tick(float /*delta*/)
{
    if (_countdown != nullptr) {
        // The time left is asked for anew instead of counted down here, so late ticks do not add
        // up to an error.
        _countdown->setSeconds(secondsLeft());
    }
}

void LayerJigsawEvent::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    // Once the closing has begun, touches are dropped, so no popup opens from a screen about to be
    // removed.
    if (!buttonTouchReleased(sender, type) || widget == nullptr || _closing) {
        return;
    }
    const int tag = widget->getTag();
    // close and roll play sounds of their own, and roll may refuse the touch and stay silent.
    if (tag != kTagClose && tag != kTagRoll) {
        playSound("tf_win_pet");
    }
    switch (tag) {
    case kTagClose:
        close();
        break;
    case kTagHelp:
        // The name check keeps a second tap from stacking another copy. The popup goes to the
        // parent, beside this screen instead of inside it.
        if (getParent() != nullptr && getParent()->getChildByName("LayerJigsawHelp") == nullptr) {
            // Posts the notice that onShow2dDie answers, so the 3D model is hidden before the
            // popup covers the screen.
            show2dDie();
            if (LayerJigsawHelp* help = LayerJigsawHelp::create()) {
                getParent()->addChild(help, 0, "LayerJigsawHelp");
            }
        }
        break;
    case kTagShop: {
        // The same string serves the search and the adding; if they differed, the check for an
        // open shop would never find it.
        const std::string name = stringTableEntry(kShopNameEntry);
        if (getParent() != nullptr && getParent()->getChildByName(name) == nullptr) {
            show2dDie();
            if (LayerJigsawShop* shop = LayerJigsawShop::create()) {
                getParent()->addChild(shop, 0, name);
            }
        }
        break;
    }
    case kTagDiceInfo:
        showTip(_diceTip);
        break;
    case kTagRoll:
        // No check is needed here: roll itself refuses without a die or while another roll runs.
        roll();
        break;
    case kTagPlay:
        show2dDie();
        SceneHome::requestLayer(kLayerLevelStart);
        break;
    default:
        // The tag gives the chest's index: 6 less 5 is 1, the middle chest. Other tags fall
        // through without effect.
        if (tag >= kTagFirstChest && tag < kTagFirstChest + 3) {
            showTip(_milestones[static_cast<std::size_t>(tag - kTagFirstChest)].tip);
        }
        break;
    }
}

void LayerJigsawEvent::showTip(engine::Node* tip)
{
    if (tip == nullptr) {
        return;
    }
    // Stopping the running sequence first makes a second tap start the tip over; otherwise the old
    // sequence would shrink it while the new one shows it. A full run lasts 0.2 + 2 + 0.2 = 2.4
    // seconds.
    tip->stopAllActions();
    tip->setScale(0.0f);
    tip->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipGrowSeconds, 1.0f),
                                            engine::DelayTime::create(kTipStaySeconds),
                                            engine::ScaleTo::create(kTipGrowSeconds, 0.0f), nullptr));
}

void LayerJigsawEvent::close()
{
    if (_closing) {
        return;
    }
    // Set before the animation starts: from here on onButton and roll refuse, and a second close
    // cannot queue another removal.
    _closing = true;
    playSound("tf_con_deduction");
    _timeline->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    // The removal waits for the closing frames to finish. It ends the screen's life in the scene,
    // so nothing should rely on the layer after that.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create(), nullptr));
}

// Puts the flat picture in the place of the 3D model, with the face of the latest roll. It runs on
// the show_2d_dice notice, which showRollResult posts before it opens the prize popup.
void LayerJigsawEvent::onShow2dDie()
{
    if (_die != nullptr) {
        _die->setVisible(false);
    }
    if (_flatDie == nullptr) {
        return;
    }
    _flatDie->setVisible(true);
    // Before the first roll the index is -1 and the picture from the layout stays; the check also
    // guards the table lookup below.
    if (rewardIndex < 0 || rewardIndex >= kFaces) {
        return;
    }
    const std::string picture = kFacePictures[rewardIndex];
    // The node may be a widget or a plain sprite, and each takes its picture through a different
    // call.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(_flatDie)) {
        image->loadTexture(picture);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(_flatDie)) {
        sprite->setTexture(picture);
    }
}

void LayerJigsawEvent::onShow3dDie()
{
    // The guide to roll again is offered only while dice remain, as the roll button does nothing
    // without one.
    if (dice() > 0 && LayerGuide::instance != nullptr) {
        LayerGuide::instance->PoolingShowEmptyRollAgainGuide(_rollButton);
    }
    if (_die != nullptr) {
        _die->setVisible(true);
    }
    // Only the visibility changes; the picture stays loaded and rewardIndex keeps its face for the
    // next swap.
    setVisibleIf(_flatDie, false);
}

// Turns the die's holder by one degree for each key released: Q and A about x, W and S about y, E
// and D about z, the first of each pair upwards. The result lives in the static holderAngles and
// is not saved by this code.
void LayerJigsawEvent::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/)
{
    using Key = engine::EventKeyboard::KeyCode;
    switch (key) {
    case Key::KEY_A:
        holderAngles[0] = turnedAngle(holderAngles[0], -1);
        break;
    case Key::KEY_Q:
        holderAngles[0] = turnedAngle(holderAngles[0], 1);
        break;
    case Key::KEY_S:
        holderAngles[1] = turnedAngle(holderAngles[1], -1);
        break;
    case Key::KEY_W:
        holderAngles[1] = turnedAngle(holderAngles[1], 1);
        break;
    case Key::KEY_D:
        holderAngles[2] = turnedAngle(holderAngles[2], -1);
        break;
    case Key::KEY_E:
        holderAngles[2] = turnedAngle(holderAngles[2], 1);
        break;
    default:
        break;
    }
    // All three angles are set together, as the holder takes one complete rotation; after an
    // unrelated key this sets the stored angles again.
    if (_dieHolder != nullptr) {
        _dieHolder->setRotation3D(engine::Vec3(static_cast<float>(holderAngles[0]), static_cast<float>(holderAngles[1]),
                                               static_cast<float>(holderAngles[2])));
    }
}
