#pragma once

// Thin wrappers of the settings store, the whole saved game. A missing key gives the default;
// writes persist through the store itself (nothing here flushes).

int getSavedInt(const char* key, int defaultValue);
bool getSavedBool(const char* key, int defaultValue);
void setSavedInt(const char* key, int value);
void setSavedBool(const char* key, bool value);
