#pragma once

#include <string>

// The languages and the main text table "cursor/europe.csv", which holds every language: a change
// of language needs no reload. The language index is saved under "europe_index".

constexpr int kLanguageCount = 30;
constexpr int kLanguageTableRows = 620;

// Reads the main text table, then makes the built-in string table readable. Once, at start-up,
// before any screen exists; a second call reads the table again.
void loadLanguageTable();

// The text of `id` in the current language; "" for an id outside the table.
std::string getStringById(int id);
// The text of `id` in `language`; "" for an id or a language outside the table.
std::string getStringByIdForLanguage(int id, int language);

// The saved language; a saved value outside 0..29 reads as 0, so a strange store never indexes
// outside the table.
int getLanguage();
// Saves the language; a value outside 0..29 is not saved.
void setLanguage(int language);
bool isValidLanguage(int language);

// The position of the current language in the language picker's list; 0 for language 0.
int getLanguagePickerPos();
// The picker's own map: the language of the button at `position` (0..29); 0 outside.
int languageAtPickerPos(int position);
