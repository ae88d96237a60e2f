// The gallery: every screen the game can open, on a normal and a tall screen, as pictures with
// the screen check's findings and an index page.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Gallery.h"

namespace {

// Turns the command line into one options object, passes it to Gallery::runAll, writes the index
// from the results, then prints what was found and reduces the count to an exit status. Status 2
// means a bad command line or no results, and main then returns before writing the index; 1 means
// at least one finding or failure.
const char* kUsage =
    "usage: bubble_gallery [--out DIR] [--only TEXT] [--normal | --tall] [--jobs N] [--quiet]\n"
    "  writes DIR/index.html (default build/gallery) with a picture of every screen and its findings;\n"
    "  exits with 1 when the screen check finds anything or a screen does not come up\n";

} // namespace

int main(int argc, char** argv)
{
    Gallery::Options options;
    options.outDir = "build/gallery";
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // A value option that comes last matches no branch below, so a bare "--out" is reported as
        // unknown.
        const bool hasValue = i + 1 < argc;
        if (option == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (option == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (option == "--jobs" && hasValue) {
            options.jobs = std::atoi(argv[++i]);
        } else if (option == "--normal") {
            // Narrows the run by dropping the other size; options.normal keeps its value.
            options.tall = false;
        } else if (option == "--tall") {
            options.normal = false;
        } else if (option == "--quiet") {
            quiet = true;
        } else if (option == "--help" || option == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", option.c_str(), kUsage);
            return 2;
        }
    }
    // atoi gives 0 for text without a leading number, so "--jobs abc" stops here like "--jobs 0",
    // while "--jobs 4x" runs as 4.
    if (options.jobs < 1) {
        std::fprintf(stderr, "--jobs needs a number from 1\n");
        return 2;
    }
    const std::vector<Gallery::Result> results = Gallery::runAll(options);
    if (results.empty()) {
        std::fprintf(stderr, "no screen matches \"%s\"\n", options.only.c_str());
        return 2;
    }
    Gallery::writeIndex(options.outDir, results);
    std::size_t findings = 0;
    for (const Gallery::Result& result : results) {
        const std::string screen = result.group + "/" + result.name + (result.tall ? " (tall)" : "");
        // A failure counts as one more finding, so a failed screen with two findings adds 3, and
        // it is printed even with --quiet.
        if (!result.failure.empty()) {
            ++findings;
            std::printf("%s: %s\n", screen.c_str(), result.failure.c_str());
        }
        for (const ScreenCheck::Finding& finding : result.findings) {
            ++findings;
            // Counted before this test, so --quiet changes neither the total nor the exit status.
            if (!quiet) {
                std::printf("%s: %s\n", screen.c_str(), finding.text().c_str());
            }
        }
    }
    std::printf("%zu screens, %zu findings; %s/index.html\n", results.size(), findings, options.outDir.c_str());
    // The count itself would not do as a status: POSIX keeps its low 8 bits, so 256 findings would
    // read as 0.
    return findings == 0 ? 0 : 1;
}
