/*
 * Reads the settings table through a read-only SQLite connection, so a missing file is not created
 * and simply gives no rows.
 */
#include "SavedGameRows.h"

#include <sqlite3.h>

namespace {

std::string columnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // A NULL column becomes empty text, since a std::string cannot be built from a null pointer.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

std::vector<SavedGameRows::Row> SavedGameRows::read(const std::string& databasePath)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, so it is closed here too.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings ORDER BY key", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.push_back({columnText(statement, 0), columnText(statement, 1), columnText(statement, 2)});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
