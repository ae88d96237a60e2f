/*
 * Runs the three dialogs of the shell floors screen: give up, collect and claim the rewards. The
 * kind given to create picks the layout, texts and buttons, and each button's tag decides what
 * onButtonReleased does. The dialog reads the reward counts from the screen and reports the
 * player's choice back to it, so the screen must outlive the dialog. Collecting and giving up
 * close through closeWith, while claim runs its own sequence, in which the icons fly off before
 * the dialog closes.
 */
#include "events/minigames/LayerShellDialog.h"

#include <string>
#include <vector>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerShellFloors.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kGiveUpLayoutEntry = 453;
constexpr int kCollectLayoutEntry = 445;
constexpr int kRewardsLayoutEntry = 463;
constexpr int kConfirmEntry = 451;
constexpr int kBackEntry = 452;
constexpr int kClaimEntry = 468;
constexpr int kCollectTag = 0;
constexpr int kBackTag = 1;
constexpr int kClaimTag = 2;
constexpr int kGiveUpTag = 3;
constexpr const char* kRewardsHolder = "Rewards";

struct Texts {
    int ids[4];
    int count;
};
// The dialogs' texts in the order of their labels "Text1" to "Text4"; the last of a confirmation
// takes two lines.
constexpr Texts kTexts[] = {{{250, 251, 252, 255}, 4}, {{250, 251, 252, 253}, 4}, {{249, 248, 0, 0}, 2}};

constexpr float kFlyStagger = 0.1f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyScale = 0.7f;
constexpr float kCloseAfterLastFlight = 0.7f;
const engine::Vec2 kFlyTarget(-310.0f, 535.55f);
// Same x as the normal target, but 160 higher.
const engine::Vec2 kFlyTargetTall(-310.0f, 695.55f);
constexpr int kOpenTo = 20;

} // namespace

// The dialog comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it. A failed setup deletes it and returns null.
LayerShellDialog* LayerShellDialog::create(LayerShellFloors* screen, int kind)
{
    auto* dialog = new LayerShellDialog();
    if (dialog->initDialog(screen, kind)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool LayerShellDialog::initDialog(LayerShellFloors* screen, int kind)
{
    _screen = screen;
    _kind = kind;
    // Any kind other than give up and collect gets the rewards layout, matching the default case
    // of the switch below.
    const int layout = kind == kGiveUp ? kGiveUpLayoutEntry : (kind == kCollect ? kCollectLayoutEntry : kRewardsLayoutEntry);
    if (!initWithLayout(layout, false)) {
        return false;
    }
    setVisible(true);
    playSound("tf_cha_associative");
    playRange(timeline(), 0, kOpenTo, false);

    const Texts& texts = kTexts[kind];
    for (int i = 0; i < texts.count; ++i) {
        // Labels are found by name, counted from 1, so index 0 is "Text1". The cast gives null if
        // the node is missing or is not a text.
        auto* label = dynamic_cast<engine::ui::Text*>(panel()->getChildByName("Text" + std::to_string(i + 1)));
        if (kind != kRewards && i == texts.count - 1) {
            setLabelTextLines(label, texts.ids[i], 2);
        } else {
            setLabelTextById(label, texts.ids[i]);
        }
    }
    // Kept as a member because claim later collects the icons from the same node.
    _holder = panel()->getChildByName(kRewardsHolder);
    switch (kind) {
    case kGiveUp:
        _buttons[0] = bindButton(panel(), kConfirmEntry, kGiveUpTag);
        _buttons[1] = bindButton(panel(), kBackEntry, kBackTag);
        // Giving up shows the rewards too, in a smaller arrangement than the claim dialog; the
        // collect dialog shows none.
        showRewards(_holder, 1.0f, 0.9f, 75.0f, -7.0f, 48.0f, -62.0f);
        break;
    case kCollect:
        _buttons[0] = bindButton(panel(), kConfirmEntry, kCollectTag);
        _buttons[1] = bindButton(panel(), kBackEntry, kBackTag);
        break;
    default:
        _buttons[0] = bindButton(panel(), kClaimEntry, kClaimTag);
        showRewards(_holder, 1.1f, 1.0f, 100.0f, 43.0f, 98.0f, -12.0f);
        break;
    }
    return true;
}

// Lists only the kinds with a count above zero, packed together without gaps. Does nothing without
// a holder or a screen.
void LayerShellDialog::showRewards(engine::Node* holder, float scale, float fullScale, float spacing, float oneRowY,
                                   float firstRowY, float secondRowY)
{
    if (holder == nullptr || _screen == nullptr) {
        return;
    }
    _screen->raiseTopCoin();
    const shell_rules::Counts& counts = _screen->counts();
    std::vector<int> kinds;
    for (int kind = 0; kind < shell_rules::kRewardKinds; ++kind) {
        if (counts[static_cast<std::size_t>(kind)] > 0) {
            kinds.push_back(kind);
        }
    }
    // When every kind is present the row is tightened: the claim dialog goes from spacing 100 and
    // scale 1.1 to 90 and 1.0, the give-up dialog from 75 and 1.0 to 65 and 0.9.
    const bool all = kinds.size() == counts.size();
    const auto positions = LayerShellFloors::rewardListPositions(static_cast<int>(kinds.size()),
                                                                 all ? spacing - 10.0f : spacing, oneRowY, firstRowY,
                                                                 secondRowY);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i];
        engine::Node* item = LayerShellFloors::createItemNode(kind);
        // The tag marks the node as a reward, which is how claim tells the icons from other
        // children of the holder.
        item->setTag(kItemTag + kind);
        item->setScale(all ? fullScale : scale);
        item->setPosition(positions[i]);
        // The amount shown is the payout for this count on the current floor, not the raw count.
        LayerShellFloors::setItemAmount(
            item, kind, shell_rules::payout(kind, counts[static_cast<std::size_t>(kind)], LayerShellFloors::floor()));
        holder->addChild(item);
    }
}

void LayerShellDialog::onButtonReleased(int tag)
{
    // Drops presses that arrive once closing has begun, so a choice is not carried out twice.
    if (isClosingDown()) {
        return;
    }
    playSound("tf_win_pet");
    switch (tag) {
    case kCollectTag:
        // The screen is told through the callback given to closeWith. The pointer is copied into
        // the callback, so it does not read the dialog's member.
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, [screen = _screen] { screen->confirmCollect(); }, nullptr);
        break;
    case kGiveUpTag:
        _buttons[0]->setEnabled(false);
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, {}, nullptr);
        // Unlike collecting, giving up tells the screen right after the close is started, not from
        // a callback.
        _screen->confirmGiveUp();
        break;
    case kClaimTag:
        _buttons[0]->setEnabled(false);
        claim();
        break;
    default:
        // Going back changes nothing on the screen; it only disables the buttons that were bound
        // and closes.
        for (engine::ui::Widget* button : _buttons) {
            if (button != nullptr) {
                button->setEnabled(false);
            }
        }
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, {}, nullptr);
        break;
    }
}

// Sends the icons to the target one after another, then closes the dialog and lets the screen run
// the claim.
void LayerShellDialog::claim()
{
    // closeWith is not used on this path, so the closing state is marked here; without it
    // onButtonReleased would still accept presses during the flight.
    markClosingDown();
    std::vector<engine::Node*> icons;
    // A missing holder counts as an empty list, so the dialog still closes and the claim still
    // runs.
    for (engine::Node* child : _holder != nullptr ? _holder->getChildren() : std::vector<engine::Node*>{}) {
        if (child->getTag() >= kItemTag) {
            icons.push_back(child);
        }
    }
    const engine::Vec2 target = isTallScreen() ? kFlyTargetTall : kFlyTarget;
    for (std::size_t place = 0; place < icons.size(); ++place) {
        // Each icon starts 0.1 s after the one before it, moves and shrinks together for 0.5 s,
        // then plays its sound and removes itself.
        icons[place]->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlyStagger * static_cast<float>(place)),
            engine::Spawn::create(engine::MoveTo::create(kFlySeconds, target), engine::ScaleTo::create(kFlySeconds, kFlyScale),
                                  nullptr),
            engine::CallFunc::create([] { playSound("tf_inv_place"); }), engine::RemoveSelf::create(), nullptr));
    }
    // Three icons start at 0, 0.1 and 0.2 s; the last lands at 0.7 s and closing begins at 0.9 s.
    // The empty case is handled apart because size() - 1 is unsigned and would wrap to a huge
    // number.
    const float lastStart = icons.empty() ? 0.0f : kFlyStagger * static_cast<float>(icons.size() - 1);
    LayerShellFloors* screen = _screen;
    // The closing frames get kRemovalDelay to play before runClaim, and the dialog removes itself
    // only after that call.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(lastStart + kCloseAfterLastFlight),
        engine::CallFunc::create([this] { playRange(timeline(), kPopupCloseStartFrame, kPopupCloseEndFrame, false); }),
        engine::DelayTime::create(kRemovalDelay), engine::CallFunc::create([screen] { screen->runClaim(); }),
        engine::RemoveSelf::create(), nullptr));
}
