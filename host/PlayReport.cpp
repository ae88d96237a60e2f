/*
 * Turns the collected rows into an aligned table for a person, a summary with the findings, and a
 * CSV with one line a play. text() builds the table, then appends summary() and, when it is not
 * empty, difficulty(); write() puts that text and csv() on disk. Totals are not stored: each call
 * walks the rows again. Outcomes are compared as plain strings, so "won", "lost" and "stuck" must
 * be spelled exactly so where the rows are filled.
 */
#include "PlayReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string fixed(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Quotes a field only when it holds a comma, a quote or a newline, and doubles the quotes inside:
// a,"b" becomes "a,""b""". A newline turns into a space, so that a record stays on one line.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c == '\n' ? ' ' : c);
    }
    return quoted + "\"";
}

// Text as wide as the column or wider comes back whole, with no blank after it: a long name shifts
// its row but loses nothing.
std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The plan of a play that plays to the win (levelExitName of the way out WIN_CONTINUE).
constexpr const char* kWinPlan = "win and continue";
constexpr int kLevelsARow = 100;

} // namespace

// Counts findings, not rows: a row with three adds three. The findings of a known row are left out
// unless `includeKnown` is set.
int PlayReport::findingCount(bool includeKnown) const
{
    int count = 0;
    for (const Row& row : _rows) {
        if (includeKnown || !row.known) {
            count += static_cast<int>(row.findings.size());
        }
    }
    return count;
}

long long PlayReport::totalFrames() const
{
    long long frames = 0;
    for (const Row& row : _rows) {
        frames += row.frames;
    }
    return frames;
}

double PlayReport::playSeconds() const
{
    double seconds = 0.0;
    for (const Row& row : _rows) {
        seconds += row.seconds;
    }
    return seconds;
}

std::string PlayReport::text(double wallSeconds) const
{
    std::ostringstream out;
    out << padded("play", 28) << padded("mode", 6) << padded("shots", 7) << padded("used", 6) << padded("result", 9)
        << padded("stuck", 7) << padded("seconds", 9) << "way out\n";
    // The last column falls back on the plan when the play took no way out, so it can show an
    // intention and not a result.
    for (const Row& row : _rows) {
        const bool stuck = row.outcome == "stuck";
        out << padded(row.play, 28) << padded(std::to_string(row.mode), 6) << padded(std::to_string(row.shotsAllowed), 7)
            << padded(std::to_string(row.shotsUsed), 6) << padded(row.outcome, 9) << padded(stuck ? "yes" : "no", 7)
            << padded(fixed(row.seconds, 2), 9) << (row.exits.empty() ? row.plan : row.exits) << "\n";
    }
    out << "\n" << summary(wallSeconds);
    const std::string curve = difficulty();
    if (!curve.empty()) {
        out << "\n" << curve;
    }
    return out.str();
}

std::string PlayReport::difficulty() const
{
    struct Hundred {
        int plays = 0;
        int won = 0;
        double spare = 0.0;
        double leastSpare = 1.0;
    };
    std::map<int, Hundred> hundreds;
    for (const Row& row : _rows) {
        if (row.plan != kWinPlan || row.level < 1) {
            continue;
        }
        // Integer division makes the groups: levels 1 to 99 share index 0, levels 100 to 199 index
        // 1. The label's start is raised to 1 for the first group, which gives "1-99" and then
        // "100-199".
        Hundred& hundred = hundreds[row.level / kLevelsARow];
        ++hundred.plays;
        // A win that took more shots than the level allows is a play but not a win here, so this
        // count can be lower than the summary's. With 20 shots allowed and 15 up to the win, the
        // spare share is 5 / 20 = 0.25.
        if (row.outcome == "won" && row.shotsAllowed > 0 && row.shotsToWin <= row.shotsAllowed) {
            ++hundred.won;
            const double spare = static_cast<double>(row.shotsAllowed - row.shotsToWin) / row.shotsAllowed;
            hundred.spare += spare;
            hundred.leastSpare = std::min(hundred.leastSpare, spare);
        }
    }
    if (hundreds.empty()) {
        return {};
    }
    std::ostringstream out;
    out << "difficulty, per hundred levels, of the plays to the win:\n"
        << padded("levels", 12) << padded("plays", 7) << padded("won", 6) << "spare shots (mean, least)\n";
    for (const auto& [index, hundred] : hundreds) {
        const int first = std::max(1, index * kLevelsARow);
        const std::string levels = std::to_string(first) + "-" + std::to_string(index * kLevelsARow + kLevelsARow - 1);
        out << padded(levels, 12) << padded(std::to_string(hundred.plays), 7) << padded(std::to_string(hundred.won), 6)
            << (hundred.won > 0 ? fixed(hundred.spare / hundred.won, 2) + "  " + fixed(hundred.leastSpare, 2) : "-") << "\n";
    }
    return out.str();
}

std::string PlayReport::summary(double wallSeconds) const
{
    std::ostringstream out;
    int won = 0;
    int lost = 0;
    for (const Row& row : _rows) {
        // Other outcomes show only in the total number of plays.
        won += row.outcome == "won" ? 1 : 0;
        lost += row.outcome == "lost" ? 1 : 0;
    }
    // Frames are rated against the plays' own seconds but plays against the wall clock: 30 plays
    // in 90 s of wall time read 20.0 a minute. A time of zero prints 0 and avoids the division.
    const double playSeconds = this->playSeconds();
    out << _rows.size() << " plays: " << won << " won, " << lost << " lost; " << totalFrames() << " frames in "
        << fixed(playSeconds, 1) << " s of play, "
        << fixed(playSeconds > 0.0 ? static_cast<double>(totalFrames()) / playSeconds : 0.0, 0) << " frames a second, "
        << fixed(wallSeconds > 0.0 ? static_cast<double>(_rows.size()) * 60.0 / wallSeconds : 0.0, 1)
        << " plays a minute\n";
    bool any = false;
    for (const Row& row : _rows) {
        if (row.findings.empty()) {
            continue;
        }
        if (!any) {
            out << "\nfindings:\n";
            any = true;
        }
        out << "- " << row.play << (row.known ? " (a known case)" : "") << "\n";
        for (const std::string& finding : row.findings) {
            out << "    " << finding << "\n";
        }
        out << "    replay: " << row.replay << "\n";
        if (!row.screenshot.empty()) {
            out << "    screenshot: " << row.screenshot << "\n";
        }
        if (!row.scene.empty()) {
            out << "    scene: " << row.scene << "\n";
        }
    }
    return out.str();
}

std::string PlayReport::csv() const
{
    std::ostringstream out;
    out << "play,level,mode,shots_allowed,shots_used,shots_to_win,result,stuck,seconds,frames,plan,ways_out,findings,"
           "known,replay,digest\n";
    // The fields must keep the order of the header line above. The findings of a row share one
    // field, joined by " | ".
    for (const Row& row : _rows) {
        std::string findings;
        for (const std::string& finding : row.findings) {
            findings += findings.empty() ? finding : " | " + finding;
        }
        out << csvField(row.play) << ',' << row.level << ',' << row.mode << ',' << row.shotsAllowed << ','
            << row.shotsUsed << ',' << row.shotsToWin << ',' << row.outcome << ','
            << (row.outcome == "stuck" ? "yes" : "no") << ','
            << fixed(row.seconds, 3) << ',' << row.frames << ',' << csvField(row.plan) << ',' << csvField(row.exits)
            << ',' << csvField(findings) << ',' << (row.known ? "yes" : "no") << ',' << csvField(row.replay) << ','
            << row.digest << "\n";
    }
    return out.str();
}

std::string PlayReport::csvPathOf(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // "out/report.txt" gives "out/report.csv", while "report.log" gives "report.log.csv".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && path.substr(dot) == ".txt") {
        return path.substr(0, dot) + ".csv";
    }
    return path + ".csv";
}

// Replaces both files. The table is tried even when the text file could not be opened, and one
// failed stream makes the result false.
bool PlayReport::write(const std::string& path, double wallSeconds) const
{
    std::ofstream text(path, std::ios::trunc);
    text << this->text(wallSeconds);
    std::ofstream table(csvPathOf(path), std::ios::trunc);
    table << csv();
    return static_cast<bool>(text) && static_cast<bool>(table);
}
