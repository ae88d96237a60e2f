/*
 * Builds and redraws the asia journey's board screen. init loads the layout, finds its nodes,
 * reads the kind of each place from the cells, binds the buttons and attaches the boost and task
 * widgets; updateLabels then draws the stored state. The redraw methods read position, dice,
 * stars, pot and building progress anew, so they can be called after a change in any of these.
 * Three panels take turns at the foot of the screen: an unfinished building under the token comes
 * first, then rolling, then the stars when no dice are left. isRunning is shared by all instances
 * and locks the buttons during a roll.
 */
#include "events/dice/LayerAsiaJourney.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/dice/AsiaJourneyExtraCoins.h"
#include "events/dice/AsiaJourneySuperDice.h"
#include "events/dice/AsiaJourneyTaskIcon.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "events/dice/LayerAsiaJourneyHelp.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";

// Layout and node names (string-table entries).
constexpr int kLayoutEntry = 1068;
constexpr int kCellPrefixEntry = 103;
constexpr int kCoinMarkEntry = 78;
constexpr int kPlainCellTimelineEntry = 1080;
constexpr int kFirstBuildingTimelineEntry = 1081;
constexpr int kBuildingScreenEntry = 1148;
constexpr int kExtraCoinsEntry = 1103;
constexpr int kSuperDiceEntry = 1104;
constexpr int kTaskHolderEntry = 1137;
constexpr int kButtonCloseEntry = 4;
constexpr int kButtonHelpEntry = 894;
constexpr int kBoardEntry = 3761;
constexpr int kStartMarkerEntry = 3762;
constexpr int kTokenEntry = 3763;
constexpr int kTokenTimelineEntry = 3764;
constexpr int kLandmarkEntry = 3765;
constexpr int kLandmarkPictureEntry = 3766;
constexpr int kFlashEntry = 3767;
constexpr int kLandmarkBarEntry = 3768;
constexpr int kLandmarkLabelEntry = 3769;
constexpr int kLandmarkTipEntry = 3770;
constexpr int kTopPanelEntry = 3771;
constexpr int kTitleLabelEntry = 3772;
constexpr int kPotButtonEntry = 3773;
constexpr int kPotLabelEntry = 3774;
constexpr int kGuideButtonEntry = 3775;
constexpr int kRollPanelEntry = 3776;
constexpr int kRollPanelTimelineEntry = 3777;
constexpr int kRollButtonEntry = 3778;
constexpr int kRollImageEntry = 3779;
constexpr int kDieEntry = 3780;
constexpr int kDiceLabelEntry = 3781;
constexpr int kTipEntry = 3782;
constexpr int kDieRollTimelineEntry = 3783;
constexpr int kStarPanelEntry = 3784;
constexpr int kStarPanelTimelineEntry = 3785;
constexpr int kStarBarEntry = 3786;
constexpr int kStarLabelEntry = 3787;
constexpr int kPlayButtonEntry = 3788;
constexpr int kInfoLabelEntry = 3789;
constexpr int kBuildingPanelEntry = 3790;
constexpr int kBuildingPanelTimelineEntry = 3791;
constexpr int kBuildingPictureEntry = 3792;
constexpr int kBuildingImageEntry = 3793;
constexpr int kBuildingButtonEntry = 3794;
constexpr int kLandmarkTimelineEntry = 3795;
constexpr int kLandmarkPotLabelEntry = 3796;
constexpr int kGuideTargetEntry = 3798;

// Button tags.
// The last guide step that taps the guide button.
constexpr int kLastGuideButtonStep = 2;

enum Tag : int { kTagClose = 0, kTagRoll = 1, kTagPlay = 2, kTagBuilding = 3, kTagHelp = 4, kTagGuide = 5 };

// Frames of the screen's timelines.
constexpr int kOpenEndFrame = 35;
constexpr int kCloseStartFrame = 102;
constexpr int kCloseEndFrame = 136;
// The closing frames 102 to 136 are 34 frames, which at 60 a second last 34 / 60 = 0.5667 s. The
// screen is removed after this time, so it has to change along with the frames.
constexpr float kCloseSeconds = 0.5667f;
constexpr int kTokenIdleEndFrame = 80;
// Frames 1 and 21 are the away and shown positions in the panels' timelines. The roll and star
// panels also have a leaving slide of their own, which ends on frame 370 and frame 70.
constexpr int kPanelOutFrame = 1;
constexpr int kPanelInFrame = 21;
constexpr int kRollPanelLeaveStart = 350;
constexpr int kRollPanelOutFrame = 370;
constexpr int kRollPanelIdleStart = 30;
constexpr int kRollPanelIdleEnd = 250;
// Equals the 21 frames of the roll panel's entry at 60 a second, 21 / 60 = 0.35 s, so the idle
// loop can start when the slide is over.
constexpr float kRollPanelIdleDelay = 0.35f;
constexpr int kStarPanelLeaveStart = 50;
constexpr int kStarPanelOutFrame = 70;
constexpr int kCoinMarkFrame = 20;
// Marks the pending removal, by which the screen knows it is closing.
constexpr int kClosingActionTag = 0xA51A;
constexpr int kBuildingBuiltFrame = 49;

constexpr float kTipDelay = 0.7f;
constexpr float kTipPopSeconds = 0.2f;
constexpr float kLandmarkTipStay = 3.0f;
constexpr float kLandmarkTipScale = 1.2f;
constexpr float kPotPopScale = 1.5f;
constexpr float kPotPopSeconds = 1.0f / 6.0f;
constexpr float kCoinCellSpacing = 2.0f / 60.0f;
constexpr float kTallBoardHeight = 1440.0f;
constexpr float kBoardHeight = 1280.0f;
// The full growth of the screen, 1440 - 1280 = 160. The board is raised by half of that, as it is
// placed by its centre.
constexpr float kTallTopPanelLift = 160.0f;
constexpr float kTokenScrollLift = 20.0f;

const engine::Color3B kBuiltColour(255, 255, 255);
const engine::Color3B kUnbuiltColour(128, 128, 128);
const engine::Color4B kBackdrop(0, 0, 0, 200);

// The die pictures by face: on the path and on the landmark, plain and super.
struct DieFacePictures {
    const char* path;
    const char* pathSuper;
    const char* landmark;
    const char* landmarkSuper;
};
// Indexed by face from 0; dieFacePicture picks one of the four names in a row.
constexpr DieFacePictures kDieFaces[LayerAsiaJourney::kFaces] = {
    {"than_crow.png", "than_eulerian.png", "than_park.png", "than_nice.png"},
    {"than_integrity.png", "than_full.png", "than_sickleave.png", "than_checkin.png"},
    {"than_nut.png", "than_cheap.png", "than_asp.png", "than_clause.png"},
    {"than_by.png", "than_player.png", "than_flight.png", "than_functionality.png"},
    {"than_copy.png", "than_register.png", "than_castle.png", "than_fragmentation.png"},
    {"than_keep.png", "than_stub.png", "than_identifier.png", "than_traffic.png"},
    {"than_family.png", "than_car.png", "than_information.png", "than_relax.png"},
    {"than_hungry.png", "than_dbms.png", "than_foreign.png", "than_auditorium.png"},
};
constexpr const char* kDieFaceFolder = "searching/browser/advanced/";
// Indexed by building number, with the landmark at kLandmarkIndex. buildingPicture checks against
// that constant and not against the table's length, so the two have to agree.
constexpr const char* kBuildingPictures[] = {
    "than_integrate.png", "than_yourselves.png", "than_dialogue.png", "than_practice.png",
    "than_traverse.png",  "than_boy.png",        "than_html.png",     "than_imagine.png",
};
constexpr const char* kBuildingFolder = "searching/browser/interacts/";

// Whole thousands, cut off and not rounded: 12,900 gives "+12K" and 900 gives "+0K".
std::string potText(int pot)
{
    return "+" + std::to_string(pot / 1000) + "K";
}

// Lets a refresh run again without restarting a finished slide. With 0 and 21, a panel on frame 21
// is held there, while one on any other frame, even halfway through, starts again from 0. A null
// timeline is passed over.
void playHeld(engine::ActionTimeline* timeline, int from, int to)
{
    // A panel already standing on its last frame stays there instead of replaying its slide.
    if (timeline == nullptr) {
        return;
    }
    if (timeline->getCurrentFrame() == to) {
        timeline->gotoFrameAndPlay(to, to, false);
    } else {
        timeline->gotoFrameAndPlay(from, to, false);
    }
}

// A range that starts and ends on the same frame makes the timeline stand on it, without a slide.
void putOnFrame(engine::ActionTimeline* timeline, int frame)
{
    playRange(timeline, frame, frame, false);
}

} // namespace

LayerAsiaJourney::~LayerAsiaJourney()
{
    // The observer's callback holds a bare `this`, so it may not outlive the screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // A screen taken away in the middle of a roll must not leave the next one locked.
    isRunning = false;
}

bool LayerAsiaJourney::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Stars are turned into dice before anything is drawn, so the first labels and the choice of
    // panel already count the new dice.
    convertStarsToDice();
    playSound("tf_alt_document");
    const std::string file = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(file);
    _timeline = engine::CSLoader::createTimeline(file);
    // The screen's layout is made for the normal screen's height; on a tall screen it stands for
    // the taller screen, and the backdrop behind it covers all of it.
    if (isTallScreen()) {
        _layout->setContentSize(engine::Size(_layout->getContentSize().width, kTallBoardHeight));
    }
    const engine::Size size = _layout->getContentSize();
    addChild(engine::LayerColor::create(kBackdrop, size.width, size.height), -1);
    addChild(_layout);
    _layout->runAction(_timeline.get());
    _timeline->gotoFrameAndPlay(0, kOpenEndFrame, false);

    // The order counts: readBoard looks for cells under the board that bindNodes finds,
    // bindButtons uses the panels it finds, and updateLabels at the end needs the kinds that
    // readBoard stored.
    bindNodes();
    readBoard();
    bindButtons();
    setTexts();
    attachWidgets();

    if (_tip != nullptr) {
        _tip->setScale(0.0f);
        // The tip starts at scale 0, waits 0.7 s, offers the guide its target and then pops up.
        // The callback may use `this` because the action runs on a node inside this screen.
        _tip->runAction(engine::Sequence::create(engine::DelayTime::create(kTipDelay), engine::CallFunc::create([this] {
                                                     if (LayerGuide::instance != nullptr) {
                                                         LayerGuide::instance->tryShowPatientJoinCompetition(
                                                             guideTarget(_guideButton));
                                                     }
                                                 }),
                                                 engine::ScaleTo::create(kTipPopSeconds, 1.0f), nullptr));
    }
    if (_token != nullptr) {
        playLayoutTimeline(_token, kTokenTimelineEntry, 0, kTokenIdleEndFrame, true);
    }
    engine::NotificationCenter::getInstance()->addObserver(this, "aisa_dice_changed",
                                                           [this](engine::Ref* sender) { onDiceChanged(sender); });
    // The panels are put on the frames that playHeld and showReadyState test for. A building panel
    // that is needed is then already in place, while the roll or star panel can slide in from its
    // out frame during updateLabels.
    putOnFrame(_buildingPanelTimeline, kPanelInFrame);
    putOnFrame(_rollPanelTimeline, kRollPanelOutFrame);
    putOnFrame(_starPanelTimeline, kStarPanelOutFrame);
    updateLabels();
    return true;
}

// Finds the nodes the other methods work on and stores them as plain pointers; the layout tree
// owns them. A node that the layout lacks stays null, which is why the later methods test before
// use.
void LayerAsiaJourney::bindNodes()
{
    _board = childByEntry<engine::ui::ScrollView*>(_layout, kBoardEntry);
    if (_board != nullptr) {
        _board->setScrollBarEnabled(false);
        const float height = isTallScreen() ? kTallBoardHeight : kBoardHeight;
        _board->setContentSize(engine::Size(_board->getContentSize().width, height));
        // The view grows about its centre: moved up by half of what it grew, it fills the tall
        // screen from its foot.
        if (isTallScreen()) {
            // Half of what the view grew: (1440 - 1280) / 2 = 80 points.
            _board->setPositionY(_board->getPositionY() + (kTallBoardHeight - kBoardHeight) / 2.0f);
        }
    }
    _token = childByEntry(_board, kTokenEntry);
    _landmark = childByEntry(_board, kLandmarkEntry);
    _landmarkPicture = childByEntry<engine::Sprite*>(_landmark, kLandmarkPictureEntry);
    _landmarkFlash = childByEntry(_landmark, kFlashEntry);
    _landmarkBar = childByEntry<engine::ui::LoadingBar*>(_landmark, kLandmarkBarEntry);
    _landmarkLabel = childByEntry<engine::ui::Text*>(_landmark, kLandmarkLabelEntry);
    _landmarkTip = childByEntry(_landmark, kLandmarkTipEntry);
    _landmarkPotLabel = childByEntry<engine::ui::Text*>(_landmark, kLandmarkPotLabelEntry);
    if (_landmark != nullptr) {
        _landmarkTimeline = engine::CSLoader::createTimeline(stringTableEntry(kLandmarkTimelineEntry));
        _landmark->runAction(_landmarkTimeline);
    }

    // What stands at the top of the screen goes up with the screen's top; the panels at its foot
    // stay where the foot is.
    _topPanel = childByEntry(_layout, kTopPanelEntry);
    if (isTallScreen()) {
        // The list can hold nulls for nodes the layout lacks, hence the test inside the loop.
        for (engine::Node* top : {_topPanel, childByEntry(_layout, kExtraCoinsEntry), childByEntry(_layout, kSuperDiceEntry),
                                  childByEntry(_layout, kTaskHolderEntry)}) {
            if (top != nullptr) {
                top->setPositionY(top->getPositionY() + kTallTopPanelLift);
            }
        }
    }
    _potButton = childByEntry(_topPanel, kPotButtonEntry);
    _potLabel = childByEntry<engine::ui::Text*>(_potButton, kPotLabelEntry);

    _rollPanel = childByEntry(_layout, kRollPanelEntry);
    _rollButton = childByEntry(_rollPanel, kRollButtonEntry);
    _rollImage = childByEntry(_rollButton, kRollImageEntry);
    _die = childByEntry<engine::Sprite*>(_rollButton, kDieEntry);
    _diceLabel = childByEntry<engine::ui::Text*>(_rollPanel, kDiceLabelEntry);
    _tip = childByEntry(_rollPanel, kTipEntry);
    _starPanel = childByEntry(_layout, kStarPanelEntry);
    _starBar = childByEntry<engine::ui::LoadingBar*>(_starPanel, kStarBarEntry);
    _starLabel = childByEntry<engine::ui::Text*>(_starPanel, kStarLabelEntry);
    _buildingPanel = childByEntry(_layout, kBuildingPanelEntry);
    _buildingImage = childByEntry<engine::Sprite*>(childByEntry(_buildingPanel, kBuildingPictureEntry),
                                                   kBuildingImageEntry);
    _buildingButton = childByEntry(_buildingPanel, kBuildingButtonEntry);
    _guideButton = childByEntry(_layout, kGuideButtonEntry);

    // The range is a single frame, so the panel gets its timeline and stands off the screen until
    // a refresh calls it in.
    _rollPanelTimeline = playLayoutTimeline(_rollPanel, kRollPanelTimelineEntry, kRollPanelOutFrame,
                                            kRollPanelOutFrame, false);
    if (_rollPanel != nullptr) {
        // The die's roll has a timeline of its own next to the panel's, so the die can roll
        // without disturbing the panel's position.
        _dieRollTimeline = engine::CSLoader::createTimeline(stringTableEntry(kDieRollTimelineEntry));
        _rollPanel->runAction(_dieRollTimeline);
    }
    _starPanelTimeline = playLayoutTimeline(_starPanel, kStarPanelTimelineEntry, kStarPanelOutFrame,
                                            kStarPanelOutFrame, false);
    _buildingPanelTimeline = playLayoutTimeline(_buildingPanel, kBuildingPanelTimelineEntry, kPanelInFrame,
                                                kPanelInFrame, false);
}

// Fills three things that are indexed by the same place number: the cell nodes, the path's kinds
// and the cell timelines. The layout is the source of the kinds, so a place without a cell node
// counts as plain.
void LayerAsiaJourney::readBoard()
{
    // Place 0 is the start marker. It gets no timeline, and the loops over the path begin at place
    // 1.
    _cells[0] = childByEntry(_board, kStartMarkerEntry);
    const std::string prefix = stringTableEntry(kCellPrefixEntry);
    for (int place = 1; place < AsiaJourneyPath::kPlaces; ++place) {
        // The names count from 0 while the path's cells count from 1, so place 1 is the prefix
        // followed by "0".
        engine::Node* cell = _board != nullptr ? _board->getChildByName(prefix + std::to_string(place - 1)) : nullptr;
        _cells[static_cast<std::size_t>(place)] = cell;
        // A cell without user data is plain.
        const int kind = cell != nullptr ? std::atoi(cell->getUserDataString().c_str()) : AsiaJourneyPath::kPlain;
        _path.setKind(place, kind);
        // Stays -1 for a kind that is neither plain nor a building. Such a cell gets no timeline,
        // and refreshCells and showCoinCells pass it over.
        int timelineEntry = -1;
        if (kind == AsiaJourneyPath::kPlain) {
            timelineEntry = kPlainCellTimelineEntry;
        } else if (AsiaJourneyPath::isBuilding(kind)) {
            // The building timelines follow one another in the string table: the first building
            // kind uses entry 1081, the next one 1082.
            timelineEntry = kFirstBuildingTimelineEntry + kind - AsiaJourneyPath::kFirstBuilding;
        }
        if (cell != nullptr && timelineEntry >= 0) {
            _cellTimelines[static_cast<std::size_t>(place)] = playLayoutTimeline(cell, timelineEntry, 0, 0, false);
        }
    }
}

// Every button reports to the same onButtonTouch, which tells them apart by the tag set here. Two
// nodes may share a tag when they do the same thing.
void LayerAsiaJourney::bindButtons()
{
    const struct {
        engine::Node* node;
        int tag;
    } buttons[] = {
        {_guideButton, kTagGuide},
        {childByEntry(_topPanel, kButtonCloseEntry), kTagClose},
        {_rollButton, kTagRoll},
        {childByEntry(_starPanel, kPlayButtonEntry), kTagPlay},
        {_buildingButton, kTagBuilding},
        {childByEntry(_topPanel, kButtonHelpEntry), kTagHelp},
        // Tapping the building's picture closes the screen, as the close button does.
        {childByEntry(_buildingPanel, kBuildingPictureEntry), kTagClose},
    };
    for (const auto& entry : buttons) {
        // A node that is absent or cannot be bound gives null and is left without a tag; the other
        // buttons still work.
        if (engine::ui::Widget* widget = bindButtonTouch(entry.node, this)) {
            widget->setTag(entry.tag);
        }
    }
    // Only the first guides tap the guide button; past them it would catch the board's touches
    // in the middle of the screen for nothing.
    if (_guideButton != nullptr && guideStep() > kLastGuideButtonStep) {
        _guideButton->setVisible(false);
    }
}

void LayerAsiaJourney::setTexts()
{
    setLabelText(childByEntry<engine::ui::Text*>(_topPanel, kTitleLabelEntry), TextTable::getString(kTexts, 30));
    setLabelText(textLabelOf(_tip), TextTable::getString(kTexts, 15));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(_starPanel, kInfoLabelEntry),
                                TextTable::getString(kTexts, 27), 3);
    setLabelText(textLabelOf(childByEntry(_starPanel, kPlayButtonEntry)), TextTable::getString(kTexts, 34));
    setLabelText(textLabelOf(childByEntry(_buildingPanel, kBuildingButtonEntry)), TextTable::getString(kTexts, 34));
    setLabelText(textLabelOf(_landmarkTip), TextTable::getString(kTexts, 28));
}

void LayerAsiaJourney::attachWidgets()
{
    // Kept in a member because openShop later looks at whether this button's layout is visible to
    // decide which shop to open.
    _extraCoins = AsiaJourneyExtraCoins::create();
    _extraCoins->attachToLayout(childByEntry(_layout, kExtraCoinsEntry), this);
    _superDice = AsiaJourneySuperDice::create();
    _superDice->attachToLayout(childByEntry(_layout, kSuperDiceEntry), this);
    // No pointer is kept: the icon joins this screen as a child and redraws itself on its own
    // notification.
    AsiaJourneyTaskIcon::create()->attachToLayout(childByEntry(_layout, kTaskHolderEntry), this);
}

void LayerAsiaJourney::openShop(engine::Node* parent) const
{
    if (parent == nullptr) {
        return;
    }
    // The shop follows the boost button on show: a visible extra-coins button opens the
    // extra-coins shop, and in any other case, also when that button or its layout is null, the
    // super-dice shop opens.
    const bool extraCoins = _extraCoins != nullptr && _extraCoins->layoutNode() != nullptr &&
                            _extraCoins->layoutNode()->isVisible();
    const std::string name =
        extraCoins ? LayerAsiaJourneyShopExtraCoins::nodeName() : LayerAsiaJourneyShopSuperDice::nodeName();
    // One shop at a time: a shop already open stays the one shown.
    if (parent->getChildByName(name) != nullptr) {
        return;
    }
    if (extraCoins) {
        parent->addChild(LayerAsiaJourneyShopExtraCoins::create(), 0, name);
    } else {
        parent->addChild(LayerAsiaJourneyShopSuperDice::create(), 0, name);
    }
}

// Opens the screen for the building under the token and does nothing on a place that is no
// building. The screen is added next to this one, under the same parent.
void LayerAsiaJourney::openBuildingScreen()
{
    engine::Node* parent = getParent();
    const int kind = _path.kindAt(boardPosition());
    if (parent == nullptr || !AsiaJourneyPath::isBuilding(kind)) {
        return;
    }
    // The index is a static member, set before create() so that the new screen can already read it
    // while it is built.
    LayerAsiaJourneyBuilding::buildingIndex = kind - AsiaJourneyPath::kFirstBuilding;
    const std::string name = stringTableEntry(kBuildingScreenEntry);
    // The name serves twice: it stops a second building screen here, and onDiceChanged looks for
    // it to learn whether one is open.
    if (parent->getChildByName(name) == nullptr) {
        parent->addChild(LayerAsiaJourneyBuilding::create(), 0, name);
    }
}

void LayerAsiaJourney::setPlayEnabled(bool enabled) const
{
    if (SceneHome::instance != nullptr) {
        SceneHome::instance->setPlayEnabled(enabled);
    }
}

// Null means either a place outside the path or a place whose node the layout lacks, so callers
// need one test for both.
engine::Node* LayerAsiaJourney::cellNode(int place) const
{
    if (place < 0 || place >= AsiaJourneyPath::kPlaces) {
        return nullptr;
    }
    return _cells[static_cast<std::size_t>(place)];
}

engine::Node* LayerAsiaJourney::guideTarget(engine::Node* button)
{
    // A guide passes its tap on at its target's origin: the button's centre mark puts that in
    // the middle of the button instead of on its edge.
    engine::Node* centre = childByEntry(button, kGuideTargetEntry);
    return centre != nullptr ? centre : button;
}

engine::Node* LayerAsiaJourney::diceCounterNode() const
{
    return _diceLabel;
}

// Acts on a finished tap. During a roll isRunning turns every button off, the close button
// included, so the screen cannot be closed or a second roll started from here.
void LayerAsiaJourney::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || isRunning) {
        return;
    }
    auto* button = dynamic_cast<engine::Node*>(sender);
    switch (button->getTag()) {
    case kTagClose:
        // The pending removal carries this tag, so a second tap on close, or on the building's
        // picture, does not restart the closing frames or queue another removal.
        if (getActionByTag(kClosingActionTag) != nullptr) {
            return;
        }
        playRange(_timeline.get(), kCloseStartFrame, kCloseEndFrame, false);
        playSound("tf_con_deduction");
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create(),
                                           nullptr))
            ->setTag(kClosingActionTag);
        break;
    case kTagRoll:
        rollDice();
        break;
    case kTagPlay:
        playSound("tf_win_pet");
        SceneHome::requestLayer(kLayerLevelStart);
        break;
    case kTagBuilding:
        playSound("tf_win_pet");
        openBuildingScreen();
        break;
    case kTagHelp:
        playSound("tf_win_pet");
        // The name check keeps a second tap from stacking another help popup on the first.
        if (getParent() != nullptr && getParent()->getChildByName("LayerAsiaJourneyHelp") == nullptr) {
            getParent()->addChild(LayerAsiaJourneyHelp::create(), 0, "LayerAsiaJourneyHelp");
        }
        break;
    case kTagGuide:
        if (LayerGuide::instance == nullptr || _guideButton == nullptr) {
            break;
        }
        // The invisible steps of the guide run through one button: at step 1 it moves to the top
        // panel and the guide points there, at step 2 it is hidden and the guide goes on to the
        // die. Later steps do nothing here.
        if (guideStep() == 1) {
            if (_topPanel != nullptr) {
                _guideButton->setPosition(_topPanel->getPosition());
            }
            LayerGuide::instance->tryShowLiveFinishClass(_topPanel);
        } else if (guideStep() == kLastGuideButtonStep) {
            _guideButton->setVisible(false);
            LayerGuide::instance->tryShowGrandmaRollBinding(_die);
        }
        break;
    default:
        break;
    }
}

// Redraws the whole screen from the stored state. The token is placed first because scrollToToken
// reads its height.
void LayerAsiaJourney::updateLabels()
{
    const int place = boardPosition();
    if (_token != nullptr) {
        if (engine::Node* cell = cellNode(place)) {
            _token->setPosition(cell->getPosition());
        }
        // On the last cell the token disappears; from there on the landmark takes its place, and
        // the die shows its landmark pictures.
        _token->setVisible(place < AsiaJourneyPath::kLastCell);
    }
    // Zero seconds makes the board jump to the token instead of gliding there.
    scrollToToken(0.0f);
    refreshDicePanel();
    refreshCells();
    refreshLandmark();
    refreshPotLabels();
}

// Sets each cell straight to its final frame, without animation; showCoinCells is the animated way
// to the same coin frame.
void LayerAsiaJourney::refreshCells()
{
    const int place = boardPosition();
    const bool coins = extraCoinsSecondsLeft() > 0;
    for (int cell = 1; cell < AsiaJourneyPath::kPlaces; ++cell) {
        engine::ActionTimeline* timeline = _cellTimelines[static_cast<std::size_t>(cell)];
        const int kind = _path.kindAt(cell);
        if (timeline == nullptr) {
            continue;
        }
        if (kind == AsiaJourneyPath::kPlain) {
            putOnFrame(timeline, coins ? kCoinMarkFrame : 0);
        } else if (AsiaJourneyPath::isBuilding(kind)) {
            // A building behind the token counts as built whatever its progress says. With the
            // token on place 15, one on place 12 is built; with the token on 12 it is built once
            // its progress is full, and one on place 20 is not yet.
            const bool built = cell < place ||
                               (cell == place && buildingProgress(kind - AsiaJourneyPath::kFirstBuilding) >= kBuildingFull);
            putOnFrame(timeline, built ? kBuildingBuiltFrame : 0);
        }
    }
}

void LayerAsiaJourney::refreshLandmark()
{
    const int progress = buildingProgress(kLandmarkIndex);
    if (_landmarkPicture != nullptr) {
        showBuildingImage(_landmarkPicture, kLandmarkIndex);
        _landmarkPicture->setColor(progress >= kLandmarkFull ? kBuiltColour : kUnbuiltColour);
    }
    if (_landmarkBar != nullptr) {
        // The progress goes in as the percent itself: 40 fills the bar to 40 per cent.
        _landmarkBar->setPercent(static_cast<float>(progress));
    }
    setLabelText(_landmarkLabel, std::to_string(progress) + "/" + std::to_string(kLandmarkFull));
    // The tip is for a player who has reached the last cell and not yet put anything into the
    // landmark; the first progress ends it.
    if (boardPosition() >= AsiaJourneyPath::kLastCell && progress == 0) {
        popLandmarkTip();
    }
}

void LayerAsiaJourney::popLandmarkTip()
{
    if (_landmarkTip == nullptr) {
        return;
    }
    // An earlier tip may still be running, and two scale sequences on one node would pull against
    // each other. One showing lasts 0.2 + 3.0 + 0.2 = 3.4 s.
    _landmarkTip->stopAllActions();
    _landmarkTip->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipPopSeconds, kLandmarkTipScale),
                                                     engine::DelayTime::create(kLandmarkTipStay),
                                                     engine::ScaleTo::create(kTipPopSeconds, 0.0f), nullptr));
}

void LayerAsiaJourney::refreshPotLabels()
{
    const std::string text = potText(coinPot());
    setLabelText(_potLabel, text);
    setLabelText(_landmarkPotLabel, text);
}

// Draws the counters and then picks the one panel that belongs at the foot of the screen. It can
// run often, as a panel already in place is not slid in again.
void LayerAsiaJourney::refreshDicePanel()
{
    setLabelText(_diceLabel, std::to_string(dice()));
    showDieFace(_die, boardPosition() >= AsiaJourneyPath::kLastCell);
    const int collected = stars();
    if (_starBar != nullptr) {
        // The casts keep the fraction; with whole numbers the bar would stay empty until the set
        // is full.
        _starBar->setPercent(static_cast<float>(collected) / static_cast<float>(kStarsPerSet) * 100.0f);
    }
    setLabelText(_starLabel, std::to_string(collected) + "/" + std::to_string(kStarsPerSet));

    const int kind = _path.kindAt(boardPosition());
    // An unfinished building comes before the dice count: the roll and star panels are put away at
    // once, and the return keeps the choice below from bringing them back.
    if (AsiaJourneyPath::isBuilding(kind) && buildingProgress(kind - AsiaJourneyPath::kFirstBuilding) < kBuildingFull) {
        playHeld(_buildingPanelTimeline, 0, kPanelInFrame);
        showBuildingImage(_buildingImage, kind - AsiaJourneyPath::kFirstBuilding);
        putOnFrame(_rollPanelTimeline, kPanelOutFrame);
        putOnFrame(_starPanelTimeline, kPanelOutFrame);
        return;
    }
    putOnFrame(_buildingPanelTimeline, kPanelOutFrame);
    // Only reached when no building is waiting. No dice brings in the star panel, one or more
    // brings in the roll panel.
    if (dice() < 1) {
        showNoDiceState();
    } else {
        showReadyState();
    }
}

void LayerAsiaJourney::showNoDiceState()
{
    playHeld(_rollPanelTimeline, kRollPanelLeaveStart, kRollPanelOutFrame);
    playHeld(_starPanelTimeline, 0, kPanelInFrame);
}

// Brings the roll panel in and starts its idle loop once it has arrived. The star panel leaves by
// its own slide, or stays put if it is already out.
void LayerAsiaJourney::showReadyState()
{
    playHeld(_starPanelTimeline, kStarPanelLeaveStart, kStarPanelOutFrame);
    if (_rollPanelTimeline == nullptr) {
        return;
    }
    // From its out frame the panel slides in over frames 0 to 21. In any other position, the idle
    // loop included, it is set straight to frame 21, so a refresh in the middle of things shows no
    // second entry.
    if (_rollPanelTimeline->getCurrentFrame() == kRollPanelOutFrame) {
        _rollPanelTimeline->gotoFrameAndPlay(0, kPanelInFrame, false);
    } else {
        putOnFrame(_rollPanelTimeline, kPanelInFrame);
    }
    engine::ActionTimeline* timeline = _rollPanelTimeline;
    callLater(this, engine::CallFunc::create([timeline] {
                  // The frame is tested again after the delay because the panel may have been put
                  // away meanwhile. It also stops a second waiting call from restarting the loop:
                  // the first one has already moved the panel on to frame 30.
                  if (timeline->getCurrentFrame() == kPanelInFrame) {
                      timeline->gotoFrameAndPlay(kRollPanelIdleStart, kRollPanelIdleEnd, true);
                  }
              }),
              kRollPanelIdleDelay);
}

void LayerAsiaJourney::showDieFace(engine::Sprite* die, bool onLandmark)
{
    const int face = lastFace();
    // A last face beyond the table leaves the die's present picture as it is.
    if (die == nullptr || face >= kFaces) {
        return;
    }
    die->setSpriteFrame(dieFacePicture(face, onLandmark, superDiceSecondsLeft() > 0));
}

void LayerAsiaJourney::showBuildingImage(engine::Sprite* picture, int building)
{
    // The landmark's own index is allowed, as its picture is the last one a building number can
    // reach.
    if (picture == nullptr || building < 0 || building > kLandmarkIndex) {
        return;
    }
    picture->setSpriteFrame(buildingPicture(building));
}

// Chooses by two questions, landmark or path and super or plain. Face 0 on the path with plain
// dice gives the folder followed by "than_crow.png". A face outside the table gives an empty
// string.
std::string LayerAsiaJourney::dieFacePicture(int face, bool onLandmark, bool super)
{
    if (face < 0 || face >= kFaces) {
        return "";
    }
    const DieFacePictures& pictures = kDieFaces[face];
    const char* name = onLandmark ? (super ? pictures.landmarkSuper : pictures.landmark)
                                  : (super ? pictures.pathSuper : pictures.path);
    return std::string(kDieFaceFolder) + name;
}

std::string LayerAsiaJourney::buildingPicture(int building)
{
    if (building < 0 || building > kLandmarkIndex) {
        return "";
    }
    return std::string(kBuildingFolder) + kBuildingPictures[building];
}

// Scrolls so that the token stands in the middle of the screen where the board allows it. Percent
// 100 is the board's foot and 0 its top, while heights count upwards, hence the subtraction.
void LayerAsiaJourney::scrollToToken(float seconds)
{
    if (_board == nullptr || _token == nullptr) {
        return;
    }
    const float y = _token->getPositionY() + kTokenScrollLift;
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    const float range = _board->getInnerContainerSize().height - _board->getContentSize().height;
    float percent = 100.0f;
    // A board no taller than its view does not scroll: it stays at its start.
    if (y > visible / 2.0f && range > 0.0f) {
        // With a visible height of 1280, a scroll range of 2000 and y at 1640, the token is 1640 -
        // 640 = 1000 above the middle, so 100 - 50 = 50 per cent. A token in the lower half keeps
        // 100, and the clamp stops at the top.
        percent = std::clamp(100.0f - (y - visible / 2.0f) / range * 100.0f, 0.0f, 100.0f);
    }
    _board->scrollToPercentVertical(percent, seconds, false);
}

void LayerAsiaJourney::addToCoinPot(int amount)
{
    // The coins are the player's as soon as the chest gives them; the counter follows.
    setCoinPot(saturatingAdd(coinPot(), amount));
    // The pot is already stored at this point, so a screen closed during the animation loses the
    // show and not the coins.
    playPotGrowth();
}

// Without a pot button there is nothing to animate, so the labels change at once.
void LayerAsiaJourney::playPotGrowth()
{
    if (_potButton == nullptr) {
        refreshPotLabels();
        return;
    }
    addParticleEffect(_potButton, "table/sing_modem.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1.0f)
        ->setLocalZOrder(100);
    // The new sum appears when the button is at its largest: it grows for 1/6 s, changes its text,
    // waits 1/6 s and shrinks for 1/6 s, half a second in all.
    _potButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPotPopSeconds, kPotPopScale), engine::CallFunc::create([this] { refreshPotLabels(); }),
        engine::DelayTime::create(kPotPopSeconds), engine::ScaleTo::create(kPotPopSeconds, 1.0f), nullptr));
}

// Lets the coin marks appear one after another along the path. Only plain cells with a timeline
// take part, and the stored state is not changed.
void LayerAsiaJourney::showCoinCells()
{
    int k = 0;
    for (int place = 1; place < AsiaJourneyPath::kPlaces; ++place) {
        engine::Node* cell = _cells[static_cast<std::size_t>(place)];
        engine::ActionTimeline* timeline = _cellTimelines[static_cast<std::size_t>(place)];
        if (_path.kindAt(place) != AsiaJourneyPath::kPlain || cell == nullptr || timeline == nullptr) {
            continue;
        }
        engine::Node* mark = childByEntry(cell, kCoinMarkEntry);
        // A cell whose mark is already visible is passed over, so a longer boost does not replay
        // the marks that are there.
        if (mark != nullptr && mark->isVisible()) {
            continue;
        }
        // The delay is run on the cell that owns the timeline, so both go together. The fourth
        // cell to play has k = 3 and waits 3 * 2 / 60 = 0.1 s.
        callLater(cell, engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(1, kCoinMarkFrame, false); }),
                  static_cast<float>(k) * kCoinCellSpacing);
        // Counts the cells that play and not the places, so skipped cells leave no gap in the
        // wave.
        ++k;
    }
}

void LayerAsiaJourney::onDiceChanged(engine::Ref*)
{
    // The building screen shows the dice itself while it is open.
    if (getParent() != nullptr && childByEntry(getParent(), kBuildingScreenEntry) != nullptr) {
        return;
    }
    // Only the dice panel is redrawn; the token, the cells and the scroll position stay as they
    // are when dice arrive.
    refreshDicePanel();
}
