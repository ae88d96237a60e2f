#pragma once

// The end times of the timed events: each event keeps a static copy of its saved end time (-1 until
// first read) beside its end-time key, a double of game-clock seconds.

// The end time saved under `key`, truncated; 0 when there is none.
int savedEventEndTime(const char* key);

// Seconds until the event's end: reads the key into `endTime` while that is still -1, then
// answers end - now, or -1 when the end has passed or lies more than `window` seconds ahead.
int eventSecondsLeft(int& endTime, const char* key, int window);

// Sets the static copy and the key together.
void storeEventEndTime(int& endTime, const char* key, int end);
