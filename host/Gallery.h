#pragma once

#include <string>
#include <vector>

#include "GalleryScreens.h"
#include "ScreenCheck.h"

// Opens the screens of the gallery headless, on a normal and a tall screen, runs the screen check
// on each frame and keeps its picture. Every screen is shown by a process of its own, started
// from a process that has not run the game: the game keeps much of its state in statics, and a
// screen must not see what the one before it left behind.
class Gallery {
public:
    struct Options {
        // Where the pictures, the findings and the index page go.
        std::string outDir;
        bool normal = true;
        bool tall = true;
        // Only screens whose group/name contains this text; empty for all.
        std::string only;
        int jobs = 4;
        // A screen that has not come up in this time counts as a failure.
        int timeoutSeconds = 120;
    };

    struct Result {
        std::string group;
        std::string name;
        std::string title;
        bool tall = false;
        // The picture's file name, relative to the output folder.
        std::string picture;
        std::vector<ScreenCheck::Finding> findings;
        // Why the screen could not be shown; empty when it was.
        std::string failure;
    };

    // Shows one screen in this process and checks it; the process must not have run the game
    // before, and is not fit to run it again after.
    static Result runHere(const GalleryScreen& screen, bool tall, const std::string& outDir);
    // Every chosen screen at the chosen heights, `jobs` processes at a time, in the table's order.
    static std::vector<Result> runAll(const Options& options);
    // The page a person opens in a browser: the pictures by group, each with its findings.
    static bool writeIndex(const std::string& outDir, const std::vector<Result>& results);

    static std::string pictureName(const GalleryScreen& screen, bool tall);
};
