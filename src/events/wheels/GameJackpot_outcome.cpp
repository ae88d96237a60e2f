/*
 * Turns the outcome of a drop into a payment and a show. payOutcome credits the row of kRewards
 * that the outcome selects, and presentOutcome stops the ball, picks the picture and starts the
 * timed result animations. Payment has to come first, because payOutcome draws _randomBooster and
 * presentOutcome reads it to show the booster that was given. The popup's sequence sets the pace:
 * it calls playWinParticles, then throwConfetti, and resets the ball near its end, while the
 * picture, shine and label run beside it on delays of their own.
 */
#include <cmath>
#include <cstdlib>

#include "common/EffectUtilities.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove3D.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "events/wheels/GameJackpot.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"

namespace {

// What each outcome pays and which picture shows it (0: drawn, for the random booster).
struct OutcomeReward {
    enum class Kind { Booster, UnlimitedLives, Coins, RandomBooster, FreeDrop };
    Kind kind;
    int picture;
    GameItem item;
    int amount;
};
using Kind = OutcomeReward::Kind;
// The row number is the outcome number, so moving a row changes what a slot pays. Pictures may be
// shared: slots 2 and 6 both pay 2800 coins and both show picture 3.
const OutcomeReward kRewards[GameJackpot::kOutcomeCount] = {
    {Kind::Booster, 1, kItemLightning, 1},         // slot 0
    {Kind::UnlimitedLives, 2, kItemNone, 7200},    // slot 1
    {Kind::Coins, 3, kItemNone, 2800},             // slot 2
    {Kind::RandomBooster, 0, kItemNone, 1},        // slot 3
    {Kind::Booster, 5, kItemExtraMoves, 1},        // the centre hole
    {Kind::RandomBooster, 0, kItemNone, 1},        // slot 5
    {Kind::Coins, 3, kItemNone, 2800},             // slot 6
    {Kind::UnlimitedLives, 8, kItemNone, 1800},    // slot 7
    {Kind::Booster, 9, kItemBlueBall, 1},          // slot 8
    {Kind::FreeDrop, 4, kItemNone, 1},             // the good bar or a video
};
// Runs parallel to kRandomBoosters, one index picking from both: index 2 gives kItemGlowworms and
// shows picture 11. Index 0 shows picture 1, the one slot 0 also uses for lightning.
constexpr int kRandomPictures[4] = {1, 10, 11, 12};
constexpr GameItem kRandomBoosters[4] = {kItemLightning, kItemExtraShots, kItemGlowworms, kItemBoardBoosters};
constexpr int kPictureCount = 17;
// The popup's sequence lasts 0.5 + 0.5 + 0.5 + 0.1 + 1.0 + 0.5 = 3.1 s, so a redraw 3 s after the
// same start falls into its fade-out.
constexpr float kCounterRedrawDelay = 3.0f;

constexpr const char* kDropPaidKey = "jackpot_drop_paid";

constexpr int kConfettiRounds = 70;
const engine::Color3B kConfettiColours[6] = {{158, 234, 63},  {70, 128, 236},  {235, 208, 67},
                                             {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};

float degreesToRad(float degrees)
{
    return degrees * 3.14159265f / 180.0f;
}

int randomBelow(int range)
{
    // Gives 0 to range - 1; range must be above zero, since the remainder by zero is undefined.
    return std::rand() % range;
}

} // namespace

void GameJackpot::payOutcome(int outcome)
{
    // The outcome is used as an index without a check, so callers must pass 0 to kOutcomeCount -
    // 1.
    const OutcomeReward& reward = kRewards[outcome];
    // The reward and the end of the drop that earned it are saved together: a drop is paid for
    // once and pays once.
    engine::UserDefault::Batch batch;
    switch (reward.kind) {
    case Kind::Booster:
        ItemInventory::addReward(reward.item, reward.amount);
        break;
    case Kind::UnlimitedLives:
        LayerLives::addUnlimitedLivesTime(reward.amount);
        break;
    case Kind::Coins:
        ItemCoins::addCoins(reward.amount);
        break;
    case Kind::RandomBooster:
        // Kept in a member because presentOutcome needs the same index later to find the matching
        // picture.
        _randomBooster = randomBelow(4);
        ItemInventory::addReward(kRandomBoosters[_randomBooster], reward.amount);
        break;
    case Kind::FreeDrop:
        addFreeDrops(reward.amount);
        // Only the redraw waits; the drop itself has already been added.
        callLater(this, engine::CallFunc::create([this] { showDropCounter(); }), kCounterRedrawDelay);
        break;
    }
    // A free drop comes from the good bar or a video and not from a played drop, so it must leave
    // the flag of a paid drop as it is.
    if (outcome != kFreeDropOutcome) {
        setSavedInt(kDropPaidKey, 0);
    }
}

void GameJackpot::presentOutcome(int outcome)
{
    // The ball stops moving for each outcome, but only in the hole does it also stop spinning and
    // disappear.
    if (_ballBody != nullptr) {
        _ballBody->setVelocity(engine::Vec2::ZERO);
        if (outcome == kHoleOutcome) {
            _ballBody->setAngularVelocity(0.0f);
        }
    }
    if (outcome == kHoleOutcome) {
        setVisibleIf(_ball, false);
    }
    // Hides what an earlier outcome left visible, so that no second picture stands beside the new
    // one.
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        setVisibleIf(outcomePicture(picture), false);
    }
    // The burst marks the place where the ball came to rest, so it has to be added before
    // resetBall is called.
    if (_ball != nullptr) {
        addParticles("option/pla_pri_windows.plist", _ball->getPosition(), 2.0f, _board, 100);
    }
    const OutcomeReward& reward = kRewards[outcome];
    // A random booster's row holds picture 0, which lies outside the pictures 1 to 17, so the real
    // number comes from the index drawn in payOutcome. With _randomBooster at 1 the picture is 10.
    const int picture =
        reward.kind == Kind::RandomBooster && _randomBooster >= 0 ? kRandomPictures[_randomBooster] : reward.picture;
    // The delay is about 1.62 s, which is after the popup appears at 1.0 s.
    popIn(outcomePicture(picture), 1.2f + 0.41666666f, 1.3f);

    // Shows at about 1.53 s, just ahead of the picture, grows to full size in 0.1 s and then makes
    // two full turns in 4 s.
    if (engine::Node* shine = childByEntry(_resultPanel, 768)) {
        shine->stopAllActions();
        shine->setVisible(false);
        shine->setScale(0.1f);
        shine->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                  engine::DelayTime::create(0.53333336f), engine::Show::create(),
                                                  engine::ScaleTo::create(0.1f, 1.0f),
                                                  engine::RotateBy::create(4.0f, 720.0f), nullptr));
    }
    popIn(childByEntry(_resultPanel, 770), 1.3f + 0.41666666f, 1.3f);
    if (_rewardLabel != nullptr) {
        const engine::Vec2 start(29.45f, 646.82f);
        _rewardLabel->stopAllActions();
        _rewardLabel->setVisible(false);
        _rewardLabel->setScale(5.0f);
        _rewardLabel->setPosition(start);
        // The text appears at about 1.42 s at five times its size, falls 180 points while
        // shrinking to 0.6, then settles at 1.0. The closing fade of zero seconds hides it at
        // once, and the FadeIn of the next run brings its opacity back.
        _rewardLabel->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::DelayTime::create(0.41666666f), engine::Show::create(),
            engine::Spawn::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.41666666f, 0.6f),
                                  engine::MoveTo::create(0.41666666f, engine::Vec2(29.45f, 466.82f)), nullptr),
            engine::ScaleTo::create(0.16666667f, 1.0f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.0f),
            nullptr));
    }
    // Without a popup there is no sequence to reset the ball later, so it happens here.
    if (_resultPopup == nullptr) {
        resetBall();
        return;
    }
    // Stopping the old sequence first keeps its pending callbacks from resetting the ball in the
    // middle of this show. From the start, particles come at 0.5 s, popup, sound and confetti at
    // 1.0 s, and the ball and close button return at 1.6 s.
    _resultPopup->stopAllActions();
    _resultPopup->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { playWinParticles(); }), engine::DelayTime::create(0.5f),
        engine::Show::create(), engine::CallFunc::create([this] {
            playSound("tf_ang_xsl");
            throwConfetti();
            if (_camera != nullptr) {
                // A camera move still running would pull against the return to the saved position.
                _camera->stopAllActions();
                _camera->runAction(engine::MoveTo3D::create(0.33f, _savedCameraPosition));
            }
        }),
        engine::FadeIn::create(0.5f), engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
            resetBall();
            if (_closeButton != nullptr) {
                _closeButton->setEnabled(true);
            }
        }),
        engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f), engine::Hide::create(), nullptr));
}

void GameJackpot::popIn(engine::Node* node, float delay, float overshoot)
{
    if (node == nullptr) {
        return;
    }
    // Drops a pop-in that is still running, so that two sequences don't scale the node at once.
    // The node then grows from 0.1 past its full size and back within 0.36 s of appearing.
    node->stopAllActions();
    node->setVisible(false);
    node->setScale(0.1f);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::ScaleTo::create(0.18f, overshoot),
                                             engine::ScaleTo::create(0.18f, 1.0f), nullptr));
}

void GameJackpot::addParticles(const char* file, const engine::Vec2& at, float scale, engine::Node* parent, int z)
{
    // The z order can only be set when an effect was really made.
    if (engine::ParticleSystemQuad* particles =
            addParticleEffect(parent, file, at, engine::Vec2(0.5f, 0.5f), scale)) {
        particles->setLocalZOrder(z);
    }
}

void GameJackpot::playWinParticles()
{
    const bool tall = isTallScreen();
    // Four effects in all, one of each kind at either side; a tall screen raises them by 160
    // points.
    for (float x : {200.0f, 520.0f}) {
        addParticles("option/pla_bee_thin.plist", engine::Vec2(x, tall ? 520.0f : 360.0f), 3.2f, this, 0);
        addParticles("option/pla_sis_calendrical.plist", engine::Vec2(x, tall ? 220.0f : 60.0f), 1.0f, this, 0);
    }
}

void GameJackpot::throwConfetti()
{
    // Each round draws one flight and gives it to two pieces, one on this node and one on
    // _confettiHolder, so 70 rounds make 140 sprites.
    for (int round = 0; round < kConfettiRounds; ++round) {
        const float scaleX = static_cast<float>(randomBelow(20)) / 100.0f + 0.3f;
        const float scaleY = static_cast<float>(randomBelow(20)) / 100.0f + 0.3f;
        const float rotation = static_cast<float>(randomBelow(360));
        float distance = static_cast<float>(randomBelow(900));
        const int farThrow = randomBelow(100);
        // Five in a hundred pieces fly five times as far and another five twice as far, which
        // scatters a few well beyond the main cloud.
        if (farThrow < 5) {
            distance *= 5.0f;
        } else if (farThrow < 10) {
            distance *= 2.0f;
        }
        // Measured from straight up, since the sine feeds x and the cosine y. Ninety draws in a
        // hundred give 25 to 64 degrees, the rest 20 to 69.
        const float angle = randomBelow(100) > 9 ? 25.0f + static_cast<float>(randomBelow(40)) : 20.0f + static_cast<float>(randomBelow(50));
        const engine::Vec2 thrown(distance * std::sin(degreesToRad(angle)), distance * std::cos(degreesToRad(angle)));
        // Flight time grows with distance, so pieces leave at a similar speed: 450 points take
        // 0.35 s, plus up to 0.09 s of scatter.
        const float seconds = distance * 0.7f / 900.0f + static_cast<float>(randomBelow(10)) * 0.01f;
        const float spin = static_cast<float>(randomBelow(720) - 360);
        // Far pieces also drift more while falling: at 900 points the drift is -100 to 99, at 90
        // points only a tenth of that.
        const float drift = distance / 900.0f * static_cast<float>(randomBelow(200) - 100);
        // Drawn one statement at a time, because C++ does not fix the order in which constructor
        // arguments in parentheses are evaluated.
        const float tumbleX = static_cast<float>(randomBelow(3600) - 1800);
        const float tumbleY = static_cast<float>(randomBelow(3600) - 1800);
        const float tumbleZ = static_cast<float>(randomBelow(3600) - 1800);
        const engine::Vec3 tumble(tumbleX, tumbleY, tumbleZ);
        auto* throwAndFall = engine::Sequence::create(
            engine::DelayTime::create(0.05f), engine::Show::create(),
            engine::Spawn::create(engine::EaseCubicActionOut::create(engine::MoveBy::create(seconds, thrown)),
                                  engine::RotateBy::create(seconds, spin), nullptr),
            engine::Spawn::create(
                engine::EaseSineIn::create(engine::MoveBy::create(5.0f, engine::Vec2(drift, -1000.0f))),
                engine::RotateBy::create(5.0f, tumble), engine::FadeOut::create(5.0f), nullptr),
            engine::RemoveSelf::create(), nullptr);
        for (engine::Node* parent : {static_cast<engine::Node*>(this), _confettiHolder}) {
            engine::Sprite* piece = engine::Sprite::create("table/smar_wave.png");
            piece->setPosition(0.0f, 200.0f);
            piece->setVisible(false);
            piece->setScale(scaleX, scaleY);
            piece->setRotation(rotation);
            piece->setColor(kConfettiColours[round % 6]);
            parent->addChild(piece);
            // An action drives one node at a time, so the second piece gets a clone. RemoveSelf at
            // the end of the sequence clears each piece away after its fall.
            piece->runAction(parent == this ? static_cast<engine::Action*>(throwAndFall) : throwAndFall->clone());
        }
    }
}
