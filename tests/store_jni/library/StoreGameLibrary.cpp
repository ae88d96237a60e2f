// The game as the shared library the host app loads: the game's archives linked whole, so that
// the entry points the host app looks up by name are there.
