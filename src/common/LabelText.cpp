#include "common/LabelText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/Language.h"
#include "common/Utf8.h"
#include "common/Utilities.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kWesternFont = "bird/reachall_west.ttf";
constexpr const char* kFontFolder = "bird/reach";
constexpr const char* kFontExtension = ".ttf";

// Scripts the western font cannot draw, each with a font file of its own.
constexpr int kLanguagesWithOwnFont[] = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};
// Scripts written without blanks between words: lines are broken between characters.
constexpr int kLanguagesWithoutSpaces[] = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};

// A label may grow a little past its natural size, never much: the layouts leave little room.
constexpr float kMaxGrowth = 1.05f;
// Language 29 may grow further, and use 30 % more of its box's height.
constexpr int kLargerScaleLanguage = 29;
constexpr float kMaxGrowthLargerScale = 1.3f;
constexpr float kLargerScaleHeightAllowance = 1.3f;

// The fit box text is "W*H"; anything shorter cannot hold two numbers and a '*'.
constexpr std::size_t kShortestFitBox = 3;

template <std::size_t N>
bool listed(const int (&languages)[N], int language)
{
    return std::find(std::begin(languages), std::end(languages), language) != std::end(languages);
}

// The leading decimal number of a piece, as the layouts' numbers have always been read: blanks and
// a sign first, no digits read as 0, and values beyond int stay at its ends.
int leadingInteger(const std::string& piece)
{
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX)));
}

// The box of the label's custom property, or false when it names none.
bool customPropertyBox(const engine::ui::Text* label, engine::Size& box)
{
    const std::string& property = label->getCustomProperty();
    if (property.size() < kShortestFitBox) {
        return false;
    }
    const std::vector<std::string> pieces = splitString(property, "*", false);
    if (pieces.size() < 2) {
        return false;
    }
    box = engine::Size(static_cast<float>(leadingInteger(pieces[0])), static_cast<float>(leadingInteger(pieces[1])));
    return true;
}

// Scales the label so that its current size fits the box. An empty text (or one of no size) has
// nothing to fit, and a box without area would shrink the label to nothing: both keep the scale.
void scaleIntoBox(engine::ui::Text* label, const engine::Size& box, bool withHeightAllowance)
{
    const engine::Size size = label->getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f || box.width <= 0.0f || box.height <= 0.0f) {
        return;
    }
    const bool largerScale = getLanguage() == kLargerScaleLanguage;
    const float sx = box.width / size.width;
    float sy = box.height / size.height;
    if (largerScale && withHeightAllowance) {
        sy *= kLargerScaleHeightAllowance;
    }
    label->setScale(std::min({sx, sy, largerScale ? kMaxGrowthLargerScale : kMaxGrowth}));
}

// How many pieces each line gets: `count` pieces over `lines` lines, the first count mod lines
// lines one more; lines that would stay empty are left out.
std::vector<std::size_t> lineLengths(std::size_t count, int lines)
{
    // Asking for no lines at all is asking for the text as it is: one line.
    const std::size_t n = static_cast<std::size_t>(std::max(lines, 1));
    std::vector<std::size_t> lengths;
    for (std::size_t line = 0; line < n; ++line) {
        const std::size_t length = count / n + (line < count % n ? 1 : 0);
        if (length > 0) {
            lengths.push_back(length);
        }
    }
    return lengths;
}

std::string splitByCharacters(const std::string& text, int lines)
{
    std::u32string codePoints;
    if (!decodeUtf8(text, codePoints)) {
        return {};
    }
    std::u32string out;
    out.reserve(codePoints.size() + static_cast<std::size_t>(std::max(lines, 1)));
    std::size_t next = 0;
    const std::vector<std::size_t> lengths = lineLengths(codePoints.size(), lines);
    for (std::size_t line = 0; line < lengths.size(); ++line) {
        if (line > 0) {
            out += U'\n';
        }
        out.append(codePoints, next, lengths[line]);
        next += lengths[line];
    }
    return encodeUtf8(out);
}

std::string splitByWords(const std::string& text, int lines)
{
    // A word starts at every non-blank that follows a blank: it keeps the blanks after it, and
    // blanks at the very start belong to the first word, so they never make a word of their own.
    std::vector<std::size_t> wordStarts{0};
    bool firstWordHasLetters = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            continue;
        }
        if (firstWordHasLetters && text[i - 1] == ' ') {
            wordStarts.push_back(i);
        }
        firstWordHasLetters = true;
    }
    wordStarts.push_back(text.size());
    const std::size_t words = wordStarts.size() - 1;

    std::string out;
    out.reserve(text.size() + static_cast<std::size_t>(std::max(lines, 1)));
    std::size_t word = 0;
    const std::vector<std::size_t> lengths = lineLengths(words, lines);
    for (std::size_t line = 0; line < lengths.size(); ++line) {
        if (line > 0) {
            out += '\n';
        }
        const std::size_t begin = wordStarts[word];
        word += lengths[line];
        out.append(text, begin, wordStarts[word] - begin);
    }
    return out;
}

} // namespace

std::string languageFontFile(int language)
{
    if (!listed(kLanguagesWithOwnFont, language)) {
        return kWesternFont;
    }
    return kFontFolder + std::to_string(language) + kFontExtension;
}

bool languageUsesSpaces()
{
    return !listed(kLanguagesWithoutSpaces, getLanguage());
}

bool isPlainAsciiText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 32 && byte <= 126;
    });
}

void applyLanguageFont(engine::ui::Text* label)
{
    if (!label) {
        return;
    }
    // Digits and plain Latin texts look alike in every language: the western font draws them.
    const std::string& text = label->getString();
    label->setFontName(isPlainAsciiText(text) ? kWesternFont : languageFontFile(getLanguage()));
}

void fitLabelToSize(engine::ui::Text* label, const engine::Size& box)
{
    if (!label) {
        return;
    }
    applyLanguageFont(label);
    scaleIntoBox(label, box, false);
}

void setLabelText(engine::ui::Text* label, const std::string& text)
{
    if (!label) {
        return;
    }
    label->setString(text);
    applyLanguageFont(label);
    engine::Size box;
    if (customPropertyBox(label, box)) {
        scaleIntoBox(label, box, true);
    }
}

void setLabelTextById(engine::ui::Text* label, int textId)
{
    setLabelText(label, getStringById(textId));
}

void setLabelTextLines(engine::ui::Text* label, int textId, int lines)
{
    setLabelText(label, splitTextIntoLines(getStringById(textId), lines));
}

void setLabelTextLinesFromString(engine::ui::Text* label, const std::string& text, int lines)
{
    setLabelText(label, splitTextIntoLines(text, lines));
}

void setLabelTextByIdFitted(engine::ui::Text* label, int textId, const engine::Size& box)
{
    setLabelTextById(label, textId);
    fitLabelToSize(label, box);
}

std::string splitTextIntoLines(const std::string& text, int lines)
{
    if (text.empty()) {
        return text;
    }
    return languageUsesSpaces() ? splitByWords(text, lines) : splitByCharacters(text, lines);
}
