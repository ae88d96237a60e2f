/*
 * Decides whether the home map shows a villa and which one, and builds the layer for it from saved
 * progress. initVillaState has to run first: it sets villaOpen and villaIndex, and init copies
 * that index into the new layer. init then loads the villa's layout and binds its widgets to one
 * touch handler. The saved furniture index, a count of the pieces built in order, drives the rest:
 * it decides which pieces, old versions and extra parts are visible and where refreshBuildHint
 * puts the build button and the panel.
 */
#include "build/LayerVilla.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "build/LayerHomeBuild.h"
#include "build/LayerVillaSelect.h"
#include "build/VillaData.h"
#include "build/VillaKeys.h"
#include "build/VillaSkeletons.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kShowVillaViewNotice = "show_villa_view";
constexpr const char* kTickKey = "LayerVilla::onTimerTick";
constexpr int kStarsForGuideAbove = 2;
constexpr int kMaxStarCost = 6;
// The villa replaces the home build once the last area has all its items.
constexpr int kVillaArea = 1;
constexpr int kVillaAfterItems = 15;

constexpr int kLayoutZ = 2;
constexpr int kMapEntry = 219;
// Names three nodes: the button holder under the map, and the widget inside the button holder and
// inside the panel holder.
constexpr int kButtonHolderEntry = 792;
constexpr int kButtonHolderTimelineEntry = 796;
constexpr int kPanelHolderEntry = 793;
constexpr int kPanelTimelineEntry = 797;
constexpr int kPanelBodyEntry = 845;
constexpr int kConfirmEntry = 846;
constexpr int kPanelTextEntry = 280;
constexpr int kPriceEntry = 849;
constexpr int kBackdropEntry = 253;
constexpr int kPetEntry = 850;
constexpr int kSpeechEntry = 851;
constexpr int kButtonLoopTo = 130;

const engine::Vec2 kPointerPosition(3.0f, -4.0f);
const engine::Vec2 kPetSkeletonPosition(65.0f, 166.0f);
constexpr int kSpeechZ = 20;
const engine::Vec2 kSpeechPosition(270.0f, 270.0f);

// The pet first idles 6.83, 8.5 or 10.17 s before its chain restarts.
constexpr float kFirstIdleStep = 1.666667f;
constexpr float kFirstIdleBase = 5.166667f;

// In the first villa piece 12 goes again once piece 13 replaces it.
constexpr int kReplacedPiece = 12;
// The furniture index counts built pieces, so 14 means pieces 0 to 13 are built and piece 12 gives
// way to 13; at 13, piece 12 still shows.
constexpr int kReplacedFrom = 14;

} // namespace

const std::array<int, LayerVilla::kVillaCount> LayerVilla::pieceCounts{24, 29, 27, 26, 26};

// ---------------------------------------------------------------------------------------------
// The saved state.

int LayerVilla::villaStars()
{
    return getSavedInt(villa_keys::kStars, 0);
}

void LayerVilla::setVillaStars(int stars)
{
    setSavedInt(villa_keys::kStars, stars);
}

int LayerVilla::pieceStarCostOf(int villa)
{
    // Villa 0 gives 3, villa 1 gives 6, and from villa 2 on the cap holds the price at 6 (villa 4
    // would give 15). Numbers outside 0 to 4 count as the nearest villa.
    return std::min(3 * std::clamp(villa, 0, kVillaCount - 1) + 3, kMaxStarCost);
}

int LayerVilla::pieceStarCost()
{
    return pieceStarCostOf(villaIndex);
}

void LayerVilla::initVillaState()
{
    const int newest = getSavedInt(villa_keys::kNewestVilla, 0);
    setSavedBool(villa_keys::unlocked(0).c_str(), true);
    setSavedBool(villa_keys::kRedDot, false);
    const int picked = getSavedInt(villa_keys::kPickedVilla, -1);
    // A pick counts for one home map: it is used and reset to -1 here, so the next call without a
    // new pick falls back to the newest villa.
    if (picked == -1) {
        villaIndex = newest;
    } else {
        villaIndex = picked;
        setSavedInt(villa_keys::kPickedVilla, -1);
    }
    // A strange saved villa number shows the nearest villa; the saved value stays as it is.
    villaIndex = std::clamp(villaIndex, 0, kVillaCount - 1);
    // With the last villa complete the home build returns, unless a villa was picked. Villa 4
    // complete and 2 picked shows villa 2; the next call, with no pick left, makes villaOpen
    // false.
    const bool allDone = picked == -1 && getSavedBool(villa_keys::completed(kVillaCount - 1).c_str(), false);
    villaOpen = LayerHomeBuild::builtItemCount(kVillaArea) >= kVillaAfterItems && !allDone;
    instance = nullptr;
}

bool LayerVilla::shouldShowGuide()
{
    // More than 2 stars means at least 3, the price of one piece in villa 0.
    return villaOpen && villaStars() > kStarsForGuideAbove && !getSavedBool(villa_keys::kGuideDone, false);
}

// ---------------------------------------------------------------------------------------------
// The layer.

LayerVilla::~LayerVilla()
{
    // The observer and the timer callback both hold this layer's pointer, so neither may outlive
    // it. The timer is found by the same key that init gave to schedule.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
    // A newer layer may have taken the slot by now, and it must keep it.
    if (instance == this) {
        instance = nullptr;
    }
}

const VillaData& LayerVilla::data() const
{
    return VillaData::of(_villa);
}

SceneHome* LayerVilla::home() const
{
    if (auto* parent = dynamic_cast<SceneHome*>(getParent())) {
        return parent;
    }
    return SceneHome::instance;
}

bool LayerVilla::inputOpen() const
{
    const SceneHome* scene = home();
    return scene == nullptr || scene->isSnowy();
}

void LayerVilla::setInput(bool open)
{
    if (SceneHome* scene = home()) {
        scene->setPlayEnabled(open);
    }
}

int LayerVilla::readFurnitureIndex()
{
    // Reads the saved value again on each call, so the cached index follows a build that has been
    // saved; a villa with nothing saved starts at 0.
    _furnitureIndex = getSavedInt(villa_keys::furniture(_villa).c_str(), 0);
    return _furnitureIndex;
}

bool LayerVilla::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    instance = this;
    // The layer keeps its own villa number, so a later initVillaState cannot change it under a
    // living layer. data() and the furniture key depend on it and come after.
    _villa = villaIndex;
    const VillaData& villa = data();
    // Needed before the widgets are bound, because their tags follow the piece count: with 24
    // pieces, the pieces use 0 to 23 and the build button, panel and confirm button 25, 26 and 27,
    // below the pet's 100.
    _pieceCount = villa.pieces;
    _maxVilla = getSavedInt(villa_keys::kNewestVilla, 0);
    readFurnitureIndex();
    _panelOpen = false;
    _petBusy = false;
    _placePetAtSpot = true;
    _idleElapsed = 0.0f;
    // The random part is 1, 2 or 3 steps; a draw of 2 gives 2 * 1.666667 + 5.166667, about 8.5
    // seconds.
    _idleInterval = static_cast<float>(std::rand() % 3 + 1) * kFirstIdleStep + kFirstIdleBase;

    _layout = engine::CSLoader::createNode(villa.layoutFile);
    _layout->setPosition(villa.layoutPosition);
    addChild(_layout, kLayoutZ);
    _map = childByEntry(_layout, kMapEntry);
    _buttonHolder = childByEntry(_map, kButtonHolderEntry);
    _panelHolder = childByEntry(_map, kPanelHolderEntry);
    _buildButton = bindVillaWidget(childByEntry(_buttonHolder, kButtonHolderEntry), buildButtonTag());
    _panel = bindVillaWidget(childByEntry(_panelHolder, kButtonHolderEntry), panelTag());

    _buttonHolderTimeline = playLayoutTimeline(_buttonHolder, kButtonHolderTimelineEntry, 0, 0, false);
    loopTimelineLater(_buildButton, _buttonHolderTimeline.get(), 0, kButtonLoopTo, 0);

    _pointer = createVillaPointer();
    _pointer->setPosition(kPointerPosition);
    // Shown once the guide has run and the stars exceed the price of two pieces: at least 7 stars
    // in villa 0, at least 13 in the others.
    _pointer->setVisible(getSavedBool(villa_keys::kGuideDone, false) &&
                         villaStars() > 2 * pieceStarCostOf(_villa));
    if (_buttonHolder != nullptr) {
        _buttonHolder->addChild(_pointer);
    }

    _panelTimeline = playLayoutTimeline(_panelHolder, kPanelTimelineEntry, 0, 0, false);
    if (_panelTimeline) {
        _panelTimeline->gotoFrameAndPause(0);
    }
    // An index equal to the piece count means the villa is complete. refreshBuildHint returns
    // early in that case and so leaves both holders hidden.
    if (_furnitureIndex >= _pieceCount) {
        setVisibleIf(_buttonHolder, false);
        setVisibleIf(_panelHolder, false);
    }
    bindVillaWidget(childByEntry(_layout, kBackdropEntry), kBackdropTag);

    // Comes before setUpExtraParts, which reaches button parts through the pieces bound here.
    setUpPieces();
    setUpExtraParts();

    engine::Node* body = childByEntry(_panel, kPanelBodyEntry);
    bindVillaWidget(body, panelTag());
    _confirmButton = bindVillaWidget(childByEntry(body, kConfirmEntry), confirmTag());
    _panelText = childByEntry<engine::ui::Text*>(body, kPanelTextEntry);
    _priceLabel = childByEntry<engine::ui::Text*>(_confirmButton, kPriceEntry);
    setLabelText(_priceLabel, std::to_string(pieceStarCostOf(_villa)));

    // The chain starts now, but its first restart comes at the drawn time, not the chain's own.
    const float firstIdle = _idleInterval;
    setUpPet();
    _idleInterval = firstIdle;

    schedule([this](float dt) { onTimerTick(dt); }, 1.0f / 60.0f, kTickKey);
    focusNextPiece(1);
    refreshBuildHint();
    engine::NotificationCenter::getInstance()->addObserver(this, kShowVillaViewNotice,
                                                           [this](engine::Ref*) { onShowVillaView(); });
    // A finished newest villa whose completion never ran (the game closed during the last
    // build's show) completes now, once the layer is on the map.
    if (_furnitureIndex >= _pieceCount && _maxVilla == _villa &&
        !getSavedBool(villa_keys::completed(_villa).c_str(), false)) {
        runAction(engine::CallFunc::create([this] { checkCompletion(); }));
    }
    return true;
}

engine::ui::Widget* LayerVilla::bindVillaWidget(engine::Node* node, int tag)
{
    engine::ui::Widget* widget =
        bindTouch(node, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onVillaTouch(sender, type); });
    if (widget != nullptr) {
        widget->setTag(tag);
    }
    return widget;
}

void LayerVilla::setUpPieces()
{
    const VillaData& villa = data();
    engine::Node* guides = nullptr;
    for (int v = 1; v <= kVillaCount; ++v) {
        engine::Node* node = _buildButton != nullptr
                                 ? _buildButton->getChildByName("node_guide_" + std::to_string(v))
                                 : nullptr;
        // Guide groups are named from 1, so villa 0 uses node_guide_1; the furniture and the guide
        // pictures count from 0.
        setVisibleIf(node, v == _villa + 1);
        if (v == _villa + 1) {
            guides = node;
        }
    }
    _pieces.assign(static_cast<std::size_t>(_pieceCount), nullptr);
    _oldPieces.assign(static_cast<std::size_t>(_pieceCount), nullptr);
    _guidePictures.assign(static_cast<std::size_t>(_pieceCount), nullptr);
    for (int i = 0; i < _pieceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        engine::Node* node = _map != nullptr ? _map->getChildByName("furniture_" + std::to_string(i)) : nullptr;
        _pieces[k] = bindVillaWidget(node, i);
        _guidePictures[k] = guides != nullptr ? guides->getChildByName("guide_" + std::to_string(i)) : nullptr;
        bool shown = i < _furnitureIndex;
        if (_villa == 0 && i == kReplacedPiece && _furnitureIndex >= kReplacedFrom) {
            shown = false;
        }
        setVisibleIf(node, shown);
        if (villa.hasOldVersion(i) && _map != nullptr) {
            _oldPieces[k] = _map->getChildByName("furniture_old_" + std::to_string(i));
            // The old version goes once its replacement is built; before that the visibility from
            // the layout is kept.
            if (i < _furnitureIndex) {
                setVisibleIf(_oldPieces[k], false);
            }
        }
    }
}

void LayerVilla::setUpExtraParts()
{
    const VillaData& villa = data();
    _extraParts.clear();
    for (const VillaData::ExtraPart& part : villa.extraParts) {
        engine::Node* node = childByEntry(_map, part.entry);
        // Null nodes are stored too, because extraPart pairs this list with villa.extraParts by
        // position. The owning piece's number becomes the tag, so a touch on the part reaches the
        // handler as one on the piece.
        _extraParts.push_back(node);
        bindVillaWidget(node, part.piece);
        if (villa.hidesExtraParts) {
            // An index above the piece number means the piece is built: a part of piece 4 shows
            // from index 5 on.
            setVisibleIf(node, _furnitureIndex > part.piece);
        }
    }
    _buttonParts.clear();
    for (const VillaData::RevealStep& step : villa.revealSteps) {
        if (step.kind != VillaData::RevealStep::Kind::PopPart || step.ownerPiece < 0) {
            continue;
        }
        engine::Node* node = childByEntry(piece(step.ownerPiece), step.target);
        // Several steps may name the same node; it is kept once, under the owner of the first
        // step.
        const bool known = std::any_of(_buttonParts.begin(), _buttonParts.end(),
                                       [node](const auto& entry) { return entry.second == node; });
        if (node != nullptr && !known) {
            _buttonParts.emplace_back(step.ownerPiece, node);
            node->setVisible(_furnitureIndex >= VillaData::kButtonPartsFrom);
        }
    }
}

void LayerVilla::setUpPet()
{
    _petNode = childByEntry<engine::ui::Widget*>(_map, kPetEntry);
    // Without a pet node the skeleton, bubble and label stay null and the bubble timeline stays
    // empty, so code using them has to expect that.
    if (_petNode == nullptr) {
        return;
    }
    bindVillaWidget(_petNode, kPetTag);
    _petNode->setScale(1.0f);
    _petSkeleton = createVillaPet(1.0f);
    _petSkeleton->setPosition(kPetSkeletonPosition);
    _petNode->addChild(_petSkeleton);
    playPetIdle();

    const std::string speech = stringTableEntry(kSpeechEntry);
    _speechBubble = engine::CSLoader::createNode(speech);
    _speechBubble->setPosition(kSpeechPosition);
    _petNode->addChild(_speechBubble, kSpeechZ);
    _bubbleTimeline = engine::CSLoader::createTimeline(speech);
    _speechBubble->runAction(_bubbleTimeline.get());
    _bubbleTimeline->gotoFrameAndPause(0);
    _speechLabel = childByEntry<engine::ui::Text*>(_speechBubble->getChildByName("guide"), kPanelTextEntry);
}

engine::ui::Widget* LayerVilla::piece(int index) const
{
    return index >= 0 && index < static_cast<int>(_pieces.size()) ? _pieces[static_cast<std::size_t>(index)] : nullptr;
}

engine::Node* LayerVilla::oldPiece(int index) const
{
    return index >= 0 && index < static_cast<int>(_oldPieces.size()) ? _oldPieces[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

engine::Node* LayerVilla::extraPart(int entry) const
{
    const std::vector<VillaData::ExtraPart>& parts = data().extraParts;
    for (std::size_t i = 0; i < parts.size() && i < _extraParts.size(); ++i) {
        if (parts[i].entry == entry) {
            return _extraParts[i];
        }
    }
    return nullptr;
}

engine::Node* LayerVilla::guidePicture(int index) const
{
    return index >= 0 && index < static_cast<int>(_guidePictures.size())
               ? _guidePictures[static_cast<std::size_t>(index)]
               : nullptr;
}

engine::Sprite* LayerVilla::starSprite(int index) const
{
    return index >= 0 && index < static_cast<int>(_stars.size()) ? _stars[static_cast<std::size_t>(index)] : nullptr;
}

void LayerVilla::onShowVillaView()
{
    if (getParent() == nullptr) {
        return;
    }
    if (LayerVillaSelect* select = LayerVillaSelect::create()) {
        getParent()->addChild(select, 0, LayerVillaSelect::kNodeName);
    }
}

void LayerVilla::refreshBuildHint()
{
    const int index = readFurnitureIndex();
    if (index >= _pieceCount) {
        return;
    }
    const VillaData& villa = data();
    const engine::Vec2 hint = villa.hintPoint(index);
    if (_buttonHolder != nullptr) {
        _buttonHolder->setVisible(true);
        _buttonHolder->setPosition(hint);
    }
    if (_panelHolder != nullptr) {
        // The button stands on the hint itself, but the panel is kept between 50 and panelMaxX: a
        // hint at x 20 puts the button at 20 and the panel at 50.
        _panelHolder->setPosition(std::clamp(hint.x, 50.0f, villa.panelMaxX), hint.y);
    }
    for (int i = 0; i < static_cast<int>(_guidePictures.size()); ++i) {
        setVisibleIf(guidePicture(i), i == index);
    }
}
