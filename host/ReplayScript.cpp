/*
 * Reads and writes a replay as text, with parse() and toText() as counterparts. parse() fills the
 * object's own fields as it goes and hands each input to add(), which keeps `events` in frame
 * order; load() only puts a file read in front of it. For writing, headerText() gives the starting
 * state and lineOf() a single event, and toText() joins them. A command added on one side needs
 * its twin on the other.
 */
#include "ReplayScript.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Keeps a corrupt script from asking for a run of years or a pool that fills the memory.
constexpr int kMaxFrames = 60 * 60 * 60 * 24;
constexpr std::size_t kMaxPool = 1u << 20;

std::string number(float value)
{
    char text[32];
    // Nine significant digits read back as the same float: a replay touches the very point.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Both ends are valid: frame 0 and kMaxFrames itself pass.
bool validFrame(int frame)
{
    return frame >= 0 && frame <= kMaxFrames;
}

} // namespace

// upper_bound finds the place behind the events of the same frame: among frames 10, 20, 20, 30, a
// new 20 goes in just before the 30. A press and a release given for one frame thus keep their
// order.
void ReplayScript::add(const Event& event)
{
    auto at = std::upper_bound(events.begin(), events.end(), event.frame,
                               [](int frame, const Event& e) { return frame < e.frame; });
    events.insert(at, event);
}

// An event may lie past the frame count: "frames 600" with a shot at 700 gives 700.
int ReplayScript::lastFrame() const
{
    int last = frames;
    for (const Event& e : events) {
        last = std::max(last, e.frame);
    }
    return last;
}

// Starts from a fresh script, so that nothing of an earlier parse remains, and a failure resets it
// once more after the message is made. Extra words after a complete command are ignored, except in
// "pool".
bool ReplayScript::parse(const std::string& text, std::string* error)
{
    *this = ReplayScript();
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        }
        *this = ReplayScript();
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The comment is cut before any word is read, so a file name cannot hold a "#". Blank
        // lines are skipped but counted, which keeps the line number in a message right.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream in(line);
        std::string command;
        if (!(in >> command)) {
            continue;
        }
        Event e;
        if (command == "seed") {
            if (!(in >> seed)) return fail("seed needs a number");
        } else if (command == "pool") {
            int value = 0;
            // The loop stops at the first word that is no number. Having reached the end of the
            // line is what tells a finished list from one such as "1 2 x". Each "pool" line adds
            // to the numbers already there.
            while (in >> value) {
                if (pool.size() >= kMaxPool) return fail("pool too long");
                pool.push_back(value);
            }
            if (!in.eof()) return fail("pool takes numbers");
        } else if (command == "time") {
            // Read into a signed number first, so that a negative time can be refused before the
            // cast.
            long long t = 0;
            if (!(in >> t) || t < 0) return fail("time needs seconds");
            time = static_cast<std::time_t>(t);
        } else if (command == "level") {
            if (!(in >> level) || level < 0) return fail("level needs a number");
        } else if (command == "save") {
            // Reads a single word, so the file's name cannot hold a space.
            if (!(in >> save)) return fail("save needs a file");
        } else if (command == "frames") {
            if (!(in >> frames) || !validFrame(frames)) return fail("frames needs a count");
        } else if (command == "down" || command == "move" || command == "up") {
            e.kind = command == "down" ? Event::Kind::DOWN : command == "move" ? Event::Kind::MOVE : Event::Kind::UP;
            if (!(in >> e.frame >> e.x >> e.y) || !validFrame(e.frame)) return fail(command + " needs frame x y");
            add(e);
        } else if (command == "key") {
            std::string state;
            e.kind = Event::Kind::KEY;
            if (!(in >> e.frame >> e.value >> state) || !validFrame(e.frame) || (state != "down" && state != "up")) {
                return fail("key needs frame code down|up");
            }
            e.pressed = state == "down";
            add(e);
        } else if (command == "buy") {
            e.kind = Event::Kind::BUY;
            if (!(in >> e.frame >> e.value) || !validFrame(e.frame)) return fail("buy needs frame id");
            add(e);
        } else if (command == "video") {
            e.kind = Event::Kind::VIDEO;
            if (!(in >> e.frame) || !validFrame(e.frame)) return fail("video needs a frame");
            add(e);
        } else if (command == "videostatus") {
            e.kind = Event::Kind::VIDEO_STATUS;
            if (!(in >> e.frame >> e.value) || !validFrame(e.frame)) return fail("videostatus needs frame status");
            add(e);
        } else if (command == "shot") {
            e.kind = Event::Kind::SHOT;
            if (!(in >> e.frame >> e.file) || !validFrame(e.frame)) return fail("shot needs frame file");
            // A screenshot is a plain file name inside the screenshot folder.
            if (e.file.find('/') != std::string::npos || e.file.find("..") != std::string::npos) {
                return fail("shot takes a plain file name");
            }
            add(e);
        } else {
            return fail("unknown command \"" + command + "\"");
        }
    }
    return true;
}

// A file that cannot be opened leaves the script empty, just as a failed parse does.
bool ReplayScript::load(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot read " + path;
        }
        *this = ReplayScript();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

std::string ReplayScript::headerText() const
{
    std::ostringstream out;
    out << "# bubble game replay\n";
    out << "seed " << seed << "\n";
    out << "time " << static_cast<long long>(time) << "\n";
    // Level 0 and an empty save are the defaults and get no line: parse() restores them by its
    // reset.
    if (level > 0) {
        out << "level " << level << "\n";
    }
    if (!save.empty()) {
        out << "save " << save << "\n";
    }
    // A long pool is split at 32 numbers a line, and parse() joins it again: 70 numbers give lines
    // of 32, 32 and 6.
    for (std::size_t i = 0; i < pool.size(); i += 32) {
        out << "pool";
        for (std::size_t j = i; j < std::min(pool.size(), i + 32); ++j) {
            out << ' ' << pool[j];
        }
        out << "\n";
    }
    out << "frames " << frames << "\n";
    return out.str();
}

// Writes just the fields that the event's kind uses, in the order parse() reads them, and ends
// with a newline.
std::string ReplayScript::lineOf(const Event& e)
{
    std::ostringstream out;
    switch (e.kind) {
    case Event::Kind::DOWN:
    case Event::Kind::MOVE:
    case Event::Kind::UP: {
        const char* name = e.kind == Event::Kind::DOWN ? "down" : e.kind == Event::Kind::MOVE ? "move" : "up";
        out << name << ' ' << e.frame << ' ' << number(e.x) << ' ' << number(e.y) << "\n";
        break;
    }
    case Event::Kind::KEY:
        out << "key " << e.frame << ' ' << e.value << (e.pressed ? " down" : " up") << "\n";
        break;
    case Event::Kind::BUY:
        out << "buy " << e.frame << ' ' << e.value << "\n";
        break;
    case Event::Kind::VIDEO:
        out << "video " << e.frame << "\n";
        break;
    case Event::Kind::VIDEO_STATUS:
        out << "videostatus " << e.frame << ' ' << e.value << "\n";
        break;
    case Event::Kind::SHOT:
        out << "shot " << e.frame << ' ' << e.file << "\n";
        break;
    }
    return out.str();
}

std::string ReplayScript::toText() const
{
    std::string text = headerText();
    for (const Event& e : events) {
        text += lineOf(e);
    }
    return text;
}

bool ReplayScript::saveTo(const std::string& path) const
{
    std::ofstream out(path, std::ios::trunc);
    out << toText();
    return static_cast<bool>(out);
}
