/*
 * Turns property list text into a ValueMap in two stages: tinyxml2 builds the whole document, then
 * Parser walks its elements, with parseValue and parseDict calling each other and passing a depth
 * count down. A failure in the walk stores its reason in the caller's error string and returns
 * false, which the levels above pass straight up. The result grows in a local map and is moved to
 * the caller only at the end, so a failure deep inside hands over nothing.
 */
#include "engine/platform/PropertyListReader.h"

#include <charconv>
#include <cstring>
#include <tinyxml2.h>

#include "engine/base/NumberText.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// tinyxml2 stops at 100 levels of elements already; this keeps our own recursion bounded even if
// that limit changes.
constexpr int kMaxNesting = 128;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// GetText() is null for an element with nothing in it; that reads as the empty string, so an empty
// string element is a valid value.
std::string elementText(const XMLElement& element)
{
    const char* text = element.GetText();
    return text != nullptr ? std::string(text) : std::string();
}

std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Holds a reference to the caller's error string, so it must not outlive it. The string is written
// only on failure.
class Parser {
public:
    explicit Parser(std::string& error) : _error(error) {}

    bool parseValue(const XMLElement& element, int depth, Value& out)
    {
        // Values of the root dictionary are at depth 1 and each dict or array adds one, so a value
        // at depth 128 is still read and one at 129 is refused.
        if (depth > kMaxNesting) {
            return fail("nested too deeply");
        }
        const char* name = element.Name();
        if (std::strcmp(name, "dict") == 0) {
            ValueMap map;
            if (!parseDict(element, depth, map)) {
                return false;
            }
            out = Value(std::move(map));
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            ValueVector vector;
            // Walks elements only, so comments and whitespace between items are skipped; an array
            // without elements gives an empty vector.
            for (const XMLElement* child = element.FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement()) {
                Value item;
                if (!parseValue(*child, depth + 1, item)) {
                    return false;
                }
                vector.push_back(std::move(item));
            }
            out = Value(std::move(vector));
            return true;
        }
        if (std::strcmp(name, "string") == 0) {
            out = Value(elementText(element));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            return parseInteger(element, out);
        }
        if (std::strcmp(name, "real") == 0) {
            double value = 0.0;
            if (!parseWholeNumber(elementText(element), value)) {
                return fail("a <real> that is not a number at line " + line(element));
            }
            out = Value(value);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out = Value(name[0] == 't');
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            // Writers wrap base64 over indented lines; the blanks are not part of the data.
            std::string text = elementText(element);
            std::string base64;
            base64.reserve(text.size());
            for (char c : text) {
                if (!isBlank(c)) {
                    base64.push_back(c);
                }
            }
            out = Value(std::move(base64));
            return true;
        }
        if (std::strcmp(name, "date") == 0) {
            out = Value(trimmed(elementText(element)));
            return true;
        }
        return fail(std::string("unknown element <") + name + "> at line " + line(element));
    }

    bool parseDict(const XMLElement& element, int depth, ValueMap& out)
    {
        for (const XMLElement* key = element.FirstChildElement(); key != nullptr;
             key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) {
                return fail(std::string("<") + key->Name() + "> where a <key> belongs at line " +
                            line(*key));
            }
            const XMLElement* valueElement = key->NextSiblingElement();
            // Only the last key of a dictionary can end up here. A key followed directly by
            // another key takes that one as its value element, and parseValue refuses it as
            // unknown.
            if (valueElement == nullptr) {
                return fail("a <key> without a value at line " + line(*key));
            }
            Value value;
            if (!parseValue(*valueElement, depth + 1, value)) {
                return false;
            }
            // A repeated key keeps its last value, as the usual readers do.
            out[elementText(*key)] = std::move(value);
            // Keys and values are siblings in turn. Moving on to the value here lets the loop's
            // own step reach the next key: for key a, integer, key b, true, the body runs twice.
            key = valueElement;
        }
        return true;
    }

private:
    bool parseInteger(const XMLElement& element, Value& out)
    {
        const std::string text = trimmed(elementText(element));
        const char* begin = text.data();
        const char* end = begin + text.size();
        // std::from_chars accepts a leading minus but no plus, so the plus is stepped over first.
        if (begin != end && *begin == '+') {
            ++begin;
        }
        long long integer = 0;
        const auto result = std::from_chars(begin, end, integer);
        // The whole text must be used up: for "12.5" from_chars reads 12 and stops at the point,
        // so ptr is not end and the number goes on to the real branch. 9223372036854775808, one
        // past the largest long long, gets there through an out-of-range error.
        if (result.ec == std::errc() && result.ptr == end && begin != end) {
            out = Value(integer);
            return true;
        }
        // Beyond 64 bits, or written with a point by a lenient tool: keep the number as a real.
        double real = 0.0;
        if (parseWholeNumber(text, real)) {
            out = Value(real);
            return true;
        }
        return fail("an <integer> that is not a number at line " + line(element));
    }

    bool fail(const std::string& reason)
    {
        _error = reason;
        return false;
    }

    static std::string line(const XMLElement& element)
    {
        return std::to_string(element.GetLineNum());
    }

    std::string& _error;
};

} // namespace

bool PropertyListReader::parse(const char* data, std::size_t size, ValueMap& out, std::string& error)
{
    // Emptied before the first check, so each early return leaves no values from an earlier use.
    out.clear();
    if (data == nullptr || size == 0) {
        error = "empty";
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        // ErrorStr() points into the document, which dies on return; the assignment copies the
        // text in time.
        error = document.ErrorStr() != nullptr ? document.ErrorStr() : "not well-formed XML";
        return false;
    }
    const XMLElement* root = document.RootElement();
    // Of a plist element only the first child element is looked at. An empty one makes root null,
    // which the next check reports.
    if (root != nullptr && std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
    }
    if (root == nullptr || std::strcmp(root->Name(), "dict") != 0) {
        error = "the root is not a dictionary";
        return false;
    }
    Parser parser(error);
    ValueMap map;
    if (!parser.parseDict(*root, 0, map)) {
        return false;
    }
    out = std::move(map);
    return true;
}

} // namespace engine
