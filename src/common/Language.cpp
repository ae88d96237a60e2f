#include "common/Language.h"

#include <algorithm>
#include <utility>

#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kLanguageKey = "europe_index";
constexpr const char* kMainTableFile = "cursor/europe.csv";

// The picker lists the languages in its own order. Entry L - 1 is the position of language L
// (1..29); the second table is its inverse, the language of position p (1..29).
constexpr int kPickerPositionOfLanguage[kLanguageCount - 1] = {
    2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 24, 22, 12, 20, 27, 21, 13, 23, 26, 16, 11, 14, 25, 17, 18, 15, 19, 28, 29,
};
constexpr int kLanguageOfPickerPosition[kLanguageCount - 1] = {
    2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 21, 13, 17, 22, 26, 20, 24, 25, 27, 14, 16, 12, 18, 11, 23, 19, 15, 28, 29,
};

} // namespace

// Row = text id, cell = language.
std::string anLangStrings[kLanguageTableRows][kLanguageCount];

void loadLanguageTable()
{
    for (auto& row : anLangStrings) {
        for (std::string& cell : row) {
            cell.clear();
        }
    }
    auto rows = TextTable::parse(engine::FileUtils::getInstance()->getDataFromFile(kMainTableFile));
    // A table file larger than the table must not write past it: extra rows and cells are dropped.
    const std::size_t rowCount = std::min(rows.size(), static_cast<std::size_t>(kLanguageTableRows));
    for (std::size_t r = 0; r < rowCount; ++r) {
        const std::size_t cellCount = std::min(rows[r].size(), static_cast<std::size_t>(kLanguageCount));
        for (std::size_t c = 0; c < cellCount; ++c) {
            anLangStrings[r][c] = std::move(rows[r][c]);
        }
    }
    StringTable::unscramble();
}

bool isValidLanguage(int language)
{
    return language >= 0 && language < kLanguageCount;
}

std::string getStringByIdForLanguage(int id, int language)
{
    if (id < 0 || id >= kLanguageTableRows || !isValidLanguage(language)) {
        return {};
    }
    return anLangStrings[id][language];
}

std::string getStringById(int id)
{
    return getStringByIdForLanguage(id, getLanguage());
}

int getLanguage()
{
    const int language = getSavedInt(kLanguageKey, 0);
    return isValidLanguage(language) ? language : 0;
}

void setLanguage(int language)
{
    if (isValidLanguage(language)) {
        setSavedInt(kLanguageKey, language);
    }
}

int getLanguagePickerPos()
{
    const int language = getLanguage();
    return language >= 1 ? kPickerPositionOfLanguage[language - 1] : 0;
}

int languageAtPickerPos(int position)
{
    return position >= 1 && position < kLanguageCount ? kLanguageOfPickerPosition[position - 1] : 0;
}
