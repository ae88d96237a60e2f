#pragma once

#include <memory>

#include "engine/app/Application.h"

// The host's one call into the game once the window, the saved game and the bridge are ready: the
// game's own launch handler, created and launched. It sets the design resolution from what the
// bridge answers and runs the first scene. The host keeps the object for the app's background and
// foreground calls and ends it with the process.
std::unique_ptr<engine::Application> launchGame();

// The level editor on the current level, for the level designers: the game's launch, then the
// editor's scene in place of the first one. Space plays the shot that pops most (the editor has
// no shooting by touch).
std::unique_ptr<engine::Application> launchEditor();
