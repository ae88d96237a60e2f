/*
 * Turns the command line into the fields of HostOptions in one pass from left to right. parse()
 * matches each argument by name and uses two local helpers to fetch a value, as text or as a
 * number, which write straight into the fields and set the error text themselves. The first
 * failure ends the pass, and fields set up to then keep their new values. When an option is
 * repeated, the last one counts. Options are checked one by one, not against each other.
 */
#include "HostOptions.h"

#include <cstdlib>

#include "common/Language.h"

namespace {

// Accepts a whole decimal number from 0 to 100000000 and leaves *out alone otherwise. "12x" fails
// because strtol stops at the x. Empty text needs its own test, as strtol then ends on the
// terminator just as it does after a good number. A number too big for a long comes back as the
// largest long and fails the upper limit, which also keeps the cast to int in range.
bool readInt(const std::string& text, int* out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 100000000) {
        return false;
    }
    *out = static_cast<int>(value);
    return true;
}

} // namespace

// One string literal in pieces, so each piece needs its own line break. The list is kept by hand:
// an option added to parse() must be added here too.
const char* HostOptions::usage()
{
    return "usage: bubble_desktop [--headless] [--script FILE] [--frames N] [--shots DIR] [--record FILE]\n"
           "                      [--tall] [--language N] [--level N] [--save DIR] [--res DIR] [--scale F]\n"
           "                      [--software] [--font FILE] [--editor N] [--targets]\n"
           "       bubble_desktop --headless --autoplay [--levels LIST] [--sample N] [--home] [--seed N]\n"
           "                      [--report FILE] [--findings DIR] [--jobs N] [--budget SECONDS] [--known FILE]\n"
           "                      [--plan win] [--aim random] [--bucket N]\n"
           "window keys: Escape the back key, F2 report the last purchase request as bought,\n"
           "             F3 report a rewarded video watched, F4 toggle the video status, F12 a screenshot\n"
           "--editor N opens the level editor on level N: a touch selects a cell, C copies it, V pastes,\n"
           "           S saves the field, Space plays the shot that pops most\n"
           "--targets prints, after a headless run, what a person can touch and the top of the scene tree\n"
           "--autoplay plays the levels of LIST (\"1-20,852\", \"none\"; all shipped levels without it) from fresh saved\n"
           "           games by touches, taking each way out of a level in turn; --home walks the home map's\n"
           "           screens; it reports stuck screens, popups left drawn and saved-game faults with their\n"
           "           replays in DIR, writes FILE (text) and its .csv beside it, and fails on any finding not in --known;\n"
           "           --plan win plays every level to its win, --aim random aims at random among the shots that fire,\n"
           "           --bucket 1 or 2 starts every play in that test bucket\n";
}

// `error` must not be null: it is written without a test on each failure, and left untouched on
// success.
bool HostOptions::parse(int argc, const char* const argv[], std::string* error)
{
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the next argument whatever it looks like: "--script --headless" makes "--headless"
        // the file name. It advances the loop's own i, so the value is not then read as an option.
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = option + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        // Fails with the message of the step that failed, a missing value or a bad number; the
        // field then keeps its old value.
        auto number = [&](int* out) {
            std::string text;
            if (!value(&text)) {
                return false;
            }
            if (!readInt(text, out)) {
                *error = option + " needs a number, not \"" + text + "\"";
                return false;
            }
            return true;
        };
        bool ok = true;
        // Only sets the flag: the arguments after it are still parsed and can still fail.
        if (option == "--help" || option == "-h") {
            help = true;
        } else if (option == "--headless") {
            headless = true;
        } else if (option == "--tall") {
            tallScreen = true;
        } else if (option == "--software") {
            software = true;
        } else if (option == "--targets") {
            printTargets = true;
        } else if (option == "--script") {
            ok = value(&script);
        } else if (option == "--frames") {
            ok = number(&frames);
        } else if (option == "--shots") {
            ok = value(&shotsDir);
        } else if (option == "--record") {
            ok = value(&recordPath);
        } else if (option == "--language") {
            ok = number(&language);
            // Testing ok first keeps the message that number() has already written from being
            // replaced; the range checks below do the same.
            if (ok && !isValidLanguage(language)) {
                *error = "--language " + std::to_string(language) + " is no language: the language table knows 0 to " +
                         std::to_string(kLanguageCount - 1);
                ok = false;
            }
        } else if (option == "--autoplay") {
            autoplay = true;
        } else if (option == "--levels") {
            // Kept as text; the list is not checked here.
            ok = value(&levels);
        } else if (option == "--sample") {
            ok = number(&sample);
        } else if (option == "--home") {
            homeScreens = true;
        } else if (option == "--seed") {
            ok = number(&seed);
        } else if (option == "--report") {
            ok = value(&reportPath);
        } else if (option == "--findings") {
            ok = value(&findingsDir);
        } else if (option == "--jobs") {
            ok = number(&jobs);
            // number() lets 0 through, so the lower limit has to be tested here.
            if (ok && (jobs < 1 || jobs > 256)) {
                *error = "--jobs needs a number from 1 to 256";
                ok = false;
            }
        } else if (option == "--budget") {
            ok = number(&budgetSeconds);
        } else if (option == "--known") {
            ok = value(&knownCases);
        } else if (option == "--plan") {
            // The name is only compared, never stored; what stays is the flag.
            std::string name;
            ok = value(&name);
            if (ok && name != "win") {
                *error = "--plan knows \"win\", not \"" + name + "\"";
                ok = false;
            }
            playToWin = ok;
        } else if (option == "--aim") {
            std::string name;
            ok = value(&name);
            if (ok && name != "random" && name != "help") {
                *error = "--aim knows \"help\" and \"random\", not \"" + name + "\"";
                ok = false;
            }
            // "help" switches the flag off again, so "--aim random --aim help" ends with the help
            // search.
            randomAim = ok && name == "random";
        } else if (option == "--bucket") {
            ok = number(&bucket);
            if (ok && (bucket < 0 || bucket > 2)) {
                *error = "--bucket needs 1 or 2 (0: as the first start draws it)";
                ok = false;
            }
        } else if (option == "--level") {
            // 0 is allowed and leaves the saved level as it is.
            ok = number(&level);
        } else if (option == "--editor") {
            ok = number(&editorLevel);
            // 0 is refused because in this field it means that the game runs, not the editor.
            if (ok && editorLevel < 1) {
                *error = "--editor needs a level number from 1";
                ok = false;
            }
        } else if (option == "--save") {
            ok = value(&saveDir);
        } else if (option == "--res") {
            ok = value(&resourceDir);
        } else if (option == "--font") {
            ok = value(&fontFile);
        } else if (option == "--scale") {
            std::string text;
            ok = value(&text);
            if (ok) {
                scale = std::strtof(text.c_str(), nullptr);
                // Written as a negated range so that NaN, which fails both comparisons, is refused
                // too. Text that does not begin with a number reads as 0 and is refused as well.
                // The default 0, which fits the screen, therefore cannot be given as a value.
                if (!(scale > 0.0f && scale <= 4.0f)) {
                    *error = "--scale needs a factor above 0, at most 4";
                    ok = false;
                }
            }
        } else {
            *error = "unknown option " + option;
            // A bare word without dashes ends up here too.
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}
