/*
 * Exercises the shared FileUtils object on real files in a scratch folder: finding names through
 * search paths, reading whole files, replacing files on write and choosing the default writable
 * folder. The fixture empties the search paths and points the writable path into the scratch
 * folder, then resets both, because the object outlives the test. Write tests check the result on
 * disk with separate helpers instead of reading it back through FileUtils. Where log lines are
 * counted, one failed read or write is expected to give one line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;
using engine_test::folderEntries;
using engine_test::LogCapture;
using engine_test::readFile;
using engine_test::ScratchFolder;
using engine_test::WorkingDirectory;
using engine_test::writeFile;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files().setSearchPaths({});
        // Keeps relative writes inside the scratch folder, away from the user's real data folder.
        files().setWritablePath(_folder.file("writable"));
    }
    void TearDown() override
    {
        files().setSearchPaths({});
        // An empty path brings back the per-user default.
        files().setWritablePath("");
    }

    static FileUtils& files() { return *FileUtils::getInstance(); }

    // Writes a file below the scratch folder and returns its full path. The parent is the part
    // before the last slash, so "first/both.txt" needs the folder "first", which is created
    // beforehand.
    std::string makeFile(const std::string& relative, const std::string& bytes)
    {
        const std::string path = _folder.file(relative);
        files().createDirectory(path.substr(0, path.rfind('/')));
        writeFile(path, bytes);
        return path;
    }

    // gtest builds a new fixture object for each test, so each test has its own folder, still
    // alive during TearDown.
    ScratchFolder _folder;
};

TEST_F(FileUtilsTest, TheFirstSearchPathHoldingAFileWins)
{
    makeFile("first/both.txt", "from first");
    makeFile("second/both.txt", "from second");
    makeFile("second/only_second.txt", "second only");
    // One path comes without a trailing slash and one with it. Both must be reported with exactly
    // one.
    files().setSearchPaths({_folder.file("first"), _folder.file("second/")});

    EXPECT_EQ(files().getSearchPaths(),
              (std::vector<std::string>{_folder.file("first/"), _folder.file("second/")}));
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from first");
    EXPECT_EQ(files().getStringFromFile("only_second.txt"), "second only");
    EXPECT_EQ(files().fullPathForFilename("only_second.txt"), _folder.file("second/only_second.txt"));

    makeFile("front/both.txt", "from front");
    files().addSearchPath(_folder.file("front"), true);
    files().addSearchPath(_folder.file("first")); // already there: stays where it is
    // Three paths, not four: "first" was passed without its slash and is stored with one, so
    // duplicates have to be compared in the stored form.
    EXPECT_EQ(files().getSearchPaths().size(), 3u);
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from front");
}

TEST_F(FileUtilsTest, RelativeSearchPathsAndTheEmptyOneAreTakenFromTheWorkingDirectory)
{
    makeFile("res/sub/asset.txt", "in sub");
    makeFile("res/top.txt", "in cwd");
    WorkingDirectory cwd(_folder.file("res"));

    // The empty entry must not be given a trailing slash like the others, or it would name the
    // root folder instead of the working directory.
    files().setSearchPaths({"sub", ""});
    // The result is the search path joined to the name, so a relative search path gives a relative
    // result.
    EXPECT_EQ(files().fullPathForFilename("asset.txt"), "sub/asset.txt");
    EXPECT_EQ(files().getStringFromFile("asset.txt"), "in sub");
    EXPECT_EQ(files().getStringFromFile("top.txt"), "in cwd");

    files().setSearchPaths({});
    EXPECT_EQ(files().getStringFromFile("top.txt"), "in cwd") << "no search paths: the working directory";
}

TEST_F(FileUtilsTest, AnAbsoluteNameIsUsedAsItStands)
{
    const std::string path = makeFile("elsewhere/file.bin", "abs");
    // A decoy: code that simply joined the name to the search path would find this file and return
    // "shadow".
    makeFile("search/" + path.substr(1), "shadow"); // search path + the name without its slash
    files().setSearchPaths({_folder.file("search")});
    EXPECT_EQ(files().fullPathForFilename(path), path);
    EXPECT_EQ(files().getStringFromFile(path), "abs");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersReadEmptyWithOneLogLine)
{
    makeFile("search/folder/inner.txt", "x");
    files().setSearchPaths({_folder.file("search")});
    LogCapture log;
    EXPECT_FALSE(files().isFileExist("missing.txt"));
    EXPECT_EQ(files().fullPathForFilename("missing.txt"), "");
    EXPECT_TRUE(files().getDataFromFile("missing.txt").empty());
    EXPECT_TRUE(files().getDataFromFile("folder").empty()) << "a folder is not a file";
    EXPECT_TRUE(files().getDataFromFile(_folder.file("nowhere/at/all")).empty());
    EXPECT_EQ(files().getStringFromFile(""), "");
    // The four lines come from the three getDataFromFile calls and the read of the empty name.
    // Asking with isFileExist or fullPathForFilename is not expected to log anything.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(files().isFileExist("folder/inner.txt"));
}

TEST_F(FileUtilsTest, FilesAreReadWholeAsBytes)
{
    std::string bytes;
    // The pattern repeats every 251 bytes, which does not divide a power-of-two block size, so a
    // block that was skipped or read twice would show up as a mismatch.
    for (int i = 0; i < 300000; ++i) {
        bytes.push_back(static_cast<char>(i % 251)); // NULs included, longer than one read
    }
    makeFile("data.bin", bytes);
    files().setSearchPaths({_folder.path()});
    const engine::Data data = files().getDataFromFile("data.bin");
    ASSERT_EQ(data.size(), bytes.size());
    // Where char is signed, values above 127 are negative in the string, so both sides are
    // compared as unsigned bytes.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), bytes.begin(),
                           [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both 300000-byte strings.
    EXPECT_TRUE(files().getStringFromFile("data.bin") == bytes);
}

TEST_F(FileUtilsTest, AWriteReplacesTheFileWholeAndCreatesItsFolders)
{
    const std::string target = _folder.file("new/nested/level_12.txt");
    ASSERT_TRUE(files().writeStringToFile("first", target));
    EXPECT_EQ(readFile(target), "first");
    ASSERT_TRUE(files().writeStringToFile("second, longer than the first", target));
    EXPECT_EQ(readFile(target), "second, longer than the first");
    // Three bytes replace twenty-nine, so any tail left over from the previous content would be
    // noticed.
    ASSERT_TRUE(files().writeDataToFile(engine::Data{0, 1, 2}, target));
    // The length is given because the literal begins with a NUL; without it the expected string
    // would be empty.
    EXPECT_EQ(readFile(target), std::string("\0\1\2", 3));
    EXPECT_EQ(folderEntries(_folder.file("new/nested")), std::vector<std::string>{"level_12.txt"})
        << "no temporary file is left behind";

    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask removes the file type bits and leaves only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(FileUtilsTest, ARelativeWriteGoesIntoTheWritablePath)
{
    ASSERT_TRUE(files().writeStringToFile("row 1\nrow 2\n", "RararoDuzoraRorOdevuz/level7"));
    EXPECT_EQ(readFile(_folder.file("writable/RararoDuzoraRorOdevuz/level7")), "row 1\nrow 2\n");
}

TEST_F(FileUtilsTest, AFailedWriteReturnsFalseAndLeavesTheOldFileIntact)
{
    // A plain file in the middle of a path stops root too, so these cases need no permission
    // tricks.
    const std::string blocker = makeFile("blocker", "I am a file");
    const std::string folderTarget = _folder.file("a_folder");
    // An entry inside the folder shows later that the failed write neither replaced nor emptied
    // it.
    files().createDirectory(folderTarget + "/kept");
    struct Case {
        const char* what;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"parent is a file", blocker + "/child.txt"},
        {"grandparent is a file", blocker + "/sub/child.txt"},
        {"target is a folder", folderTarget},
        {"name ends with a slash", _folder.file("dir/")},
        {"empty name", ""},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        EXPECT_FALSE(files().writeStringToFile("new content", c.path));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(readFile(blocker), "I am a file");
    EXPECT_EQ(folderEntries(folderTarget), std::vector<std::string>{"kept"});
    // "writable" comes from the path set in SetUp. "dir" must be absent: the name ending with a
    // slash may not leave a folder behind.
    EXPECT_EQ(folderEntries(_folder.path()), (std::vector<std::string>{"a_folder", "blocker", "writable"}))
        << "no temporary file is left behind";
}

TEST_F(FileUtilsTest, AWriteIntoAFolderWithoutPermissionFailsAndKeepsTheOldFile)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    const std::string target = makeFile("locked/save.txt", "old");
    // Only the folder loses its write permission; save.txt itself stays writable. Overwriting it
    // in place would succeed, so the expected failure means that a write needs to create a new
    // file beside the old one.
    ASSERT_EQ(::chmod(_folder.file("locked").c_str(), 0555), 0);
    LogCapture log;
    // EXPECT lets the test go on after a failure, so the permission is always given back below.
    // Entries cannot be removed from a folder in mode 0555.
    EXPECT_FALSE(files().writeStringToFile("new", target));
    ::chmod(_folder.file("locked").c_str(), 0755);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(folderEntries(_folder.file("locked")), std::vector<std::string>{"save.txt"});
}

// Sets or clears an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    // A null value unsets the variable for the lifetime of the object. The name is kept as a
    // pointer, so it must outlive the object, as a string literal does.
    EnvironmentVariable(const char* name, const char* value) : _name(name)
    {
        // The old value is copied because a later setenv may invalidate the pointer from getenv.
        // _had tells a variable that was unset from one that was empty.
        const char* old = std::getenv(name);
        _had = old != nullptr;
        if (_had) {
            _old = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvironmentVariable() { _had ? ::setenv(_name, _old.c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    bool _had = false;
    std::string _old;
};

TEST_F(FileUtilsTest, TheDefaultWritablePathIsAPerUserDataFolderCreatedWhenMissing)
{
    files().setWritablePath("");
    {
        // setenv copies the value, so the temporary string behind c_str may end with this
        // statement.
        EnvironmentVariable xdg("XDG_DATA_HOME", _folder.file("xdg").c_str());
        EXPECT_EQ(files().getWritablePath(), _folder.file("xdg/bubble-game/"));
        struct stat info {};
        EXPECT_EQ(::stat(_folder.file("xdg/bubble-game").c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
    }
    {
        // A relative XDG_DATA_HOME is passed over and the folder under HOME is used. No
        // setWritablePath call lies between the two blocks, so the default must follow the
        // environment and not stick to the first answer.
        EnvironmentVariable xdg("XDG_DATA_HOME", "relative/ignored");
        EnvironmentVariable home("HOME", _folder.file("home").c_str());
        EXPECT_EQ(files().getWritablePath(), _folder.file("home/.local/share/bubble-game/"));
    }
    files().setWritablePath(_folder.file("set/by/host"));
    EXPECT_EQ(files().getWritablePath(), _folder.file("set/by/host/"));
    EXPECT_FALSE(folderEntries(_folder.file("set/by")).empty()) << "the host's folder is created";
}

} // namespace
