/*
 * Runs four meters that fill by bubble colour and, once full, give a booster ball when tapped. The
 * numbers in `fill` change at once, while particles and bars follow as animations; refresh()
 * brings bars and markers back in line with the numbers. The fill methods go through canFill(), so
 * a meter the level does not use, or one already full, takes nothing. A tap passes from
 * onButtonTouch() to tapMeter(), which hands the ball to the board after a short flight and
 * empties the meter.
 */
#include "level_flow/NodeShooterBall.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/EffectUtilities.h"
#include "common/Placement.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 46;
constexpr int kGroupEntry = 48;
// Meter i is the group's child of entry 49 followed by i.
constexpr int kMeterEntry = 49;
constexpr int kButtonEntry = 50;
constexpr int kBarEntry = 53;
constexpr int kMarkerEntry = 54;
constexpr int kMarkerTimelineEntry = 55;
constexpr int kMarkerLoopEnd = 200;

// These are meter numbers, not bubble colours: kBlue is meter 1, whose colour is 4. The same
// number indexes the arrays, ends the meter's node name and is its button's tag.
constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kYellow = 3;
// The meters stand one above the other at these heights.
constexpr float kLowHeight = 170.0f;
constexpr float kHighHeight = 290.0f;

struct Meter {
    int colour;
    int slot;
    const char* tapParticles;
    const char* clearEffect;
    const char* fillParticles;
};
// Ordered by meter number. Meters 1 and 3 answer to different colours but give the same ball, so a
// slot cannot be turned back into a single meter.
constexpr Meter kMeterLooks[NodeShooterBall::kMeters] = {
    {1, LayerBoosterBar::kFireBall, "option/pla_fir_exclusive.plist", "cow/home_random.csb",
     "option/pla_ded_crow.plist"},
    {4, LayerBoosterBar::kWaterBall, "option/pla_glo_wizard.plist", "cow/home_disco.csb",
     "option/pla_des_template.plist"},
    {3, LayerBoosterBar::kGreenBall, "option/pla_res_nondependent.plist", "cow/home_surf.csb",
     "option/pla_hug_contribution.plist"},
    {2, LayerBoosterBar::kWaterBall, "option/pla_tea_online.plist", "cow/home_dog.csb", "option/pla_int_nut.plist"},
};

// Fill particles fly to a point a little beside the meter; the flight takes 1 ms a point.
constexpr float kSecondsPerPoint = 0.001f;
constexpr int kScatter = 30;
constexpr int kScatterHalf = 15;
constexpr float kFillSeconds = 0.5f;
constexpr float kFullSeconds = 1.0f;
constexpr int kFullParticles = 50;
constexpr float kFullParticleStep = 0.02f;
constexpr float kBigAmount = 30.0f;
constexpr float kBigFlightSeconds = 0.7f;
constexpr float kBigScale = 0.7f;
constexpr int kBigLandingFrames = 29;
constexpr float kFirePortion = 5.0f;
constexpr float kGreenPortion = 15.0f;
constexpr float kGreenSeconds = 0.2f;
constexpr float kClearSeconds = 0.33f;
constexpr int kClearFrames = 60;
constexpr float kTapSeconds = 0.33f;
constexpr float kEmptying = 99.0f;
constexpr int kTapZ = 100;

float randomScatter()
{
    // Whole points from -15 to 14.
    return static_cast<float>(std::rand() % kScatter - kScatterHalf);
}

float particleScale()
{
    // From 0.5 to 2.4 in steps of 0.1.
    return static_cast<float>(std::rand() % 20) * 0.1f + 0.5f;
}

bool isMeter(int meter)
{
    return meter >= 0 && meter < NodeShooterBall::kMeters;
}

} // namespace

int NodeShooterBall::meterOfColor(int colour)
{
    for (int meter = 0; meter < kMeters; ++meter) {
        if (kMeterLooks[meter].colour == colour) {
            return meter;
        }
    }
    // isMeter() rejects -1, so callers can hand the result straight to canFill() and a colour
    // without a meter is refused there.
    return -1;
}

int NodeShooterBall::slotOfMeter(int meter)
{
    return isMeter(meter) ? kMeterLooks[meter].slot : LayerBoosterBar::kNoBooster;
}

bool NodeShooterBall::init()
{
    if (!Node::init()) {
        return false;
    }
    const std::string path = stringTableEntry(kLayoutEntry);
    engine::Node* root = engine::CSLoader::createNode(path);
    addChild(root);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    root->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    engine::Node* group = childByEntry(root, kGroupEntry);
    const std::string meterName = stringTableEntry(kMeterEntry);
    for (int meter = 0; meter < kMeters; ++meter) {
        const auto index = static_cast<std::size_t>(meter);
        _meters[index] = group != nullptr ? group->getChildByName(meterName + std::to_string(meter)) : nullptr;
        if (_meters[index] == nullptr) {
            _meters[index] = engine::Node::create();
            addChild(_meters[index]);
        }
        _buttons[index] = bindButtonTouch(childByEntry(_meters[index], kButtonEntry), this);
        if (_buttons[index] != nullptr) {
            // The tag is how onButtonTouch() learns which meter was touched.
            _buttons[index]->setTag(meter);
        }
        _bars[index] = childByEntry<engine::ui::LoadingBar*>(_buttons[index], kBarEntry);
        _markers[index] = childByEntry(_buttons[index], kMarkerEntry);
        playLayoutTimeline(_markers[index], kMarkerTimelineEntry, 0, kMarkerLoopEnd, true);
        fill[index] = 0.0f;
        _meters[index]->setVisible(isActive(meter));
    }
    // Needs the visibility set in the loop above. Red and yellow take the low place; green stands
    // above red, or takes the low place when red is not in use. Blue drops to the low place only
    // without yellow, otherwise it keeps its height from the layout.
    _meters[kRed]->setPositionY(kLowHeight);
    _meters[kYellow]->setPositionY(kLowHeight);
    _meters[kGreen]->setPositionY(_meters[kRed]->isVisible() ? kHighHeight : kLowHeight);
    if (!_meters[kYellow]->isVisible()) {
        _meters[kBlue]->setPositionY(kLowHeight);
    }
    refresh();
    return true;
}

bool NodeShooterBall::isActive(int meter) const
{
    // The level's list may hold fewer entries than there are meters, so its size is tested before
    // the entry is read. Here only whether the entry is above 0 counts.
    return isMeter(meter) && static_cast<std::size_t>(meter) < LevelData::boosterFills.size() &&
           LevelData::boosterFills[static_cast<std::size_t>(meter)] > 0.0f;
}

bool NodeShooterBall::canFill(int meter) const
{
    // isActive() comes first because it also checks the range; isFull() is not reached with a
    // meter of -1.
    return isActive(meter) && !isFull(meter);
}

engine::Vec2 NodeShooterBall::flightTarget(int meter) const
{
    // Every call draws a new point, so callers keep the result and use it for both the flight time
    // and the flight. The two draws are separate statements because the order in which arguments
    // are evaluated is not fixed.
    const engine::Vec2 at = _meters[static_cast<std::size_t>(meter)]->getPosition();
    const float dx = randomScatter();
    const float dy = randomScatter();
    return at + engine::Vec2(dx, dy);
}

void NodeShooterBall::animateBar(int meter, float delay, float seconds, float to, bool announceFull)
{
    engine::ui::LoadingBar* bar = _bars[static_cast<std::size_t>(meter)];
    if (bar == nullptr) {
        // Without a bar there is nothing to wait for: the sound and the marker come at once,
        // without the delay.
        if (announceFull) {
            playSound("tf_bel_america");
            refresh();
        }
        return;
    }
    // Earlier actions on the bar are left running, so fills in quick succession overlap. The
    // callback gets announceFull by value, as it runs long after this call has returned.
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::ProgressTo::create(seconds, to),
                                            engine::CallFunc::create([this, announceFull] {
                                                if (announceFull) {
                                                    playSound("tf_bel_america");
                                                    refresh();
                                                }
                                            })));
}

bool NodeShooterBall::fillBall(int colour, const engine::Vec2& from, float amount)
{
    const int meter = meterOfColor(colour);
    if (!canFill(meter)) {
        return false;
    }
    const engine::Vec2 target = flightTarget(meter);
    // 500 points away makes a flight of 0.5 s, which is also how long the bar waits before it
    // grows.
    const float seconds = from.distance(target) * kSecondsPerPoint;
    const Meter& look = kMeterLooks[meter];
    engine::Node* meterNode = _meters[static_cast<std::size_t>(meter)];
    // The amount also selects the look: exactly 30 sends one large sprite on a curve, anything
    // else a particle effect in a straight line. The comparison is exact, which holds for whole
    // numbers such as 30.
    if (amount == kBigAmount) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("nearly/active/rub/asso_improve.png");
        sprite->setScale(kBigScale);
        sprite->setPosition(from);
        addChild(sprite);
        engine::BezierConfig path;
        // Lies behind the start, a seventh of the way in the opposite direction, so the sprite
        // swings back before it flies in: from x = 700 to a target at x = 0 the point is at x =
        // 800.
        path.controlPoint_1 = from + (from - target) / 7.0f;
        path.controlPoint_2 = controlPointRight(from, target, 0.15f, 0.7f);
        path.endPosition = meterNode->getPosition();
        auto* flight = engine::EaseCubicActionIn::create(engine::BezierTo::create(kBigFlightSeconds, path));
        if (LayerBubbleBoard::instance != nullptr) {
            // The trail gets a clone because an action object keeps the state of the one node it
            // runs on.
            LayerBubbleBoard::instance->addFlightTrail(
                this, from, engine::Sequence::create(flight->clone(), engine::RemoveSelf::create()));
        }
        sprite->runAction(engine::Sequence::create(flight, engine::CallFunc::create([this, meterNode] {
                                                       LayerBubbleBoard::playCsbEffect(this, "nearly/real_none.csb",
                                                                                       meterNode->getPosition(),
                                                                                       kBigLandingFrames);
                                                   }),
                                                   engine::RemoveSelf::create()));
    } else {
        const float dx = randomScatter();
        const float dy = randomScatter();
        if (engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(look.fillParticles)) {
            particles->setPosition(from + engine::Vec2(dx, dy));
            particles->setScale(particleScale());
            particles->setVisible(false);
            addChild(particles);
            particles->runAction(engine::Sequence::create(engine::Show::create(), engine::MoveTo::create(seconds, target),
                                                          engine::RemoveSelf::create()));
        }
    }
    const auto index = static_cast<std::size_t>(meter);
    const bool wasFull = isFull(meter);
    // Counted now, not when the particles land, so the next bubble of the same shot already sees
    // the new amount.
    fill[index] += amount;
    animateBar(meter, seconds, kFillSeconds, fill[index], !wasFull && isFull(meter));
    return true;
}

bool NodeShooterBall::fillBallFull(int colour, const engine::Vec2& from)
{
    const int meter = meterOfColor(colour);
    if (!canFill(meter)) {
        return false;
    }
    const engine::Vec2 target = flightTarget(meter);
    const float seconds = from.distance(target) * kSecondsPerPoint;
    const auto index = static_cast<std::size_t>(meter);
    if (engine::ui::LoadingBar* bar = _bars[index]) {
        // Fills still under way are stopped, as they would pull the bar back to their smaller
        // targets. The bar is then set to the amount they were heading for.
        bar->stopAllActions();
        bar->setPercent(fill[index]);
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                engine::ProgressTo::create(kFullSeconds, kFull),
                                                engine::CallFunc::create([this, meter] {
                                                    playSound("tf_bel_america");
                                                    refresh();
                                                    setVisibleIf(_markers[static_cast<std::size_t>(meter)], true);
                                                })));
    }
    // Set only after the bar took the old amount, or it would jump to full before the particles
    // arrive. From here on canFill() refuses further fills.
    fill[index] = kFull;
    const char* particlesFile = kMeterLooks[meter].fillParticles;
    for (int k = 0; k < kFullParticles; ++k) {
        const float dx = randomScatter();
        const float dy = randomScatter();
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(particlesFile);
        if (particles == nullptr) {
            // A particle effect that cannot be created is skipped; the meter is full regardless.
            continue;
        }
        particles->setPosition(from + engine::Vec2(dx, dy));
        particles->setScale(particleScale());
        particles->setVisible(false);
        addChild(particles);
        // The particles leave 0.02 s apart, the last (k = 49) after 0.98 s, and stay hidden until
        // their turn.
        particles->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(k) * kFullParticleStep), engine::Show::create(),
            engine::MoveTo::create(seconds, target), engine::RemoveSelf::create()));
    }
    return true;
}

// With a third argument the first one is a meter number, while the two-argument form takes a
// bubble colour.
bool NodeShooterBall::fillBallFull(int meter, const engine::Vec2& from, int amount)
{
    if (!isMeter(meter) || !isActive(meter)) {
        return false;
    }
    const auto index = static_cast<std::size_t>(meter);
    if (fill[index] >= kFull) {
        // fillBall() turns a full meter away, so the meter is first put just below full. An amount
        // of 30 then makes 129, and the full sound plays again.
        fill[index] = kEmptying;
    }
    // Turned back into a colour, which fillBall() resolves to the same meter, since no two meters
    // share one.
    return fillBall(kMeterLooks[meter].colour, from, static_cast<float>(amount));
}

void NodeShooterBall::fillFireParis(const engine::Vec2& from)
{
    if (!canFill(kRed)) {
        return;
    }
    // Flies to the meter's exact place, without the scatter of the bubble fills.
    const engine::Vec2 at = _meters[kRed]->getPosition();
    const float seconds = from.distance(at) * kSecondsPerPoint;
    if (engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(kMeterLooks[kRed].fillParticles)) {
        particles->setPosition(from);
        addChild(particles);
        particles->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, at), engine::RemoveSelf::create()));
    }
    fill[kRed] += kFirePortion;
    // Decided now and captured, because `fill` may have changed by the time the bar arrives.
    // canFill() has passed, so being full here means this portion did it.
    const bool becameFull = isFull(kRed);
    if (engine::ui::LoadingBar* bar = _bars[kRed]) {
        // Stopping an earlier run loses nothing: the new target is the running total, earlier
        // portions included.
        bar->stopAllActions();
        // Waits for the particles and then grows for the same time: 300 points away means 0.3 s of
        // waiting and 0.3 s of growing.
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                engine::ProgressTo::create(seconds, fill[kRed]),
                                                engine::CallFunc::create([this, becameFull] {
                                                    if (!becameFull) {
                                                        return;
                                                    }
                                                    playSound("tf_bel_america");
                                                    if (LayerGuide::instance != nullptr) {
                                                        LayerGuide::instance->tryShowBubbleArriveSmtpGuide(_meters[kRed]);
                                                    }
                                                    refresh();
                                                })));
    }
}

void NodeShooterBall::fillGreenTailor()
{
    if (!canFill(kGreen)) {
        return;
    }
    fill[kGreen] += kGreenPortion;
    const bool full = isFull(kGreen);
    engine::ui::LoadingBar* bar = _bars[kGreen];
    // Shared by both branches below, so the sound, the guide and the refresh also happen without a
    // bar; then this node runs it instead.
    auto after = engine::CallFunc::create([this, full] {
        if (full) {
            playSound("tf_bel_america");
            if (LayerGuide::instance != nullptr) {
                LayerGuide::instance->tryShowBubbleVineWaiterBasket(_meters[kGreen]);
            }
        }
        refresh();
    });
    if (bar != nullptr) {
        bar->runAction(engine::Sequence::create(engine::ProgressTo::create(kGreenSeconds, fill[kGreen]), after));
    } else {
        runAction(after);
    }
}

void NodeShooterBall::clearKeyboardBall()
{
    // A full meter keeps its ball; only a partial fill is lost, so 45 drops to 0.
    if (isFull(kGreen)) {
        return;
    }
    fill[kGreen] = 0.0f;
    if (engine::ui::LoadingBar* bar = _bars[kGreen]) {
        bar->runAction(engine::Sequence::create(engine::ProgressTo::create(kGreenSeconds, 0.0f),
                                                engine::CallFunc::create([this] { refresh(); })));
    }
}

void NodeShooterBall::clearAllDisplay()
{
    for (int meter = 0; meter < kMeters; ++meter) {
        const auto index = static_cast<std::size_t>(meter);
        // Empty meters get no clearing effect.
        if (!(fill[index] > 0.0f)) {
            continue;
        }
        // Unlike clearKeyboardBall(), this also empties full meters.
        fill[index] = 0.0f;
        LayerBubbleBoard::playCsbEffect(_meters[index], kMeterLooks[meter].clearEffect, engine::Vec2(), kClearFrames);
        if (engine::ui::LoadingBar* bar = _bars[index]) {
            // Fills still under way would raise the bar again after the clearing.
            bar->stopAllActions();
            // The marker of a full meter stays until the bar has run down, when refresh() hides
            // it.
            bar->runAction(engine::Sequence::create(engine::ProgressTo::create(kClearSeconds, 0.0f),
                                                    engine::CallFunc::create([this] { refresh(); })));
        }
    }
}

void NodeShooterBall::refresh()
{
    // Goes over all meters, so a call made for one of them also moves the other bars straight to
    // their amounts.
    for (int meter = 0; meter < kMeters; ++meter) {
        const auto index = static_cast<std::size_t>(meter);
        if (_bars[index] != nullptr) {
            _bars[index]->setPercent(fill[index]);
        }
        setVisibleIf(_markers[index], isFull(meter));
    }
}

void NodeShooterBall::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    const auto* button = dynamic_cast<engine::Node*>(sender);
    const int meter = button != nullptr ? button->getTag() : -1;
    const LayerBubbleBoard* board = LayerBubbleBoard::instance;
    // No board, or a board without a touch blocker, counts as busy, as does an enabled blocker.
    const bool busy = board == nullptr || board->touchBlocker == nullptr || board->touchBlocker->isEnabled();
    // isMeter() has to come before isFull(): a sender that is no node gives meter -1, which must
    // not be used as an index. A ball already armed blocks the tap, so two cannot be in play at
    // once.
    if (!buttonTouchReleased(sender, type) || !isMeter(meter) || !isFull(meter) || LayerBoosterBar::isAnyArmed() ||
        busy) {
        return;
    }
    playSound("tf_win_pet");
    tapMeter(meter);
}

void NodeShooterBall::tapMeter(int meter)
{
    const auto index = static_cast<std::size_t>(meter);
    engine::Node* meterNode = _meters[index];
    engine::ParticleSystemQuad* particles =
        addParticleEffect(this, kMeterLooks[meter].tapParticles, meterNode->getPosition(), engine::Vec2(0.5f, 0.5f), 1.0f);
    if (particles != nullptr) {
        particles->setLocalZOrder(kTapZ);
    }
    // Emptying: a second tap finds the meter below full.
    fill[index] = kEmptying;
    if (engine::ui::LoadingBar* bar = _bars[index]) {
        bar->runAction(engine::ProgressTo::create(kTapSeconds, 0.0f));
    }
    // Holds a reference until the callback has run; the particles may remove themselves earlier,
    // and a bare pointer would then dangle.
    engine::RefPtr<engine::ParticleSystemQuad> flying(particles);
    auto* arm = engine::CallFunc::create([this, meter, flying] {
        if (LayerBubbleBoard* board = LayerBubbleBoard::instance) {
            board->useBooster(slotOfMeter(meter), true);
            // A ball from a meter cannot be given back.
            if (board->hud != nullptr) {
                setVisibleIf(board->hud->cancelButton(), false);
            }
        }
        // Only now does the amount go from 99 to 0, and refresh() brings bar and marker in line
        // with it.
        fill[static_cast<std::size_t>(meter)] = 0.0f;
        refresh();
        if (flying != nullptr) {
            flying->setVisible(false);
        }
    });
    // The ball is given by the meter, not by its particles: particles that end early (and remove
    // themselves) must not take the emptied meter's ball with them.
    if (particles != nullptr) {
        // The first shooter position, which NodeBottomRingCounter publishes when it is attached.
        particles->runAction(engine::MoveTo::create(kTapSeconds, LayerBubbleBoard::bottomBubblePoses[0]));
    }
    // Waits the same 0.33 s that the bar and the particles take, so the ball is there as the meter
    // runs empty. Run on this node, the wait ends without a ball if the node is removed and
    // cleaned up first.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTapSeconds), arm));
}
