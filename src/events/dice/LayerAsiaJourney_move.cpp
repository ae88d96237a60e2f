/*
 * Plays a roll from the spent die until the next roll may start, and the balloon's jump, which
 * needs no roll. rollDice() draws the steps and hands them to moveForward(), or to feedLandmark()
 * once the token stands on the last cell. A move calls stepOnce() for each cell, then arrive() and
 * land(), which acts on the kind of cell reached; the last landmark piece leads to
 * finishLandmarkPiece() and perhaps completeJourney(). The shared flag isRunning is set by the
 * roll and cleared at the end of each of these paths, so a new path must clear it too. Places and
 * coins are saved ahead of the animation that shows them.
 */
#include "events/dice/LayerAsiaJourney.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "events/dice/LayerAsiaJourneyChestOpen.h"
#include "events/dice/LayerAsiaJourneyComplete.h"
#include "hub/LayerGuide.h"
#include "stores/GameItem.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLandingEntry = 1150;
constexpr int kCompletePopupEntry = 1149;
constexpr int kCoinPopEntry = 1152;
constexpr int kLandingEndFrame = 95;
constexpr int kCoinPopEndFrame = 75;
constexpr int kLandmarkDoneEndFrame = 101;
constexpr const char* kPiecePicture = "searching/browser/newspaper/minu_host.png";

// The roll.
constexpr float kDieScaleSeconds = 0.3f;
constexpr float kDieScaleUp = 1.5f;
constexpr float kDieJumpSeconds = 0.6f;
constexpr float kDieJumpHeight = 150.0f;
constexpr float kRollImageSeconds = 0.3f;
constexpr float kRollImageScale = 0.3f;
// Out of 255, so the image stays faintly visible at its smallest before it grows back.
constexpr std::uint8_t kRollImageFaded = 20;
constexpr float kTipHideSeconds = 0.2f;
constexpr int kDieRollEndFrame = 18;
// The super die has its own stretch of the same timeline, 18 frames long like the plain die's 0 to
// 18.
constexpr int kSuperDieRollStart = 40;
constexpr int kSuperDieRollEnd = 58;

// The move.
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 60.0f;
// Counted from the start of the landing effect: land() runs at 0.7222 s and the effect is removed
// 0.6667 s later, at about 1.39 s.
constexpr float kLandAfter = 0.7222f;
constexpr float kLandingLinger = 0.6667f;
// How long isRunning stays set after land() on any cell that is not plain.
constexpr float kUnlockAfterLanding = 0.6f;
constexpr float kBuildingGuideDelay = 0.5f;

// The landmark.
constexpr float kPieceSpreadBudget = 1.2f;
constexpr float kPieceSpreadLongest = 0.2f;
constexpr float kPieceFlightSeconds = 0.7667f;
constexpr float kPieceFlightHeight = 80.0f;
constexpr float kPieceShrinkSeconds = 0.3833f;
constexpr float kLandmarkBumpSeconds = 0.05f;
constexpr float kFlashSeconds = 0.5f;
// Compared with the landmark's progress as it was before the last piece added its own 1: 98 lets
// play go on, 99 or more completes the journey.
constexpr int kLastPieceBeforeDone = 99;
// At 60 frames a second the 101 frames of the landmark's timeline last 1.6833 s, so a change to
// one of the two values calls for a change to the other.
constexpr float kCompletionPopupAfter = 1.6833f;

// The balloon.
constexpr float kBalloonFlySeconds = 0.5f;
constexpr float kBalloonStartScale = 1.2f;
constexpr float kTokenShrinkSeconds = 0.33f;
constexpr float kBalloonCarrySeconds = 1.5f;

// Coins.
constexpr int kSmallCoins = 1000;
constexpr int kLargeCoins = 2000;
constexpr float kCoinPopScale = 1.3f;
// Only the flight of the coins waits for this; popCoins() has added them to the balance before the
// pop appears.
constexpr float kCoinPopPayAfter = 1.25f;

int coinDraw()
{
    return std::rand() % 2 == 0 ? kSmallCoins : kLargeCoins;
}

// Where the node's anchor point lies in world space, so that nodes under different parents can be
// compared or converted to another node's space.
engine::Vec2 worldPosition(const engine::Node* node)
{
    return node->convertToWorldSpaceAR(engine::Vec2());
}

} // namespace

// Spends a die and starts the throw; the face is drawn in a callback when the throw ends. With no
// dice it clears isRunning and opens the shop instead, and nothing is spent.
void LayerAsiaJourney::rollDice()
{
    if (dice() < 1) {
        isRunning = false;
        openShop(getParent());
        return;
    }
    isRunning = true;
    playSound("tf_col_binary");
    setPlayEnabled(false);
    {
        // The spent die and its count toward a rolls task go out as one write, so neither is saved
        // without the other.
        engine::UserDefault::Batch batch;
        addDice(-1);
        addTaskProgress(kAsiaTaskRolls, 1);
    }

    // A scale above 0 means the tip is showing or still growing; its running actions are stopped
    // first so that they don't work against the shrinking.
    if (_tip != nullptr && _tip->getScale() > 0.0f) {
        _tip->stopAllActions();
        _tip->runAction(engine::ScaleTo::create(kTipHideSeconds, 0.0f));
    }
    if (_diceLabel != nullptr) {
        for (const char* particles : {"option/pla_rai_preprocessor.plist", "option/pla_inl_bang.plist"}) {
            addParticleEffect(_diceLabel->getParent(), particles, _diceLabel->getPosition(), engine::Vec2(0.5f, 0.5f),
                              1.0f);
        }
    }
    if (superDiceSecondsLeft() > 0) {
        playRange(_dieRollTimeline, kSuperDieRollStart, kSuperDieRollEnd, false);
    } else {
        playRange(_dieRollTimeline, 0, kDieRollEndFrame, false);
    }
    // Shrinks and fades for 0.3 s and returns in another 0.3 s, ending together with the die's 0.6
    // s throw.
    if (_rollImage != nullptr) {
        _rollImage->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeTo::create(kRollImageSeconds, kRollImageFaded),
                                  engine::ScaleTo::create(kRollImageSeconds, kRollImageScale), nullptr),
            engine::Spawn::create(engine::FadeTo::create(kRollImageSeconds, 255),
                                  engine::ScaleTo::create(kRollImageSeconds, 1.0f), nullptr),
            nullptr));
    }
    // Runs once the throw is over. Each of the eight faces is equally likely; face 7, for example,
    // gives 20 steps, or 40 while the super dice period runs. From the last cell the steps become
    // landmark pieces and the token stays where it is.
    auto result = engine::CallFunc::create([this] {
        const int face = std::rand() % kFaces;
        const int steps = faceSteps(face);
        {
            engine::UserDefault::Batch batch;
            setLastFace(face);
            addTaskProgress(kAsiaTaskSteps, steps);
            // The roll that fills the landmark completes the journey (its last piece is the one
            // that counts): the prize is owed in this write, before the pieces fly, so that a
            // process ended during the completion neither loses it nor waits for another die.
            if (position() >= AsiaJourneyPath::kLastCell && !journeyPrizeOwed() &&
                buildingProgress(kLandmarkIndex) + steps >= kLandmarkFull) {
                // Kept in the member until completeJourney() hands it to the completion popup,
                // well after this callback has returned.
                _journeyPrize = oweJourneyPrize();
            }
        }
        updateLabels();
        if (position() >= AsiaJourneyPath::kLastCell) {
            feedLandmark(steps);
        } else {
            moveForward(steps);
        }
    });
    // The layer itself carries the action when there is no die node, because the result callback
    // must run in either case: without it isRunning would stay set and the roll would lead
    // nowhere.
    engine::Node* die = _die != nullptr ? static_cast<engine::Node*>(_die) : this;
    die->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(kDieScaleSeconds, kDieScaleUp),
                                                       engine::ScaleTo::create(kDieScaleSeconds, 1.0f), nullptr),
                              engine::JumpBy::create(kDieJumpSeconds, engine::Vec2(), kDieJumpHeight, 1), nullptr),
        result, nullptr));
}

// Builds the whole move up front as one sequence: for each cell a stepOnce() call, the hop or
// slide itself and a scroll, with arrive() at the end. The planned hops come first and the slides
// follow.
void LayerAsiaJourney::moveForward(int steps)
{
    const AsiaJourneyPath::MovePlan move = _path.plan(boardPosition(), steps);
    // These counters serve stepOnce(), which counts them down as the sequence runs; the sequence
    // itself is laid out from the plan.
    _hopsLeft = move.hops;
    _slidesLeft = move.slides;
    _slideSeconds = move.slideSeconds;
    // One sequence for the whole move: the time a hop or slide runs past its frame goes to the
    // next one, so twenty slides still take their two seconds.
    std::vector<engine::FiniteTimeAction*> parts;
    // A local copy walks ahead, since the saved position doesn't change until the sequence runs.
    // From cell 5, a plan of 3 cells aims at 6, 7 and 8. It stops at the last cell just as
    // stepOnce() does, so the token and the saved place agree.
    int place = boardPosition();
    for (int cell = 0; cell < move.cells; ++cell) {
        place = std::min(place + 1, AsiaJourneyPath::kLastCell);
        const bool hop = cell < move.hops;
        const float seconds = hop ? kHopSeconds : move.slideSeconds;
        engine::Node* target = cellNode(place);
        const engine::Vec2 at = target != nullptr ? target->getPosition() : engine::Vec2();
        // Comes before the movement, so a cell is saved as the token sets off for it, not when it
        // gets there.
        parts.push_back(engine::CallFunc::create([this] { stepOnce(); }));
        parts.push_back(hop ? static_cast<engine::FiniteTimeAction*>(engine::JumpTo::create(seconds, at, kHopHeight, 1))
                            : engine::MoveTo::create(seconds, at));
        // Scrolling starts after the step has ended and is given the same duration, so the view
        // follows one step behind the token.
        parts.push_back(engine::CallFunc::create([this, seconds] { scrollToToken(seconds); }));
    }
    parts.push_back(engine::CallFunc::create([this] { arrive(); }));
    (_token != nullptr ? _token : static_cast<engine::Node*>(this))->runAction(engine::Sequence::create(parts));
}

void LayerAsiaJourney::stepOnce()
{
    // The place is saved with every cell, and counted for the task with it, so a move cut short
    // by the end of the process leaves the token, and the task, where they were last seen.
    {
        // Place and task count share one write. boardPosition() also brings a saved place outside
        // the board back into range before 1 is added.
        engine::UserDefault::Batch batch;
        setPosition(std::min(boardPosition() + 1, AsiaJourneyPath::kLastCell));
        addTaskProgress(kAsiaTaskCells, 1);
    }
    if (_hopsLeft > 0) {
        --_hopsLeft;
        playSound("tf_cal_winner");
        // True as the last hop begins, because stepOnce() runs ahead of its movement: with 2 hops
        // and 4 slides the second call starts the sound. A single sound covers all the slides, and
        // arrive() stops it by the id kept here.
        if (_hopsLeft == 0 && _slidesLeft > 0) {
            _slideSoundId = playSound("tf_jit_calendar");
        }
    } else if (_slidesLeft > 0) {
        --_slidesLeft;
    }
}

void LayerAsiaJourney::arrive()
{
    // An id below 0 means that no slide sound was started, as in a move made of hops alone.
    if (_slideSoundId >= 0) {
        engine::AudioEngine::getInstance()->stop(_slideSoundId);
        _slideSoundId = -1;
    }
    playSound("tf_sha_parent");
    engine::Node* landing = engine::CSLoader::createNode(stringTableEntry(kLandingEntry));
    // Uses the token's own position, which is why the effect is added to the token's parent below:
    // both then share one coordinate space.
    landing->setPosition(_token != nullptr ? _token->getPosition() : engine::Vec2());
    (_token != nullptr && _token->getParent() != nullptr ? _token->getParent() : this)->addChild(landing, 10);
    playLayoutTimeline(landing, kLandingEntry, 0, kLandingEndFrame, false);
    landing->runAction(engine::Sequence::create(engine::DelayTime::create(kLandAfter),
                                                engine::CallFunc::create([this] { land(); }),
                                                engine::DelayTime::create(kLandingLinger),
                                                engine::RemoveSelf::create(), nullptr));
}

// Acts on the cell the token has reached. The play button is enabled at once, but isRunning stays
// set until landingDone() clears it, after a delay that depends on the cell.
void LayerAsiaJourney::land()
{
    setPlayEnabled(true);
    const int place = boardPosition();
    const int kind = _path.kindAt(place);
    bool guideShown = false;
    float delay = kUnlockAfterLanding;
    if (kind == AsiaJourneyPath::kPlain) {
        delay = 0.0f;
        // A plain cell pays only while the extra coins period runs; a coin cell pays at any time.
        // Both draw 1000 or 2000 coins.
        if (extraCoinsSecondsLeft() > 0) {
            popCoins(_token, coinDraw());
        }
    } else if (kind == AsiaJourneyPath::kCoins) {
        popCoins(_token, coinDraw());
    } else if (kind == AsiaJourneyPath::kChest) {
        // The popup is added under a name and looked up by it first, so a second one is not
        // stacked on a chest screen that is still open.
        if (getParent() != nullptr && getParent()->getChildByName("LayerAsiaJourneyChestOpen") == nullptr) {
            getParent()->addChild(LayerAsiaJourneyChestOpen::create(), 0, "LayerAsiaJourneyChestOpen");
        }
    } else if (AsiaJourneyPath::isBuilding(kind)) {
        // Turns the kind of cell into a building index counted from 0, which the timer and the
        // building screen share. The index is set before openBuildingScreen() is called.
        const int building = kind - AsiaJourneyPath::kFirstBuilding;
        updateLabels();
        startBuildingTimer(building);
        LayerAsiaJourneyBuilding::buildingIndex = building;
        if (guideStep() == 3) {
            // Takes the place of the building screen at this guide step, and also keeps the shop
            // below from opening over the guide when the dice have run out.
            guideShown = true;
            engine::Node* buildingButton = guideTarget(_buildingButton);
            engine::Node* cell = cellNode(place);
            callLater(this, engine::CallFunc::create([buildingButton, cell] {
                          if (LayerGuide::instance != nullptr) {
                              LayerGuide::instance->tryShowPoundBankGoNowGuide(buildingButton, cell);
                          }
                      }),
                      kBuildingGuideDelay);
        } else {
            openBuildingScreen();
        }
    } else if (kind == AsiaJourneyPath::kLandmark) {
        playSound("tf_spe_thick");
        updateLabels();
        popLandmarkTip();
    }
    if (!guideShown && dice() < 1) {
        openShop(getParent());
    }
    landingDone(delay);
}

// Frees the next roll: at once for a delay of 0, as on a plain cell, else when the delay has
// passed.
void LayerAsiaJourney::landingDone(float delay)
{
    if (delay <= 0.0f) {
        isRunning = false;
        return;
    }
    callLater(this, engine::CallFunc::create([] { isRunning = false; }), delay);
}

// Sends one piece per step from the die to the landmark, and each piece adds 1 to the progress
// when it lands. The last one also decides how the roll ends.
void LayerAsiaJourney::feedLandmark(int steps)
{
    // With no piece to fly, no landing would ever clear isRunning, so it is cleared here.
    if (steps < 1) {
        isRunning = false;
        setPlayEnabled(true);
        return;
    }
    // Up to 6 pieces leave 0.2 s apart; more share 1.2 s, so 12 leave every 0.1 s and 40 every
    // 0.03 s. However many there are, the last leaves within 1.2 s.
    const float spread = std::min(kPieceSpreadBudget / static_cast<float>(steps), kPieceSpreadLongest);
    // Both ends are converted to this layer's space because the pieces are added to this layer,
    // while the die and the landmark may sit under other parents.
    const engine::Vec2 start = convertToNodeSpace(_die != nullptr ? worldPosition(_die) : engine::Vec2());
    const engine::Vec2 end = convertToNodeSpace(_landmark != nullptr ? worldPosition(_landmark) : engine::Vec2());
    for (int i = 0; i < steps; ++i) {
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(kPiecePicture);
        piece->setVisible(false);
        piece->setPosition(start);
        addChild(piece, 20);
        // All pieces fly equally long, so the last to leave is the last to land and finds the
        // others already counted.
        const bool last = i == steps - 1;
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * spread),
            engine::CallFunc::create([] { playSound("tf_wor_litter"); }), engine::Show::create(),
            engine::Spawn::create(engine::JumpTo::create(kPieceFlightSeconds, end, kPieceFlightHeight, 1),
                                  engine::Sequence::create(engine::ScaleTo::create(kPieceShrinkSeconds, 0.5f),
                                                           engine::ScaleTo::create(kPieceShrinkSeconds, 0.2f), nullptr),
                                  nullptr),
            engine::CallFunc::create([this, last] {
                playSound("tf_div_secondhand");
                // Read before the piece is added, as finishLandmarkPiece() expects the earlier
                // value.
                const int before = buildingProgress(kLandmarkIndex);
                setBuildingProgress(kLandmarkIndex, before + 1);
                if (_landmark != nullptr) {
                    _landmark->runAction(engine::Sequence::create(
                        engine::ScaleTo::create(kLandmarkBumpSeconds, 1.05f),
                        engine::ScaleTo::create(kLandmarkBumpSeconds, 1.0f), nullptr));
                }
                if (last) {
                    finishLandmarkPiece(before);
                }
                updateLabels();
            }),
            engine::RemoveSelf::create(), nullptr));
    }
}

// Ends a landmark roll: it replays the flash, then either frees the next roll, opening the shop if
// the dice are gone, or goes on to completeJourney() with isRunning still set.
void LayerAsiaJourney::finishLandmarkPiece(int before)
{
    setPlayEnabled(true);
    if (_landmarkFlash != nullptr) {
        // A flash from an earlier roll may still be running; it is stopped and put back to its
        // starting size and opacity before it plays again.
        _landmarkFlash->stopAllActions();
        _landmarkFlash->setScale(0.5f);
        _landmarkFlash->setOpacity(255);
        _landmarkFlash->setVisible(true);
        _landmarkFlash->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(kFlashSeconds, 2.0f), engine::FadeTo::create(kFlashSeconds, 0),
                                  nullptr),
            engine::Hide::create(), nullptr));
    }
    // The journey is decided on the last piece only: earlier pieces that filled it wait for it.
    if (before < kLastPieceBeforeDone) {
        if (dice() < 1) {
            openShop(getParent());
        }
        isRunning = false;
        return;
    }
    completeJourney();
}

void LayerAsiaJourney::completeJourney()
{
    // Undoes the enabling in finishLandmarkPiece(), so no roll can start while the landmark's
    // final animation plays.
    setPlayEnabled(false);
    playSound("tf_mod_destination");
    playRange(_landmarkTimeline, 0, kLandmarkDoneEndFrame, false);
    callLater(this, engine::CallFunc::create([this] {
                  isRunning = false;
                  setPlayEnabled(true);
                  engine::Node* parent = getParent();
                  const std::string name = stringTableEntry(kCompletePopupEntry);
                  if (parent != nullptr && parent->getChildByName(name) == nullptr) {
                      LayerAsiaJourneyComplete* popup = LayerAsiaJourneyComplete::create();
                      // Ownership of the owed prize passes to the popup here. If a popup of that
                      // name is already up, the prize stays in the member.
                      popup->takePrize(std::move(_journeyPrize));
                      parent->addChild(popup, 0, name);
                  }
              }),
              kCompletionPopupAfter);
}

int LayerAsiaJourney::balloonSteps() const
{
    return _path.balloonSteps(boardPosition());
}

// Saves the balloon's place without moving anything, and remembers it for balloonJump(). The
// target is worked out before the save because balloonSteps() counts from the saved place and
// would give another answer afterwards.
void LayerAsiaJourney::giveBalloon()
{
    _balloonTarget = std::min(boardPosition() + balloonSteps(), AsiaJourneyPath::kLastCell);
    setPosition(_balloonTarget);
}

void LayerAsiaJourney::balloonJump(const engine::Vec2& from)
{
    playSound("tf_cal_would");
    // The new place is the player's from the moment the balloon is given.
    if (_balloonTarget < 0) {
        giveBalloon();
    }
    // Taken and cleared at once: -1 means that no balloon is waiting, so the next jump gives a new
    // one instead of reusing this target.
    const int target = _balloonTarget;
    _balloonTarget = -1;
    engine::Node* board = _token != nullptr ? _token->getParent() : nullptr;
    engine::Node* cell = cellNode(target);
    // Without a board or a cell there is nothing to animate; the new place is already saved, so
    // refreshing the labels is enough.
    if (board == nullptr || cell == nullptr) {
        updateLabels();
        return;
    }
    engine::Node* balloon = ItemInventory::itemIconNode(kItemAsiaChest, 1, 0, false);
    if (balloon == nullptr) {
        balloon = engine::Node::create();
    }
    balloon->setPosition(board->convertToNodeSpace(from));
    balloon->setScale(kBalloonStartScale);
    board->addChild(balloon, 5);
    const engine::Vec2 tokenAt = _token->getPosition();
    const engine::Vec2 cellAt = cell->getPosition();
    // The balloon carries on once it reaches the token, and goes a moment after the token is back.
    const float linger = 3.0f * kTokenShrinkSeconds + kBalloonCarrySeconds - kBalloonFlySeconds - kBalloonCarrySeconds;
    // The balloon takes 0.5 + 1.5 + 0.49 = 2.49 s before it shrinks, and the token is back at 0.33
    // + 1.5 + 0.33 = 2.16 s, so the balloon goes 0.33 s later. It keeps the token's x and travels
    // only to the height of the target cell.
    balloon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kBalloonFlySeconds, tokenAt),
                              engine::ScaleTo::create(kBalloonFlySeconds, 1.0f), nullptr),
        engine::MoveTo::create(kBalloonCarrySeconds, engine::Vec2(tokenAt.x, cellAt.y)), engine::DelayTime::create(linger),
        engine::ScaleTo::create(kTokenShrinkSeconds, 0.0f), engine::RemoveSelf::create(), nullptr));
    _token->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTokenShrinkSeconds, 0.0f), engine::CallFunc::create([this, cellAt] {
            // The token is moved while its scale is 0, so the change of place isn't seen; the view
            // then scrolls for as long as the balloon travels.
            _token->setPosition(cellAt);
            scrollToToken(kBalloonCarrySeconds);
        }),
        engine::DelayTime::create(kBalloonCarrySeconds), engine::ScaleTo::create(kTokenShrinkSeconds, 1.0f),
        engine::CallFunc::create([this] {
            // The jump ends here and not in land(), so the cell's own effect doesn't run and coins
            // come only during the extra coins period.
            if (extraCoinsSecondsLeft() > 0) {
                popCoins(_token, coinDraw());
            }
            updateLabels();
        }),
        nullptr));
}

void LayerAsiaJourney::popCoins(engine::Node* node, int amount)
{
    // The coins and their count toward the task are the player's the moment they are shown; the
    // flight after them only shows where they went.
    {
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(amount);
        addTaskProgress(kAsiaTaskCoins, amount);
    }
    showCoinPop(node, amount);
}

void LayerAsiaJourney::showCoinPop(engine::Node* node, int amount)
{
    playSound("tf_scr_into");
    // The amount is already paid by now, so a missing node costs the player only the picture.
    if (node == nullptr || node->getParent() == nullptr) {
        return;
    }
    engine::Node* pop = engine::CSLoader::createNode(stringTableEntry(kCoinPopEntry));
    pop->setPosition(node->getPosition());
    pop->setScale(kCoinPopScale);
    node->getParent()->addChild(pop, 10);
    setLabelText(textLabelOf(pop), TextTable::formatThousands(amount));
    playLayoutTimeline(pop, kCoinPopEntry, 0, kCoinPopEndFrame, false);
    // The actions run on the pop itself, so the captured pointer is valid whenever the callback
    // runs. A pop that is no longer in a scene skips the flight.
    pop->runAction(engine::Sequence::create(engine::DelayTime::create(kCoinPopPayAfter),
                                            engine::CallFunc::create([pop] {
                                                if (engine::Node* scene = pop->getScene()) {
                                                    ItemCoins::showCoinsFlyEffect(scene, worldPosition(pop),
                                                                                  ItemCoins::endPos, 0);
                                                }
                                            }),
                                            engine::RemoveSelf::create(), nullptr));
}

