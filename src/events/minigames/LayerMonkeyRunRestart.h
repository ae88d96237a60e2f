#pragma once

#include "events/minigames/LayerTicketPathRestart.h"

// The monkey run's popup after step 8: the run starts again at step 1, and the restarts are
// counted.
class LayerMonkeyRunRestart : public LayerTicketPathRestart {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunRestart)

    // "monkey_restart_times".
    static int restartCount();

protected:
    LayerMonkeyRunRestart() = default;
    bool init() override;
    const ticket_path::Keys& keys() const override;
    void onRestart() override;
};
