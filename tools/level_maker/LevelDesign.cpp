/*
 * Reads the design table that steers level making, and answers which stretch and which wave share
 * apply to a level. The first word of each line picks a reader; the readers for stretches, goals
 * and features collect the key=value words in a Fields object, check the keys and convert the
 * values. Problems travel up as text through an error pointer, and LevelDesign::read puts the line
 * number in front and stops at the first one. The lookups depend on read having succeeded, since
 * it sorts the stretches and makes sure that neither list is empty.
 */
#include "LevelDesign.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "TableLines.h"

namespace {

// Pairs a word of the table with its cell kind; kindByName searches these rows.
struct KindName {
    const char* name;
    CellKind kind;
};
// Plain, Empty and the object kinds have no name here, so a cell line that asks for one is refused
// as unknown.
constexpr KindName kKindNames[] = {
    {"twocolour", CellKind::TwoColour}, {"random", CellKind::RandomColour}, {"bomb", CellKind::Bomb},
    {"fireball", CellKind::FireBall},   {"waterball", CellKind::WaterBall}, {"greenball", CellKind::GreenBall},
    {"rainbowball", CellKind::RainbowBall}, {"bottle", CellKind::Bottle},  {"obstacle", CellKind::Obstacle},
    {"stone", CellKind::Stone},         {"worm", CellKind::Worm},           {"counter", CellKind::Counter},
    {"hanger", CellKind::Hanger},       {"leaf", CellKind::Leaf},           {"arrow", CellKind::Arrow},
    {"sprout", CellKind::Sprout},       {"crown", CellKind::Crown},         {"blackhole", CellKind::BlackHole},
    {"monsterhead", CellKind::MonsterHead}, {"fireworks", CellKind::Fireworks},
    {"bubblifier", CellKind::Bubblifier}, {"crackable", CellKind::Crackable}, {"cloud", CellKind::Cloud},
    {"rotator", CellKind::Rotator},     {"paintprize", CellKind::PaintPrize},
};

struct LayerName {
    const char* name;
    CellLayer layer;
};
// CellLayer::Gem is not in the list, so a layer line cannot ask for it.
constexpr LayerName kLayerNames[] = {
    {"elves", CellLayer::Elves},     {"coat", CellLayer::Coat},         {"net", CellLayer::Net},
    {"ice", CellLayer::Ice},         {"octopus", CellLayer::Octopus},   {"chained", CellLayer::Chained},
    {"panda", CellLayer::Panda},     {"fly", CellLayer::Fly},           {"helmet", CellLayer::Helmet},
    {"beetles", CellLayer::Beetles}, {"snowmonster", CellLayer::SnowMonster}, {"plustwo", CellLayer::PlusTwo},
    {"minustwo", CellLayer::MinusTwo}, {"lock", CellLayer::Lock},       {"dirt", CellLayer::Dirt},
    {"lantern", CellLayer::Lantern}, {"rope", CellLayer::Rope},         {"ironchain", CellLayer::IronChain},
};

struct GoalName {
    const char* name;
    LevelGoal goal;
};
// Used in both directions: readGoal goes from name to goal, goalName from goal to name. "clear" is
// here for the second; readGoal turns it down.
constexpr GoalName kGoalNames[] = {
    {"clear", LevelGoal::Clear}, {"path", LevelGoal::Path},     {"gems", LevelGoal::Gems},
    {"captive", LevelGoal::Captive}, {"goalbubbles", LevelGoal::GoalBubbles}, {"wheel", LevelGoal::Wheel},
    {"villain", LevelGoal::Villain},
};

// The whole text must be a decimal number: "12" passes, "12x" does not. Empty text needs its own
// test, since strtol would stop at once on the end of the string and look successful. On failure
// the value is left as it was.
bool parseInt(const std::string& text, int* value)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0') {
        return false;
    }
    *value = static_cast<int>(number);
    return true;
}

// Takes the whole text or fails, like parseInt, but the value may have been written even when the
// result is false.
bool parseDouble(const std::string& text, double* value)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// "4" or "4-6".
bool parseRange(const std::string& text, IntRange* range)
{
    // The search starts at the second character so that a leading minus is read as a sign: "-3" is
    // a single number and "-3-5" runs from -3 to 5.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        if (!parseInt(text, &range->low)) {
            return false;
        }
        range->high = range->low;
        return true;
    }
    // A range that runs backwards, such as "6-4", is refused, so later checks can rely on low <=
    // high.
    return parseInt(text.substr(0, dash), &range->low) && parseInt(text.substr(dash + 1), &range->high) &&
           range->low <= range->high;
}

// "10,11" gives two pieces. A doubled separator gives an empty piece between, a trailing one adds
// nothing, and empty text gives no pieces at all.
std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

// The "key=value" words of a line after its first one or two.
class Fields {
public:
    // Splits at the first equals sign, so a value may contain more of them. A word that starts
    // with one has no key and is refused. If a key is repeated, the last value counts.
    bool read(const std::vector<std::string>& words, std::size_t from, std::string* error)
    {
        for (std::size_t i = from; i < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos || equals == 0) {
                *error = "expected key=value, found \"" + words[i] + "\"";
                return false;
            }
            _values[words[i].substr(0, equals)] = words[i].substr(equals + 1);
        }
        return true;
    }
    // Every key must be one the line knows.
    bool onlyKnown(std::initializer_list<const char*> known, std::string* error) const
    {
        // Catches misspelt keys, which for an optional key would otherwise go unnoticed.
        for (const auto& [key, value] : _values) {
            if (std::none_of(known.begin(), known.end(), [&key](const char* name) { return key == name; })) {
                *error = "unknown key \"" + key + "\"";
                return false;
            }
        }
        return true;
    }
    // Lets a reader skip an optional key, because the getters below treat a missing key as an
    // error.
    bool has(const char* key) const { return _values.count(key) != 0; }
    bool text(const char* key, std::string* value, std::string* error) const
    {
        const auto found = _values.find(key);
        if (found == _values.end()) {
            *error = std::string("missing ") + key + "=";
            return false;
        }
        *value = found->second;
        return true;
    }
    bool range(const char* key, IntRange* value, std::string* error) const
    {
        std::string text;
        // The local variable hides the method of the same name, hence the this->.
        if (!this->text(key, &text, error)) {
            return false;
        }
        if (!parseRange(text, value)) {
            *error = std::string("bad range ") + key + "=" + text;
            return false;
        }
        return true;
    }
    bool number(const char* key, int* value, std::string* error) const
    {
        std::string text;
        if (!this->text(key, &text, error)) {
            return false;
        }
        if (!parseInt(text, value)) {
            *error = std::string("bad number ") + key + "=" + text;
            return false;
        }
        return true;
    }
    bool real(const char* key, double* value, std::string* error) const
    {
        std::string text;
        if (!this->text(key, &text, error)) {
            return false;
        }
        if (!parseDouble(text, value)) {
            *error = std::string("bad number ") + key + "=" + text;
            return false;
        }
        return true;
    }

private:
    std::map<std::string, std::string> _values;
};

// Fills a stretch from its line. The first two words are the line's name and its levels, so the
// fields start at index 2.
bool readStretch(const std::vector<std::string>& words, DesignStretch* stretch, std::string* error)
{
    IntRange levels;
    if (words.size() < 2 || !parseRange(words[1], &levels)) {
        *error = "a stretch starts with its levels (first-last)";
        return false;
    }
    stretch->first = levels.low;
    stretch->last = levels.high;
    Fields fields;
    std::string columns;
    std::string shapes;
    // The chain stops at the first failure, so the error names the first problem and is not
    // overwritten by later ones. All seven keys are required. Unknown keys are checked before
    // missing ones.
    if (!fields.read(words, 2, error) ||
        !fields.onlyKnown({"colours", "columns", "rows", "shapes", "cluster", "specials", "slack"}, error) ||
        !fields.range("colours", &stretch->colours, error) || !fields.text("columns", &columns, error) ||
        !fields.range("rows", &stretch->rows, error) || !fields.text("shapes", &shapes, error) ||
        !fields.real("cluster", &stretch->cluster, error) || !fields.range("specials", &stretch->specials, error) ||
        !fields.real("slack", &stretch->slack, error)) {
        return false;
    }
    // Each piece is checked and added in turn: "10,12" gives two choices, while "10,13" fails
    // after 10 has been added.
    for (const std::string& piece : splitAt(columns, ',')) {
        int value = 0;
        if (!parseInt(piece, &value) || value < 10 || value > 12) {
            *error = "columns are 10, 11 or 12";
            return false;
        }
        stretch->columns.push_back(value);
    }
    stretch->shapes = splitAt(shapes, ',');
    // parseRange has already put low and high in order, so testing the low end against the minimum
    // and the high end against the maximum covers the whole range.
    if (stretch->colours.low < 2 || stretch->colours.high > 6 || stretch->rows.low < 3) {
        *error = "a stretch has 2 to 6 colours and 3 rows or more";
        return false;
    }
    return true;
}

// Only `first` and `every` are required. The optional keys are read only if present, so an absent
// one leaves the value the DesignGoal started with.
bool readGoal(const std::vector<std::string>& words, DesignGoal* goal, std::string* error)
{
    if (words.size() < 2) {
        *error = "a goal line names its goal";
        return false;
    }
    const auto* found = std::find_if(std::begin(kGoalNames), std::end(kGoalNames),
                                     [&words](const GoalName& name) { return words[1] == name.name; });
    // "clear" is a known name but not one a goal line may use, so it gets the same error as an
    // unknown one.
    if (found == std::end(kGoalNames) || found->goal == LevelGoal::Clear) {
        *error = "unknown goal \"" + words[1] + "\"";
        return false;
    }
    goal->goal = found->goal;
    Fields fields;
    if (!fields.read(words, 2, error) || !fields.onlyKnown({"first", "every", "hits", "jump", "bad", "heads"}, error) ||
        !fields.number("first", &goal->first, error) || !fields.number("every", &goal->every, error)) {
        return false;
    }
    // A step of 0 or less could not space out levels.
    if (goal->every < 1) {
        *error = "every= is 1 or more";
        return false;
    }
    if (fields.has("hits") && !fields.range("hits", &goal->hits, error)) {
        return false;
    }
    if (fields.has("jump") && !fields.number("jump", &goal->jumpRows, error)) {
        return false;
    }
    if (fields.has("bad") && !fields.number("bad", &goal->badBubbles, error)) {
        return false;
    }
    if (fields.has("heads") && !fields.range("heads", &goal->heads, error)) {
        return false;
    }
    return true;
}

// Serves both cell and layer lines. The first word decides which name table is searched and which
// of `kind` and `layer` is set; the other keeps its default, so isLayer has to be looked at before
// either is used.
bool readFeature(const std::vector<std::string>& words, DesignFeature* feature, std::string* error)
{
    if (words.size() < 2) {
        *error = "a cell or layer line names it";
        return false;
    }
    feature->isLayer = words[0] == "layer";
    feature->name = words[1];
    if (feature->isLayer ? !LevelDesign::layerByName(words[1], &feature->layer)
                         : !LevelDesign::kindByName(words[1], &feature->kind)) {
        *error = "unknown " + words[0] + " \"" + words[1] + "\"";
        return false;
    }
    Fields fields;
    // All three keys are required, and the first failing call leaves its message.
    return fields.read(words, 2, error) && fields.onlyKnown({"first", "share", "count"}, error) &&
           fields.number("first", &feature->first, error) && fields.real("share", &feature->share, error) &&
           fields.range("count", &feature->count, error);
}

} // namespace

// Names must match exactly, case included. On a miss `kind` is left untouched.
bool LevelDesign::kindByName(const std::string& name, CellKind* kind)
{
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) {
            *kind = entry.kind;
            return true;
        }
    }
    return false;
}

bool LevelDesign::layerByName(const std::string& name, CellLayer* layer)
{
    for (const LayerName& entry : kLayerNames) {
        if (name == entry.name) {
            *layer = entry.layer;
            return true;
        }
    }
    return false;
}

// A goal that is not in the table is also called "clear". The text is a literal, so the pointer
// stays valid.
const char* LevelDesign::goalName(LevelGoal goal)
{
    for (const GoalName& entry : kGoalNames) {
        if (entry.goal == goal) {
            return entry.name;
        }
    }
    return "clear";
}

// Stretch, goal and feature lines add up over the table, while a later seed or wave line replaces
// the earlier one. After a false result the design holds whatever was read before the problem,
// including the entry being filled, so it should not be used.
bool LevelDesign::read(std::istream& input, std::string* error)
{
    TableLines lines(input);
    std::vector<std::string> words;
    while (lines.next(&words)) {
        std::string problem;
        bool ok = true;
        if (words[0] == "seed") {
            ok = words.size() == 2 && parseInt(words[1], &seed);
            // The message is set whether or not the line is good; it is used only when `ok` is
            // false.
            problem = "seed takes one number";
        } else if (words[0] == "stretch") {
            // The entry is added first and filled in place.
            stretches.emplace_back();
            ok = readStretch(words, &stretches.back(), &problem);
        } else if (words[0] == "wave") {
            wave.clear();
            // The test of `ok` ends the loop at the first bad share, so a good word after it
            // cannot hide the failure.
            for (std::size_t i = 1; i < words.size() && ok; ++i) {
                double share = 0.0;
                ok = parseDouble(words[i], &share);
                wave.push_back(share);
            }
            ok = ok && !wave.empty();
            problem = "wave takes one share or more";
        } else if (words[0] == "goal") {
            goals.emplace_back();
            ok = readGoal(words, &goals.back(), &problem);
        } else if (words[0] == "cell" || words[0] == "layer") {
            features.emplace_back();
            ok = readFeature(words, &features.back(), &problem);
        } else {
            ok = false;
            problem = "unknown line \"" + words[0] + "\"";
        }
        if (!ok) {
            *error = "line " + std::to_string(lines.number()) + ": " + problem;
            return false;
        }
    }
    // stretchOf returns a reference to a stretch, so there has to be at least one.
    if (stretches.empty()) {
        *error = "the table has no stretch";
        return false;
    }
    // stretchOf takes the first stretch that ends at or after the level, which is right only when
    // they are in rising order. The lines of the table may come in any order.
    std::sort(stretches.begin(), stretches.end(),
              [](const DesignStretch& a, const DesignStretch& b) { return a.first < b.first; });
    // One share of 1.0 gives every level the same wave and keeps waveOf from taking a remainder by
    // zero.
    if (wave.empty()) {
        wave.push_back(1.0);
    }
    return true;
}

// With stretches 1-50 and 61-100, level 50 gets the first, and level 55, in the gap, gets the
// second. Levels past the last stretch, such as 150, use that last one. The reference is into
// `stretches` and ends with any change to that list.
const DesignStretch& LevelDesign::stretchOf(int level) const
{
    for (const DesignStretch& stretch : stretches) {
        if (level <= stretch.last) {
            return stretch;
        }
    }
    return stretches.back();
}

double LevelDesign::waveOf(int level) const
{
    // The shares repeat with the level number: with four of them, level 1 takes index 1, level 4
    // index 0 and level 10 index 2. The first share in the table thus belongs to the multiples of
    // the length, not to level 1.
    return wave[static_cast<std::size_t>(level) % wave.size()];
}
