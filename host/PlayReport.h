#pragma once

#include <string>
#include <vector>

// What a run of the player found, one row a play: the level, its mode, the shots it allows and
// the shots used, how it ended, whether it was stuck, the machine time; and every finding with
// the files that replay it. As a table a person reads and as CSV.
class PlayReport {
public:
    struct Row {
        std::string play;       // "level 12", "home 3 (level 40)"
        int level = 0;
        int mode = 0;
        int shotsAllowed = 0;
        int shotsUsed = 0;
        // The shots the won entry took up to its win (0 when none was won).
        int shotsToWin = 0;
        std::string plan;       // the way out it was to take
        std::string exits;      // the ways out it took, "; "-joined
        std::string outcome;    // won, lost, left, stuck, ghost, endless, crash
        int frames = 0;
        double seconds = 0.0;
        // Findings: stuck, ghost, a saved-game fault, a payment fault, a crash; "kind: what".
        std::vector<std::string> findings;
        // The replay of the play, and its screenshot and scene when it found something.
        std::string replay;
        std::string screenshot;
        std::string scene;
        int screensOpened = 0;
        // The digest of the play's last frame and saved game: its replay prints the same.
        std::string digest;
        // Findings excused by the list of known cases.
        bool known = false;
    };

    void add(Row row) { _rows.push_back(std::move(row)); }
    const std::vector<Row>& rows() const { return _rows; }

    std::string text(double wallSeconds) const;
    // The totals (frames a second, plays a minute) and the findings: the text after its table.
    std::string summary(double wallSeconds) const;
    // The levels' difficulty per hundred levels, from the plays that played to the win: how many
    // were won within their shots and the share of the shots the player kept to spare. Empty
    // when no play played to the win.
    std::string difficulty() const;
    std::string csv() const;
    // The text at `path` and the CSV beside it ("report.txt" -> "report.csv", else path + ".csv").
    bool write(const std::string& path, double wallSeconds) const;
    static std::string csvPathOf(const std::string& path);

    int findingCount(bool includeKnown) const;
    long long totalFrames() const;
    double playSeconds() const;

private:
    std::vector<Row> _rows;
};
