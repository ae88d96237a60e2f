#pragma once

// The host's one call into the game once the window, the saved game and the bridge are ready: the
// launch of the game's start-up, which sets the design resolution and runs the first scene.
// Until the game has its start-up, the host does those steps itself and runs HostFieldScene.
void launchGame(bool tallScreen);

// The level editor on the current level, for the level designers: the same window set-up, then
// the editor's scene. Space plays the shot that pops most (the editor has no shooting by touch).
void launchEditor(bool tallScreen);
