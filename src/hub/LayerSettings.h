#pragma once

// The settings popup of the home map. For now only what the rest of the game asks of it: the
// sound switch and where the popup was opened from.
class LayerSettings {
public:
    // Sound effects are on unless the player switched them off ("asound" non-zero).
    static bool isSoundOn();

    // Where the popup was opened from: 0 the home map.
    static int type;
};
