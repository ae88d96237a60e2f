/*
 * Puts a random amount into the piggy bank as soon as the layer is built, then plays it out as an
 * animation and hands over to the win screen. If the guide has been seen, init() starts the whole
 * timeline, the count and the timed finish together. Otherwise the timeline stops partway, the
 * guide appears after a short delay, and a tap on the backdrop starts the rest. Both paths share
 * runCountDown() and finishAfter(), and neither touches the bank again.
 */
#include "store/LayerPiggyBankFill.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "store/LayerPiggyBank.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2296;
constexpr int kBackdropEntry = 11;
constexpr int kPanelEntry = 2;
constexpr int kGuideEntry = 2300;
constexpr int kGuideText = 590;
constexpr int kGuideLines = 4;
constexpr int kTotalGroupEntry = 2301;
constexpr int kTotalHolderEntry = 1117;
constexpr int kAmountGroupEntry = 214;
constexpr int kAmountLabelEntry = 2247;
// The lowest draw and the number of different draws: a remainder of 0 gives 3000, 999 gives 3999.
constexpr int kLowestAmount = 3000;
constexpr int kAmountSpread = 1000;

constexpr int kFullLastFrame = 157;
// The first part ends on this frame and the tap resumes from it, so the picture doesn't jump.
constexpr int kGuideStopFrame = 27;
constexpr float kGuideDelay = 0.54f;
constexpr float kPlayedThroughSeconds = 3.14f;
constexpr float kAfterTapSeconds = 2.6f;
constexpr float kCountStartDelay = 0.6f;
constexpr float kCountStartAfterTap = 0.06f;
constexpr float kCountStep = 0.1f;
constexpr float kCountEndPause = 0.78f;

} // namespace

bool LayerPiggyBankFill::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    _layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), 108, _timeline);
    _layout->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    addPopupDim(_layout);

    engine::Node* panel = childByEntry(_layout, kPanelEntry);
    _guide = childByEntry(panel, kGuideEntry);
    setLabelTextLines(textLabelOf(_guide), kGuideText, kGuideLines);
    setVisibleIf(_guide, false);

    // The coins are in the bank from here on, whatever becomes of the animation.
    _amount = std::rand() % kAmountSpread + kLowestAmount;
    // This has to come before the total is read below. With 64000 saved and 3500 drawn, the total
    // reads 65000 while the amount label still shows 3500.
    LayerPiggyBank::addCoins(_amount);
    setLabelText(textLabelOf(childByEntries(panel, {kTotalGroupEntry, kTotalHolderEntry})),
                 std::to_string(LayerPiggyBank::coins()));
    _amountLabel = dynamic_cast<engine::ui::Text*>(childByEntries(panel, {kAmountGroupEntry, kAmountLabelEntry}));
    setLabelText(_amountLabel, std::to_string(_amount));

    if (getSavedInt(kGuideKey, 0) != 0) {
        _timeline->gotoFrameAndPlay(0, kFullLastFrame, false);
        finishAfter(kPlayedThroughSeconds);
        runCountDown(kCountStartDelay, true);
        return true;
    }
    _timeline->gotoFrameAndPlay(0, kGuideStopFrame, false);
    if (_guide != nullptr) {
        _guide->runAction(engine::Sequence::create(
            engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this] {
                // The key is saved when the guide appears, not when the layer opens, so a layer
                // that goes away earlier shows the guide again next time. The backdrop is bound
                // here too, so a tap before the guide does not start the count.
                setSavedInt(kGuideKey, 1);
                if (engine::ui::Widget* backdrop = bindButtonTouch(childByEntry(_layout, kBackdropEntry), this)) {
                    backdrop->setTag(0);
                    backdrop->setTouchEnabled(true);
                }
                _guide->setVisible(true);
            }),
            nullptr));
    }
    return true;
}

void LayerPiggyBankFill::runCountDown(float firstDelay, bool soundFirstStep)
{
    if (_amountLabel == nullptr) {
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(firstDelay));
    // The first value appears right after the first delay, the other four 0.1 s apart. With a
    // delay of 0.6 s the label reaches 0 after 1.0 s and the closing sound comes at 1.78 s, well
    // before the finish at 3.14 s.
    for (int fifths = 4; fifths >= 0; --fifths) {
        if (fifths < 4) {
            steps.push_back(engine::DelayTime::create(kCountStep));
        }
        // In floating point and truncated: 3999 counts 3199, 2399, 1599, 799, 0.
        const int shown = static_cast<int>(static_cast<double>(_amount) * fifths / 5.0);
        // The tap path passes false because onButtonTouch() plays this same sound itself.
        const bool sounded = soundFirstStep && fifths == 4;
        steps.push_back(engine::CallFunc::create([this, shown, sounded] {
            if (sounded) {
                playSound("tf_nut_by");
            }
            setLabelText(_amountLabel, std::to_string(shown));
        }));
    }
    steps.push_back(engine::DelayTime::create(kCountEndPause));
    steps.push_back(engine::CallFunc::create([] { playSound("tf_fet_component"); }));
    _amountLabel->runAction(engine::Sequence::create(steps));
}

void LayerPiggyBankFill::finishAfter(float delay)
{
    // The board is looked up when the delay ends, not when it is scheduled. If there is none by
    // then, the layer just removes itself.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([] {
                                           if (LayerBubbleBoard::instance != nullptr) {
                                               LayerBubbleBoard::instance->showWinScreen();
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
}

void LayerPiggyBankFill::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A second tap would run another count and show the win screen twice.
    if (!buttonTouchReleased(sender, type) || _tapped) {
        return;
    }
    _tapped = true;
    setVisibleIf(_guide, false);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(sender)) {
        widget->setEnabled(false);
    }
    _timeline->gotoFrameAndPlay(kGuideStopFrame, kFullLastFrame, false);
    playSound("tf_nut_by");
    runCountDown(kCountStartAfterTap, false);
    finishAfter(kAfterTapSeconds);
    playSound("tf_con_deduction");
}
