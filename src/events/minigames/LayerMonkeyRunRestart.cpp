/*
 * Hands the shared restart popup its texts and keys, and adds a saved count of restarts.
 */
#include "events/minigames/LayerMonkeyRunRestart.h"

#include "common/SavedSettings.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "stores/SaturatingMath.h"

namespace {

// LayerMonkeyRun::startEvent sets this key back to 0 through its own literal, so both strings must
// stay the same.
constexpr const char* kRestartsKey = "monkey_restart_times";

} // namespace

int LayerMonkeyRunRestart::restartCount()
{
    return getSavedInt(kRestartsKey, 0);
}

bool LayerMonkeyRunRestart::init()
{
    Setup setup;
    setup.messageText = 352;
    setup.buttonText = 353;
    setup.titleText = 349;
    setup.mainPopupEntry = LayerMonkeyRun::kNameEntry;
    return initRestart(setup);
}

const ticket_path::Keys& LayerMonkeyRunRestart::keys() const
{
    return LayerMonkeyRun::pathKeys();
}

void LayerMonkeyRunRestart::onRestart()
{
    // Saturating, so the count stops at the largest int instead of wrapping.
    setSavedInt(kRestartsKey, saturatingAdd(restartCount(), 1));
}
