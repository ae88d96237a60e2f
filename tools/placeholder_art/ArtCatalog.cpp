/*
 * Gathers the names of pictures from layouts, sources, tables and a looks file, and works out for
 * each what kind of picture should be drawn, how large, and with which sign or name. The add
 * methods pass names through note(), which keeps one entry a name in _entries and counts the sizes
 * asked for in _sizes; addColourTables() and addLooks() then write further fields into the entries
 * directly. complete() has to come last, as it picks the sizes from those counts and lets finish()
 * fill the gaps.
 */
#include "ArtCatalog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <cjson/cJSON.h>

#include "ArtPalette.h"
#include "ResourceCatalog.h"
#include "board/nodes/NodeBubble.h"
#include "common/StringTable.h"
#include "level_data/LevelData.h"

namespace fs = std::filesystem;

namespace {

// Cell art is drawn for a cell 120 pixels wide; the board scales it to its pitch.
constexpr int kCellSide = 120;
// The sizes from here to the picture side are what finish() falls back on when no layout and no
// looks line gives a size.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 32;
constexpr int kPictureSide = 96;
// The number of characters a character strip is made wide enough for, side by side.
constexpr int kCharacterCount = 16;
// The longest side accepted; a layout size beyond it counts as no size, and a looks line with one
// is an error.
constexpr int kMaxSide = 4096;
// Nodes nested deeper than this are skipped, which bounds the recursion on any input.
constexpr int kLayoutDepthLimit = 64;
// A picture whose layout gives no size is taken this large when its texts are placed over it.
constexpr float kUnknownSide = 96.0f;
// Below this a picture is too small to carry its name even in small type.
constexpr int kNamedSide = 64;
// A picture named as a background is one when it is this large or its size is unknown.
constexpr int kBackgroundSide = 400;
// A text this near a picture's middle (as a share of its size) is its title.
constexpr float kTitleShare = 0.6f;
// A text this dark needs a light picture under it.
constexpr float kDarkLabelLuminance = 0.18f;
// The field's cells: their pictures never carry a name.
const std::string kCellFolder = "nearly/active/";

// Words of a name that say a text is written on the picture (a panel, a frame, a button).
constexpr const char* kLabelWords[] = {"bg",    "panel", "frame",  "button", "btn",     "title", "banner",
                                       "board", "tip",   "row",    "slot",   "tag",     "label", "popup",
                                       "card",  "notice", "speech", "caption", "ribbon", "plate",  "back"};

// Words of a name that say what the picture shows.
struct WordSymbol {
    // Compared whole with the output of wordsOf(), so it must be lower case and free of digits and
    // separators, or it can't match.
    const char* word;
    Symbol symbol;
};
constexpr WordSymbol kWordSymbols[] = {
    {"coin", Symbol::COIN},         {"coins", Symbol::COIN},        {"star", Symbol::STAR},
    {"stars", Symbol::STAR},        {"heart", Symbol::HEART},       {"life", Symbol::HEART},
    {"lives", Symbol::HEART},       {"close", Symbol::CROSS},       {"exit", Symbol::CROSS},
    {"cancel", Symbol::CROSS},      {"ok", Symbol::TICK},           {"confirm", Symbol::TICK},
    {"claim", Symbol::TICK},        {"claimed", Symbol::TICK},      {"tick", Symbol::TICK},
    {"done", Symbol::TICK},         {"play", Symbol::PLAY},         {"go", Symbol::PLAY},
    {"start", Symbol::PLAY},        {"next", Symbol::ARROW_RIGHT},  {"right", Symbol::ARROW_RIGHT},
    {"previous", Symbol::ARROW_LEFT}, {"prev", Symbol::ARROW_LEFT}, {"left", Symbol::ARROW_LEFT},
    {"back", Symbol::ARROW_LEFT},   {"lock", Symbol::LOCK},         {"locked", Symbol::LOCK},
    {"chest", Symbol::CHEST},       {"gift", Symbol::GIFT},         {"reward", Symbol::GIFT},
    {"dice", Symbol::DICE},         {"clock", Symbol::CLOCK},       {"timer", Symbol::CLOCK},
    {"countdown", Symbol::CLOCK},   {"settings", Symbol::GEAR},     {"setting", Symbol::GEAR},
    {"info", Symbol::INFO},         {"help", Symbol::INFO},         {"plus", Symbol::PLUS},
    {"add", Symbol::PLUS},          {"minus", Symbol::MINUS},       {"shop", Symbol::BAG},
    {"store", Symbol::BAG},         {"buy", Symbol::BAG},           {"mail", Symbol::ENVELOPE},
    {"inbox", Symbol::ENVELOPE},    {"cup", Symbol::CUP},           {"trophy", Symbol::CUP},
    {"tournament", Symbol::CUP},    {"home", Symbol::HOUSE},        {"house", Symbol::HOUSE},
    {"build", Symbol::HAMMER},      {"jigsaw", Symbol::PUZZLE},     {"puzzle", Symbol::PUZZLE},
    {"key", Symbol::KEY},           {"flag", Symbol::FLAG},         {"video", Symbol::VIDEO},
    {"ticket", Symbol::COUPON},     {"lightning", Symbol::BOLT},    {"bolt", Symbol::BOLT},
    {"shine", Symbol::GLOW},        {"glow", Symbol::GLOW},         {"light", Symbol::GLOW},
    {"flash", Symbol::FLASH},       {"spark", Symbol::SPARK},       {"sparkle", Symbol::SPARK},
    {"burst", Symbol::BURST},       {"wheel", Symbol::WHEEL},       {"finger", Symbol::FINGER},
    {"question", Symbol::QUESTION}, {"pass", Symbol::COUPON},       {"jackpot", Symbol::COIN},
    {"merge", Symbol::PUZZLE},      {"refill", Symbol::HEART},      {"dot", Symbol::DOT},
    {"ball", Symbol::BALL},
};

bool endsWith(const std::string& text, const std::string& tail)
{
    return ResourceCatalog::endsWith(text, tail);
}

// A text shorter than `head` compares as different, so it needs no length test of its own.
bool startsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

std::string readFile(const fs::path& path)
{
    return ResourceCatalog::readFile(path);
}

// A missing key and a value that is not a string both give "", which isImageName() later turns
// away; callers need no check of their own.
std::string stringOf(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring != nullptr ? item->valuestring : "";
}

// Reads a pair written as [a, b] or as {"x": a, "y": b}. The outputs are touched only when both
// numbers are there, so callers can load them with defaults and ignore the result.
bool numbersOf(const cJSON* object, const char* key, float* first, float* second)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (cJSON_IsArray(item) && cJSON_GetArraySize(item) >= 2) {
        const cJSON* a = cJSON_GetArrayItem(item, 0);
        const cJSON* b = cJSON_GetArrayItem(item, 1);
        if (cJSON_IsNumber(a) && cJSON_IsNumber(b)) {
            *first = static_cast<float>(a->valuedouble);
            *second = static_cast<float>(b->valuedouble);
            return true;
        }
    }
    if (cJSON_IsObject(item)) {
        const cJSON* a = cJSON_GetObjectItemCaseSensitive(item, "x");
        const cJSON* b = cJSON_GetObjectItemCaseSensitive(item, "y");
        if (cJSON_IsNumber(a) && cJSON_IsNumber(b)) {
            *first = static_cast<float>(a->valuedouble);
            *second = static_cast<float>(b->valuedouble);
            return true;
        }
    }
    return false;
}

// Cuts the numbers to whole pixels and accepts only sides from 1 to kMaxSide. The outputs are
// already written when the range test fails: a size of [0, 50] returns false but leaves 0 and 50
// behind, so callers must go by the result.
bool pairOf(const cJSON* object, const char* key, int* first, int* second)
{
    float a = 0.0f, b = 0.0f;
    if (!numbersOf(object, key, &a, &b)) {
        return false;
    }
    *first = static_cast<int>(a);
    *second = static_cast<int>(b);
    return *first > 0 && *second > 0 && *first <= kMaxSide && *second <= kMaxSide;
}

// A layout colour: "#RRGGBB", or [r, g, b]; `fallback` when it is neither.
std::uint32_t colourOf(const cJSON* object, const char* key, std::uint32_t fallback)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (cJSON_IsString(item) && item->valuestring != nullptr && item->valuestring[0] == '#' &&
        std::strlen(item->valuestring) >= 7) {
        // Only the six digits after '#' are read and the alpha is always full: "#FF8000" becomes
        // 0xFF8000FF.
        unsigned int rgb = 0;
        if (std::sscanf(item->valuestring + 1, "%6x", &rgb) == 1) {
            return (rgb << 8) | 0xFFu;
        }
    }
    if (cJSON_IsArray(item) && cJSON_GetArraySize(item) >= 3) {
        std::uint32_t rgba = 0xFF;
        for (int i = 0; i < 3; ++i) {
            const cJSON* channel = cJSON_GetArrayItem(item, i);
            if (!cJSON_IsNumber(channel)) {
                return fallback;
            }
            // The shifts are 24, 16 and 8, so [255, 128, 0] also becomes 0xFF8000FF. Values
            // outside 0 to 255 are brought to the nearer end.
            rgba |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(channel->valuedouble), 0, 255))
                    << (24 - 8 * i);
        }
        return rgba;
    }
    return fallback;
}

bool isTextType(const std::string& type)
{
    return type == "Text" || type == "TextBMFont" || type == "TextAtlas" || type == "Label";
}

// The image names a layout node shows.
std::vector<std::string> picturesOf(const cJSON* node)
{
    // Keys that are absent drop out through isImageName(). The same picture may appear twice, as a
    // button's normal and pressed image, which does no harm since noting a label twice changes
    // nothing.
    std::vector<std::string> pictures;
    for (const char* key : {"image", "pressed", "disabled", "frame", "backgroundImage"}) {
        const std::string name = stringOf(node, key);
        if (ArtCatalog::isImageName(name)) {
            pictures.push_back(name);
        }
    }
    return pictures;
}

// A text reduced to where it stands and its colour. The frame of the coordinates depends on the
// origin given to collectLabels(): the parent's for a sibling, the picture's own for a text inside
// it.
struct LabelPoint {
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t colour = 0xFFFFFFFF;
};

// The share of a node's size that lies left of and below its position. A node 100 wide at x = 50
// starts at 50 when it is a panel (0) and at 0 when it is an image (0.5).
float anchorOf(const std::string& type)
{
    return type.empty() || type == "Node" || type == "Panel" || type == "Layout" || type == "ScrollView" ||
                   type == "Skeleton"
               ? 0.0f
               : 0.5f;
}

// The texts of `node`'s subtree, as points in the coordinates `node`'s position is given in.
void collectLabels(const cJSON* node, float originX, float originY, int depth, std::vector<LabelPoint>* labels)
{
    if (!cJSON_IsObject(node) || depth > kLayoutDepthLimit) {
        return;
    }
    const std::string type = stringOf(node, "type");
    float x = 0.0f, y = 0.0f;
    // Without a position the pair stays 0, 0 and the node stands on its parent's origin.
    numbersOf(node, "position", &x, &y);
    x += originX;
    y += originY;
    if (isTextType(type)) {
        labels->push_back({x, y, colourOf(node, "textColor", 0xFFFFFFFF)});
    }
    // The title of a button is no node of its own, so it is added at the button's position, which
    // is its middle as buttons have anchor 0.5.
    if (type == "Button" && !stringOf(node, "title").empty()) {
        labels->push_back({x, y, colourOf(node, "titleColor", 0xFFFFFFFF)});
    }
    // Children stand on the node's lower left corner.
    float w = 0.0f, h = 0.0f;
    // A node without a size keeps 0, 0, and its children then stand on its position whatever the
    // anchor.
    numbersOf(node, "size", &w, &h);
    const float anchor = anchorOf(type);
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, cJSON_GetObjectItemCaseSensitive(node, "children"))
    {
        // An image at (100, 100) of 60 by 40 hands its children the origin (70, 80).
        collectLabels(child, x - anchor * w, y - anchor * h, depth + 1, labels);
    }
}

// Splits the bare file name into lower-case words; folder and extension don't count. Digits part
// words as well and are dropped, so "ui/coin_3-Big.png" gives "coin" and "big".
std::vector<std::string> wordsOf(const std::string& name)
{
    const std::string stem = fs::path(name).stem().string();
    std::vector<std::string> words;
    std::string word;
    for (char c : stem) {
        if (c == '_' || c == '-' || c == ' ' || c == '.' || (c >= '0' && c <= '9')) {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            // The cast is needed because tolower() is undefined for negative values, which a plain
            // char can hold.
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // The last word has no separator behind it to store it.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Matches whole words only: "back" counts, "backlight" does not.
bool saysLabel(const std::vector<std::string>& words)
{
    for (const std::string& word : words) {
        for (const char* label : kLabelWords) {
            if (word == label) {
                return true;
            }
        }
    }
    return false;
}

// The last word that says something wins: a name ends on what the picture is ("jackpot_ball",
// "chest_gold" is a chest, "farm_pass_icon" a pass).
Symbol symbolOfWords(const std::vector<std::string>& words)
{
    // For "chest_gold" the search starts at "gold", finds no row for it and moves back to "chest".
    // NONE comes out only when no word has a row.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        for (const WordSymbol& entry : kWordSymbols) {
            if (*word == entry.word) {
                return entry.symbol;
            }
        }
    }
    return Symbol::NONE;
}

// Cuts at the first underscore only, so "a_b_c" gives "b_c". A name with nothing behind that
// underscore stays whole.
std::string baseName(const std::string& name)
{
    std::string base = fs::path(name).stem().string();
    const std::size_t underscore = base.find('_');
    // "evid_stone" -> "stone": the prefix is the folder's, the rest says what it is.
    if (underscore != std::string::npos && underscore + 1 < base.size()) {
        base = base.substr(underscore + 1);
    }
    return base;
}

} // namespace

// The filter each name goes through before it gets an entry. The suffix test minds the case, and
// ".." is refused anywhere in the name, not just as a folder.
bool ArtCatalog::isImageName(const std::string& name)
{
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos) {
        return false;
    }
    return endsWith(name, ".png") || endsWith(name, ".jpg");
}

void ArtCatalog::note(const std::string& name, Look look, int width, int height)
{
    if (!isImageName(name)) {
        return;
    }
    if (width > 0 && height > 0) {
        // Every mention with a known size is one vote for that size; complete() counts them. A
        // width or height of 0 means the caller knows none.
        ++_sizes[name][{width, height}];
    }
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        Entry entry;
        entry.look = look;
        _entries.emplace(name, entry);
        return;
    }
    // Only the first definite look replaces PICTURE: an image noted as a button stays one even if
    // a loading bar uses it later.
    Entry& entry = found->second;
    // What a layout says of an image beats what a bare name suggests.
    if (look != Look::PICTURE && entry.look == Look::PICTURE) {
        entry.look = look;
    }
}

// Works only on names that already have an entry, so a picture has to be noted before its texts
// are.
void ArtCatalog::noteLabel(const std::string& name, std::uint32_t colour, bool centred)
{
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        return;
    }
    Entry& entry = found->second;
    const bool dark = ArtPalette::luminance(colour) <= kDarkLabelLuminance;
    // One light text anywhere over the picture keeps it dark.
    if (!entry.labelled) {
        // labelColour stays that of the first text, while darkLabel can still turn from true to
        // false with any later light one.
        entry.darkLabel = dark;
        entry.labelColour = colour;
    } else if (!dark) {
        entry.darkLabel = false;
    }
    entry.labelled = true;
    // One text in the middle is enough; later texts near the edges don't take the title away.
    entry.titled = entry.titled || centred;
}

// Finds the texts lying over each picture among the direct children of `node`, whether they belong
// to the picture or to one of its siblings. It looks at positions only, so it makes no difference
// which of two siblings comes first.
void ArtCatalog::scanLabels(const void* opaque)
{
    const auto* node = static_cast<const cJSON*>(opaque);
    struct Child {
        const cJSON* node;
        std::vector<LabelPoint> labels;
    };
    std::vector<Child> children;
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, cJSON_GetObjectItemCaseSensitive(node, "children"))
    {
        Child entry{child, {}};
        // Origin 0, 0 leaves the points in the coordinates of `node`, the same ones the sibling
        // pictures are placed in.
        collectLabels(child, 0.0f, 0.0f, 0, &entry.labels);
        children.push_back(std::move(entry));
    }
    for (const Child& picture : children) {
        const std::vector<std::string> names = picturesOf(picture.node);
        if (names.empty()) {
            continue;
        }
        const std::string type = stringOf(picture.node, "type");
        // These are the defaults numbersOf() leaves in place when the layout says nothing.
        float x = 0.0f, y = 0.0f, w = kUnknownSide, h = kUnknownSide;
        numbersOf(picture.node, "position", &x, &y);
        numbersOf(picture.node, "size", &w, &h);
        const float anchor = anchorOf(type);
        const float left = x - anchor * w, bottom = y - anchor * h;
        // Tests a sibling's text in the parent's coordinates; a text exactly on the edge counts as
        // over the picture.
        auto over = [&](const LabelPoint& label) {
            return label.x >= left && label.x <= left + w && label.y >= bottom && label.y <= bottom + h;
        };
        struct Over {
            std::uint32_t colour;
            bool centred;
        };
        std::vector<Over> labels;
        // Inside the middle of the box a text is the picture's title; nearer its edges, a
        // counter or a badge on it.
        auto centred = [&](float localX, float localY) {
            // With a width of 100 the middle runs from 20 to 80, and the height is judged alike;
            // both must hold.
            return std::fabs(localX - w / 2.0f) <= w * kTitleShare / 2.0f &&
                   std::fabs(localY - h / 2.0f) <= h * kTitleShare / 2.0f;
        };
        if (type == "Button" && !stringOf(picture.node, "title").empty()) {
            labels.push_back({colourOf(picture.node, "titleColor", 0xFFFFFFFF), true});
        }
        // Its own texts stand on its lower left corner and count where they fall inside it (a
        // timer under an icon does not). One at the very corner is a title a layout left there.
        std::vector<LabelPoint> own;
        const cJSON* inner = nullptr;
        cJSON_ArrayForEach(inner, cJSON_GetObjectItemCaseSensitive(picture.node, "children"))
        {
            // Origin 0, 0 here means the picture's own lower left corner, so these points need no
            // shifting before the test below.
            collectLabels(inner, 0.0f, 0.0f, 1, &own);
        }
        for (const LabelPoint& label : own) {
            if (label.x >= 0.0f && label.x <= w && label.y >= 0.0f && label.y <= h) {
                labels.push_back({label.colour, centred(label.x, label.y) || (label.x == 0.0f && label.y == 0.0f)});
            }
        }
        for (const Child& other : children) {
            // The picture's own texts have been taken above, in its own coordinates; without this
            // test they would be measured a second time as a sibling's.
            if (&other == &picture) {
                continue;
            }
            for (const LabelPoint& label : other.labels) {
                if (over(label)) {
                    // Taking off left and bottom turns the parent's coordinates into the
                    // picture's. For a 100 by 100 image at (200, 200) a text at (200, 200) becomes
                    // (50, 50), a title, while one at (240, 240) becomes (90, 90), a badge.
                    labels.push_back({label.colour, centred(label.x - left, label.y - bottom)});
                }
            }
        }
        // All the images of a node share its box, so a button's pressed and disabled pictures get
        // the same texts as its normal one.
        for (const std::string& name : names) {
            for (const Over& label : labels) {
                noteLabel(name, label.colour, label.centred);
            }
        }
    }
}

// Walks a layout tree and notes the images of each node, the node's type deciding the look. The
// void pointer is a cJSON node; the caller keeps the tree alive and owns it.
void ArtCatalog::scanLayoutNode(const void* opaque, int depth)
{
    const auto* node = static_cast<const cJSON*>(opaque);
    if (!cJSON_IsObject(node) || depth > kLayoutDepthLimit) {
        return;
    }
    const std::string type = stringOf(node, "type");
    int width = 0, height = 0;
    const bool sized = pairOf(node, "size", &width, &height);
    // pairOf() may have left half a size or one too large behind; zeros tell note() that there is
    // none.
    if (!sized) {
        width = height = 0;
    }
    if (type == "Button") {
        for (const char* key : {"image", "pressed", "disabled"}) {
            // Keys the node lacks give "", which note() ignores.
            note(stringOf(node, key), Look::BUTTON, width, height);
        }
    } else if (type == "LoadingBar") {
        note(stringOf(node, "image"), Look::BAR, width, height);
    } else if (type == "TextAtlas") {
        const std::string charMap = stringOf(node, "charMap");
        int itemWidth = 0, itemHeight = 0;
        // The name has to be checked before _entries[charMap] below, as the index would otherwise
        // create an entry for a name note() had refused.
        if (isImageName(charMap) && pairOf(node, "itemSize", &itemWidth, &itemHeight)) {
            // Noted without a size: the strip's width comes from the item size in finish(). If
            // several nodes share the strip, the item size and first character of the last one
            // stand.
            note(charMap, Look::CHARACTERS);
            Entry& entry = _entries[charMap];
            entry.itemWidth = itemWidth;
            entry.itemHeight = itemHeight;
            const std::string start = stringOf(node, "startChar");
            // The first character of the strip is '0' unless the layout names another; of a longer
            // string only the first byte is used.
            entry.startChar = start.empty() ? '0' : start.front();
        }
    } else {
        // Every other type lands here. Nodes that show no picture, such as plain texts, have none
        // of these keys and add nothing.
        for (const char* key : {"image", "frame", "backgroundImage"}) {
            note(stringOf(node, key), Look::PICTURE, width, height);
        }
    }
    const cJSON* children = cJSON_GetObjectItemCaseSensitive(node, "children");
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, children)
    {
        scanLayoutNode(child, depth + 1);
    }
    // After the children, so that every picture among them has its entry.
    scanLabels(node);
}

// Takes texture names from .plist files by pattern and walks .csb and .json files as layout trees,
// both being parsed as JSON text. Files that hold something else add nothing.
void ArtCatalog::addAssets(const std::string& assetsDir)
{
    static const std::regex plistTexture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    std::error_code error;
    // With the error code the walk does not throw while opening or advancing; a folder that can't
    // be opened, or an error on the way, ends it quietly with what has been noted so far.
    for (fs::recursive_directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) {
            continue;
        }
        const fs::path& path = it->path();
        const std::string extension = path.extension().string();
        if (extension == ".plist") {
            const std::string text = readFile(path);
            for (std::sregex_iterator m(text.begin(), text.end(), plistTexture), last; m != last; ++m) {
                note((*m)[1].str(), Look::PICTURE);
            }
            continue;
        }
        if (extension != ".csb" && extension != ".json") {
            continue;
        }
        const std::string text = readFile(path);
        cJSON* root = cJSON_Parse(text.c_str());
        // Text that is not JSON gives null and is skipped.
        if (root != nullptr) {
            scanLayoutNode(root, 0);
            // The entries hold their own copies of the names, so the tree can go as soon as the
            // scan is over.
            cJSON_Delete(root);
        }
    }
}

void ArtCatalog::addSources(const std::string& sourcesDir)
{
    // Matches only a complete string literal ending in .png or .jpg. A name with a placeholder
    // such as "%d" contains a character outside the set and is not found here.
    static const std::regex quoted(R"re("([A-Za-z0-9_./-]+\.(png|jpg))")re");
    std::error_code error;
    for (fs::recursive_directory_iterator it(sourcesDir, error), end; !error && it != end; it.increment(error)) {
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string text = readFile(it->path());
        for (std::sregex_iterator m(text.begin(), text.end(), quoted), last; m != last; ++m) {
            note((*m)[1].str(), Look::PICTURE);
        }
    }
}

void ArtCatalog::addStringTable()
{
    for (int i = 0; i < 3800; ++i) {
        // Entries that are not image names are dropped by note(), so the whole range can be passed
        // through it.
        note(stringTableEntry(i), Look::PICTURE);
    }
}

void ArtCatalog::addComposedNames(const std::string& assetsDir)
{
    // The names the game builds at run time, and the pages of the skeletons' atlases and the
    // bitmap fonts; the catalog keeps the pictures among them.
    ResourceCatalog names;
    // Both calls only fill `names`; nothing reaches this catalog before the loop below has passed
    // it through note().
    names.addComposedNames();
    names.addNestedNames(assetsDir);
    for (const auto& [name, origins] : names.names()) {
        note(name, Look::PICTURE);
    }
}

void ArtCatalog::addColourTables()
{
    // The picture paths depend on these two shared settings. The loops change them to see every
    // variant, so they are saved here and put back at the end for whoever reads them next.
    const int savedSet = NodeBubble::bubbleSet;
    const int savedSource = LevelData::levelSource;
    // Eight shootable colours, each in every picture set of the cells; the second colours differ
    // between the text levels and the config (JSON and XML) levels.
    for (int set = 0; set < 3; ++set) {
        NodeBubble::bubbleSet = set;
        for (int colour = 1; colour <= 8; ++colour) {
            for (int source : {LevelData::kSourceLine, LevelData::kSourceXml}) {
                LevelData::levelSource = source;
                const std::string pictures[2] = {NodeBubble::getBubbleFramePath(colour),
                                                 NodeBubble::getSecondColorPicturePath(colour)};
                for (int second = 0; second < 2; ++second) {
                    if (!isImageName(pictures[second])) {
                        continue;
                    }
                    note(pictures[second], Look::BUBBLE);
                    Entry& entry = _entries[pictures[second]];
                    // note() only replaces PICTURE, so this makes the bubble look win over a
                    // button or bar look from a layout as well.
                    entry.look = Look::BUBBLE;
                    // Colour 0 means not set yet: the first colour to reach a picture keeps it,
                    // and other sets or sources returning the same path change nothing. An entry
                    // that addLooks() made with colour 0 would also get its symbol replaced here,
                    // so the order of the two calls matters for names they share.
                    if (entry.colour == 0) {
                        entry.colour = colour;
                        entry.symbol = second == 1 ? Symbol::HALF_BUBBLE : Symbol::BUBBLE;
                    }
                }
            }
        }
    }
    NodeBubble::bubbleSet = savedSet;
    LevelData::levelSource = savedSource;
}

// Reads one picture a line: a name, a symbol, then in any order "tile", "caption WORD", "colour
// N", "count N" and "size WxH". The first line it can't read ends it with false, and the lines
// before that one stay in the catalog. `error` may be null.
bool ArtCatalog::addLooks(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot read " + path;
        }
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a message is that of the line in
        // the file.
        ++number;
        const std::size_t hash = line.find('#');
        std::istringstream words(hash == std::string::npos ? line : line.substr(0, hash));
        std::string name, symbolName;
        if (!(words >> name)) {
            continue;
        }
        Symbol symbol = Symbol::NONE;
        // The reads stop at the first failure, so a line with a name but no symbol is an error and
        // not an empty look.
        bool good = isImageName(name) && (words >> symbolName) && SymbolPainter::parse(symbolName, &symbol);
        int colour = 0, count = 0, width = 0, height = 0;
        bool tile = false;
        std::string caption;
        for (std::string word; good && (words >> word);) {
            if (word == "tile") {
                tile = true;
            } else if (word == "caption") {
                good = static_cast<bool>(words >> caption);
                // A caption is a single word to the parser; underscores stand for its blanks, as
                // in "two_words" for "two words".
                std::replace(caption.begin(), caption.end(), '_', ' ');
            } else if (word == "colour") {
                good = static_cast<bool>(words >> colour) && colour >= 0 && colour <= 9;
            } else if (word == "count") {
                good = static_cast<bool>(words >> count) && count >= 0 && count <= 99;
            } else if (word == "size") {
                std::string size;
                char by = 0;
                good = static_cast<bool>(words >> size);
                // "120x80" splits into 120, 'x' and 80; with another character between the numbers
                // the line is refused.
                std::istringstream sides(size);
                good = good && (sides >> width >> by >> height) && by == 'x' && width > 0 && height > 0 &&
                       width <= kMaxSide && height <= kMaxSide;
            } else {
                good = false;
            }
        }
        if (!good) {
            if (error != nullptr) {
                *error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
            }
            return false;
        }
        // Gives a new name the look CELL, and also one known only as a plain picture; a look such
        // as BUTTON from a layout stays.
        note(name, Look::CELL);
        Entry& entry = _entries[name];
        // Every field is set, so a second line for the same name replaces the first completely.
        // Without a "size" word the sides become 0, which leaves the size to the layouts' votes in
        // complete().
        entry.symbol = symbol;
        entry.fieldLook = true;
        entry.tile = tile;
        entry.caption = caption;
        entry.colour = colour;
        entry.count = count;
        entry.width = width;
        entry.height = height;
    }
    return true;
}

// Settles every entry once all names and sizes are in. The size must be chosen before finish(),
// which judges by it whether a picture is a background or large enough for a name.
void ArtCatalog::complete()
{
    for (auto& [name, entry] : _entries) {
        const auto sizes = _sizes.find(name);
        // A size the field's looks file gives stands; otherwise the layouts' is taken.
        const bool sizedByLooks = entry.fieldLook && entry.width > 0 && entry.height > 0;
        if (sizes != _sizes.end() && !sizedByLooks) {
            // The most asked-for size; of two asked for as often, the smaller, which covers less.
            const auto best = std::max_element(sizes->second.begin(), sizes->second.end(), [](const auto& a, const auto& b) {
                // On equal votes the larger area ranks lower: with 100x100 and 80x80 asked for
                // twice each and 200x50 once, 80x80 is taken. The list has at least one size, as
                // note() creates it with its first vote, and sides up to kMaxSide keep the product
                // within an int.
                return a.second != b.second ? a.second < b.second
                                            : a.first.first * a.first.second > b.first.first * b.first.second;
            });
            entry.width = best->first.first;
            entry.height = best->first.second;
        }
        finish(entry, name);
    }
}

// Decides look, size, sign and name in that order, each step reading what the ones before it have
// set, so they can't be swapped freely.
void ArtCatalog::finish(Entry& entry, const std::string& name) const
{
    const std::vector<std::string> words = wordsOf(name);
    // The field's cells, not a banner or panel of the field's effects.
    const bool cellArt = startsWith(name, kCellFolder) && !saysLabel(words);
    const bool namedBackground = std::find(words.begin(), words.end(), "background") != words.end() ||
                                 std::find(words.begin(), words.end(), "bg") != words.end();
    // Only entries still undecided are judged by their name; a look from a layout, the colour
    // tables or the looks file stands.
    if (entry.look == Look::PICTURE && !entry.fieldLook) {
        // A .jpg is a background whatever its name or size. Otherwise the shorter side decides: a
        // "bg" of 720 by 1280 is one, while a "bg" of 300 by 600 stays a picture.
        if (endsWith(name, ".jpg") ||
            (namedBackground && (entry.width <= 0 || std::min(entry.width, entry.height) >= kBackgroundSide))) {
            entry.look = Look::BACKGROUND;
        } else if (cellArt) {
            entry.look = Look::CELL;
        }
    }
    // If only one side is missing, both are replaced, so a fallback size keeps its proportions.
    if (entry.width <= 0 || entry.height <= 0) {
        switch (entry.look) {
        case Look::BUBBLE:
        case Look::CELL:
            entry.width = entry.height = kCellSide;
            break;
        case Look::BUTTON:
            entry.width = kButtonWidth;
            entry.height = kButtonHeight;
            break;
        case Look::BACKGROUND:
            entry.width = kScreenWidth;
            entry.height = kScreenHeight;
            break;
        case Look::BAR:
            entry.width = kBarWidth;
            entry.height = kBarHeight;
            break;
        case Look::CHARACTERS:
            // Items 30 wide make a strip 480 wide.
            entry.width = entry.itemWidth * kCharacterCount;
            entry.height = entry.itemHeight;
            break;
        case Look::PICTURE:
            entry.width = entry.height = kPictureSide;
            break;
        }
    }
    // Applies also when the strip's size came from elsewhere: it may be larger than sixteen items
    // need, but not smaller, so that each character has its place.
    if (entry.look == Look::CHARACTERS) {
        entry.width = std::max(entry.width, entry.itemWidth * kCharacterCount);
        entry.height = std::max(entry.height, entry.itemHeight);
    }
    // A button shows the sign its name gives unless a title is written across it; a picture
    // unless its name says it is the ground of a text (a panel, a frame, a timer's back).
    const bool takesSign = (entry.look == Look::BUTTON && !entry.titled) ||
                         (entry.look == Look::PICTURE && !saysLabel(words));
    // A symbol set by the looks file or the colour tables is kept. The word "back" shows the
    // difference between the looks: an untitled button "btn_back.png" gets the left arrow, while a
    // plain picture with that word counts as a text's ground and gets no sign.
    if (entry.symbol == Symbol::NONE && takesSign) {
        entry.symbol = symbolOfWords(words);
    }
    // A name is written only on a picture that stands alone, large enough for small type, whose
    // drawing does not already tell what it is: never on the field, a button, a panel or a label's
    // picture.
    const bool standsAlone = entry.look == Look::PICTURE && !entry.labelled && !entry.fieldLook && !cellArt &&
                             entry.symbol == Symbol::NONE && !saysLabel(words) &&
                             std::min(entry.width, entry.height) >= kNamedSide;
    // A plain 96 by 96 picture "props/evid_stone.png" without texts over it is marked "stone",
    // since neither of its words has a symbol. An empty mark means that no name is written.
    entry.mark = standsAlone ? baseName(name) : "";
}
