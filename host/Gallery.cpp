/*
 * Takes a picture of each chosen screen of the game and runs the screen check on it, each in a
 * forked process of its own. `runAll` lists the jobs, keeps a limited number of processes going
 * and gathers what they found; in each child `runHere` plays the game up to the screen. The fork
 * matters because `runHere` sets process-wide state (search paths, clock, settings, director),
 * which must not carry over from one screen to the next. Child and parent share no memory, so a
 * result travels as a small text file written by `writeResult` and read by `readResult`, together
 * with the child's log and exit status. `writeIndex` turns the gathered results into one page.
 */
#include "Gallery.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "HostApp.h"
#include "MissingResources.h"
#include "ReplayScript.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "settings.db";
// The first scene's own opening (the map's widgets come in over 40 frames) before a screen is
// opened on it.
constexpr int kStartFrames = 60;

// Tabs part the fields and line breaks end the records of a result file, so a text holding either
// would be read back cut short or as another record.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// Goes through the text once, so the `&` of an entity just written is not escaped again. Quotes
// are replaced as well because the result is also put inside attributes.
std::string htmlEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// What a screen's process hands back: one line a field, tab-separated.
void writeResult(const std::string& path, const Gallery::Result& result)
{
    // The group, name, title and size are not written: the parent knows them from the job.
    std::ofstream out(path);
    out << "picture\t" << oneLine(result.picture) << "\n";
    if (!result.failure.empty()) {
        out << "failure\t" << oneLine(result.failure) << "\n";
    }
    for (const ScreenCheck::Finding& finding : result.findings) {
        out << "finding\t" << oneLine(finding.rule) << "\t" << oneLine(finding.path) << "\t" << oneLine(finding.detail)
            << "\n";
    }
}

// Adds to what `result` already holds. A file that is not there, as when the process died early,
// leaves it unchanged, and a line with another first word or too few fields is passed over.
void readResult(const std::string& path, Gallery::Result& result)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) {
            fields.push_back(field);
        }
        if (fields.size() >= 2 && fields[0] == "picture") {
            result.picture = fields[1];
        } else if (fields.size() >= 2 && fields[0] == "failure") {
            result.failure = fields[1];
        } else if (fields.size() >= 4 && fields[0] == "finding") {
            result.findings.push_back({fields[1], fields[2], fields[3]});
        }
    }
}

std::string exitText(int status)
{
    // `runAll` sets an alarm in each child, and one that goes off with no handler ends the process
    // with SIGALRM; that signal is therefore told as a timeout.
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return signal == SIGALRM ? "the screen did not come up in time"
                                 : "the screen's process ended on signal " + std::to_string(signal);
    }
    return "the screen's process ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

// The name is relative to the output folder, so it serves both as the place to save the picture
// and as the link in the index: group "map", name "start" and tall give "map/start-tall.png".
std::string Gallery::pictureName(const GalleryScreen& screen, bool tall)
{
    return screen.group + "/" + screen.name + (tall ? "-tall" : "") + ".png";
}

// Meant for a process of its own, since it changes global state and does not put it back. A
// failure is handed back in the result, with the fields that name the screen already filled in.
Gallery::Result Gallery::runHere(const GalleryScreen& screen, bool tall, const std::string& outDir)
{
    Result result;
    result.group = screen.group;
    result.name = screen.name;
    result.title = screen.title;
    result.tall = tall;
    result.picture = pictureName(screen, tall);

    // `mkdtemp` writes the final name over the X's, so this has to be an array that can be
    // changed. A new folder for each run keeps screens running side by side out of each other's
    // saved game.
    char pattern[] = "/tmp/bubble-gallery-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) {
        result.failure = "cannot make a folder for the saved game";
        return result;
    }
    const std::string saveDir = made;
    HostOptions options;
    options.headless = true;
    options.tallScreen = tall;
    options.level = screen.level;
    options.saveDir = saveDir;
    options.shotsDir = outDir;

    // The saved game as the screen needs it, written before the game opens it; the clock is the
    // one the game will run on, so that deadlines set here mean the same there.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    engine::FileUtils::getInstance()->setWritablePath(saveDir + "/");
    engine::Clock::setFixed(ReplayScript().time);
    // A screen without `prepare` starts from an empty folder. Otherwise the settings are opened
    // and the level set first, so that `prepare` can build on both, and the instance is destroyed
    // before the app is made.
    if (screen.prepare) {
        engine::UserDefault::openAt(saveDir + "/" + kSettingsFile);
        LevelData::setCurrentLevel(screen.level);
        screen.prepare();
        engine::UserDefault::destroyInstance();
    }

    std::error_code ignored;
    fs::create_directories(fs::path(outDir) / screen.group, ignored);
    {
        // The inner block ends the app's life before its save folder is removed below.
        HostApp app(options);
        std::string error;
        if (!app.start(&error)) {
            result.failure = "the game did not start: " + error;
        } else {
            // The order counts: the first scene settles, the screen is opened on it, and then the
            // screen gets its own number of frames to come in.
            app.stepFrames(kStartFrames);
            if (screen.open) {
                screen.open(app);
            }
            app.stepFrames(screen.frames);
            app.saveScreenshot((fs::path(outDir) / result.picture).string());
            engine::Director* director = engine::Director::getInstance();
            const ScreenCheck check(engine::Rect(director->getVisibleOrigin(), director->getVisibleSize()));
            // No frame is stepped between the screenshot and this check, so the findings belong to
            // the picture saved.
            result.findings = check.check(app.drawList(), director->getRunningScene());
        }
    }
    fs::remove_all(saveDir, ignored);
    return result;
}

std::vector<Gallery::Result> Gallery::runAll(const Options& options)
{
    struct Job {
        const GalleryScreen* screen;
        bool tall;
    };
    std::vector<Job> jobs;
    for (const GalleryScreen& screen : galleryScreens()) {
        // `only` matches anywhere in "group/name": "map" picks the whole group "map" and also a
        // screen "shop/mapped".
        if (!options.only.empty() && (screen.group + "/" + screen.name).find(options.only) == std::string::npos) {
            continue;
        }
        if (options.normal) {
            jobs.push_back({&screen, false});
        }
        if (options.tall) {
            jobs.push_back({&screen, true});
        }
    }
    const fs::path resultsDir = fs::path(options.outDir) / ".results";
    std::error_code ignored;
    fs::create_directories(resultsDir, ignored);

    // One slot for each job from the start: processes end in no fixed order, but each result goes
    // to its job's index, so the list keeps the order of the screens.
    std::vector<Result> results(jobs.size());
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    auto logFile = [&](const Job& job) {
        // The same stem as in `pictureName`, so the log lies next to its picture.
        return fs::path(options.outDir) / job.screen->group / (job.screen->name + (job.tall ? "-tall" : "") + ".log");
    };
    auto resultFile = [&](std::size_t index) { return (resultsDir / (std::to_string(index) + ".txt")).string(); };
    // Turns an ended process into its job's result. The pid is dropped from `running`, which frees
    // a place for the next job.
    auto finish = [&](pid_t pid, int status) {
        const std::size_t index = running[pid];
        running.erase(pid);
        Result& result = results[index];
        result.group = jobs[index].screen->group;
        result.name = jobs[index].screen->name;
        result.title = jobs[index].screen->title;
        result.tall = jobs[index].tall;
        readResult(resultFile(index), result);
        // A name the screen asked for that does not ship is a finding as well.
        std::ifstream log(logFile(jobs[index]));
        for (std::string line; std::getline(log, line);) {
            if (MissingResources::isReport(line)) {
                result.findings.push_back({"missing", "the log", line});
            }
        }
        // A failure the child wrote down itself says more than its exit status, so the status is
        // used only when there is none.
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0) && result.failure.empty()) {
            result.failure = exitText(status);
        }
    };
    // Output still buffered at the fork would be copied into each child and written once more from
    // there.
    std::fflush(nullptr);
    // Each round fills the free places and then waits for one process to end; the loop is done
    // when no job is left to start and none is running.
    while (next < jobs.size() || !running.empty()) {
        // With `jobs` at 0 or below, screens still run one at a time; without the lower bound none
        // would be started.
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, options.jobs)) {
            const std::size_t index = next++;
            // A file left by an earlier run would otherwise be read as this job's result if the
            // new process died before writing one.
            fs::remove(resultFile(index), ignored);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::alarm(static_cast<unsigned>(options.timeoutSeconds));
                // What the game and the host log goes beside the picture.
                const fs::path log = logFile(jobs[index]);
                fs::create_directories(log.parent_path(), ignored);
                if (std::FILE* file = std::fopen(log.c_str(), "w")) {
                    ::dup2(::fileno(file), STDOUT_FILENO);
                    ::dup2(::fileno(file), STDERR_FILENO);
                    // Standard output and error hold their own descriptors on the log by now, so
                    // closing the file leaves both open.
                    std::fclose(file);
                }
                const Result result = runHere(*jobs[index].screen, jobs[index].tall, options.outDir);
                writeResult(resultFile(index), result);
                // `_exit` does not flush the C streams, so the last log lines, which the parent
                // searches for missing names, would be lost without this.
                std::fflush(nullptr);
                // The screen's process ends here: nothing of the game is torn down, nothing
                // flushed twice.
                ::_exit(0);
            }
            if (pid < 0) {
                // `next` has already moved on, so the job is not tried again; its failure stands
                // in the results and the others go on.
                results[index].failure = "cannot start a process for the screen";
                continue;
            }
            running[pid] = index;
        }
        int status = 0;
        // Blocks until a child ends, whichever it is, so the parent does not spin while the places
        // are full.
        const pid_t done = ::waitpid(-1, &status, 0);
        if (done > 0 && running.count(done) != 0) {
            finish(done, status);
        } else if (done < 0) {
            // With no child left to wait for, as when the last forks failed, `waitpid` gives -1
            // and the loop ends here.
            break;
        }
    }
    fs::remove_all(resultsDir, ignored);
    return results;
}

// Writes one section per group and one card per screen, with the normal and tall pictures side by
// side. False means that the page could not be opened or that a write failed.
bool Gallery::writeIndex(const std::string& outDir, const std::vector<Result>& results)
{
    std::ofstream page(fs::path(outDir) / "index.html");
    if (!page) {
        return false;
    }
    std::size_t findings = 0;
    for (const Result& result : results) {
        // A failure counts as one finding: a result with two findings and a failure adds 3.
        findings += result.findings.size() + (result.failure.empty() ? 0 : 1);
    }
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens of the game</title>\n"
            "<style>body{font-family:sans-serif;background:#222;color:#eee;margin:2em}"
            "section{margin-bottom:3em}.screen{display:inline-block;vertical-align:top;margin:0 1.5em 2em 0;"
            "max-width:520px}.screen img{width:240px;border:1px solid #555;margin-right:8px;vertical-align:top}"
            ".ok{color:#8c8}.bad{color:#f99}li{font-size:0.85em;margin:0.2em 0}h3{margin:0.3em 0}</style>\n"
            "</head><body>\n<h1>Screens of the game</h1>\n<p>"
         << results.size() << " pictures, " << findings
         << " findings of the screen check. Each screen is shown on a normal (720 x 1280) and a tall "
            "(720 x 1440) screen.</p>\n";
    // A list searched by hand, not a set, so that groups come in the order of the results and not
    // by alphabet.
    std::vector<std::string> groups;
    for (const Result& result : results) {
        if (std::find(groups.begin(), groups.end(), result.group) == groups.end()) {
            groups.push_back(result.group);
        }
    }
    for (const std::string& group : groups) {
        page << "<section><h2>" << htmlEscaped(group) << "</h2>\n";
        std::vector<std::string> names;
        for (const Result& result : results) {
            // The normal and the tall result share a name, which must give one card and not two.
            if (result.group == group && std::find(names.begin(), names.end(), result.name) == names.end()) {
                names.push_back(result.name);
            }
        }
        for (const std::string& name : names) {
            std::string title;
            std::string pictures;
            std::string notes;
            bool clean = true;
            // Gathers both sizes of the screen before anything is written, because the card is
            // marked as having no findings only if neither size has a note.
            for (const Result& result : results) {
                if (result.group != group || result.name != name) {
                    continue;
                }
                title = result.title;
                const std::string height = result.tall ? "tall" : "normal";
                pictures += "<a href=\"" + htmlEscaped(result.picture) + "\"><img src=\"" + htmlEscaped(result.picture) +
                            "\" alt=\"" + htmlEscaped(title + ", " + height) + "\"></a>";
                if (!result.failure.empty()) {
                    notes += "<li>" + height + ": " + htmlEscaped(result.failure) + "</li>";
                    clean = false;
                }
                for (const ScreenCheck::Finding& finding : result.findings) {
                    notes += "<li>" + height + ": <b>" + htmlEscaped(finding.rule) + "</b> " +
                             htmlEscaped(finding.path) + ": " + htmlEscaped(finding.detail) + "</li>";
                    clean = false;
                }
            }
            page << "<div class=\"screen\"><h3>" << htmlEscaped(title) << "</h3>" << pictures
                 << (clean ? "<p class=\"ok\">no findings</p>" : "<ul class=\"bad\">" + notes + "</ul>") << "</div>\n";
        }
        page << "</section>\n";
    }
    page << "</body></html>\n";
    // The stream remembers an earlier failed write, so one test at the end covers the writes
    // above.
    return static_cast<bool>(page);
}
