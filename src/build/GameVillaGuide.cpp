/*
 * Runs a two-step tutorial over the villa screen. init binds three tagged buttons to one touch
 * handler and hangs a pet and a pointer on the layout; show moves the pointer, timeline and text
 * to a step. onButtonTouch passes the taps on to the villa and the home scene, and close lets the
 * overlay linger before it announces its end and removes itself. show relies on the root and
 * timeline that init creates, and once _closing is set, further taps and closes do nothing.
 */
#include "build/GameVillaGuide.h"

#include <algorithm>
#include <string>

#include "build/LayerVilla.h"
#include "build/VillaKeys.h"
#include "build/VillaSkeletons.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2671;
constexpr int kBuildEntry = 259;
constexpr int kConfirmEntry = 260;
constexpr const char* kGuideName = "guide";
constexpr int kSkipEntry = 2677;
constexpr int kSkipLabelEntry = 2678;
constexpr int kPetHolderEntry = 2679;
constexpr int kMessageEntry = 280;
constexpr int kSkipTextId = 149;
constexpr float kSkipWidth = 150.0f;
constexpr float kSkipHeight = 36.0f;

constexpr float kPetScale = 0.8f;
const engine::Vec2 kPetPosition(20.0f, 95.0f);
const engine::Vec2 kPointerRest(357.0f, -148.0f);

const engine::Vec2 kRootPosition(360.0f, 640.0f);
const engine::Vec2 kPointerStart(295.0f, -178.0f);
const engine::Vec2 kPointerAtBuild(365.0f, -348.0f);
const engine::Vec2 kPointerAtConfirm(362.0f, -442.0f);
constexpr float kPointerMoveTime = 0.5f;
constexpr int kStepOneFrame = 5;
constexpr int kStepTwoTo = 40;
constexpr int kFirstStepTextId = 237;
constexpr int kSecondStepTextId = 238;

// The panel opens over 45 frames; villa input waits for it.
constexpr float kPanelOpening = 0.75f;
// After the last tap the overlay fades out and lingers while the first build plays.
constexpr float kCloseFade = 0.3333f;
constexpr float kCloseLinger = 3.7f;

} // namespace

bool GameVillaGuide::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    const std::string file = stringTableEntry(kLayoutEntry);
    _root = engine::CSLoader::createNode(file);
    addChild(_root);
    _timeline = engine::CSLoader::createTimeline(file);
    // The timeline advances only while it runs as an action on the root; show and close then steer
    // it by frame.
    _root->runAction(_timeline.get());

    // The tag is what onButtonTouch tells the buttons apart by; a button that could not be bound
    // stays null.
    auto bind = [this](engine::Node* node, int tag) {
        engine::ui::Widget* button = bindButtonTouch(node, this);
        if (button != nullptr) {
            button->setTag(tag);
        }
        return button;
    };
    _buildButton = bind(childByEntry(_root, kBuildEntry), kBuildTag);
    _confirmButton = bind(childByEntry(_root, kConfirmEntry), kConfirmTag);
    engine::Node* guide = _root->getChildByName(kGuideName);
    _skipButton = bind(childByEntry(guide, kSkipEntry), kSkipTag);

    _skipLabel = childByEntry<engine::ui::Text*>(_skipButton, kSkipLabelEntry);
    if (_skipLabel != nullptr) {
        setLabelTextById(_skipLabel, kSkipTextId);
        const engine::Size size = _skipLabel->getContentSize();
        // An empty label would divide by zero. The smaller ratio keeps the proportions and fits
        // both limits: a 300 by 36 label gets min(0.5, 1) = 0.5.
        if (size.width > 0.0f && size.height > 0.0f) {
            _skipLabel->setScale(std::min(kSkipWidth / size.width, kSkipHeight / size.height));
        }
        // The arrows are added after measuring, so the scale comes from the translated text alone.
        _skipLabel->setString(_skipLabel->getString() + " >>");
    }
    _message = childByEntry<engine::ui::Text*>(guide, kMessageEntry);

    // Without the holder there is neither pet nor pointer, which is why show tests _pointer.
    if (engine::Node* holder = childByEntry(guide, kPetHolderEntry)) {
        engine::SkeletonAnimation* pet = createVillaPet(kPetScale);
        pet->setAnimation(0, "idle1", true);
        pet->setPosition(kPetPosition);
        holder->addChild(pet);
        _pointer = createVillaPointer();
        _pointer->setPosition(kPointerRest);
        holder->addChild(_pointer);
    }
    return true;
}

void GameVillaGuide::show(int step)
{
    _step = step;
    setSavedBool(villa_keys::kGuideDone, true);
    _root->setPosition(kRootPosition);
    if (_pointer != nullptr) {
        // A move still running from the earlier step would otherwise drag the pointer away from
        // its new start.
        _pointer->stopAllActions();
        _pointer->setPosition(kPointerStart);
    }
    // Any step other than 1 is shown as the second one.
    const bool first = step == 1;
    if (_pointer != nullptr) {
        _pointer->runAction(engine::MoveTo::create(kPointerMoveTime, first ? kPointerAtBuild : kPointerAtConfirm));
    }
    // Step one holds still on frame 5; step two plays on from that frame to 40, once.
    if (first) {
        _timeline->gotoFrameAndPause(kStepOneFrame);
    } else {
        _timeline->gotoFrameAndPlay(kStepOneFrame, kStepTwoTo, false);
    }
    setLabelTextById(_message, first ? kFirstStepTextId : kSecondStepTextId);
}

void GameVillaGuide::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Only a finished tap counts. The overlay stays up for about four seconds after close, so taps
    // in that time have to be ignored.
    if (type != engine::ui::Widget::TouchEventType::ENDED || _closing) {
        return;
    }
    // The parent scene is preferred and the shared instance is the fallback; if both are null,
    // taps still work but the home steps are skipped.
    SceneHome* home = dynamic_cast<SceneHome*>(getParent());
    if (home == nullptr) {
        home = SceneHome::instance;
    }
    if (home != nullptr && !home->isSnowy()) {
        return;
    }
    playSound("tf_win_pet");
    LayerVilla* villa = LayerVilla::instance;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kBuildTag:
        show(2);
        if (villa != nullptr) {
            villa->openPanel();
        }
        if (home != nullptr) {
            // Play is locked while the panel opens and unlocked by a delayed call 0.75 s later.
            home->setPlayEnabled(false);
            callLater(this, engine::CallFunc::create([home] { home->setPlayEnabled(true); }), kPanelOpening);
        }
        break;
    case kConfirmTag: {
        const int stars = LayerVilla::villaStars();
        if (villa == nullptr) {
            break;
        }
        // The panel closes whether or not the stars suffice: with 2 stars and a cost of 3, nothing
        // is built and close is not called.
        villa->closePanel();
        // What the next piece costs in the villa shown: 3 stars in the first villa, 6 after it.
        if (stars < LayerVilla::pieceStarCostOf(villa->villa())) {
            break;
        }
        // This only starts the ending, so the overlay is still in place when the build begins.
        close();
        villa->buildNextPiece();
        break;
    }
    case kSkipTag:
        close();
        break;
    default:
        break;
    }
}

void GameVillaGuide::close()
{
    // A second pass would queue another sequence and post the notification twice.
    if (_closing) {
        return;
    }
    _closing = true;
    _timeline->gotoFrameAndPause(0);
    // The delays add up to about 4.03 s; the notification then goes out just before the layer
    // removes itself.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseFade), engine::DelayTime::create(kCloseLinger),
                                       engine::CallFunc::create([] {
                                           engine::NotificationCenter::getInstance()->postNotification(
                                               "check_show_layer");
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
}
