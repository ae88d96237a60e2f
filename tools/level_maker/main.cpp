// Makes every level file that ships and is not hand-made, from the design table:
//
//   level_maker --design FILE --levels-dir DIR [--calibration FILE]
//               [--out DIR] [--plain DIR] [--levels FIRST-LAST] [--uncapped]
//               [--hand-made COUNT] [--stamp FILE]
//
// --out writes the files scrambled, as the game reads them, under DIR (the build's resource
// tree); --plain writes them as plain text for reading. --levels makes only those level numbers,
// --uncapped gives every made level more shots than it needs (for measuring it). The hand-made
// files under --levels-dir are left to the build's own copy and are not made.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "LevelSet.h"
#include "engine/base/Log.h"
#include "level_data/LevelScrambler.h"

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    output.close();
    return static_cast<bool>(output);
}

struct Options {
    std::string design;
    std::string calibration;
    std::string levelsDir;
    std::string out;
    std::string plain;
    std::string stamp;
    // The number of hand-made level files the build saw: a file added or taken away since makes
    // the build run the maker again, and a count that differs from what is there fails.
    int handMade = -1;
    int first = 1;
    int last = 3000;
    bool uncapped = false;
};

bool parse(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--uncapped") {
            options->uncapped = true;
        } else if (option == "--design" && hasValue) {
            options->design = argv[++i];
        } else if (option == "--calibration" && hasValue) {
            options->calibration = argv[++i];
        } else if (option == "--levels-dir" && hasValue) {
            options->levelsDir = argv[++i];
        } else if (option == "--out" && hasValue) {
            options->out = argv[++i];
        } else if (option == "--plain" && hasValue) {
            options->plain = argv[++i];
        } else if (option == "--hand-made" && hasValue) {
            options->handMade = std::atoi(argv[++i]);
        } else if (option == "--stamp" && hasValue) {
            options->stamp = argv[++i];
        } else if (option == "--levels" && hasValue) {
            const std::string range = argv[++i];
            if (std::sscanf(range.c_str(), "%d-%d", &options->first, &options->last) != 2) {
                if (std::sscanf(range.c_str(), "%d", &options->first) != 1) {
                    return false;
                }
                options->last = options->first;
            }
        } else {
            return false;
        }
    }
    return !options->design.empty() && !options->levelsDir.empty() && (!options->out.empty() || !options->plain.empty());
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: %s --design FILE --levels-dir DIR [--calibration FILE] [--out DIR] [--plain DIR]\n"
                     "       [--levels FIRST-LAST] [--uncapped] [--stamp FILE]\n",
                     argc > 0 ? argv[0] : "level_maker");
        return 2;
    }
    // The XML reader logs a line for every level it reads; the maker reads thousands.
    engine::setLogSink([](const std::string&) {});
    LevelSet levels;
    std::string error;
    if (!levels.load(options.design, options.calibration, options.levelsDir, &error)) {
        std::fprintf(stderr, "level_maker: %s\n", error.c_str());
        return 1;
    }
    if (options.handMade >= 0 && options.handMade != levels.handMadeCount()) {
        std::fprintf(stderr, "level_maker: the build knows %d hand-made level files, %d are there: configure again\n",
                     options.handMade, levels.handMadeCount());
        return 1;
    }
    int written = 0;
    const auto emit = [&options, &written](const std::string& name, const std::string& text) {
        if (!options.out.empty() && !writeFile(std::filesystem::path(options.out) / name, LevelScrambler::applied(text))) {
            std::fprintf(stderr, "level_maker: cannot write %s\n", name.c_str());
            return false;
        }
        if (!options.plain.empty() && !writeFile(std::filesystem::path(options.plain) / name, text)) {
            std::fprintf(stderr, "level_maker: cannot write %s\n", name.c_str());
            return false;
        }
        ++written;
        return true;
    };
    for (const LevelCatalogue::Entry& entry : LevelCatalogue::levelFiles(options.first, options.last)) {
        // Hand-made files ship from their own sources (the build scrambles them); a plain tree
        // shows every level.
        if (levels.isHandMade(entry.file) && options.plain.empty()) {
            continue;
        }
        if (!emit(entry.file, levels.plainText(entry, options.uncapped))) {
            return 1;
        }
    }
    for (const LevelCatalogue::Twin& twin : LevelCatalogue::editorTwins(options.first, options.last)) {
        if (levels.isHandMade(twin.file) && options.plain.empty()) {
            continue;
        }
        if (!emit(twin.file, levels.twinText(twin, options.uncapped))) {
            return 1;
        }
    }
    if (!options.stamp.empty() && !writeFile(options.stamp, std::to_string(written) + " level files\n")) {
        return 1;
    }
    return 0;
}
