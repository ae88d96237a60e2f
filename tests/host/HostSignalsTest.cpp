// The desktop runner and the benchmarks as processes: SIGTERM and SIGINT end them as killed by
// the signal, and nothing they made stays in the temporary folder, whichever way they end.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ProcessSupport.h"
#include "StopSignals.h"
#include "engine/ServiceTestSupport.h"

namespace {

using host_test::kEndWithin;
using host_test::kRunner;
using host_test::waitEnd;
const std::string kBench = std::string(GAME_BINARY_DIR) + "/bench/game_bench";

// Names only, not paths, in the order readdir gives them. A folder that cannot be opened gives the
// same empty list as an empty one.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // Every listing holds these two entries. Counted in, they would make waitStarted
            // return at once and fail each check that the folder is empty.
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    return names;
}

// The output argument is left at its default, so what the program prints is dropped. The caller
// hands the pid to waitEnd, which reaps the process.
pid_t start(const std::string& tmp, const std::vector<std::string>& args)
{
    return host_test::startProcess(tmp, args);
}

// Waits until the process made a folder in `tmp`: it runs its frames from then on.
bool waitStarted(const std::string& tmp)
{
    const auto until = std::chrono::steady_clock::now() + kEndWithin;
    while (std::chrono::steady_clock::now() < until) {
        // Any entry counts, so `tmp` has to be empty before the process starts.
        if (!entriesOf(tmp).empty()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// True for files and folders alike; whatever makes stat fail reads as absent.
bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The parameter is the signal number: the test sends it and expects it back as the cause of death.
class RunnerSignal : public ::testing::TestWithParam<int> {};

TEST_P(RunnerSignal, EndsALongHeadlessRunAsKilledByItAndLeavesNoFolder)
{
    engine_test::ScratchFolder folder;
    const std::string tmp = folder.file("tmp");
    // The script and the recording lie beside `tmp`, not in it, so what is listed there was made
    // by the process alone.
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    // The run must still be going when the signal comes: one that reached its last frame first
    // would exit normally and fail the WIFSIGNALED check.
    engine_test::writeFile(folder.file("long.txt"), "seed 1\nlevel 1\nframes 5000000\n");
    const pid_t pid = start(tmp, {kRunner, "--headless", "--script", folder.file("long.txt"), "--record",
                                  folder.file("recorded.txt")});
    ASSERT_TRUE(waitStarted(tmp));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    int status = 0;
    ASSERT_TRUE(waitEnd(pid, &status)) << "the run went on after the signal";
    // A process that catches SIGTERM (15) and calls exit(143) looks the same to a shell, but
    // counts as exited here and fails. WTERMSIG has a meaning only once this holds.
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_TRUE(entriesOf(tmp).empty());
    // What is saved at the end of a run is saved at the signal too: the recording of the play.
    EXPECT_TRUE(exists(folder.file("recorded.txt")));
}

TEST_P(RunnerSignal, EndsThePlayerAndEveryPlayItRunsAndLeavesNoFolder)
{
    engine_test::ScratchFolder folder;
    const std::string tmp = folder.file("tmp");
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    const pid_t pid = start(tmp, {kRunner, "--headless", "--autoplay", "--levels", "1-3000", "--jobs", "2",
                                  "--findings", folder.file("findings"), "--report", folder.file("report.txt")});
    ASSERT_TRUE(waitStarted(tmp));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    int status = 0;
    ASSERT_TRUE(waitEnd(pid, &status)) << "the player went on after the signal";
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam());
    // The plays' processes end with it, and their saved games go with the run's folder.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(entriesOf(tmp).empty()) << entriesOf(tmp).front();
    // The report of what was played so far is written.
    EXPECT_TRUE(exists(folder.file("report.txt")));
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, RunnerSignal, ::testing::Values(SIGTERM, SIGINT));

TEST(RunnerTemporaryFolders, AHeadlessRunThatEndsLeavesNothingBehind)
{
    engine_test::ScratchFolder folder;
    const std::string tmp = folder.file("tmp");
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    engine_test::writeFile(folder.file("short.txt"), "seed 1\nlevel 1\nframes 30\n");
    int status = 0;
    ASSERT_TRUE(waitEnd(start(tmp, {kRunner, "--headless", "--script", folder.file("short.txt")}), &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(waitEnd(start(tmp, {kRunner, "--headless", "--autoplay", "--levels", "2", "--findings",
                                    folder.file("findings")}),
                        &status));
    // Here any exit of its own passes, whatever the code; the scripted run above must return 0.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_TRUE(entriesOf(tmp).empty()) << entriesOf(tmp).front();
}

TEST(BenchmarkTemporaryFolders, ARunLeavesNothingBehindAlsoWhenStopped)
{
    // Without the program execv would fail and the child exit with 127, which the status check
    // below would take for a failed run.
    if (!exists(kBench)) {
        GTEST_SKIP() << "the benchmarks are not built here";
    }
    engine_test::ScratchFolder folder;
    const std::string tmp = folder.file("tmp");
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    int status = 0;
    // The filter is a regular expression: with the $ it takes only names that end there, while the
    // second run's also takes longer ones.
    ASSERT_TRUE(waitEnd(start(tmp, {kBench, "--benchmark_filter=BM_CachedLayoutTree$", "--benchmark_min_time=0.01"}),
                        &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(entriesOf(tmp).empty()) << entriesOf(tmp).front();

    // Sixty seconds of measuring keep this run busy until the signal. It shares `tmp` with the
    // first run, so a leftover would end waitStarted too early.
    const pid_t pid = start(tmp, {kBench, "--benchmark_filter=BM_CachedLayoutTree", "--benchmark_min_time=60"});
    ASSERT_TRUE(waitStarted(tmp));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(waitEnd(pid, &status));
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(entriesOf(tmp).empty()) << entriesOf(tmp).front();
}

TEST(StopSignals, RemovesAFolderTreeWithSystemCallsOnly)
{
    engine_test::ScratchFolder folder;
    const std::string root = folder.file("tree");
    std::string deep = root;
    ASSERT_EQ(::mkdir(root.c_str(), 0700), 0);
    // Each folder lies inside the one before, down to tree/d0/d1/d2/d3/d4, with 300 files in each
    // of the five: 1500 files. A folder can be removed only when empty, so the removal has to work
    // from the deepest up.
    for (int i = 0; i < 5; ++i) {
        deep += "/d" + std::to_string(i);
        ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
        for (int file = 0; file < 300; ++file) {
            engine_test::writeFile(deep + "/f" + std::to_string(file), "x");
        }
    }
    EXPECT_TRUE(StopSignals::removeTree(root.c_str()));
    EXPECT_FALSE(exists(root));
    // The tree is gone by now, and removing a missing folder has to report false.
    EXPECT_FALSE(StopSignals::removeTree(root.c_str()));
}

} // namespace
