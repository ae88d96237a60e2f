// The engine's rooms stand in levels: a file may include its own level and those below it, never
// one above, and nothing of the game. Includes are read from the sources themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Each key is a folder directly under engine/. The test compares with "less or equal", so rooms on
// the same level may include each other: ui (3) may take from layout (3) and scene (2), while
// scene may not take from ui. A new folder needs an entry here, or the first file found in it ends
// the test.
const std::map<std::string, int>& roomLevels()
{
    static const std::map<std::string, int> levels = {
        {"base", 0},  {"platform", 1}, {"render", 2}, {"scene", 2}, {"actions", 2},
        {"input", 2}, {"app", 2},      {"physics", 2}, {"layout", 3}, {"ui", 3},
    };
    return levels;
}

// Reads the file as plain text, so an include inside an inactive #if still counts. Only the quoted
// form matches; angle-bracket includes go unchecked. A file that cannot be opened gives an empty
// list.
std::vector<std::string> includesOf(const std::filesystem::path& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, include)) {
            found.push_back(match[1]);
        }
    }
    return found;
}

} // namespace

TEST(EngineRooms, EveryFileIncludesOnlyItsLevelAndBelow)
{
    const std::filesystem::path engineDir = std::filesystem::path(GAME_SOURCE_DIR) / "engine";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engineDir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        const auto relative = std::filesystem::relative(entry.path(), engineDir);
        if (relative.begin()->string() == "Engine.h") {
            continue; // the umbrella header stands above every room
        }
        // The first path component names the room: "scene/Label.h" gives "scene". A file lying
        // directly in engine/ gives its own name, which is no room, so only Engine.h may lie
        // there.
        const std::string room = relative.begin()->string();
        ASSERT_EQ(roomLevels().count(room), 1u) << relative << " lies outside every room";
        for (const std::string& included : includesOf(entry.path())) {
            const std::string prefix = "engine/";
            ASSERT_EQ(included.compare(0, prefix.size(), prefix), 0)
                << relative << " includes " << included << ", which is not the engine's";
            // For "engine/scene/Label.h" the next slash is at 12, and 12 - 7 leaves "scene".
            // Without a second slash the count is huge and substr runs to the end, so
            // "engine/Engine.h" gives "Engine.h" and fails below: no room may include the umbrella
            // header.
            const std::string target = included.substr(prefix.size(), included.find('/', prefix.size()) - prefix.size());
            ASSERT_EQ(roomLevels().count(target), 1u) << relative << " includes " << included;
            EXPECT_LE(roomLevels().at(target), roomLevels().at(room))
                << relative << " (" << room << ") includes " << included << " from a higher room";
        }
        ++checked;
    }
    // Guards against a walk that found few or no files and would otherwise pass without having
    // compared anything.
    EXPECT_GT(checked, 100);
}
