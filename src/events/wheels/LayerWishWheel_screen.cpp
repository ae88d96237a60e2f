/*
 * Builds the wheel's screen and runs a spin from the tap to the final labels. init looks up the
 * layout's nodes and binds three buttons to onButtonTouch, which calls spin; spin settles and
 * saves the result first, then turns the wheel, and finishSpin plays the outcome in timed steps.
 * _shownTickets and _shownBonus make refresh show the old counts until those steps release them,
 * while _spinning bars a second spin. A missing wheel, button or bonus box doesn't stop a spin
 * from reaching its end.
 */
#include <cstdlib>
#include <functional>
#include <string>

#include "common/EffectUtilities.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerWishWheel.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"
#include "stores/SaturatingMath.h"

namespace {

// The constants ending in Entry are string table indices, not node tags: the table's text is the
// node name or the layout to load.
constexpr int kLayoutEntry = 3184;
constexpr int kOpenTo = 325;
constexpr int kWheelEntry = 908;
constexpr int kLightsEntry = 3194;
constexpr int kLightTimelineEntry = 3195;
constexpr int kRimEntry = 419;
constexpr int kRimLightEntry = 918;
constexpr int kRimFirstLightEntry = 919;
constexpr int kDecorationEntry = 924;
constexpr int kDecorationTimelineEntry = 3210;
constexpr int kEffectAnchorEntry = 3197;
constexpr int kTitleImageEntry = 927;
constexpr int kTitleLabelEntry = 928;
constexpr int kTicketLabelEntry = 77;
constexpr int kCaptionEntry = 1223;
constexpr int kGlowEntry = 3220;
constexpr int kGlowTimelineEntry = 3221;
constexpr int kCloseEntry = 4;
constexpr int kSpinEntry = 923;
constexpr int kSpinActiveEntry = 3202;
constexpr int kSpinInactiveEntry = 3203;
constexpr int kBuyEntry = 893;
constexpr int kStarsEffectEntry = 3229;
constexpr int kStarsHolderEntry = 111;
constexpr int kRaiseEffectEntry = 3231;
constexpr int kCloseFrom = 500;
constexpr int kCloseTo = 531;
// Matches the closing range: 31 frames, from 500 to 531, take 0.51667 seconds at 60 frames a
// second.
constexpr float kCloseSeconds = 0.51667f;
constexpr float kTallLift = 80.0f;
constexpr float kSpinSeconds = 6.0f;
// Twelve whole turns, so this part adds motion without changing the angle the wheel stops at.
constexpr float kSpinTurns = 4320.0f;
constexpr float kSegmentDegrees = 45.0f;
const engine::Color3B kPressed(180, 180, 180);

// init stores these as widget tags, and onButtonTouch reads them back to tell the buttons apart.
enum Tag { kClose = 0, kSpin = 1, kBuy = 2 };

engine::Node* find(const engine::Node* root, const char* name)
{
    return root != nullptr ? root->findChildByName(name) : nullptr;
}

// A null root gives null, so lookups can be chained below a node that was itself not found.
engine::Node* findEntry(const engine::Node* root, int entry)
{
    return root != nullptr ? root->findChildByName(stringTableEntry(entry)) : nullptr;
}

// Scales to high, low and settle and then back to 1, with one duration from steps for each stage.
// It makes a new action on each call, since a running action belongs to a single node.
engine::ActionInterval* bounce(float high, float low, float settle, float steps[4])
{
    return engine::Sequence::create(engine::ScaleTo::create(steps[0], high), engine::ScaleTo::create(steps[1], low),
                                    engine::ScaleTo::create(steps[2], settle), engine::ScaleTo::create(steps[3], 1.0f),
                                    nullptr);
}

} // namespace

bool LayerWishWheel::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    // _timeline is kept because the close button later plays the closing frames on it.
    _root = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpenTo, _timeline);
    _root->setPositionY(isTallScreen() ? kTallLift : 0.0f);
    addPopupDim(_root);

    _wheel = findEntry(_root, kWheelEntry);
    if (_wheel != nullptr) {
        _wheel->setRotation(wheelRotation());
    }
    if (engine::Node* lights = findEntry(_root, kLightsEntry)) {
        int position = 0;
        for (engine::Node* light : lights->getChildren()) {
            // Neighbouring lights play ranges of equal length, 0 to 120 and 60 to 180, so they
            // stay 60 frames apart and blink in alternation.
            const bool even = position++ % 2 == 0;
            playLayoutTimeline(light, kLightTimelineEntry, even ? 0 : 60, even ? 120 : 180, true);
        }
    }
    if (engine::Node* rim = findEntry(_root, kRimEntry)) {
        for (engine::Node* light : rim->getChildren()) {
            light->setScale(0.6f);
            // rfind with position 0 is a prefix test: a match counts only at the very start of the
            // name.
            const bool first = light->getName().rfind("NodeWheelLight2", 0) == 0;
            playLayoutTimeline(light, first ? kRimFirstLightEntry : kRimLightEntry, 0, 60, true);
        }
    }
    playLayoutTimeline(findEntry(_root, kDecorationEntry), kDecorationTimelineEntry, 0, 60, true);

    _effectAnchor = findEntry(_root, kEffectAnchorEntry);
    setVisibleIf(_effectAnchor, false);
    const bool firstLanguage = getLanguage() == 0;
    setVisibleIf(findEntry(_root, kTitleImageEntry), firstLanguage);
    auto* title = dynamic_cast<engine::ui::Text*>(findEntry(_root, kTitleLabelEntry));
    setVisibleIf(title, !firstLanguage);
    setLabelText(title, TextTable::getString(kSalesTable, 18));
    _ticketLabel = dynamic_cast<engine::ui::Text*>(findEntry(_root, kTicketLabelEntry));
    _bonusCaption = findEntry(_root, kCaptionEntry);
    setLabelText(dynamic_cast<engine::ui::Text*>(_bonusCaption), TextTable::getString(kSalesTable, 1));
    if (engine::Node* glow = findEntry(_root, kGlowEntry)) {
        glow->setScale(1.3f);
        // The range from 0 to 0 holds the glow on its first frame; finishSpin plays frames 0 to 19
        // when the bonus is raised.
        _glowTimeline = playLayoutTimeline(glow, kGlowTimelineEntry, 0, 0, false);
    }
    _pointer = find(_root, "Pointer");
    _highlight = find(_root, "Highlight");
    _rewardPanel = find(_root, "RewardPanel");
    _bonusBox = find(_root, "BonusBox");
    _bonusLabel = dynamic_cast<engine::ui::Text*>(find(_root, "BonusLabel"));
    for (int index = 0; index < kBundleSize; ++index) {
        // The number in the label's name is the reward's index in the bundle, so Amount_0 shows
        // the coins.
        _amountLabels[index] = dynamic_cast<engine::ui::Text*>(find(_root, ("Amount_" + std::to_string(index)).c_str()));
    }
    setVisibleIf(_highlight, false);

    // Returns null for a node that can't be bound, so the button members may be null and are
    // checked before use.
    auto bind = [this](engine::Node* node, int tag) {
        engine::ui::Widget* button = bindTouch(node, [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        if (button != nullptr) {
            button->setTag(tag);
        }
        return button;
    };
    _closeButton = bind(findEntry(_root, kCloseEntry), kClose);
    _spinButton = bind(findEntry(_root, kSpinEntry), kSpin);
    // Both looks of the spin button are searched below the button itself, so without it they are
    // null too.
    _spinActive = findEntry(_spinButton, kSpinActiveEntry);
    _spinInactive = findEntry(_spinButton, kSpinInactiveEntry);
    _buyButton = bind(findEntry(_root, kBuyEntry), kBuy);
    if (_buyButton != nullptr) {
        _buyButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 0.97f), engine::ScaleTo::create(0.5f, 1.03f), nullptr)));
    }
    refresh();
    return true;
}

engine::ui::Text* LayerWishWheel::amountLabel(int index) const
{
    return index >= 0 && index < kBundleSize ? _amountLabels[index] : nullptr;
}

void LayerWishWheel::refresh()
{
    // A held-back value of zero or more wins over the saved one. The amounts are worked out from
    // the same bonus as the percentage label, so the two can't disagree.
    const int bonus = _shownBonus >= 0 ? _shownBonus : multiplier();
    setLabelText(_bonusLabel, std::to_string(bonus) + "%");
    const int tickets = _shownTickets >= 0 ? _shownTickets : ticket();
    setLabelText(_ticketLabel, std::to_string(tickets) + "/10");
    for (int index = 0; index < kBundleSize; ++index) {
        setLabelText(_amountLabels[index], "x" + TextTable::formatThousands(bundleAmount(index, bonus)));
    }
    const bool canSpin = tickets >= kSpinPrice;
    setVisibleIf(_spinActive, canSpin);
    setVisibleIf(_spinInactive, !canSpin);
    // During a spin the button's enabled state is left to setButtonsEnabled; otherwise it follows
    // the ticket count.
    if (_spinButton != nullptr && !_spinning) {
        _spinButton->setEnabled(canSpin);
    }
}

void LayerWishWheel::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        button->setScale(0.9f);
        button->setColor(kPressed);
        return;
    }
    if (type != Type::ENDED && type != Type::CANCELED) {
        return;
    }
    button->setScale(1.0f);
    button->setColor(engine::Color3B::WHITE);
    // A cancelled touch gets its normal look back above but triggers nothing, and once closing has
    // begun no button acts.
    if (type != Type::ENDED || _closing) {
        return;
    }
    switch (button->getTag()) {
    case kClose:
        // Set before the animation, because the layer stays on screen for another half second and
        // a second tap would start the closing again.
        _closing = true;
        setVisibleIf(_highlight, false);
        playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create(), nullptr));
        playSound("tf_con_deduction");
        break;
    case kSpin:
        // The saved count is checked here and not only through the button's state, because
        // finishSpin enables the button again while _spinning is still true. With nothing saved
        // the default is 10, enough for one spin.
        if (getSavedInt("wwt", kSpinPrice) >= kSpinPrice && !_spinning) {
            spin();
        }
        break;
    case kBuy:
        playSound("tf_win_pet");
        // This only sends the purchase request; no reward is paid and the wheel isn't reset here.
        sendPlatformMessage(kMessageWishWheel);
        break;
    default:
        break;
    }
}

// Enabling ignores the ticket count, so a refresh with _spinning false has to follow to disable
// the spin button when tickets are short.
void LayerWishWheel::setButtonsEnabled(bool enabled)
{
    for (engine::ui::Widget* button : {_spinButton, _closeButton, _buyButton}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
}

// Expects the caller to have checked the tickets and _spinning, as it takes the price without
// looking again.
void LayerWishWheel::spin()
{
    _spinning = true;
    if (_spinButton != nullptr) {
        // The button can be tapped while the pop of the preceding spin still runs on it. Stopping
        // that pop also drops its label callback, and without the scale reset the button could
        // stay shrunken.
        _spinButton->stopAllActions();
        _spinButton->setScale(1.0f);
    }
    setButtonsEnabled(false);
    // Read before the increment, as the draw depends on earlier spins: the fourth spin sees 3,
    // which first allows the 100 percent segment.
    const int spins = getSavedInt("ww_spin_times", 0);
    const int segment = drawSegment(spins);
    const int bonus = wheelPercent[segment];
    // Compared before the new bonus is saved, or the result would never count as a raise. An equal
    // bonus isn't one: stopping on 90 with 90 saved changes nothing.
    const bool raised = bonus > multiplier();
    // The old counts have to be taken before the batch below overwrites the saved ones.
    _shownTickets = ticket();
    _shownBonus = multiplier();
    {
        // The spin is paid and what it wins is saved the moment it starts, in one write: a player
        // who ends the app on seeing a poor result keeps neither the tickets nor a fresh draw. The
        // labels show the old counts until the pops below.
        engine::UserDefault::Batch batch;
        setSavedInt("ww_spin_times", saturatingAdd(spins, 1));
        const int tickets = getSavedInt("wwt", kSpinPrice);
        setSavedInt("wwt", tickets < 0 ? -kSpinPrice : tickets - kSpinPrice);
        if (raised) {
            setMultiplier(bonus);
        }
    }
    playSound("tf_app_open");
    // Without a wheel there is no turn whose end could call finishSpin, so it is called directly;
    // otherwise the buttons would stay disabled.
    if (_wheel == nullptr) {
        finishSpin(raised);
        return;
    }
    _wheel->stopAllActions();
    // The turn is relative, so it has to start from zero to stop on the drawn segment. Segment 6
    // turns 4320 + 270 degrees and rests at 270, the angle wheelRotation gives for its bonus of
    // 160.
    _wheel->setRotation(0.0f);
    // Easing out twice makes the wheel start faster and slow down longer than a single ease would.
    auto* turn = engine::EaseSineOut::create(engine::EaseSineOut::create(
        engine::RotateBy::create(kSpinSeconds, kSpinTurns + kSegmentDegrees * static_cast<float>(segment))));
    _wheel->runAction(engine::Sequence::create(turn, engine::CallFunc::create([this, raised] { finishSpin(raised); }),
                                               nullptr));
}

// Plays the outcome on the layer's own action sequence: stars and highlight at once, stepC after
// half a second, stepE a second later. A raise sends sparks to the caption in stepC and swaps the
// labels in stepE; without one, stepC already gives the buttons back and stepE only clears the
// held-back counts.
void LayerWishWheel::finishSpin(bool raised)
{
    showStarsEffect();
    setVisibleIf(_highlight, true);
    if (raised && _pointer != nullptr) {
        _pointer->runAction(engine::RotateTo::create(0.5f, 90.0f));
    }
    auto stepC = engine::CallFunc::create([this, raised] {
        if (!raised) {
            // _spinning is still true here, so closing and buying work again at once, while a tap
            // on the spin button is ignored until stepE.
            setButtonsEnabled(true);
            refresh();
            return;
        }
        if (_effectAnchor != nullptr && _effectAnchor->getParent() != nullptr && _bonusCaption != nullptr) {
            engine::Node* parent = _effectAnchor->getParent();
            engine::ParticleSystemQuad* sparks = addParticleEffect(parent, "table/sing_workplace.plist",
                                                                   _effectAnchor->getPosition(), engine::Vec2(0.5f, 0.5f), 1.0f);
            if (sparks != nullptr) {
                // The sparks are a child of the anchor's parent, so the caption's point is taken
                // through world space into that parent's coordinates.
                const engine::Vec2 target = parent->convertToNodeSpace(_bonusCaption->convertToWorldSpace(engine::Vec2(30.0f, 30.0f)));
                sparks->runAction(engine::Sequence::create(engine::JumpTo::create(1.0f, target, 100.0f, 1),
                                                           engine::CallFunc::create([] { playSound("tf_sel_room"); }),
                                                           engine::RemoveSelf::create(), nullptr));
            }
        }
    });
    auto stepE = engine::CallFunc::create([this, raised] {
        // Cleared before any refresh below, so that the saved ticket count is what gets shown.
        _shownTickets = -1;
        pop(_spinButton, 1.1f, 0.0f,
            [this] { setLabelText(_ticketLabel, std::to_string(ticket()) + "/10"); }, nullptr);
        if (!raised) {
            _shownBonus = -1;
            _spinning = false;
            refresh();
            return;
        }
        if (_pointer != nullptr) {
            _pointer->runAction(engine::RotateTo::create(0.5f, 0.0f));
        }
        // The new bonus appears while the box is scaled to zero, 0.43333 seconds in, so the number
        // isn't seen changing. The buttons come back when the box is at full size again, 0.4
        // seconds later.
        pop(_bonusBox, 1.1f, 0.0f,
            [this] {
                _shownBonus = -1;
                playRange(_glowTimeline.get(), 0, 19, false);
                if (_rewardPanel != nullptr) {
                    engine::Node* effect = engine::CSLoader::createNode(stringTableEntry(kRaiseEffectEntry));
                    _rewardPanel->addChild(effect);
                    effect->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create(), nullptr));
                }
                refresh();
            },
            [this] {
                // Has to come before refresh, which leaves the spin button alone during a spin;
                // the line below has just enabled it whatever the ticket count.
                _spinning = false;
                setButtonsEnabled(true);
                refresh();
                setVisibleIf(_highlight, false);
            });
        // The same stage lengths as in pop, so the amount labels are smallest at the moment the
        // refresh changes their text.
        float steps[4] = {0.2f, 0.23333f, 0.3f, 0.1f};
        if (_rewardPanel != nullptr) {
            _rewardPanel->runAction(bounce(1.1f, 1.0f, 1.05f, steps));
        }
        for (int index = 0; index < kBundleSize; ++index) {
            if (_amountLabels[index] != nullptr) {
                _amountLabels[index]->runAction(bounce(1.15f, index == 0 ? 0.3f : 0.7f, 1.05f, steps));
            }
        }
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), stepC, engine::DelayTime::create(1.0f), stepE, nullptr));
}

// Grows the node to high, shrinks it to low, calls atLow, then goes back through high to 1 and
// calls done. For a null node both callbacks run at once in the same order, so state they release
// isn't left stuck. Either callback may be empty.
void LayerWishWheel::pop(engine::Node* node, float high, float low, const std::function<void()>& atLow,
                         const std::function<void()>& done)
{
    if (node == nullptr) {
        if (atLow) {
            atLow();
        }
        if (done) {
            done();
        }
        return;
    }
    // The callbacks are captured by value, since the references passed in may be gone by the time
    // the actions run.
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, high), engine::ScaleTo::create(0.23333f, low), engine::CallFunc::create([atLow] {
            if (atLow) {
                atLow();
            }
        }),
        engine::ScaleTo::create(0.3f, high), engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([done] {
            if (done) {
                done();
            }
        }),
        nullptr));
}

void LayerWishWheel::showStarsEffect()
{
    // The anchor itself stays hidden; it only supplies the position and the parent for the effect.
    if (_effectAnchor == nullptr || _effectAnchor->getParent() == nullptr) {
        return;
    }
    engine::Node* effect = engine::CSLoader::createNode(stringTableEntry(kStarsEffectEntry));
    effect->setPosition(_effectAnchor->getPosition());
    _effectAnchor->getParent()->addChild(effect);
    if (engine::Node* stars = findEntry(effect, kStarsHolderEntry)) {
        for (engine::Node* star : stars->getChildren()) {
            // The starting scale lies between 2.0 and 2.9, the turn between -900 and 899 degrees,
            // and the drift between -80 and 79 on each axis.
            star->setScale(2.0f + static_cast<float>(std::rand() % 10) / 10.0f);
            star->setRotation(static_cast<float>(std::rand() % 360));
            const float turn = static_cast<float>(std::rand() % 1800 - 900);
            const float driftX = static_cast<float>(std::rand() % 160 - 80);
            const float driftY = static_cast<float>(std::rand() % 160 - 80);
            const engine::Vec2 drift(driftX, driftY);
            // The star removes itself when the action ends, two seconds later, so the list of
            // children doesn't change while this loop walks it.
            star->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::RotateBy::create(2.0f, turn), engine::MoveBy::create(2.0f, drift),
                                      engine::ScaleTo::create(2.0f, 0.3f), engine::FadeTo::create(2.0f, 50), nullptr),
                engine::RemoveSelf::create(), nullptr));
        }
    }
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create(), nullptr));
}
