/*
 * Reads a level written as lines of space-separated words, where the number of words alone decides
 * what a line is: six or more make a grid row, two to five a setting. Both helpers write straight
 * into LevelData's static fields, and since they append to its lists, parseKeywordFormat empties
 * those first. Mode, size and shot limit are not reset and keep their earlier values when the text
 * has no line for them.
 */
#include "level_data/LevelData.h"

#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"
#include "level_data/LevelText.h"

namespace {

constexpr std::size_t kMinGridRowWords = 6;
constexpr std::size_t kMaxSettingWords = 5;

// Shooter colours of the "OrderColor" letters.
struct OrderLetter {
    char letter;
    BubbleColors colour;
};
constexpr OrderLetter kOrderLetters[] = {
    {'r', ColorRed}, {'y', ColorYellow}, {'g', ColorGreen}, {'b', ColorBlue}};

// Adds one row to bubbles and one of equal length to bubbleExtras, so the same row and column
// address a code and its layer. "5/2" gives layer 2 and a plain "5" gives layer 0.
void readGridRow(const std::vector<std::string_view>& words)
{
    std::vector<int> codes;
    std::vector<int> layers;
    codes.reserve(words.size());
    layers.reserve(words.size());
    for (std::string_view word : words) {
        codes.push_back(level_text::toInt(word));
        const std::size_t slash = word.find('/');
        layers.push_back(slash == std::string_view::npos ? 0 : level_text::toInt(word.substr(slash + 1)));
    }
    LevelData::bubbles.push_back(std::move(codes));
    LevelData::bubbleExtras.push_back(std::move(layers));
}

void readSetting(std::string_view keyword, std::string_view value)
{
    if (keyword == "MODE") {
        LevelData::mode = level_text::toInt(value);
    } else if (keyword == "SIZE") {
        const auto pieces = level_text::split(value, '/');
        // With fewer than two pieces neither dimension changes, so cx and cy are always taken as a
        // pair.
        if (pieces.size() >= 2) {
            LevelData::cx = level_text::toInt(pieces[0]);
            LevelData::cy = level_text::toInt(pieces[1]);
        }
    } else if (keyword == "LIMIT") {
        const auto pieces = level_text::split(value, '/');
        if (pieces.size() >= 2) {
            LevelData::bottomBubbleCounts = level_text::toInt(pieces[1]);
        }
    } else if (keyword == "STARS") {
        const auto pieces = level_text::split(value, '/');
        if (pieces.size() >= 3) {
            level_rules::setStarScoresFromThird(level_text::toInt(pieces[2]));
        }
    } else if (keyword == "DIFFICULT") {
        LevelData::difficulty = level_text::toInt(value);
    } else if (keyword == "OrderColor") {
        // Letters are case-sensitive and unknown ones are skipped. "rgr" appends red, green, red,
        // so repeats and order are kept.
        for (char c : value) {
            for (const OrderLetter& entry : kOrderLetters) {
                if (entry.letter == c) {
                    LevelData::orderColors.push_back(entry.colour);
                }
            }
        }
    } else if (keyword == "RANDOMCOLOR") {
        const auto pieces = level_text::split(value, '/');
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            // The place in the list names the colour and the number only switches it on: "1/0/1"
            // adds colours 1 and 3.
            if (level_text::toInt(pieces[j]) > 0) {
                LevelData::randomColors.push_back(static_cast<BubbleColors>(j + 1));
            }
        }
    }
}

} // namespace

void LevelData::readKeywordFormatLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("worse/litter_", level, ".data"));
    parseKeywordFormat(level, LevelScrambler::textOf(data));
}

void LevelData::parseKeywordFormat(int level, std::string_view text)
{
    clearVillainData();
    bubbles.clear();
    bubbleExtras.clear();
    orderColors.clear();
    randomColors.clear();
    difficulty = 0;

    // Both vectors are reused for all lines and hold views, so the text has to outlive the loop.
    std::vector<std::string_view> lines;
    std::vector<std::string_view> words;
    level_text::split(text, '\n', lines);
    for (std::string_view line : lines) {
        level_text::split(line, ' ', words);
        if (words.size() >= kMinGridRowWords) {
            readGridRow(words);
        } else if (words.size() >= 2 && words.size() <= kMaxSettingWords) {
            readSetting(words[0], words[1]);
        }
    }

    level_rules::setBoosterFills(level, false, level >= 11);
}
