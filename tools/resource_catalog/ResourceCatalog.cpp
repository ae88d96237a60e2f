/*
 * Gathers resource names into one map from name to the places that gave it. Each public add method
 * reads one source of names (program text, the string table, the game's own path functions or a
 * resource tree) and passes what it finds to `note`, which filters, completes and stores it. The
 * add methods do not read each other's results, so they can run in any order; the order only
 * affects which origins are kept. `selfRemovingParticleFiles` stands apart: it shares the source
 * walk but returns its own map and leaves the catalog alone.
 */
#include "ResourceCatalog.h"

#include <cjson/cJSON.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodePandaOverlay.h"
#include "build/LayerHomeBuild.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/StringTable.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/minigames/NodeMagicPairCard.h"
#include "level_flow/LayerLevelStart.h"
#include "level_data/LevelData.h"
#include "level_flow/ScenePlay.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeItemModel.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStringTableSize = 3800;
// The root counts as depth 0, so a node at depth 64 is still read and its children are not.
constexpr int kLayoutDepthLimit = 64;
// Where one name was found is enough to find it again; a few places tell a name used widely.
constexpr std::size_t kOriginsKept = 3;

// Compared by exact case at the end of a name, the dot included. A name with another ending is
// dropped by `note`, so a new kind of file has to be listed here first.
constexpr const char* kResourceExtensions[] = {".csb", ".plist", ".skel", ".atlas", ".png", ".jpg",
                                               ".fnt", ".ttf", ".ogg", ".mp3", ".fsh", ".csv", ".c3b"};
constexpr const char* kSoundFolder = "postfix/";
constexpr const char* kSoundExtension = ".ogg";
constexpr const char* kSkeletonFolder = "les_checked/";
constexpr const char* kTextTableFolder = "cursor/";
// The cells' three picture sets (`NodeBubble::bubbleSet`).
constexpr int kBubbleSets = 3;

// Names built from a number that no public function of the game builds: the prefix, the first and
// last number, the suffix, and the code that builds them.
struct NumberedName {
    const char* prefix;
    int first;
    // Inclusive, so a count taken from the game needs 1 subtracted when the numbering starts at 0.
    int last;
    const char* suffix;
    const char* builtBy;
};
// The reward row, for instance, yields "twelfth/collection/reward1.png" to
// "twelfth/collection/reward3.png".
constexpr NumberedName kNumberedNames[] = {
    // Seven slot states and three reward kinds of the win streak.
    {"twelfth/collection/type", 0, 7, ".png", "src/stores/ItemWinStreak.cpp"},
    {"twelfth/collection/reward", 1, 3, ".png", "src/stores/ItemWinStreak.cpp"},
    // The flag of each position of the language picker.
    {"twelfth/binary/menu_bg13_ui_", 1, kLanguageCount, ".png", "src/hub/LayerSettings.cpp"},
    {"scheme/coach/item", 1, NodeMagicPairCard::kLastKind + 1, ".png", "src/events/minigames/NodeMagicPairCard.cpp"},
    {"shout/recursion/thumbnail", 0, LayerMergeBuild::kStageCount - 1, ".png", "src/merge/MergeBuildButton.cpp"},
};

// Keeps the closing slash so that a file name can be appended directly: "a/b.atlas" gives "a/",
// and a name without a folder gives "".
std::string folderOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// A dot counts only after the last slash: "a/b.skel" gives "a/b", while "v1.2/hero" comes back
// whole because its dot belongs to the folder.
std::string withoutExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name : name.substr(0, dot);
}

// A missing key, a value that is not a string and a null object all give "", which `note` ignores,
// so callers need no checks of their own.
std::string stringOf(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring != nullptr ? item->valuestring : "";
}

// The source text with its comments blanked, string and character literals kept.
std::string withoutComments(const std::string& text)
{
    // Comments are overwritten with spaces, never cut out, and newlines stay. Offsets and line
    // counts in the result therefore match the file, which `place` depends on.
    std::string out = text;
    enum class State { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHARACTER } state = State::CODE;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case State::CODE:
            if (c == '/' && next == '/') {
                state = State::LINE_COMMENT;
                out[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = State::BLOCK_COMMENT;
                out[i] = ' ';
            } else if (c == '"') {
                state = State::STRING;
            } else if (c == '\'') {
                state = State::CHARACTER;
            }
            break;
        case State::LINE_COMMENT:
            if (c == '\n') {
                state = State::CODE;
            } else {
                out[i] = ' ';
            }
            break;
        case State::BLOCK_COMMENT:
            if (c == '*' && next == '/') {
                // Blanks both closing characters and steps over the slash, so that it cannot be
                // taken for the start of another comment.
                out[i] = out[i + 1] = ' ';
                ++i;
                state = State::CODE;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case State::STRING:
        case State::CHARACTER:
            // Skips the escaped character, so the inner quote in "a\"b" does not end the literal
            // and a "//" later in it is not taken for a comment.
            if (c == '\\') {
                ++i;
            } else if ((state == State::STRING && c == '"') || (state == State::CHARACTER && c == '\'')) {
                state = State::CODE;
            }
            break;
        }
    }
    return out;
}

// Hands each file's path and comment-free text to `visit`. The text is a temporary that lives only
// for that call, so a visitor must copy what it keeps. The walk throws if `dir` cannot be opened,
// and its order is unspecified.
template <typename Visit>
void forEachSourceFile(const fs::path& dir, Visit visit)
{
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            visit(entry.path(), withoutComments(ResourceCatalog::readFile(entry.path())));
        }
    }
}

std::string place(const fs::path& file, const std::string& text, std::size_t offset)
{
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
    return file.filename().string() + ":" + std::to_string(line);
}

} // namespace

bool ResourceCatalog::endsWith(const std::string& text, const std::string& tail)
{
    // The size test must come first: with a shorter text the unsigned subtraction would wrap and
    // `compare` would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ResourceCatalog::readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ResourceCatalog::isResourceName(const std::string& name)
{
    // A percent sign marks a format pattern such as "item%d.png", which is not a file until its
    // number is filled in.
    if (name.empty() || name.front() == '/' || name.find('%') != std::string::npos) {
        return false;
    }
    for (const char* extension : kResourceExtensions) {
        // The name must be longer than the extension, so a bare ".png" used as a building block is
        // refused.
        if (endsWith(name, extension) && name.size() > std::char_traits<char>::length(extension)) {
            return true;
        }
    }
    return false;
}

// The single way into `_names`. Callers may pass any string, even "", because whatever is not a
// resource name is dropped here.
void ResourceCatalog::note(const std::string& written, const std::string& origin)
{
    // The ".anim.json" sidecars are admitted separately because their ending is not in the
    // extension list.
    if (!isResourceName(written) && !endsWith(written, ".anim.json")) {
        return;
    }
    // The text tables are named by their file in the tables' folder.
    const bool textTable = endsWith(written, ".csv") && written.find('/') == std::string::npos;
    // "words.csv" is stored as "cursor/words.csv"; a table written with a folder keeps its name.
    const std::string name = textTable ? kTextTableFolder + written : written;
    std::set<std::string>& origins = _names[name];
    // The set holds distinct origins, so a repeated one takes no extra room. Once three are held,
    // later places are dropped but the name stays.
    if (origins.size() < kOriginsKept) {
        origins.insert(origin);
    }
}

// With an empty `atlas`, "a/b.skel" records "a/b.skel", "a/b.anim.json" and "a/b.atlas". An atlas
// that is given replaces only the last. `skeleton` should not be empty, since the sidecar's name
// is built from it regardless.
void ResourceCatalog::noteSkeleton(const std::string& skeleton, const std::string& atlas, const std::string& origin)
{
    note(skeleton, origin);
    note(withoutExtension(skeleton) + ".anim.json", origin);
    note(atlas.empty() ? withoutExtension(skeleton) + ".atlas" : atlas, origin);
}

void ResourceCatalog::addSourceLiterals(const fs::path& sourceDir)
{
    // The literal must consist wholly of these characters, so texts with spaces or percent signs
    // never match.
    static const std::regex quoted(R"re("([A-Za-z0-9_./-]+)")re");
    forEachSourceFile(sourceDir, [this](const fs::path& file, const std::string& text) {
        for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m) {
            const std::string name = (*m)[1].str();
            const std::size_t at = static_cast<std::size_t>(m->position(0));
            // Looks past blanks and line breaks for the neighbouring character. The test for 0
            // keeps `at - 1` from wrapping when the literal opens the file.
            const std::size_t before = at == 0 ? std::string::npos : text.find_last_not_of(" \t\n", at - 1);
            const std::size_t after = text.find_first_not_of(" \t\n", at + static_cast<std::size_t>(m->length(0)));
            const bool joined = (before != std::string::npos && text[before] == '+') ||
                                (after != std::string::npos && text[after] == '+');
            // Skeletons and atlases live in folders: a bare one is a tail that the code adds to a folder.
            const bool bareSkeleton = (endsWith(name, ".skel") || endsWith(name, ".atlas")) &&
                                      name.find('/') == std::string::npos;
            // A literal beside a plus sign is only part of a name; recording it would list a file
            // that does not exist under that name.
            if (joined || bareSkeleton) {
                continue;
            }
            // A literal "les_checked/hero" takes the stem branch below and yields the ".skel",
            // ".atlas" and ".anim.json" names. "les_checked/" alone is a folder and goes to
            // `note`, which drops it.
            const std::string origin = place(file, text, at);
            if (endsWith(name, ".skel")) {
                noteSkeleton(name, "", origin);
            } else if (name.rfind(kSkeletonFolder, 0) == 0 && name.back() != '/' &&
                       name.find('.', name.rfind('/')) == std::string::npos) {
                // A skeleton's stem: the code adds ".skel" and ".atlas" to it.
                noteSkeleton(name + ".skel", name + ".atlas", origin);
            } else {
                note(name, origin);
            }
        }
    });
}

void ResourceCatalog::addSoundKeys(const fs::path& sourceDir)
{
    static const std::regex key(R"re("(tf_[a-z0-9_]+)")re");
    forEachSourceFile(sourceDir, [this](const fs::path& file, const std::string& text) {
        for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) {
            // The literal "tf_click" becomes "postfix/tf_click.ogg".
            note(kSoundFolder + (*m)[1].str() + kSoundExtension, place(file, text, static_cast<std::size_t>(m->position(0))));
        }
    });
}

std::map<std::string, std::string> ResourceCatalog::selfRemovingParticleFiles(const fs::path& sourceDir)
{
    // The first argument may hold no comma or semicolon. The second is either a quoted name (group
    // 2) or an identifier (group 3), which is looked up below.
    static const std::regex call(R"re(addParticleEffect\(\s*[^,;]+,\s*("([^"]+)"|([A-Za-z_]\w*)))re");
    std::map<std::string, std::string> files;
    forEachSourceFile(sourceDir, [&files](const fs::path& file, const std::string& text) {
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            const std::string origin = place(file, text, static_cast<std::size_t>(m->position(0)));
            if ((*m)[2].matched) {
                // `emplace` leaves an existing entry alone, so a file passed in several calls
                // keeps the first origin met.
                files.emplace((*m)[2].str(), origin);
                continue;
            }
            // An identifier has only letters, digits and underscores, so it can be put into the
            // patterns below without escaping.
            const std::string name = (*m)[3].str();
            // Held in a named string because the regex iterators point into it while the loops are
            // searched.
            const std::string before = text.substr(0, static_cast<std::size_t>(m->position(0)));
            // A constant of the file, or the list of the nearest loop over `name` before the call.
            const std::regex constant("\\b" + name + R"re(\s*=\s*"([^"]+\.plist)")re");
            const std::regex loop(R"re(for\s*\(\s*(?:const\s+)?char\s*(?:const\s*)?\*\s*)re" + name + R"re(\s*:\s*\{([^}]*)\})re");
            std::smatch found;
            // Searches the whole file, so the constant may stand after the call; only its first
            // definition is used.
            if (std::regex_search(text, found, constant)) {
                files.emplace(found[1].str(), origin);
            }
            std::string lastList;
            // Each match overwrites the one before, which leaves the list of the loop closest
            // above the call. Without such a loop the list stays empty and adds nothing.
            for (std::sregex_iterator l(before.begin(), before.end(), loop), last; l != last; ++l) {
                lastList = (*l)[1].str();
            }
            static const std::regex quoted(R"re("([^"]+\.plist)")re");
            for (std::sregex_iterator q(lastList.begin(), lastList.end(), quoted), last; q != last; ++q) {
                files.emplace((*q)[1].str(), origin);
            }
        }
    });
    return files;
}

// Offers every entry, since `note` discards the ones that are ordinary text. Skeletons are picked
// out first so that their atlas and sidecar are recorded too.
void ResourceCatalog::addStringTable()
{
    for (int entry = 0; entry < kStringTableSize; ++entry) {
        const std::string text = stringTableEntry(entry);
        const std::string origin = "string table entry " + std::to_string(entry);
        if (endsWith(text, ".skel")) {
            noteSkeleton(text, "", origin);
        } else {
            note(text, origin);
        }
    }
}

// Asks the game's functions for each value in their ranges, so a changed pattern is followed
// without an edit here. Values that lead to the same name merge in the map.
void ResourceCatalog::addComposedNames()
{
    for (int language = 0; language < kLanguageCount; ++language) {
        note(languageFontFile(language), "languageFontFile");
    }
    for (int level = 1; level <= LevelData::kLastLevel; ++level) {
        note(ScenePlay::backgroundPicture(level), "ScenePlay::backgroundPicture");
    }
    // The path functions below take no set argument, so each set is chosen through this shared
    // static. It must be put back after the loop, or the rest of the process would go on with the
    // last set.
    const int savedSet = NodeBubble::bubbleSet;
    for (int set = 0; set < kBubbleSets; ++set) {
        NodeBubble::bubbleSet = set;
        for (int colour = 1; colour <= 8; ++colour) {
            noteSkeleton(NodePandaOverlay::bubbleSkeletonPath(), NodePandaOverlay::bubbleAtlasPath(colour),
                         "NodePandaOverlay");
            note(NodeBubble::getBubbleFramePath(colour), "NodeBubble::getBubbleFramePath");
            note(NodeBubble::getSecondColorPicturePath(colour), "NodeBubble::getSecondColorPicturePath");
        }
    }
    NodeBubble::bubbleSet = savedSet;
    for (int counter = 0; counter < LayerLevelStart::kPickedCount; ++counter) {
        note(LayerLevelStart::boosterPicture(counter), "LayerLevelStart::boosterPicture");
    }
    // Types count from 1 and stop before `kTypeCount`, while `maxLevel` is itself a valid level,
    // hence the two different comparisons.
    for (int type = 1; type < MergeItemModel::kTypeCount; ++type) {
        for (int level = 1; level <= MergeItemModel::maxLevel(type); ++level) {
            note(MergeItemModel::imageName(type, level), "MergeItemModel::imageName");
        }
    }
    for (int area = 0; area < LayerHomeBuild::kAreaCount; ++area) {
        for (int item = 0; item < LayerHomeBuild::itemCouns[static_cast<std::size_t>(area)]; ++item) {
            for (int style = 0; style < LayerHomeBuild::kStyleCount; ++style) {
                note(LayerHomeBuild::stylePicturePath(area, item, style), "LayerHomeBuild::stylePicturePath");
            }
            for (const LayerHomeBuild::SkeletonFiles& files :
                 {LayerHomeBuild::itemSkeletonFiles(area, item), LayerHomeBuild::starSkeletonFiles(area, item, true),
                  LayerHomeBuild::starSkeletonFiles(area, item, false), LayerHomeBuild::smokeSkeletonFiles(area, item)}) {
                // An empty path means there is no such skeleton. It has to be skipped here,
                // because `noteSkeleton` would still record a bare ".anim.json" for it.
                if (!files.skeleton.empty()) {
                    noteSkeleton(files.skeleton, files.atlas, "LayerHomeBuild");
                }
            }
        }
    }
    for (int face = 0; face < LayerAsiaJourney::kFaces; ++face) {
        for (bool onLandmark : {false, true}) {
            for (bool super : {false, true}) {
                note(LayerAsiaJourney::dieFacePicture(face, onLandmark, super), "LayerAsiaJourney::dieFacePicture");
            }
        }
    }
    // The landmark's index is the last building, so the bound is inclusive.
    for (int building = 0; building <= LayerAsiaJourney::kLandmarkIndex; ++building) {
        note(LayerAsiaJourney::buildingPicture(building), "LayerAsiaJourney::buildingPicture");
    }
    for (const NumberedName& numbered : kNumberedNames) {
        for (int n = numbered.first; n <= numbered.last; ++n) {
            note(numbered.prefix + std::to_string(n) + numbered.suffix, numbered.builtBy);
        }
    }
}

// Records the files of one layout node, then calls itself for the children. The untyped pointer
// keeps cJSON out of the header; it must point to a cJSON item or be null.
void ResourceCatalog::scanLayout(const void* opaque, const std::string& origin, int depth)
{
    const auto* node = static_cast<const cJSON*>(opaque);
    // Also ends the scan of a file that did not parse, since its root is null.
    if (!cJSON_IsObject(node) || depth > kLayoutDepthLimit) {
        return;
    }
    const std::string type = stringOf(node, "type");
    if (type == "Skeleton") {
        noteSkeleton(stringOf(node, "file"), stringOf(node, "atlas"), origin);
    } else {
        note(stringOf(node, "file"), origin);
    }
    // A key may be absent or hold something other than a file, such as a font's family name;
    // `note` drops both.
    for (const char* key : {"image", "pressed", "disabled", "backgroundImage", "frame", "font", "titleFont", "charMap"}) {
        note(stringOf(node, key), origin);
    }
    const cJSON* child = nullptr;
    // A node without children gives a null array, over which the macro runs zero times; the same
    // holds for the timeline lookups below.
    cJSON_ArrayForEach(child, cJSON_GetObjectItemCaseSensitive(node, "children")) { scanLayout(child, origin, depth + 1); }
    // Pictures a timeline puts on its nodes.
    const cJSON* tracks = cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(node, "timeline"), "tracks");
    const cJSON* track = nullptr;
    cJSON_ArrayForEach(track, tracks)
    {
        const cJSON* keyframe = nullptr;
        cJSON_ArrayForEach(keyframe, cJSON_GetObjectItemCaseSensitive(track, "frame"))
        {
            // The value is the second element of a keyframe: [0.5, "a/b.png"] records the picture,
            // while [0.5, 3] or a shorter array is passed over.
            const cJSON* picture = cJSON_GetArrayItem(keyframe, 1);
            if (cJSON_IsString(picture)) {
                note(picture->valuestring, origin);
            }
        }
    }
}

void ResourceCatalog::scanFile(const fs::path& resDir, const std::string& name)
{
    const fs::path path = resDir / name;
    if (!fs::is_regular_file(path)) {
        return;
    }
    const std::string text = readFile(path);
    if (endsWith(name, ".csb")) {
        // These layouts are JSON text despite their extension. `note` copies each name into the
        // map, so the tree can be freed right after the scan.
        cJSON* root = cJSON_Parse(text.c_str());
        scanLayout(root, name, 0);
        cJSON_Delete(root);
    } else if (endsWith(name, ".plist")) {
        static const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
        for (std::sregex_iterator m(text.begin(), text.end(), texture), end; m != end; ++m) {
            // Stored exactly as written, whereas the pages of atlases and bitmap fonts get the
            // folder of the file that names them.
            note((*m)[1].str(), name);
        }
    } else if (endsWith(name, ".atlas")) {
        // A page line is a picture's name beside the atlas; the region lines below it are not.
        std::istringstream lines(text);
        std::string line;
        // Starts true so that the first line counts as a page even without a blank line above it;
        // afterwards each blank line announces the next page.
        bool pageNext = true;
        while (std::getline(lines, line)) {
            // Without this, a blank line in a file with CRLF endings would hold "\r", and the
            // pages after the first would be missed.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.empty()) {
                pageNext = true;
            } else if (pageNext) {
                // In "a/hero.atlas" the page line "hero.png" is recorded as "a/hero.png".
                note(folderOf(name) + line, name);
                pageNext = false;
            }
        }
    } else if (endsWith(name, ".fnt")) {
        static const std::regex page(R"re(page\s+id=\d+\s+file="([^"]+)")re");
        for (std::sregex_iterator m(text.begin(), text.end(), page), end; m != end; ++m) {
            note(folderOf(name) + (*m)[1].str(), name);
        }
    }
}

// Scans every file in the tree, whether or not it has been noted before. A chain from layout to
// atlas to picture is thus covered without recursion, as each file is read in its own turn. A
// scanned file does not enter the catalog itself, only the names inside it do.
void ResourceCatalog::addNestedNames(const fs::path& resDir)
{
    for (const auto& entry : fs::recursive_directory_iterator(resDir)) {
        if (entry.is_regular_file()) {
            // The relative path is turned to forward slashes, so that names built from its folder
            // match those written in the sources on every platform.
            scanFile(resDir, fs::relative(entry.path(), resDir).generic_string());
        }
    }
}
