#pragma once

#include <string>

// How the desktop host runs, from its command line:
//
//   bubble_desktop [--headless] [--script FILE] [--frames N] [--shots DIR] [--record FILE]
//                  [--tall] [--language N] [--level N] [--save DIR] [--res DIR] [--scale F]
//                  [--software] [--editor N] [--targets]
//   bubble_desktop --headless --autoplay [--levels LIST] [--sample N] [--home] [--seed N]
//                  [--report FILE] [--findings DIR] [--jobs N] [--budget SECONDS] [--known FILE]
//                  [--plan win] [--aim random] [--bucket N]
struct HostOptions {
    // No window: run the script's frames (or --frames) on the offscreen driver, write its
    // screenshots and print the final state's digest.
    bool headless = false;
    std::string script;
    int frames = 0;
    std::string shotsDir = ".";
    // The window records the play into this script when it closes.
    std::string recordPath;
    // Device values the host app answers: value 1 (a tall screen) and value 3 (the language).
    bool tallScreen = false;
    int language = 0;
    // The saved current level to start on (0: leave it).
    int level = 0;
    // Where the saved game lives; empty: the user's data folder in a window, a fresh scratch
    // folder headless.
    std::string saveDir;
    std::string resourceDir;
    // The window's size as a share of the design size; 0: fit the screen.
    float scale = 0.0f;
    // The software renderer even where hardware is there (what the headless mode always uses).
    bool software = false;
    std::string fontFile;
    // Opens the level editor on this level number in place of the game (0: the game).
    int editorLevel = 0;
    // After a headless run's last frame, print what a person can touch and the top of the scene tree.
    bool printTargets = false;
    // The player (AutoPlayRun): plays the levels (all shipped ones when no list is given; a
    // seeded sample of them with --sample) and, with --home, walks the home map's screens.
    bool autoplay = false;
    std::string levels;
    int sample = 0;
    bool homeScreens = false;
    int seed = 1;
    std::string reportPath;
    std::string findingsDir;
    int jobs = 1;
    // No new play starts after this many seconds of machine time (0: no limit).
    int budgetSeconds = 0;
    // Findings listed here are printed but do not fail the run.
    std::string knownCases;
    // The levels' measures: every level play plays to its win (no other way out), the player
    // aims at random among the shots that can be fired in place of the help search's, and each
    // play starts in test bucket 1 or 2 (0: as the first start draws it).
    bool playToWin = false;
    bool randomAim = false;
    int bucket = 0;
    // --help: print the usage and stop.
    bool help = false;

    // False with a message for an unknown option or a missing value.
    bool parse(int argc, const char* const argv[], std::string* error);
    static const char* usage();
};
