/*
 * Shows the final prize as a rolling number and pays it when the collect button is tapped. init()
 * only reads the pot and runs the display; no coins move until onButtonTouch(). That method pays,
 * resets the journey in the same batch, and then plays the leaving frames and puts the restart
 * popup in its place. The order there is strict: the pot has to be read before reset(), and the
 * new popup has to be added while this one still has a parent.
 */
#include "events/dice/LayerAsiaJourneyComplete.h"

#include <cstdlib>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyRestart.h"
#include "hub/SceneHome.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/PendingRewards.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kLayoutEntry = 1364;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleEntry = 60;
constexpr int kCollectEntry = 212;
constexpr int kCollectLabelEntry = 438;
constexpr int kBodyEntry = 202;
constexpr int kRollingEntry = 216;
constexpr int kPotEntry = 1375;
constexpr int kDecoEntries[] = {88, 419};
constexpr int kShineEntry = 419;
constexpr int kShineDecoEntry = 1378;
constexpr int kTintEntry = 433;
constexpr int kShineDeco2Entry = 1380;
constexpr int kOpenEnd = 250;
constexpr int kLeaveStart = 255;
constexpr int kLeaveEnd = 290;
// One roll step takes 1/60 s, so the 100 steps last about 1.67 s. kSettleAfter has to stay longer
// than that, or a late step would write over the total.
constexpr float kRollingStep = 0.016666668f;
constexpr float kSettleAfter = 2.4166667f;
constexpr float kTotalAfter = 0.75f;
constexpr float kRestartAfter = 1.5f;
constexpr float kRemoveAfter = 0.5833333f;
const engine::Vec2 kCoinCounterOffset(15.0f, -45.0f);

} // namespace

bool LayerAsiaJourneyComplete::init()
{
    if (!initWithFrame({kLayoutEntry, "tf_alt_document", 200, 0, kOpenEnd, kLeaveStart, kLeaveEnd})) {
        return false;
    }
    playSound("tf_tur_fireplace");
    engine::Node* content = panel();
    (void)childByEntry(content, kTitlePictureEntry);
    setLabelText(childByEntry<engine::ui::Text*>(content, kTitleEntry), TextTable::getString(kTexts, 17));
    _collect = bindButton(childByEntry(content, kCollectEntry), 0);
    setLabelText(childByEntry<engine::ui::Text*>(_collect, kCollectLabelEntry), TextTable::getString(kTexts, 19));
    setLabelText(childByEntry<engine::ui::Text*>(content, kBodyEntry), TextTable::getString(kTexts, 18));
    auto* rolling = childByEntry<engine::ui::Text*>(content, kRollingEntry);
    auto* pot = childByEntry<engine::ui::TextBMFont*>(content, kPotEntry);
    for (int entry : kDecoEntries) {
        (void)childByEntry(content, entry);
    }
    engine::Node* shine = childByEntry(content, kShineEntry);
    (void)childByEntry(childByEntry(shine, kShineDecoEntry), kTintEntry);
    (void)childByEntry(shine, kShineDeco2Entry);
    // Read once at opening and kept by value, so the total shown later is the same even if the
    // collect has started the journey over by then.
    const int potCoins = LayerAsiaJourney::coinPot();
    if (pot != nullptr) {
        pot->setString("+" + TextTable::formatThousands(potCoins));
    }

    _steps = 0;
    if (rolling != nullptr) {
        rolling->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::DelayTime::create(kRollingStep), engine::CallFunc::create([this, rolling] {
                                         ++_steps;
                                         const int first = std::rand();
                                         const int second = std::rand();
                                         const int third = std::rand();
                                         // Step n shows n thousands plus three random digits: step
                                         // 37 lies between 37000 and 37999. The number therefore
                                         // never runs backward although its last digits flicker,
                                         // and the hundredth step drops the random part to land on
                                         // exactly 100000.
                                         const int shown = _steps == kRollingSteps
                                                               ? kJourneyCoins
                                                               : _steps * 1000 + first % 10 + second % 10 * 10 +
                                                                     third % 10 * 100;
                                         setLabelText(rolling, TextTable::formatThousands(shown));
                                     }),
                                     nullptr),
            kRollingSteps));
    }
    // Runs beside the roll on its own clock. About 3.17 s after opening, the label changes from
    // the journey's coins to the whole prize: with 7000 in the pot it goes from 100000 to 107000.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSettleAfter),
                                       engine::CallFunc::create([] { playSound("tf_fac_ok"); }),
                                       engine::DelayTime::create(kTotalAfter), engine::CallFunc::create([rolling, potCoins] {
                                           setLabelText(rolling, TextTable::formatThousands(
                                                                     saturatingAdd(potCoins, kJourneyCoins)));
                                       }),
                                       nullptr));
    return true;
}

// Works once per popup: the button is switched off before anything is paid, and a touch that finds
// it off is dropped. Without that, a second tap during the 1.5 s wait would pay into the journey
// that has just begun.
void LayerAsiaJourneyComplete::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _collect == nullptr || !_collect->isEnabled()) {
        return;
    }
    _collect->setEnabled(false);
    // Paid and started over at the tap: a process ended before the restart popup closes must
    // find the journey already new, or the next roll on the landmark would pay it again.
    {
        engine::UserDefault::Batch batch;
        // Exactly one of three cases holds. A prize handed over by takePrize() is settled through
        // payRest(); a prize already owed elsewhere adds nothing here, so it isn't paid twice;
        // otherwise the coins are added directly, a pot of 25000 giving 125000.
        if (_prize != nullptr) {
            _prize->payRest();
        } else if (!LayerAsiaJourney::journeyPrizeOwed()) {
            ItemCoins::addCoins(saturatingAdd(LayerAsiaJourney::coinPot(), kJourneyCoins));
        }
        // Has to come after the payment, which still reads the old journey's pot.
        LayerAsiaJourney::reset();
    }
    engine::Node* home = SceneHome::instance != nullptr ? static_cast<engine::Node*>(SceneHome::instance)
                                                        : engine::Director::getInstance()->getRunningScene();
    if (home != nullptr) {
        // The coins fly in the home scene rather than in this popup, so the effect doesn't depend
        // on the popup, which is removed about 2.1 s after the tap.
        ItemCoins::showCoinsFlyEffect(home, _collect->convertToWorldSpaceAR(engine::Vec2()),
                                      ItemCoins::endPos + kCoinCounterOffset, 0);
    }
    engine::ActionTimeline* leaving = timeline();
    // The leaving frames 255 to 290 take 0.58 s at 60 frames a second, which is kRemoveAfter. The
    // restart popup is added just before RemoveSelf, because getParent() gives null once this node
    // has been taken out.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRestartAfter), engine::CallFunc::create([leaving] {
                                           leaving->gotoFrameAndPlay(kLeaveStart, kLeaveEnd, false);
                                       }),
                                       engine::DelayTime::create(kRemoveAfter), engine::CallFunc::create([this] {
                                           if (getParent() != nullptr) {
                                               getParent()->addChild(LayerAsiaJourneyRestart::create(), 0,
                                                                     "LayerAsiaJourneyRestart");
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
    playSound("tf_con_deduction");
}
