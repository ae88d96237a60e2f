#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine::ui {
class Text;
}

// Every text label is filled through these setters: they put the text in, choose the font file
// that can draw the current language, and scale the label into the box its layout reserved for it
// (the label's custom property "W*H", in points). A label grows by at most 5 % (30 % in
// language 29) and shrinks as far as needed; the scale is set afresh each time, so a shorter text
// later lets the label grow back. A null label is ignored.

void setLabelText(engine::ui::Text* label, const std::string& text);
// The main text table's text of `textId` in the current language.
void setLabelTextById(engine::ui::Text* label, int textId);
// The text broken into `lines` lines first (splitTextIntoLines).
void setLabelTextLines(engine::ui::Text* label, int textId, int lines);
void setLabelTextLinesFromString(engine::ui::Text* label, const std::string& text, int lines);
// Fits to `box` instead of the custom property.
void setLabelTextByIdFitted(engine::ui::Text* label, int textId, const engine::Size& box);

// The western font for empty and plain printable-ASCII texts, else the current language's font.
void applyLanguageFont(engine::ui::Text* label);
// The font, then the scale that fits the label's current size into `box`.
void fitLabelToSize(engine::ui::Text* label, const engine::Size& box);

// The font file that draws `language` (any index outside 0..29 gets the western font).
std::string languageFontFile(int language);

// Breaks the text into `lines` lines of nearly equal length: by words in languages that put
// blanks between words, by characters in the others. Fewer words or characters than lines give
// fewer lines; a line count below 1 counts as 1. Text that is not valid UTF-8 gives "" in the
// languages broken by characters.
std::string splitTextIntoLines(const std::string& text, int lines);
// False for the current language when it is written without blanks between words.
bool languageUsesSpaces();
// True when every byte lies in 32..126 (a line break does not).
bool isPlainAsciiText(const std::string& text);
