#pragma once

// Replaces the running scene by a new home map with the home map's 0.6 s fade; how the map was
// entered stays as it is. The home build and the villas move on this way (a new area, a villa
// picked or unlocked), as the map is built afresh on what is saved.
void showNewHomeScene();
