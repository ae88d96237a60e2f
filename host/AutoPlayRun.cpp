/*
 * Plays a batch of home map walks and levels, each in a forked process of its own, and gathers the
 * results into one report. run builds the list of plays, starts as many at a time as the options
 * allow and waits for them to end. A child goes through playOne and leaves its row in a text file,
 * which collect reads back in the parent. The list of plays and the list of rows share one index,
 * so a result lands in its play's place whatever order the children end in.
 */
#include "AutoPlayRun.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "HostApp.h"
#include "MissingResources.h"
#include "SavedGameCheck.h"
#include "StopSignals.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 3000;
// The files of each band of levels, as the level readers name them.
struct Band {
    // Both ends are inclusive. The bands must stay in rising order without gaps: sampleLevels
    // finds a level's band by its last level alone, and levelMode picks the reader by the band's
    // index.
    int first;
    int last;
    const char* prefix;
    const char* suffix;
};
constexpr Band kBands[] = {
    {1, 850, "worse/litter_", ".data"},
    {851, 2000, "airport/import", ""},
    {2001, 3000, "candle/topic", ""},
};
// Noon, 10 June 2026 (UTC): every play's clock starts here, the home map's walks a few seconds
// on, so that the event rotation (which starts from the clock's second) runs other events.
constexpr std::time_t kStartTime = 1781092800;
// Noon's minute is even: a minute on it is odd.
constexpr std::time_t kOddMinute = 60;
struct HomeStart {
    int level;
    int second;
};
// A new player, then a player past level 31 at four seconds that let each of the events run, and
// a player at the last level, where the monkey run opens.
constexpr HomeStart kHomeStarts[] = {{2, 0}, {40, 1}, {40, 6}, {40, 10}, {40, 14}, {3000, 2}};
// After the player is done, the game gets this long without input to deliver what was bought.
constexpr int kSettleFrames = 120;

// The home walks open many screens: they get longer than a level.
constexpr int kHomeMaxFrames = 60 * 60 * 30;

// The steady clock has no meaningful zero, so only differences between two calls count; a change
// of the system's time does not disturb them.
double nowSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Pads the number with zeros to at least the given width: "level", 7 and 4 give "level-0007".
// Slugs name the row file, the save folder and the findings, so two plays of a run must not share
// one.
std::string slugOf(const char* kind, int number, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s-%0*d", kind, width, number);
    return text;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A row as lines of "key value"; findings one a line.
void writeRow(const std::string& path, const PlayReport::Row& row)
{
    std::ofstream out(path, std::ios::trunc);
    out << "level " << row.level << "\nmode " << row.mode << "\nshotsAllowed " << row.shotsAllowed << "\nshotsUsed "
        << row.shotsUsed << "\nshotsToWin " << row.shotsToWin << "\noutcome " << row.outcome << "\nframes " << row.frames
        << "\nseconds " << row.seconds
        << "\nscreens " << row.screensOpened << "\nexits " << row.exits << "\nreplay " << row.replay << "\nscreenshot "
        << row.screenshot << "\nscene " << row.scene << "\ndigest " << row.digest << "\n";
    for (const std::string& finding : row.findings) {
        std::string line = finding;
        // readRow takes each line as a key and a value, so a line break inside a finding would cut
        // off its tail.
        std::replace(line.begin(), line.end(), '\n', ' ');
        out << "finding " << line << "\n";
    }
}

// Returns false when the file cannot be opened or holds no line at all. Unknown keys are passed
// over, and fields without a line keep what the caller put in them; the play's name and plan are
// not in the file, so collect supplies those.
bool readRow(const std::string& path, PlayReport::Row* row)
{
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        // Only the first space separates, so "finding stuck: no way out" gives the key "finding"
        // and the value "stuck: no way out". Without a space the whole line is the key and the
        // value is empty.
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        any = true;
        if (key == "level") {
            row->level = std::atoi(value.c_str());
        } else if (key == "mode") {
            row->mode = std::atoi(value.c_str());
        } else if (key == "shotsAllowed") {
            row->shotsAllowed = std::atoi(value.c_str());
        } else if (key == "shotsUsed") {
            row->shotsUsed = std::atoi(value.c_str());
        } else if (key == "shotsToWin") {
            row->shotsToWin = std::atoi(value.c_str());
        } else if (key == "outcome") {
            row->outcome = value;
        } else if (key == "frames") {
            row->frames = std::atoi(value.c_str());
        } else if (key == "seconds") {
            row->seconds = std::atof(value.c_str());
        } else if (key == "screens") {
            row->screensOpened = std::atoi(value.c_str());
        } else if (key == "exits") {
            row->exits = value;
        } else if (key == "replay") {
            row->replay = value;
        } else if (key == "screenshot") {
            row->screenshot = value;
        } else if (key == "scene") {
            row->scene = value;
        } else if (key == "digest") {
            row->digest = value;
        } else if (key == "finding") {
            row->findings.push_back(value);
        }
    }
    return any;
}

// The text before the first colon: "stuck: no way out (frame 90)" gives "stuck". A finding without
// a colon is returned whole. Known cases are matched on this word, so the wording and frame after
// it may change freely.
std::string kindOf(const std::string& finding)
{
    return finding.substr(0, finding.find(':'));
}

} // namespace

AutoPlayRun::AutoPlayRun(HostOptions options) : _options(std::move(options)) {}

// Levels keep the order of the text and a repeated one counts once: "5,1-3,2" gives 5, 1, 2, 3.
// Empty parts between commas are skipped, but one bad part empties the whole list and fails the
// call.
bool AutoPlayRun::parseLevels(const std::string& spec, std::vector<int>* levels, std::string* error)
{
    levels->clear();
    std::set<int> seen;
    std::stringstream parts(spec);
    std::string part;
    while (std::getline(parts, part, ',')) {
        part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
        if (part.empty()) {
            continue;
        }
        const std::size_t dash = part.find('-');
        char* end = nullptr;
        const long first = std::strtol(part.c_str(), &end, 10);
        long last = first;
        // The first number must end exactly at the dash, or at the end of the part when there is
        // none. In "-5" strtol reads the dash as a sign and goes past it, so the part is refused.
        bool ok = end != part.c_str() && (dash == std::string::npos ? *end == '\0' : end == part.c_str() + dash);
        if (ok && dash != std::string::npos) {
            const char* from = part.c_str() + dash + 1;
            last = std::strtol(from, &end, 10);
            ok = end != from && *end == '\0';
        }
        // With first at least 1, last at most 3000 and the two in order, both ends lie in the
        // range and the casts to int below lose nothing. A number too long for strtol comes back
        // as the largest or smallest long and fails here too.
        if (!ok || first < kFirstLevel || last > kLastLevel || last < first) {
            *error = "--levels takes levels from 1 to 3000 and ranges like 1-20, not \"" + part + "\"";
            levels->clear();
            return false;
        }
        for (long level = first; level <= last; ++level) {
            if (seen.insert(static_cast<int>(level)).second) {
                levels->push_back(static_cast<int>(level));
            }
        }
    }
    if (levels->empty()) {
        *error = "--levels names no level";
        return false;
    }
    return true;
}

// A level counts as shipped when its file exists; the content is not read. The result is in rising
// order because the bands are.
std::vector<int> AutoPlayRun::shippedLevels(const std::string& resourceDir)
{
    std::vector<int> levels;
    for (const Band& band : kBands) {
        for (int level = band.first; level <= band.last; ++level) {
            if (exists(resourceDir + "/" + band.prefix + std::to_string(level) + band.suffix)) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

// The count is a target, not a limit, because each kind's share is rounded down and then raised to
// at least one. For 100 out of 1000 levels, a kind with 400 levels gives 40, and one with 5 gives
// 0, raised to 1.
std::vector<int> AutoPlayRun::sampleLevels(const std::vector<int>& levels, int count, unsigned int seed,
                                           const std::function<int(int level)>& modeOf)
{
    // A count of zero or less means no sampling, and so does one that covers the whole list.
    // modeOf is not called in either case.
    if (count <= 0 || static_cast<std::size_t>(count) >= levels.size()) {
        return levels;
    }
    // The same share of each kind (band, and mode when known), at least one level of every kind
    // there is; seeded picks.
    std::map<std::pair<int, int>, std::vector<int>> kinds;
    for (int level : levels) {
        int band = 0;
        // Stops at the first band whose last level is not below this one: 900 is past 850 but not
        // past 2000, so it gets band 1. The bound on the index keeps a higher level in the last
        // band.
        while (band + 1 < static_cast<int>(std::size(kBands)) && level > kBands[band].last) {
            ++band;
        }
        kinds[{band, modeOf ? modeOf(level) : 0}].push_back(level);
    }
    std::mt19937 random(seed);
    std::vector<int> picked;
    // The map hands out the kinds in sorted order and they share one generator, so the same seed
    // and levels repeat the same picks. An unordered container would lose that.
    for (auto& [kind, inKind] : kinds) {
        const std::size_t share =
            std::max<std::size_t>(1, inKind.size() * static_cast<std::size_t>(count) / levels.size());
        std::shuffle(inKind.begin(), inKind.end(), random);
        inKind.resize(std::min(share, inKind.size()));
        picked.insert(picked.end(), inKind.begin(), inKind.end());
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

// Reads the level with its band's reader, which overwrites the level held in LevelData's static
// fields. The engine's search path has to be set first, as run does before it hands this function
// to sampleLevels.
int AutoPlayRun::levelMode(int level)
{
    if (level <= kBands[0].last) {
        LevelData::readKeywordFormatLevel(level);
    } else if (level <= kBands[1].last) {
        LevelData::readLineFormatLevel(level);
    } else {
        LevelData::readXmlLevel(level);
    }
    return LevelData::mode;
}

// Both seeds depend on the run's seed and the level, not on the place in the list, so a level
// keeps them when others are added or left out. The way out does follow the place, unless every
// level is played to win.
std::vector<AutoPlayRun::Play> AutoPlayRun::levelPlays(const std::vector<int>& levels, int seed, bool playToWin, int bucket)
{
    std::vector<Play> plays;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Play play;
        play.level = levels[i];
        play.name = "level " + std::to_string(play.level);
        play.slug = slugOf("level", play.level, 4);
        // The first start puts the player into bucket 2 in an odd minute of the clock.
        play.time = bucket == 2 ? kStartTime + kOddMinute : kStartTime;
        play.seed = static_cast<unsigned int>(seed) + static_cast<unsigned int>(play.level);
        // Each way out in turn along the run.
        play.exit = playToWin ? LevelExit::WIN_CONTINUE
                              : static_cast<LevelExit>((i + static_cast<std::size_t>(seed)) % kLevelExitCount);
        // Unsigned arithmetic wraps instead of overflowing. Levels stay below 7919, so
        // neighbouring run seeds do not give overlapping values: seed 1 and level 5 give 7924,
        // seed 2 and level 5 give 15843.
        play.playerSeed = static_cast<std::uint32_t>(seed) * 7919u + static_cast<std::uint32_t>(play.level);
        plays.push_back(play);
    }
    return plays;
}

std::vector<AutoPlayRun::Play> AutoPlayRun::homePlays(int seed)
{
    std::vector<Play> plays;
    int number = 0;
    for (const HomeStart& start : kHomeStarts) {
        Play play;
        play.homeScreens = true;
        play.level = start.level;
        play.time = kStartTime + start.second;
        play.seed = static_cast<unsigned int>(seed);
        // The number still counts from 0 here and is raised before the name and slug are made, so
        // the first walk adds 0 to its seed and is called "home 1 (level 2)".
        play.playerSeed = static_cast<std::uint32_t>(seed) * 104729u + static_cast<std::uint32_t>(number);
        ++number;
        play.name = "home " + std::to_string(number) + " (level " + std::to_string(start.level) + ")";
        play.slug = slugOf("home", number, 1);
        plays.push_back(play);
    }
    return plays;
}

// A line such as "level 12: stuck # note" is kept as "level 12: stuck", the form of the key
// collect builds. A file that cannot be opened gives an empty set, so no finding is excused.
std::set<std::string> AutoPlayRun::readKnownCases(const std::string& path)
{
    std::set<std::string> known;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty()) {
            known.insert(line);
        }
    }
    return known;
}

// Runs inside the forked child: it replaces the engine's log sink and drives a whole game, which
// would disturb the parent and the other plays. Trouble is returned as findings in the row.
PlayReport::Row AutoPlayRun::playOne(const HostOptions& options, const Play& play, const std::string& findingsDir,
                                     const std::string& saveDir)
{
    PlayReport::Row row;
    row.play = play.name;
    row.level = play.level;
    row.plan = play.homeScreens ? "the home map's screens" : levelExitName(play.exit);
    const double started = nowSeconds();

    // The copy keeps the run's general options but drops those that would steer or record the game
    // from outside, since the play sets its own start and saves its own recording below.
    HostOptions hostOptions = options;
    hostOptions.headless = true;
    hostOptions.script.clear();
    hostOptions.saveDir = saveDir;
    hostOptions.recordPath.clear();
    hostOptions.printTargets = false;
    ReplayScript start;
    start.seed = play.seed;
    start.time = play.time;
    start.level = play.level;
    const std::string base = findingsDir + "/" + play.slug;
    row.replay = base + ".txt";

    // The engine's log is kept from the screen; what it says is missing is kept for the report.
    // Shared with the sink, which stays in place after the play.
    auto missing = std::make_shared<std::vector<std::string>>();
    engine::setLogSink([missing](const std::string& line) {
        if (MissingResources::isReport(line) && std::find(missing->begin(), missing->end(), line) == missing->end()) {
            missing->push_back(line);
        }
    });
    HostApp app(hostOptions, [](const std::string&) {});
    app.useScript(start);
    std::string error;
    // A host that does not start is reported as a crash with its reason. The row comes back at
    // once, without frames, digest or saved replay.
    if (!app.start(&error)) {
        row.outcome = "crash";
        row.findings.push_back("crash: the host did not start: " + error);
        return row;
    }
    SavedGameCheck check;
    check.atStart(saveDir);

    AutoPlayer::Plan plan;
    plan.homeScreens = play.homeScreens;
    plan.exit = play.exit;
    plan.seed = play.playerSeed;
    plan.randomAim = options.randomAim;
    plan.screenshotPath = base + ".png";
    // The player's journal and the final replay share one path, the same that collect names for a
    // play that died before it could return a row.
    plan.journalPath = row.replay;
    if (play.homeScreens) {
        plan.maxFrames = kHomeMaxFrames;
    }
    AutoPlayer player(app, plan);
    const AutoPlayer::Result result = player.play();
    for (int i = 0; i < kSettleFrames && StopSignals::requested() == 0; ++i) {
        app.stepFrame();
    }

    row.level = result.level > 0 ? result.level : play.level;
    row.mode = result.mode;
    row.shotsAllowed = result.shotsAllowed;
    row.shotsUsed = result.shotsUsed;
    row.shotsToWin = result.shotsToWin;
    row.outcome = result.outcome;
    row.frames = app.frame();
    row.screensOpened = result.screensOpened;
    for (const std::string& exit : result.exits) {
        // The separator belongs to the second choice only, so the exits "a" and "b" become "a; b"
        // without a leading semicolon.
        row.exits += row.exits.empty() ? exit : "; " + exit;
    }
    if (play.homeScreens) {
        // A walk replaces the list built above with a count, followed by the screens it saw.
        row.exits = std::to_string(result.screensOpened) + " screens opened and left";
        for (const std::string& screen : result.screensSeen) {
            row.exits += "; " + screen;
        }
    }
    for (const StuckWatch::Finding& finding : result.findings) {
        row.findings.push_back(std::string(finding.kind == StuckWatch::Finding::Kind::GHOST ? "ghost" : "stuck") +
                               ": " + finding.what + " (frame " + std::to_string(finding.frame) + ")");
    }
    if (result.outcome == "endless") {
        // Game time runs at 60 frames a second here, so a walk's limit of 108000 frames is
        // reported as 1800 s.
        row.findings.push_back("endless: the play did not end in " + std::to_string(plan.maxFrames / 60) +
                               " s of game time");
    }
    for (const std::string& fault : result.paymentFaults) {
        row.findings.push_back("payment: " + fault);
    }
    for (const std::string& line : *missing) {
        row.findings.push_back("missing: " + line);
    }
    // An endless play, or one with another outcome, has not come to an end of its own, and the
    // saved game check is told so.
    const bool finished = result.outcome == "won" || result.outcome == "lost" || result.outcome == "left";
    for (const std::string& fault : check.atEnd(result.wins, result.purchasesReported, finished)) {
        row.findings.push_back("saved game: " + fault);
    }

    // The replay of the whole play: every input, the frames the checks ran to.
    ReplayScript replay = app.recording();
    // Taken after the settling frames, so a replay runs through them too and can be held against
    // the digest computed at the same frame.
    replay.frames = app.frame();
    replay.saveTo(row.replay);
    row.digest = HostApp::digestText(app.digest());
    if (!row.findings.empty()) {
        // The player was given this path in its plan, so a picture already there is kept; the
        // final screen is saved only when there is none.
        if (exists(plan.screenshotPath)) {
            row.screenshot = plan.screenshotPath;
        } else if (app.saveScreenshot(plan.screenshotPath)) {
            row.screenshot = plan.screenshotPath;
        }
        row.scene = base + ".scene.txt";
        std::ofstream scene(row.scene, std::ios::trunc);
        scene << row.play << " (" << row.plan << ")\n";
        for (const std::string& finding : row.findings) {
            scene << finding << "\n";
        }
        scene << "\nreplay: bubble_desktop --headless --script " << row.replay << " --targets\n";
        scene << "\nwhat a person could touch:\n" << result.targets << "\nthe top of the scene tree:\n" << result.tree;
    }
    row.seconds = nowSeconds() - started;
    return row;
}

// Returns 2 when the run cannot begin, 1 when a finding is not among the known cases and 0
// otherwise. Plays left out for lack of time are printed but do not change the value.
int AutoPlayRun::run()
{
    std::string resources = _options.resourceDir;
#ifdef GAME_RES_DIR
    if (resources.empty()) {
        resources = GAME_RES_DIR;
    }
#endif
    std::vector<int> levels;
    if (_options.levels == "none") {
        // The home map's walks alone.
    } else if (!_options.levels.empty()) {
        std::string error;
        if (!parseLevels(_options.levels, &levels, &error)) {
            std::fprintf(stderr, "bubble_desktop: %s\n", error.c_str());
            return 2;
        }
    } else {
        const std::vector<int> shipped = shippedLevels(resources);
        std::function<int(int)> modeOf;
        // Sorting by mode means reading every shipped level file, so it is done only when a sample
        // will really leave levels out. Otherwise modeOf stays empty and sampleLevels returns the
        // list as it is.
        if (_options.sample > 0 && static_cast<std::size_t>(_options.sample) < shipped.size()) {
            // The level files are read here only to sort the levels by mode; each play reads its
            // own again in a process of its own.
            engine::FileUtils::getInstance()->setSearchPaths({resources + "/"});
            engine::setLogSink([](const std::string&) {});
            modeOf = &levelMode;
        }
        levels = sampleLevels(shipped, _options.sample, static_cast<unsigned int>(_options.seed), modeOf);
    }
    // The home map's walks first: a time budget cuts the levels' tail, never them.
    if (_options.homeScreens) {
        _plays = homePlays(_options.seed);
    }
    const std::vector<Play> levelRun = levelPlays(levels, _options.seed, _options.playToWin, _options.bucket);
    _plays.insert(_plays.end(), levelRun.begin(), levelRun.end());
    if (_plays.empty()) {
        std::fprintf(stderr, "bubble_desktop: no level to play (the resource tree %s ships none)\n", resources.c_str());
        return 2;
    }
    if (!_options.knownCases.empty()) {
        _known = readKnownCases(_options.knownCases);
    }
    _findingsDir = !_options.findingsDir.empty() ? _options.findingsDir : "autoplay-findings";
    std::error_code failure;
    fs::create_directories(_findingsDir, failure);
    _tempDir = StopSignals::makeTempFolder("bubble-play-");
    if (failure || _tempDir.empty()) {
        std::fprintf(stderr, "bubble_desktop: cannot make the folders %s and a temporary one\n", _findingsDir.c_str());
        return 2;
    }
    StopSignals::removeOnSignal(_tempDir);

    // All three lists are sized once, before the first launch, and are indexed by the play's place
    // in _plays.
    _rows.assign(_plays.size(), PlayReport::Row());
    _haveRow.assign(_plays.size(), false);
    _startSeconds = nowSeconds();
    // Plays start in a seeded order of their own (the home map's walks first), so that a time
    // budget leaves out levels of every band alike; the report keeps the levels' order.
    std::vector<std::size_t> order(_plays.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // This relies on the walks standing first in _plays. With walks alone it finds the end, and
    // the shuffle has nothing to do.
    const auto firstLevel = std::find_if(order.begin(), order.end(), [this](std::size_t i) { return !_plays[i].homeScreens; });
    std::shuffle(firstLevel, order.end(), std::mt19937(static_cast<unsigned int>(_options.seed)));
    std::size_t next = 0;
    bool forwarded = false;
    // The loop ends when every play is accounted for, or when nothing runs and the budget or a
    // signal forbids starting more.
    while (_finished < _plays.size()) {
        const bool stopping = StopSignals::requested() != 0;
        if (stopping && !forwarded) {
            // The plays still running end on the signal too, after their frame.
            for (const Running& running : _running) {
                ::kill(running.pid, StopSignals::requested());
            }
            forwarded = true;
        }
        // A budget of zero or less means no limit. Running out only stops new launches; plays
        // already running are still waited for and collected.
        const bool overBudget = _options.budgetSeconds > 0 && nowSeconds() - _startSeconds > _options.budgetSeconds;
        while (!stopping && !overBudget && next < _plays.size() &&
               _running.size() < static_cast<std::size_t>(_options.jobs)) {
            launch(order[next++]);
        }
        if (_running.empty()) {
            break;
        }
        int status = 0;
        const int pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            // A signal can interrupt the wait. Going round again lets the top of the loop see the
            // request and pass it on to the children.
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        auto found = std::find_if(_running.begin(), _running.end(), [pid](const Running& r) { return r.pid == pid; });
        // A child that launch did not register is not a play and must not count as finished.
        if (found == _running.end()) {
            continue;
        }
        const Running running = *found;
        _running.erase(found);
        collect(running, status);
        progress(false);
    }
    // On a terminal the progress line is rewritten without a line break, so a last call closes it
    // before the summary is printed.
    if (::isatty(STDERR_FILENO) != 0) {
        progress(true);
    }

    // Rows go in by the list's order, not the order of finishing. Plays that never started or were
    // stopped by a signal have no row and are left out.
    for (std::size_t i = 0; i < _plays.size(); ++i) {
        if (_haveRow[i]) {
            _report.add(_rows[i]);
        }
    }
    const double wall = nowSeconds() - _startSeconds;
    const std::string reportPath = !_options.reportPath.empty() ? _options.reportPath : _findingsDir + "/report.txt";
    if (!_report.write(reportPath, wall)) {
        std::fprintf(stderr, "bubble_desktop: cannot write the report %s\n", reportPath.c_str());
    }
    std::printf("%s", _report.summary(wall).c_str());
    std::printf("report: %s and %s\n", reportPath.c_str(), PlayReport::csvPathOf(reportPath).c_str());
    // The folder is forgotten only after it is removed, so it stays registered for as long as it
    // exists.
    StopSignals::removeTree(_tempDir.c_str());
    StopSignals::forget(_tempDir);
    const int unexcused = _report.findingCount(false);
    if (unexcused > 0) {
        std::printf("%d finding%s not among the known cases\n", unexcused, unexcused == 1 ? "" : "s");
    }
    // After a signal the shortfall is expected, so the message about the time allowed is kept for
    // the budget.
    const bool skipped = _report.rows().size() < _plays.size() && StopSignals::requested() == 0;
    if (skipped) {
        std::printf("%zu of %zu plays did not start within the time allowed\n", _plays.size() - _report.rows().size(),
                    _plays.size());
    }
    return unexcused > 0 ? 1 : 0;
}

void AutoPlayRun::launch(std::size_t index)
{
    Running running;
    running.play = index;
    running.resultFile = _tempDir + "/" + _plays[index].slug + ".row";
    running.saveDir = _tempDir + "/" + _plays[index].slug;
    // fork copies whatever stdio still holds, and the child's exit would write that text a second
    // time.
    std::fflush(stdout);
    std::fflush(stderr);
    const int pid = ::fork();
    if (pid == 0) {
        // The play: its own process, quiet but for a crash's own report (the play keeps the
        // engine's log to itself).
        const PlayReport::Row row = playOne(_options, _plays[index], _findingsDir, running.saveDir);
        writeRow(running.resultFile, row);
        // The child ends by the signal itself, with the default handling restored, because collect
        // recognises a stopped play by its wait status. A plain exit would make the cut-short row
        // look complete.
        const int signal = StopSignals::requested();
        if (signal != 0) {
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
        // Leaving here keeps the child out of the parent's loop, where it would launch plays of
        // its own. Status 0 tells collect that the row file was written to the end.
        std::exit(0);
    }
    // Without a child there is nothing to wait for, so the row is filled in here and the play
    // counted as finished; otherwise run would come up one short.
    if (pid < 0) {
        PlayReport::Row row;
        row.play = _plays[index].name;
        row.outcome = "crash";
        row.findings.push_back("crash: cannot start a process for the play");
        _rows[index] = row;
        _haveRow[index] = true;
        ++_finished;
        return;
    }
    running.pid = pid;
    _running.push_back(running);
}

// Turns a child's wait status into the play's row: stopped on request gives no row, a clean exit
// gives the row from the file, and anything else becomes a crash finding.
void AutoPlayRun::collect(const Running& running, int status)
{
    const Play& play = _plays[running.play];
    PlayReport::Row row;
    row.play = play.name;
    row.level = play.level;
    row.plan = play.homeScreens ? "the home map's screens" : levelExitName(play.exit);
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // SIGTERM or SIGINT counts as a stop only if this run was asked to stop as well. The same
    // signal from elsewhere is reported as a crash.
    const bool stopped = WIFSIGNALED(status) && (WTERMSIG(status) == SIGTERM || WTERMSIG(status) == SIGINT) &&
                         StopSignals::requested() != 0;
    if (stopped) {
        StopSignals::removeTree(running.saveDir.c_str());
        std::remove(running.resultFile.c_str());
        ++_finished;
        return;
    }
    // The file is read only after a clean exit, so a row half written by a dying child is not
    // taken for a result.
    if (!ended || !readRow(running.resultFile, &row)) {
        row.outcome = "crash";
        row.replay = _findingsDir + "/" + play.slug + ".txt";
        row.findings.push_back(WIFSIGNALED(status) ? "crash: the play died of signal " + std::to_string(WTERMSIG(status))
                                                   : "crash: the play ended with status " +
                                                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    row.play = play.name;
    row.plan = play.homeScreens ? "the home map's screens" : levelExitName(play.exit);
    for (const std::string& finding : row.findings) {
        const std::string key = play.name + ": " + kindOf(finding);
        if (_known.count(key) != 0) {
            row.known = true;
        }
    }
    if (row.known) {
        // Every finding of the play must be known for it to be excused.
        for (const std::string& finding : row.findings) {
            // With "stuck" known and "payment" not, the loop above sets the mark and this one
            // clears it again, so the play is not excused.
            row.known = row.known && _known.count(play.name + ": " + kindOf(finding)) != 0;
        }
    }
    _rows[running.play] = row;
    _haveRow[running.play] = true;
    ++_finished;
    StopSignals::removeTree(running.saveDir.c_str());
    std::remove(running.resultFile.c_str());
}

// The frame rate divides by the plays' own seconds added up, so it is the speed of one process:
// four plays of 600 frames in 10 s each give 60, even side by side. Plays a minute uses the wall
// clock and does rise with more jobs.
void AutoPlayRun::progress(bool last) const
{
    long long frames = 0;
    double seconds = 0.0;
    int found = 0;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_haveRow[i]) {
            frames += _rows[i].frames;
            seconds += _rows[i].seconds;
            found += static_cast<int>(_rows[i].findings.size());
        }
    }
    const double wall = nowSeconds() - _startSeconds;
    // On a terminal the line is rewritten in place; in a log, a line every tenth of the run.
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    // 25 plays give a step of 2. Fewer than ten would give 0, which the remainder below cannot
    // divide by, so the step is at least 1.
    const std::size_t step = std::max<std::size_t>(1, _plays.size() / 10);
    if (!terminal && !last && _finished % step != 0) {
        return;
    }
    std::fprintf(stderr, "%splayed %zu/%zu, %d finding%s, %.0f frames a second, %.1f plays a minute%s",
                 terminal ? "\r" : "", _finished, _plays.size(), found, found == 1 ? "" : "s",
                 seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0,
                 wall > 0.0 ? static_cast<double>(_finished) * 60.0 / wall : 0.0, terminal && !last ? "   " : "\n");
    std::fflush(stderr);
}
