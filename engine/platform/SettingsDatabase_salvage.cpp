// What can still be read of a damaged store file. SQLite reads the rows it reaches (with the
// write-ahead log); a scan of it in key order stops at the first damaged page, so it runs forward
// and backward. The rows on the intact pages past those are read from the pages themselves: every
// page of the file that holds entries of the settings table is decoded, cell by cell, in the
// file format SQLite documents. Deleted rows are wiped from the file (secure_delete), so a row found
// on a page is one the store held, unless a newer copy of that page stands in the log; such pages
// are left to SQLite.
//
// A page whose cell pointers are damaged, or whose header no longer says what it is, is read for
// its records themselves: every place of it is tried as the start of a cell, and a cell counts only
// when it decodes exactly as a row of the settings table (its sizes agree to the byte). The last
// page of a cut file is read as far as it goes.
#include "engine/platform/SettingsDatabase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unordered_set>

namespace engine {

namespace {

using Entry = SettingsDatabase::Entry;
using Type = SettingsDatabase::Type;
using Row = SettingsDatabase::Row;

constexpr std::size_t kFileHeaderSize = 100;
constexpr std::size_t kDefaultPageSize = 4096;
constexpr std::size_t kWalHeaderSize = 32;
constexpr std::size_t kWalFrameHeaderSize = 24;
// B-tree page kinds: a table without rowid keeps its rows in index b-tree pages, whose interior
// cells are rows too.
constexpr unsigned char kIndexInterior = 0x02;
constexpr unsigned char kIndexLeaf = 0x0a;
// The other b-tree kinds: pages of the schema, never of the settings table.
constexpr unsigned char kTableInterior = 0x05;
constexpr unsigned char kTableLeaf = 0x0d;

bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t bigEndian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// SQLite's variable-length integer: 1 to 9 bytes. False when it runs past `end`.
bool readVarint(const unsigned char*& p, const unsigned char* end, std::uint64_t& value)
{
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (p >= end) {
            return false;
        }
        const unsigned char byte = *p++;
        if (i == 8) {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return true;
}

class PageReader {
public:
    PageReader(const std::string& file, std::size_t pageSize, std::size_t usable)
        : _file(file), _pageSize(pageSize), _usable(usable)
    {
    }

    // Whole pages and the part of a last page that a cut left.
    std::size_t pageCount() const { return (_file.size() + _pageSize - 1) / _pageSize; }

    // Page `number` (counted from 1), or null past the end of the file. A page that the file's
    // end cuts short reads as zeros past it.
    const unsigned char* page(std::uint32_t number) const
    {
        if (number == 0 || number > pageCount()) {
            return nullptr;
        }
        const std::size_t at = (number - 1) * _pageSize;
        if (at + _pageSize > _file.size()) {
            if (_lastPage.empty()) {
                _lastPage.assign(_file, at, std::string::npos);
                _lastPage.resize(_pageSize, '\0');
            }
            return reinterpret_cast<const unsigned char*>(_lastPage.data());
        }
        return reinterpret_cast<const unsigned char*>(_file.data()) + at;
    }

    // Where the bytes of page `number` that the file holds end: a cut page's cells past its cut
    // are gone, however its zeros would decode.
    std::size_t heldEnd(std::uint32_t number) const
    {
        const std::size_t at = (number - 1) * _pageSize;
        return std::min(_usable, _file.size() - at);
    }

    // Decodes every cell of an index b-tree page into rows by its cell pointers; a page whose
    // pointers do not all lead to whole rows, or that is no b-tree page at all, has its records
    // searched for instead.
    void readPage(std::uint32_t number, std::vector<Row>& rows) const
    {
        const unsigned char* start = page(number);
        const std::size_t headerAt = number == 1 ? kFileHeaderSize : 0;
        const unsigned char* header = start + headerAt;
        const unsigned char kind = header[0];
        if (kind == kTableInterior || kind == kTableLeaf) {
            return;
        }
        const std::size_t held = heldEnd(number);
        if (kind != kIndexInterior && kind != kIndexLeaf) {
            searchRecords(start, headerAt, held, rows);
            return;
        }
        const std::size_t headerSize = kind == kIndexLeaf ? 8 : 12;
        const std::uint32_t cells = bigEndian(header + 3, 2);
        const unsigned char* pageEnd = start + held;
        const std::size_t pointersEnd = headerAt + headerSize + 2 * static_cast<std::size_t>(cells);
        if (pointersEnd > held) {
            searchRecords(start, headerAt + headerSize, held, rows);
            return;
        }
        std::vector<Row> found;
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = bigEndian(header + headerSize + 2 * i, 2);
            const unsigned char* cell = start + offset;
            if (kind == kIndexInterior) {
                cell += 4; // the left child's page number
            }
            std::string payload;
            Row row;
            if (offset < pointersEnd || offset >= held || !cellPayload(cell, pageEnd, payload) ||
                !rowOf(payload, row)) {
                searchRecords(start, headerAt + headerSize, held, rows);
                return;
            }
            found.push_back(std::move(row));
        }
        for (Row& row : found) {
            rows.push_back(std::move(row));
        }
    }

private:
    // Every place from `from` to the end of the page tried as the start of a cell: a record that
    // decodes to the byte as a row is taken, and the search goes on after it.
    void searchRecords(const unsigned char* start, std::size_t from, std::size_t held, std::vector<Row>& rows) const
    {
        const unsigned char* pageEnd = start + held;
        for (const unsigned char* cell = start + from; cell < pageEnd;) {
            std::string payload;
            Row row;
            std::size_t length = 0;
            if (cellPayload(cell, pageEnd, payload, &length) && rowOf(payload, row)) {
                rows.push_back(std::move(row));
                cell += length;
            } else {
                ++cell;
            }
        }
    }

    // The payload of a cell: the part on the page, and the rest from its chain of overflow pages.
    // `length` (when asked) is what the cell takes on its page.
    bool cellPayload(const unsigned char* cell, const unsigned char* pageEnd, std::string& payload,
                     std::size_t* length = nullptr) const
    {
        const unsigned char* const cellStart = cell;
        std::uint64_t size = 0;
        if (!readVarint(cell, pageEnd, size) || size > _file.size() || size == 0) {
            return false;
        }
        const std::size_t u = _usable;
        const std::size_t maxLocal = (u - 12) * 64 / 255 - 23;
        const std::size_t minLocal = (u - 12) * 32 / 255 - 23;
        std::size_t local = static_cast<std::size_t>(size);
        if (size > maxLocal) {
            const std::size_t k = minLocal + (static_cast<std::size_t>(size) - minLocal) % (u - 4);
            local = k <= maxLocal ? k : minLocal;
        }
        if (cell + local > pageEnd) {
            return false;
        }
        payload.assign(reinterpret_cast<const char*>(cell), local);
        if (length != nullptr) {
            *length = static_cast<std::size_t>(cell - cellStart) + local + (local == size ? 0 : 4);
        }
        if (local == size) {
            return true;
        }
        if (cell + local + 4 > pageEnd) {
            return false;
        }
        std::uint32_t next = bigEndian(cell + local, 4);
        // A chain never holds more pages than the file: a loop ends there.
        for (std::size_t steps = 0; payload.size() < size && steps <= pageCount(); ++steps) {
            const unsigned char* overflow = page(next);
            if (overflow == nullptr) {
                return false;
            }
            const std::size_t take = std::min<std::size_t>(u - 4, static_cast<std::size_t>(size) - payload.size());
            if (heldEnd(next) < 4 + take) {
                return false; // the rest of the value went with a cut
            }
            payload.append(reinterpret_cast<const char*>(overflow + 4), take);
            next = bigEndian(overflow, 4);
        }
        return payload.size() == size;
    }

    // A record of three columns: the key (text), the type (an integer) and the value as the type
    // stores it. Anything else is no row of the settings table.
    static bool rowOf(const std::string& payload, Row& row)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
        const unsigned char* end = p + payload.size();
        const unsigned char* recordStart = p;
        std::uint64_t headerSize = 0;
        if (!readVarint(p, end, headerSize) || headerSize > payload.size()) {
            return false;
        }
        const unsigned char* headerEnd = recordStart + headerSize;
        std::uint64_t serial[3];
        for (std::uint64_t& s : serial) {
            if (p >= headerEnd || !readVarint(p, headerEnd, s)) {
                return false;
            }
        }
        if (p != headerEnd) {
            return false;
        }
        const unsigned char* body = headerEnd;
        std::string key;
        if (serial[0] < 13 || serial[0] % 2 == 0 || !readText(body, end, serial[0], key)) {
            return false;
        }
        long long type = 0;
        if (!readInteger(body, end, serial[1], type)) {
            return false;
        }
        Entry entry;
        switch (type) {
        case static_cast<int>(Type::Integer):
        case static_cast<int>(Type::Boolean):
            if (!readInteger(body, end, serial[2], entry.integer)) {
                return false;
            }
            if (type == static_cast<int>(Type::Boolean)) {
                entry.integer = entry.integer != 0 ? 1 : 0;
            }
            break;
        case static_cast<int>(Type::Float):
        case static_cast<int>(Type::Double):
            if (serial[2] == 0) {
                entry.real = std::numeric_limits<double>::quiet_NaN();
            } else if (serial[2] == 7) {
                if (body + 8 > end) {
                    return false;
                }
                std::uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) {
                    bits = (bits << 8) | body[i];
                }
                std::memcpy(&entry.real, &bits, sizeof bits);
                body += 8;
            } else {
                long long whole = 0;
                if (!readInteger(body, end, serial[2], whole)) {
                    return false;
                }
                entry.real = static_cast<double>(whole);
            }
            break;
        case static_cast<int>(Type::String):
            if (serial[2] < 13 || serial[2] % 2 == 0 || !readText(body, end, serial[2], entry.text)) {
                return false;
            }
            break;
        default:
            return false;
        }
        // A row's sizes add up to its payload exactly: anything else is no record of ours.
        if (body != end) {
            return false;
        }
        entry.type = static_cast<Type>(type);
        row = Row{std::move(key), std::move(entry)};
        return true;
    }

    static bool readText(const unsigned char*& body, const unsigned char* end, std::uint64_t serial, std::string& out)
    {
        const std::uint64_t length = (serial - 13) / 2;
        if (length > static_cast<std::uint64_t>(end - body)) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
        body += length;
        return true;
    }

    static bool readInteger(const unsigned char*& body, const unsigned char* end, std::uint64_t serial, long long& out)
    {
        static constexpr int kBytes[] = {0, 1, 2, 3, 4, 6, 8};
        if (serial == 8 || serial == 9) {
            out = static_cast<long long>(serial - 8);
            return true;
        }
        if (serial < 1 || serial > 6) {
            return false;
        }
        const int bytes = kBytes[serial];
        if (body + bytes > end) {
            return false;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = (value << 8) | body[i];
        }
        // Sign-extend from the stored width.
        const int unused = 64 - 8 * bytes;
        out = static_cast<long long>(value << unused) >> unused;
        body += bytes;
        return true;
    }

    const std::string& _file;
    std::size_t _pageSize;
    std::size_t _usable;
    // The last page of a cut file, made whole with zeros.
    mutable std::string _lastPage;
};

std::size_t pageSizeOf(const std::string& file)
{
    if (file.size() < kFileHeaderSize) {
        return kDefaultPageSize;
    }
    const auto* header = reinterpret_cast<const unsigned char*>(file.data());
    std::size_t size = bigEndian(header + 16, 2);
    if (size == 1) {
        size = 65536;
    }
    // A damaged header: the store always uses the platform's page size.
    const bool powerOfTwo = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    return powerOfTwo ? size : kDefaultPageSize;
}

// The pages that the write-ahead log holds newer copies of: SQLite reads those.
std::unordered_set<std::uint32_t> pagesInLog(const std::string& log, std::size_t pageSize)
{
    std::unordered_set<std::uint32_t> pages;
    for (std::size_t at = kWalHeaderSize; at + kWalFrameHeaderSize + pageSize <= log.size();
         at += kWalFrameHeaderSize + pageSize) {
        pages.insert(bigEndian(reinterpret_cast<const unsigned char*>(log.data()) + at, 4));
    }
    return pages;
}

// The rows SQLite reaches in key order from one end, up to the first error.
void scanInOrder(sqlite3* db, const char* sql, std::vector<Row>& rows, std::unordered_set<std::string>& seen)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        return;
    }
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr) {
            continue;
        }
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Entry entry;
        if (SettingsDatabase::entryOfRow(select, entry) && seen.insert(name).second) {
            rows.emplace_back(std::move(name), std::move(entry));
        }
    }
    sqlite3_finalize(select);
}

} // namespace

std::vector<SettingsDatabase::Row> SettingsDatabase::salvageRows(const std::string& path, const std::string& vfs)
{
    std::vector<Row> rows;
    std::unordered_set<std::string> seen;
    // Read-only: the damaged file and its log stay exactly as they were found. Reading a store of
    // the log's kind makes its log and the log's index beside it; those that were not there before
    // go again, so that a file moved aside stands with exactly the files it was found with.
    const bool hadLog = pathExists(path + "-wal");
    const bool hadIndex = pathExists(path + "-shm");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        vfs.empty() ? nullptr : vfs.c_str()) == SQLITE_OK) {
        scanInOrder(db, "SELECT key, type, value FROM settings ORDER BY key", rows, seen);
        scanInOrder(db, "SELECT key, type, value FROM settings ORDER BY key DESC", rows, seen);
    }
    sqlite3_close_v2(db);
    if (!hadLog) {
        std::remove((path + "-wal").c_str());
    }
    if (!hadIndex) {
        std::remove((path + "-shm").c_str());
    }

    const std::string file = readWhole(path);
    const std::size_t pageSize = pageSizeOf(file);
    const std::size_t reserved = file.size() >= kFileHeaderSize ? static_cast<unsigned char>(file[20]) : 0;
    const std::size_t usable = reserved < pageSize - 480 ? pageSize - reserved : pageSize;
    const std::unordered_set<std::uint32_t> newer = pagesInLog(readWhole(path + "-wal"), pageSize);
    const PageReader reader(file, pageSize, usable);
    std::vector<Row> fromPages;
    for (std::uint32_t number = 1; number <= reader.pageCount(); ++number) {
        if (newer.count(number) == 0) {
            reader.readPage(number, fromPages);
        }
    }
    for (Row& row : fromPages) {
        if (seen.insert(row.first).second) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace engine
