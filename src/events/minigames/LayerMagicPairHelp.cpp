/*
 * Builds the rules page from one layout entry and the ticket-path texts.
 */
#include "events/minigames/LayerMagicPairHelp.h"

namespace {

constexpr int kLayoutEntry = 2105;

} // namespace

bool LayerMagicPairHelp::init()
{
    return initHelp(kLayoutEntry, ticketPathTexts());
}
