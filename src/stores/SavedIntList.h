#pragma once

#include <string>
#include <vector>

// Event configurations saved as one string of decimal integers joined by "*".

// Every piece read like the C library's atoi (no digits read 0), clamped to the int range.
std::vector<int> parseIntList(const std::string& text);
std::string joinIntList(const std::vector<int>& values);

// The list saved under `key`: parsed only when it has two or more pieces (a missing or one-field
// string is no configuration), then padded with zeros to at least `size` slots.
std::vector<int> loadSavedIntList(const char* key, std::size_t size);
void saveSavedIntList(const char* key, const std::vector<int>& values);
