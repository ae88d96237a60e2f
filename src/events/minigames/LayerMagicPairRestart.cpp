/*
 * Hands the shared restart popup its three texts, the main popup's name entry and the saved keys
 * it works on.
 */
#include "events/minigames/LayerMagicPairRestart.h"

#include "events/minigames/LayerMagicPair.h"

bool LayerMagicPairRestart::init()
{
    Setup setup;
    setup.messageText = 509;
    setup.buttonText = 510;
    setup.titleText = 499;
    setup.mainPopupEntry = LayerMagicPair::kNameEntry;
    return initRestart(setup);
}

const ticket_path::Keys& LayerMagicPairRestart::keys() const
{
    return LayerMagicPair::pathKeys();
}
