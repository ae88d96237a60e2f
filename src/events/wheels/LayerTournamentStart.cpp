/*
 * Announces a tournament with its remaining time and leads on to the ranking. Opening it sets the
 * flag that LayerTournament::shouldShow checks, and a one-second timer reads the time left afresh
 * instead of counting down itself. The go button closes the popup and requests the ranking, while
 * another button closes it and posts the notification that moves the popup chain on.
 */
#include "events/wheels/LayerTournamentStart.h"

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/NodeCountdown.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1041;
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";
constexpr const char* kTickKey = "LayerTournamentStart::onTimerTick";

enum Tag { kClose = 0, kGo = 1 };

} // namespace

bool LayerTournamentStart::init()
{
    // Set before the layout is loaded, so even a failed load counts as shown;
    // LayerTournament::reset clears it for the next tournament.
    setSavedInt("tournament_showed", 1);
    if (!initEventPopup(kLayoutEntry, 20)) {
        return false;
    }
    engine::Node* content = panel();
    bindButton(content, 4, kClose);
    const struct {
        int entry;
        int text;
    } lines[3] = {{363, 533}, {364, 534}, {365, 535}};
    for (const auto& line : lines) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(content, line.entry), line.text, 2);
    }
    _countdown = NodeCountdown::create();
    _countdown->attachToLayout(childByEntry(content, NodeCountdown::kNameEntry), this, kCountdownTimeline);
    // Filled in at once so the display doesn't wait for the first tick.
    _countdown->setSeconds(LayerTournament::secondsLeft());
    setLabelTextById(textLabelOf(bindButton(content, 212, kGo)), 532);
    setLabelTextById(textLabelOf(childByEntry(content, 9)), 529);
    schedule([this](float elapsed) { onTimerTick(elapsed); }, 1.0f, kTickKey);
    return true;
}

LayerTournamentStart::~LayerTournamentStart()
{
    unschedule(kTickKey);
}

void LayerTournamentStart::onTimerTick(float /*elapsed*/)
{
    _countdown->setSeconds(LayerTournament::secondsLeft());
}

void LayerTournamentStart::onButtonReleased(int tag)
{
    if (tag == kGo) {
        // The ranking goes on with the popup chain when it closes.
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
        SceneHome::requestLayer(kLayerTournament);
        return;
    }
    // Handed to closeWith as a callback here; the go branch returns earlier and leaves this
    // notification to the ranking popup.
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame,
              [] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); });
}
