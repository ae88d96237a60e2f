#pragma once

#include <string>
#include <vector>

// The rows of a saved game's store file as they are on disk, read without the game's own store
// (which may still hold some in memory): what a replay's digest and the player's checks look at.
class SavedGameRows {
public:
    struct Row {
        std::string key;
        std::string type;
        std::string value;
    };

    // Every row in key order; none when the file cannot be opened or read.
    static std::vector<Row> read(const std::string& databasePath);
};
