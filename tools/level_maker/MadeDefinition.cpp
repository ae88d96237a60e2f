/*
 * Describes a level from two sides and finds where they part. One side starts from the made
 * level's own settings, to which a format's writer adds its cells and colours; the other is copied
 * out of the level data's statics once the game's reader has filled them. The comparison then
 * walks both in a fixed order and reports the first mismatch as text. Those statics are shared and
 * the line writer sets them too, so the copy must be taken right after the file in question has
 * been read.
 */
#include "MadeDefinition.h"

#include <sstream>

#include "level_data/LevelData.h"

namespace {

// Values are parted by single spaces: 1, 2 and 3 give "[1 2 3]", and an empty list gives "[]".
template <typename T>
std::string listText(const std::vector<T>& values)
{
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        text << (i == 0 ? "" : " ") << values[i];
    }
    text << ']';
    return text.str();
}

std::string recordText(const BubbleData& record)
{
    std::ostringstream text;
    text << "B " << record.gridX << '/' << record.gridY << '/' << record.typeID << '/' << record.normalBubbleSubType
         << '/' << record.dataValue << '/' << record.overlays << '/' << record.randomBubbleId;
    return text.str();
}

// Serves both the cells of the XML format and the villain's bubble; the tops follow in list order
// as kind:value pairs.
std::string configText(const BubbleConfigData& config)
{
    std::ostringstream text;
    text << "(" << config.x << ", " << config.y << ") type " << config.type << " param " << config.param << " colours "
         << config.colour << '/' << config.colour2 << " tops";
    for (const BubbleTopData& top : config.tops) {
        text << ' ' << top.kind << ':' << top.value;
    }
    return text.str();
}

// Looks at the shared positions before the lengths, so the message points at the earliest wrong
// element. Meant 1 2 3 against read 1 9 reports position 1 (meant 2, read 9), not the missing
// third element; against read 1 2 it reports the sizes, meant 3 and read 2. `describe` runs only
// on a mismatch, and the result is empty when the lists are equal.
template <typename T, typename Describe>
std::string firstDifference(const char* what, const std::vector<T>& meant, const std::vector<T>& read, Describe describe)
{
    for (std::size_t i = 0; i < meant.size() && i < read.size(); ++i) {
        if (meant[i] != read[i]) {
            return std::string(what) + " " + std::to_string(i) + ": meant " + describe(meant[i]) + ", read " +
                   describe(read[i]);
        }
    }
    if (meant.size() != read.size()) {
        return std::string(what) + ": meant " + std::to_string(meant.size()) + ", read " + std::to_string(read.size());
    }
    return {};
}

// Equal numbers give an empty string, which the caller takes as no difference.
std::string numbers(const char* what, int meant, int read)
{
    return meant == read ? std::string() : std::string(what) + ": meant " + std::to_string(meant) + ", read " + std::to_string(read);
}

} // namespace

// Leaves the start line at 0 and the lists other than the star scores empty; a writer must fill in
// whatever else its format's reader will set.
MadeDefinition MadeDefinition::settingsOf(const MadeLevel& level)
{
    MadeDefinition meant;
    meant.format = level.format;
    // The goal's enumerators carry the mode numbers explicitly, with a gap at 4, so reordering
    // them is harmless but renumbering them changes the mode.
    meant.mode = static_cast<int>(level.goal);
    meant.columns = level.columns;
    meant.rows = level.rows();
    meant.moveLimit = level.shots;
    // Whole-number division rounds down, and the doubling comes before the division: 1001 gives
    // 333, 667 and 1001, where doubling the first third would give 666.
    meant.starScores = {level.threeStars / 3, 2 * level.threeStars / 3, level.threeStars};
    return meant;
}

MadeDefinition MadeDefinition::readBack(LevelFormat format)
{
    MadeDefinition read;
    read.format = format;
    read.mode = LevelData::mode;
    read.columns = LevelData::cx;
    read.rows = LevelData::cy;
    read.startLine = LevelData::startLine;
    read.moveLimit = LevelData::moveLimit;
    read.starScores = LevelData::starScores;
    read.boosterFills = LevelData::boosterFills;
    read.randomColours.assign(LevelData::randomColors.begin(), LevelData::randomColors.end());
    read.orderColours.assign(LevelData::orderColors.begin(), LevelData::orderColors.end());
    // Only the fields of the given format are copied. The others keep their defaults, so that what
    // an earlier level of another format left in the statics does not show up as a difference.
    switch (format) {
    case LevelFormat::Keyword:
        read.codes = LevelData::bubbles;
        read.layerCodes = LevelData::bubbleExtras;
        break;
    case LevelFormat::Line:
        read.records = LevelData::bubbleDatas;
        read.groupColours = LevelData::lumoTapRandomColors;
        break;
    case LevelFormat::Xml:
        read.configs = LevelData::bubbleConfigDatas;
        read.villain = LevelData::defeatThrowData;
        break;
    }
    return read;
}

// Keeps order and duplicates, and casts each number without checking that it names a colour.
std::vector<BubbleColors> MadeDefinition::asColours(const std::vector<int>& colours)
{
    std::vector<BubbleColors> result;
    for (int colour : colours) {
        result.push_back(static_cast<BubbleColors>(colour));
    }
    return result;
}

std::string MadeDefinition::difference(const MadeDefinition& meant, const MadeDefinition& read)
{
    std::string found = numbers("mode", meant.mode, read.mode);
    // Keeps the first difference and drops the later ones, so the order of the calls below sets
    // which mismatch is reported: a wrong mode hides a wrong row count. Every comparison is still
    // evaluated.
    const auto next = [&found](const std::string& difference) {
        if (found.empty()) {
            found = difference;
        }
    };
    next(numbers("columns", meant.columns, read.columns));
    next(numbers("rows", meant.rows, read.rows));
    next(numbers("start line", meant.startLine, read.startLine));
    next(numbers("move limit", meant.moveLimit, read.moveLimit));
    next(meant.starScores == read.starScores ? std::string()
                                             : "star scores: meant " + listText(meant.starScores) + ", read " + listText(read.starScores));
    // The lengths count as well as the values: 20 10 7 0 differs from 20 10 7. The floats are
    // compared exactly, with no tolerance, so a fill has to come through the file's text
    // unchanged.
    next(meant.boosterFills == read.boosterFills
             ? std::string()
             : "charge bars: meant " + listText(meant.boosterFills) + ", read " + listText(read.boosterFills));
    next(meant.randomColours == read.randomColours
             ? std::string()
             : "random colours: meant " + listText(meant.randomColours) + ", read " + listText(read.randomColours));
    next(meant.orderColours == read.orderColours
             ? std::string()
             : "shooter order: meant " + listText(meant.orderColours) + ", read " + listText(read.orderColours));
    // From here on come the fields of single formats. For a format that does not use them both
    // sides hold defaults, so the checks pass without asking which format it is.
    next(firstDifference("code row", meant.codes, read.codes, [](const std::vector<int>& row) { return listText(row); }));
    next(firstDifference("layer row", meant.layerCodes, read.layerCodes, [](const std::vector<int>& row) { return listText(row); }));
    next(firstDifference("record", meant.records, read.records, recordText));
    // Both sides have the same fixed number of groups, so one index serves both; a group without
    // colours is an empty list and must be empty on the other side too.
    for (std::size_t group = 0; group < meant.groupColours.size(); ++group) {
        next(meant.groupColours[group] == read.groupColours[group]
                 ? std::string()
                 : "group " + std::to_string(group) + " colours: meant " + listText(meant.groupColours[group]) + ", read " +
                       listText(read.groupColours[group]));
    }
    next(firstDifference("cell", meant.configs, read.configs, configText));
    // The villain is compared field by field, so that the message names the setting that differs.
    next(numbers("villain hit points", meant.villain.bossTarget, read.villain.bossTarget));
    next(numbers("villain jump", meant.villain.bossAvgJumpRows, read.villain.bossAvgJumpRows));
    next(numbers("villain bad bubbles", meant.villain.badBubbleCount, read.villain.badBubbleCount));
    next(meant.villain.badBubble == read.villain.badBubble
             ? std::string()
             : "villain's bubble: meant " + configText(meant.villain.badBubble) + ", read " + configText(read.villain.badBubble));
    return found;
}
