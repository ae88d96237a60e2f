#pragma once

// The host's one call into the game once the window, the saved game and the bridge are ready: the
// launch of the game's start-up, which sets the design resolution and runs the first scene.
// Until the game has its start-up, the host does those steps itself and runs HostFieldScene.
void launchGame(bool tallScreen);
