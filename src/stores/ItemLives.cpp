/*
 * Finds the labels and badge under the layout's button, then redraws them from saved state once on
 * attach and again every second. Each redraw also advances the state: outside unlimited time it
 * calls the regeneration step and may store a new clock start. The widget keeps no lives itself;
 * display and touch handler both ask LayerLives.
 */
#include "stores/ItemLives.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerLivesRefill.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 590;
constexpr int kButtonEntry = 587;
constexpr int kCountLabelEntry = 77;
constexpr int kPerkGroupEntry = 592;
constexpr int kPerkBadgeEntry = 593;
constexpr int kTimerLabelEntry = 594;
constexpr int kLivesFullTextId = 9;
constexpr const char* kTickKey = "ItemLives.tick";
constexpr const char* kRegenerationClockKey = "lose_lives_time";
// A sideways 8 reads as an infinity sign.
constexpr const char* kInfinityText = "8";
constexpr float kInfinityTurn = 90.0f;

} // namespace

ItemLives::~ItemLives()
{
    // The scheduled lambda captures this, so it must not outlive the widget; the key has to match
    // the one given to schedule().
    unschedule(kTickKey);
}

void ItemLives::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    _holder = holder;
    addToHolder(holder, this);
    engine::ui::Widget* button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _perkBadge = childByEntries(button, {kPerkGroupEntry, kPerkBadgeEntry});
    _timerLabel = childByEntry<engine::ui::Text*>(button, kTimerLabelEntry);
    _countLabel = childByEntry<engine::ui::Text*>(button, kCountLabelEntry);
    refresh();
    schedule([this](float elapsed) { tick(elapsed); }, 1.0f, kTickKey);
}

void ItemLives::refresh()
{
    if (LayerLives::hasUnlimitedLives()) {
        setLabelText(_timerLabel, formatCountdownShort(LayerLives::unlimitedSecondsLeft()));
        setLabelText(_countLabel, kInfinityText);
        if (_countLabel != nullptr) {
            _countLabel->setRotation(kInfinityTurn);
        }
    } else {
        // Regeneration runs before the count is read, so a life it adds shows in this same pass
        // instead of a second later.
        int secondsToNext = LayerLives::regenerateLives();
        const int lives = LayerLives::livesCount();
        setLabelText(_countLabel, std::to_string(lives));
        if (_countLabel != nullptr) {
            // The same label serves both modes, so the quarter turn given to the infinity mark has
            // to be undone or the digits would lie on their side.
            _countLabel->setRotation(0.0f);
        }
        if (lives >= LayerLives::kMaxLives) {
            setLabelTextById(_timerLabel, kLivesFullTextId);
        } else {
            if (secondsToNext < 0) {
                // Lives are missing and no clock counts them back: one starts now.
                setSavedInt(kRegenerationClockKey, gameClockSeconds());
                secondsToNext = LayerLives::unlimitedSecondsLeft();
            }
            setLabelText(_timerLabel, formatCountdownShort(secondsToNext));
        }
    }
    setVisibleIf(_perkBadge, ItemInventory::itemCount(kItemPerkLives) > 0);
}

void ItemLives::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED || _holder == nullptr) {
        return;
    }
    // Unlimited time is tested first: a player with 0 lives left but unlimited time running still
    // gets the lives popup, not the refill.
    if (LayerLives::hasUnlimitedLives() || LayerLives::livesCount() > 0) {
        _holder->addChild(LayerLives::create(), 0, "LayerLives");
    } else {
        _holder->addChild(LayerLivesRefill::create(), 0, "LayerLivesRefill");
    }
}
