/*
 * Lists level files by band, and derives from that list the line-format twins needed for the other
 * bands.
 */
#include "LevelCatalogue.h"

#include <algorithm>

#include "LevelMaker.h"

namespace {

constexpr int kLastKeywordLevel = 850;
constexpr int kLastLineLevel = 2000;
constexpr int kLastLevel = 3000;
// Test bucket 2 plays its first 19 levels from the XML files.
constexpr int kLastBucketTwoLevel = 19;

} // namespace

std::vector<LevelCatalogue::Entry> LevelCatalogue::levelFiles(int from, int to)
{
    std::vector<Entry> entries;
    // Clips a band to the range asked for: 840 to 860 gives 840 to 850 from the keyword band and
    // 851 to 860 from the line band.
    const auto add = [&entries, from, to](LevelFormat format, int first, int last) {
        for (int number = std::max(first, from); number <= std::min(last, to); ++number) {
            entries.push_back({format, number, LevelMaker::fileName(format, number)});
        }
    };
    add(LevelFormat::Keyword, 1, kLastKeywordLevel);
    add(LevelFormat::Xml, 1, kLastBucketTwoLevel);
    add(LevelFormat::Line, kLastKeywordLevel + 1, kLastLineLevel);
    add(LevelFormat::Xml, kLastLineLevel + 1, kLastLevel);
    return entries;
}

std::vector<LevelCatalogue::Twin> LevelCatalogue::editorTwins(int from, int to)
{
    std::vector<Twin> twins;
    for (const Entry& entry : levelFiles(from, to)) {
        // Levels 1 to 19 are listed twice, as keyword and XML files. Twin names depend on the
        // number alone, so only the keyword entry gets one.
        const bool bucketTwo = entry.format == LevelFormat::Xml && entry.number <= kLastBucketTwoLevel;
        if (entry.format != LevelFormat::Line && !bucketTwo) {
            twins.push_back({entry, LevelMaker::fileName(LevelFormat::Line, entry.number)});
        }
    }
    return twins;
}
