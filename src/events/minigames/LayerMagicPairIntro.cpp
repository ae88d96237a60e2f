/*
 * Gives the shared ticket-path intro its layout, title and marker wait, and ties it to the saved
 * keys of LayerMagicPair and the counter of NodeMagicPairTickets.
 */
#include "events/minigames/LayerMagicPairIntro.h"

#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/NodeMagicPairTickets.h"

namespace {

constexpr int kLayoutEntry = 2092;
constexpr int kTitleText = 499;
constexpr float kMarkerWait = 0.5f;

} // namespace

bool LayerMagicPairIntro::init()
{
    return initIntro({kLayoutEntry, kTitleText, kMarkerWait, true});
}

const ticket_path::Keys& LayerMagicPairIntro::keys() const
{
    return LayerMagicPair::pathKeys();
}

// Returned by reference, so the base class works on the shared counter itself and not on a copy.
int& LayerMagicPairIntro::levelCount() const
{
    return NodeMagicPairTickets::count;
}
