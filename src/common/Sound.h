#pragma once

// Plays the sound effect `name` ("postfix/<name>.ogg") once, or looping, at full volume, unless
// the player switched sound effects off. Returns the audio id to stop a looping sound with, or -1
// when nothing plays. Background music does not come through here.
int playSound(const char* name, bool loop = false);
