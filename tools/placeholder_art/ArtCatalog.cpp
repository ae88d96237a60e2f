#include "ArtCatalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <cjson/cJSON.h>

#include "ResourceCatalog.h"
#include "board/nodes/NodeBubble.h"
#include "common/StringTable.h"

namespace fs = std::filesystem;

namespace {

// Cell art is drawn for a cell 120 pixels wide; the board scales it to its pitch.
constexpr int kCellSide = 120;
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 32;
constexpr int kPictureSide = 96;
constexpr int kCharacterCount = 16;
constexpr int kMaxSide = 4096;
constexpr int kLayoutDepthLimit = 64;

bool endsWith(const std::string& text, const std::string& tail)
{
    return ResourceCatalog::endsWith(text, tail);
}

std::string readFile(const fs::path& path)
{
    return ResourceCatalog::readFile(path);
}

std::string stringOf(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring != nullptr ? item->valuestring : "";
}

bool pairOf(const cJSON* object, const char* key, int* first, int* second)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) < 2) {
        return false;
    }
    const cJSON* a = cJSON_GetArrayItem(item, 0);
    const cJSON* b = cJSON_GetArrayItem(item, 1);
    if (!cJSON_IsNumber(a) || !cJSON_IsNumber(b)) {
        return false;
    }
    *first = static_cast<int>(a->valuedouble);
    *second = static_cast<int>(b->valuedouble);
    return *first > 0 && *second > 0 && *first <= kMaxSide && *second <= kMaxSide;
}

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
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        Entry entry;
        entry.look = look;
        entry.width = width;
        entry.height = height;
        _entries.emplace(name, entry);
        return;
    }
    Entry& entry = found->second;
    // What a layout says of an image beats what a bare name suggests.
    if (look != Look::PICTURE && entry.look == Look::PICTURE) {
        entry.look = look;
    }
    if (width > 0 && height > 0) {
        entry.width = std::max(entry.width, width);
        entry.height = std::max(entry.height, height);
    }
}

void ArtCatalog::scanLayoutNode(const void* opaque, int depth)
{
    const auto* node = static_cast<const cJSON*>(opaque);
    if (!cJSON_IsObject(node) || depth > kLayoutDepthLimit) {
        return;
    }
    const std::string type = stringOf(node, "type");
    int width = 0, height = 0;
    const bool sized = pairOf(node, "size", &width, &height);
    if (!sized) {
        width = height = 0;
    }
    if (type == "Button") {
        for (const char* key : {"image", "pressed", "disabled"}) {
            note(stringOf(node, key), Look::BUTTON, width, height);
        }
    } else if (type == "LoadingBar") {
        note(stringOf(node, "image"), Look::BAR, width, height);
    } else if (type == "TextAtlas") {
        const std::string charMap = stringOf(node, "charMap");
        int itemWidth = 0, itemHeight = 0;
        if (isImageName(charMap) && pairOf(node, "itemSize", &itemWidth, &itemHeight)) {
            note(charMap, Look::CHARACTERS);
            Entry& entry = _entries[charMap];
            entry.itemWidth = itemWidth;
            entry.itemHeight = itemHeight;
            const std::string start = stringOf(node, "startChar");
            entry.startChar = start.empty() ? '0' : start.front();
        }
    } else {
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
}

void ArtCatalog::addAssets(const std::string& assetsDir)
{
    static const std::regex plistTexture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    std::error_code error;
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
        if (root != nullptr) {
            scanLayoutNode(root, 0);
            cJSON_Delete(root);
        }
    }
}

void ArtCatalog::addSources(const std::string& sourcesDir)
{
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
        note(stringTableEntry(i), Look::PICTURE);
    }
}

void ArtCatalog::addComposedNames(const std::string& assetsDir)
{
    // The names the game builds at run time, and the pages of the skeletons' atlases and the
    // bitmap fonts; the catalog keeps the pictures among them.
    ResourceCatalog names;
    names.addComposedNames();
    names.addNestedNames(assetsDir);
    for (const auto& [name, origins] : names.names()) {
        note(name, Look::PICTURE);
    }
}

void ArtCatalog::addColourTables()
{
    const int savedSet = NodeBubble::bubbleSet;
    // Eight shootable colours, each in every picture set of the cells.
    for (int set = 0; set < 3; ++set) {
        NodeBubble::bubbleSet = set;
        for (int colour = 1; colour <= 8; ++colour) {
            const std::string pictures[2] = {NodeBubble::getBubbleFramePath(colour),
                                             NodeBubble::getSecondColorPicturePath(colour)};
            for (int second = 0; second < 2; ++second) {
                if (!isImageName(pictures[second])) {
                    continue;
                }
                note(pictures[second], Look::BUBBLE);
                Entry& entry = _entries[pictures[second]];
                entry.look = Look::BUBBLE;
                if (entry.colour == 0) {
                    entry.colour = colour;
                    entry.mark = second == 1 ? "2" : "";
                }
            }
        }
    }
    NodeBubble::bubbleSet = savedSet;
}

void ArtCatalog::complete()
{
    for (auto& [name, entry] : _entries) {
        finish(entry, name);
    }
}

void ArtCatalog::finish(Entry& entry, const std::string& name) const
{
    const bool cellArt = name.rfind("nearly/", 0) == 0;
    if (entry.look == Look::PICTURE) {
        if (endsWith(name, ".jpg")) {
            entry.look = Look::BACKGROUND;
        } else if (cellArt) {
            entry.look = Look::CELL;
        }
    }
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
            entry.width = entry.itemWidth * kCharacterCount;
            entry.height = entry.itemHeight;
            break;
        case Look::PICTURE:
            entry.width = entry.height = kPictureSide;
            break;
        }
    }
    if (entry.look == Look::CHARACTERS) {
        entry.width = std::max(entry.width, entry.itemWidth * kCharacterCount);
        entry.height = std::max(entry.height, entry.itemHeight);
    }
    if (entry.mark.empty() && entry.look != Look::BUBBLE) {
        entry.mark = baseName(name);
    }
}
