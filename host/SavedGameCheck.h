#pragma once

#include <map>
#include <string>
#include <vector>

// What a play must leave in the saved game, read from the saved game's file itself (not through
// the stores, which read a strange value as a sane one): no count of coins, lives, items, dice or
// tickets below 0; the current level moved on by exactly the levels won; every purchase the host
// app reported folded from the journal and delivered, once.
class SavedGameCheck {
public:
    // The saved game as the play starts.
    void atStart(const std::string& saveDir);
    // The faults after a play that won `wins` levels and had these purchase ids reported; the
    // level is looked at only for a play that came to its end (`finished`).
    std::vector<std::string> atEnd(int wins, const std::vector<int>& purchasesReported, bool finished) const;

    // Every row of the saved game: key -> value text.
    static std::map<std::string, std::string> readRows(const std::string& databasePath);

private:
    std::string _saveDir;
    int _level = 1;
};
