/*
 * Animates one ticket being added to a bar that is already partly filled. init reads the saved
 * count once and steps back by one ticket to get the starting point. After that update advances
 * the fill each frame, and show redraws label, bar and thumb from the same two fields.
 */
#include "events/minigames/LayerShellTicketBar.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerShellFloors.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 478;
constexpr int kShowTo = 275;
constexpr int kGroupEntry = 339;
constexpr int kTitleEntry = 340;
constexpr int kCountEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kFullMarkerEntry = 346;
constexpr int kThumbEntry = 349;
constexpr int kThumbTextEntry = 350;
constexpr int kTitleText = 254;
// The new ticket fills in two seconds.
constexpr float kFillPerSecond = 0.5f;

} // namespace

bool LayerShellTicketBar::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), kShowTo, timeline);
    engine::Node* group = childByEntry(layout, kGroupEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(group, kTitleEntry), kTitleText);
    _countLabel = childByEntry<engine::ui::Text*>(group, kCountEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(group, kBarEntry);
    _thumb = childByEntry(group, kThumbEntry);
    const int tickets = LayerShellFloors::ticket();
    setVisibleIf(childByEntry(group, kFullMarkerEntry), tickets >= LayerShellFloors::kFullTickets);
    setLabelText(childByEntry<engine::ui::Text*>(_thumb, kThumbTextEntry), std::to_string(tickets));
    // The newest ticket is left out so that it can be animated: 4 tickets start at 3 and fill to
    // 4, while 10 or more start at 9 and end on a full bar.
    _start = tickets < LayerShellFloors::kFullTickets ? std::max(0, tickets - 1) : LayerShellFloors::kFullTickets - 1;
    show();
    scheduleUpdate();
    return true;
}

void LayerShellTicketBar::update(float dt)
{
    if (_fill >= 1.0f) {
        unscheduleUpdate();
        return;
    }
    // Clamping to exactly 1 lets the last show draw the whole ticket; the following update then
    // stops the schedule.
    _fill = std::min(1.0f, _fill + dt * kFillPerSecond);
    show();
}

void LayerShellTicketBar::show()
{
    const float shown = static_cast<float>(_start) + _fill;
    // The cast drops the fraction, so the label stays at 3/10 until the fill is complete and then
    // turns to 4/10, while bar and thumb glide: 3.5 gives 35 percent and a thumb at 77.7 of 222.
    setLabelText(_countLabel, std::to_string(_start + static_cast<int>(_fill)) + "/10");
    const float percent = shown / static_cast<float>(LayerShellFloors::kFullTickets) * 100.0f;
    if (_bar != nullptr) {
        _bar->setPercent(percent);
    }
    if (_thumb != nullptr) {
        _thumb->setPositionX(percent / 100.0f * kBarLength);
    }
}
