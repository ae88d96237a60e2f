/*
 * Gives the shared ticket-path intro its layout, title and marker wait, and ties it to the saved
 * keys of LayerMonkeyRun and the counter of NodeMonkeyRunTickets.
 */
#include "events/minigames/LayerMonkeyRunIntro.h"

#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/NodeMonkeyRunTickets.h"

namespace {

constexpr int kLayoutEntry = 2174;
constexpr int kTitleText = 349;
constexpr float kMarkerWait = 0.7f;

} // namespace

bool LayerMonkeyRunIntro::init()
{
    return initIntro({kLayoutEntry, kTitleText, kMarkerWait, false});
}

const ticket_path::Keys& LayerMonkeyRunIntro::keys() const
{
    return LayerMonkeyRun::pathKeys();
}

// Returned by reference, so the base class works on the shared counter itself and not on a copy.
int& LayerMonkeyRunIntro::levelCount() const
{
    return NodeMonkeyRunTickets::count;
}
