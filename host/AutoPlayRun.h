#pragma once

#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "HostOptions.h"
#include "PlayReport.h"

// A run of the player (bubble_desktop --headless --autoplay): the plays it makes (each shipped
// level or those asked for, each from a fresh saved game, each taking the next way out of a
// level; with --home the walks of the home map from saved games whose level and clock make each
// event run), each in a process of its own so that a crash is a finding like any other, up to
// --jobs at a time. Every play's replay goes into the findings folder; a finding adds its
// screenshot and scene. The report lists the plays and the findings; the run fails on any
// finding that the known-cases file does not excuse.
class AutoPlayRun {
public:
    struct Play {
        std::string name;  // "level 12", "home 3"
        std::string slug;  // "level-0012", "home-3", for file names
        bool homeScreens = false;
        int level = 1;
        std::time_t time = 0;
        unsigned int seed = 1;
        LevelExit exit = LevelExit::WIN_CONTINUE;
        std::uint32_t playerSeed = 1;
    };

    explicit AutoPlayRun(HostOptions options);

    // The exit status: 0 when nothing unexcused was found, 1 when something was, 2 when the run
    // could not start.
    int run();

    // "1-20,852,2001": the levels, in order, each once; false with a message for a bad list.
    static bool parseLevels(const std::string& spec, std::vector<int>* levels, std::string* error);
    // The levels whose files the resource tree has, by the band that reads each.
    static std::vector<int> shippedLevels(const std::string& resourceDir);
    // A fixed sample of `count` of them, the same for the same seed, spread over the bands and,
    // when `modeOf` tells a level's mode, over the modes of each band: every kind keeps at least
    // one level.
    static std::vector<int> sampleLevels(const std::vector<int>& levels, int count, unsigned int seed,
                                         const std::function<int(int level)>& modeOf = nullptr);
    // The mode a level's file gives it, read as the game reads it.
    static int levelMode(int level);
    // The plays of a run: each way out in turn, or every play to its win; in the test bucket the
    // first start draws from the clock, or in the one asked for.
    static std::vector<Play> levelPlays(const std::vector<int>& levels, int seed, bool playToWin = false, int bucket = 0);
    static std::vector<Play> homePlays(int seed);
    // Known cases: "<play>: <kind>" a line ("level 852: stuck"); "#" starts a comment.
    static std::set<std::string> readKnownCases(const std::string& path);

    // Plays one play in this process, writing its files into `findingsDir` and keeping its
    // saved game in `saveDir`.
    static PlayReport::Row playOne(const HostOptions& options, const Play& play, const std::string& findingsDir,
                                   const std::string& saveDir);

private:
    struct Running {
        int pid = 0;
        std::size_t play = 0;
        std::string resultFile;
        std::string saveDir;
    };

    void launch(std::size_t index);
    void collect(const Running& running, int status);
    void progress(bool last) const;

    HostOptions _options;
    std::vector<Play> _plays;
    std::set<std::string> _known;
    std::string _tempDir;
    std::string _findingsDir;
    PlayReport _report;
    std::vector<Running> _running;
    std::vector<PlayReport::Row> _rows;
    std::vector<bool> _haveRow;
    std::size_t _finished = 0;
    double _startSeconds = 0.0;
};
