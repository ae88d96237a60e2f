/*
 * Holds the resource tree to the names that the sources, the string table and shipped layouts
 * give. A catalogue of names, each with the set of places it came from, is built on first use and
 * shared by the first three tests: they check the catalogue itself, then that its names are files,
 * then that the files found hold what their extension promises. The last test works from its own
 * list of particle files and looks at how long each burst emits. The last three tests gather their
 * findings into one message, so a single run lists them all.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ResourceCatalog.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

// Both roots come from macros that the build has to define. Catalogue names are relative to
// kResDir, so kResDir / name is the file.
const fs::path kResDir = GAME_RES_DIR;
const fs::path kSourceDir = GAME_SOURCE_DIR;

bool endsWith(const std::string& text, const std::string& tail)
{
    return ResourceCatalog::endsWith(text, tail);
}

std::string readFile(const fs::path& path)
{
    return ResourceCatalog::readFile(path);
}

// The set is sorted, so the text is the same on every run: {"b", "a"} gives "a, b".
std::string originsOf(const std::set<std::string>& origins)
{
    std::string out;
    for (const std::string& origin : origins) {
        out += (out.empty() ? "" : ", ") + origin;
    }
    return out;
}

const ResourceCatalog& catalog()
{
    // A function-local static: the source trees are scanned once, by whichever test asks first,
    // and the other tests share the result. It is const, so no test can change what another one
    // sees.
    static const ResourceCatalog built = [] {
        ResourceCatalog names;
        names.addSourceLiterals(kSourceDir / "src");
        names.addSourceLiterals(kSourceDir / "engine");
        names.addSoundKeys(kSourceDir / "src");
        names.addStringTable();
        names.addComposedNames();
        names.addNestedNames(kResDir);
        return names;
    }();
    return built;
}

// The caller owns the tree and must pass it to cJSON_Delete. Text that does not parse gives null.
cJSON* parseJson(const fs::path& path)
{
    const std::string text = readFile(path);
    return cJSON_ParseWithLength(text.data(), text.size());
}

bool startsWithBytes(const std::string& text, const std::string& magic)
{
    // compare() cuts the range to the text's length, so a file shorter than the magic is simply
    // unequal and nothing is read past its end.
    return text.compare(0, magic.size(), magic) == 0;
}

// Why a shipped file cannot be read as what its name says it is; "" when it can.
std::string unreadable(const std::string& name)
{
    const fs::path path = kResDir / name;
    const std::string bytes = readFile(path);
    // Comes first because an empty file fails whatever its name says, and the checks below may
    // then count on at least one byte, as the MP3 check does with bytes[0].
    if (bytes.empty()) {
        return "is empty";
    }
    if (endsWith(name, ".csb") || endsWith(name, ".anim.json")) {
        cJSON* json = parseJson(path);
        // A failed parse needs no branch of its own: the cJSON calls accept null, which is no
        // object and has size 0.
        const bool object = cJSON_IsObject(json);
        const cJSON* animations = cJSON_GetObjectItemCaseSensitive(json, "animations");
        const bool animated = cJSON_GetArraySize(animations) > 0;
        // The answers are already plain bools here; "animations" points into the tree and is
        // invalid after this call.
        cJSON_Delete(json);
        if (!object) {
            return "is no JSON object";
        }
        return endsWith(name, ".anim.json") && !animated ? "lists no animation" : "";
    }
    if (endsWith(name, ".plist")) {
        return engine::FileUtils::getInstance()->getValueMapFromFile(path.string()).empty() ? "holds no property list" : "";
    }
    if (endsWith(name, ".fnt")) {
        // Each piece is searched for in the whole file, so this proves the text form of a font
        // description, not that the pieces share a line.
        const bool info = bytes.find("info ") != std::string::npos && bytes.find(" size=") != std::string::npos;
        const bool common = bytes.find("common ") != std::string::npos && bytes.find("lineHeight=") != std::string::npos;
        return info && common && bytes.find("page id=") != std::string::npos ? "" : "lacks an info, common or page line";
    }
    if (endsWith(name, ".atlas")) {
        std::istringstream lines(bytes);
        std::string first;
        // Skips leading blank lines. If the file has nothing else, first stays empty and the name
        // check below fails.
        while (std::getline(lines, first) && first.empty()) {
        }
        return endsWith(first, ".png") ? "" : "names no page picture";
    }
    if (endsWith(name, ".ogg")) {
        return startsWithBytes(bytes, "OggS") ? "" : "is no Ogg stream";
    }
    if (endsWith(name, ".mp3")) {
        // Either a leading ID3 tag or a bare frame, whose first byte is 0xFF. Without the cast a
        // signed char would hold -1 and never equal 0xFF.
        return startsWithBytes(bytes, "ID3") || static_cast<unsigned char>(bytes[0]) == 0xFF ? "" : "is no MP3 stream";
    }
    if (endsWith(name, ".ttf")) {
        // The length is given because the magic begins with a zero byte: built from the bare
        // literal, the string would end there, be empty, and match every file.
        return startsWithBytes(bytes, std::string("\0\1\0\0", 4)) || startsWithBytes(bytes, "true") ? ""
                                                                                                    : "is no TrueType font";
    }
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) {
        // The engine reads a picture by its bytes: a placeholder background is a PNG under its
        // ".jpg" name.
        return startsWithBytes(bytes, "\x89PNG") || startsWithBytes(bytes, "\xFF\xD8") ? "" : "is no picture";
    }
    // Other extensions, such as ".skel", are only required not to be empty.
    return "";
}

} // namespace

TEST(ShippedResources, TheCatalogFindsWhatTheGameNames)
{
    const auto& names = catalog().names();
    const char* expected[] = {
        // Written out in the sources, in the string table, and built from a pattern.
        "nearly/real_none.csb",
        "postfix/tf_win_pet.ogg",
        "postfix/tf_ice_filter.mp3",
        "bird/reachall_west.ttf",
        "bird/reach29.ttf",
        "reach/boldtype11.jpg",
        "les_checked/les_nose/skeletonBubble.skel",
        "les_checked/les_nose/Bubble64.atlas",
        "les_checked/les_unknown/AbuildSmoke_19.skel",
        "les_checked/les_stocking/select_star.atlas",
        // A skeleton's stem names its skeleton, atlas and animation table.
        "les_checked/les_device/broom.skel",
        "les_checked/les_device/broom.atlas",
        "les_checked/les_device/broom.anim.json",
        // Named by a shipped layout.
        "fonts/amount.fnt",
    };
    for (const char* name : expected) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
    const char* notNames[] = {
        // A folder's tail, a level file pattern, and a name that only a comment mentions.
        "skeletonBubble.skel",
        "levelData/level_%d.xml",
        "boss.skel",
    };
    for (const char* name : notNames) {
        EXPECT_EQ(names.count(name), 0u) << name;
    }
    // A floor on the size, so that a scan that stops finding most names fails here and does not
    // let the next two tests pass on a short list.
    EXPECT_GT(names.size(), 1000u);
}

TEST(ShippedResources, EveryNameTheGameCanAskForShips)
{
    std::string missing;
    int count = 0;
    for (const auto& [name, origins] : catalog().names()) {
        // A folder of that name counts as missing too.
        if (!fs::is_regular_file(kResDir / name)) {
            missing += "\n  " + name + "  (" + originsOf(origins) + ")";
            ++count;
        }
    }
    EXPECT_EQ(count, 0) << "not in the resource tree:" << missing;
}

TEST(ShippedResources, EveryShippedFileReadsAsWhatItsNameSays)
{
    std::string faults;
    for (const auto& [name, origins] : catalog().names()) {
        // Missing files are the previous test's finding and are not reported twice.
        if (!fs::is_regular_file(kResDir / name)) {
            continue;
        }
        const std::string why = unreadable(name);
        if (!why.empty()) {
            faults += "\n  " + name + " " + why + "  (" + originsOf(origins) + ")";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(ShippedResources, AParticleBurstThatRemovesItselfEnds)
{
    const auto files = ResourceCatalog::selfRemovingParticleFiles(kSourceDir / "src");
    // Written out, through a constant, and through a loop's list.
    EXPECT_EQ(files.count("option/pla_inl_bang.plist"), 1u);
    EXPECT_EQ(files.count("option/pla_bin_grandma.plist"), 1u);
    EXPECT_EQ(files.count("option/pla_dna_noise.plist"), 1u);
    std::string endless;
    for (const auto& [name, origin] : files) {
        // Kept in a local because the iterator found below points into it.
        const engine::ValueMap particles =
            engine::FileUtils::getInstance()->getValueMapFromFile((kResDir / name).string());
        const auto duration = particles.find("duration");
        // A file without a duration counts as endless too, which includes one that yields an empty
        // map. Zero passes. The end() test must stay first, as it guards the dereference.
        if (duration == particles.end() || duration->second.asFloat() < 0.0f) {
            endless += "\n  " + name + "  (" + origin + ")";
        }
    }
    EXPECT_TRUE(endless.empty()) << "emit for ever, so never remove themselves:" << endless;
}
