#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

using Data = std::vector<unsigned char>;

// Resolves relative names through ordered search paths and reads and writes files. Missing files
// are quiet: an empty buffer, an empty string, an empty dictionary, and one line in the log.
// Used from the main thread.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Search paths are tried in order; an absolute name is used as it stands. A search path may be
    // relative to the working directory, and "" is the working directory itself; with no search
    // paths at all, names are looked up in the working directory. A path already in the list is
    // not added again.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    // Moves on whenever the search paths change: caches of what names resolved to start over.
    unsigned int getSearchPathsVersion() const { return _searchPathsVersion; }

    // The full path of the first search path that holds `filename`, or "" when none does.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Writes through a temporary file and a rename, so a reader never sees half a file.
    // A relative path is taken inside the writable path; missing folders are created. Returns
    // false when the write failed, and the file that was there before is then left as it was.
    bool writeStringToFile(const std::string& data, const std::string& path) const;
    bool writeDataToFile(const Data& data, const std::string& path) const;

    // Creates the folder and every missing folder above it; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

    // Where the settings store and the game's own files live; set by the host. By default a
    // per-user data folder ($XDG_DATA_HOME or ~/.local/share, then "bubble-game/").
    // Always ends with '/'. The folder is created when missing; setting "" restores the default.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Reads an XML property list into a dictionary; empty when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, std::size_t size) const;

private:
    FileUtils() = default;
    bool writeBytes(const unsigned char* bytes, std::size_t size, const std::string& path) const;

    std::vector<std::string> _searchPaths;
    unsigned int _searchPathsVersion = 0;
    std::string _writablePath;
};

} // namespace engine
