/*
 * Builds the rules page from one layout entry and the ticket-path texts.
 */
#include "events/minigames/LayerMonkeyRunHelp.h"

namespace {

constexpr int kLayoutEntry = 2187;

} // namespace

bool LayerMonkeyRunHelp::init()
{
    return initHelp(kLayoutEntry, ticketPathTexts());
}
