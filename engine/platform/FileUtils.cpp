/*
 * Finds files through a list of search paths, reads them whole and writes them by renaming a
 * finished temporary file over the target. Reads by name go through fullPathForFilename() and then
 * readWhole(); both write methods meet in writeBytes(), which puts relative names under the
 * writable path and creates the folders on the way. Changing the search paths raises a version
 * number by which caches such as FileCache know their entries are out of date. Failed reads and
 * writes are logged and returned as an empty result or false.
 */
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/PropertyListReader.h"

namespace engine {

namespace {

// The folder under the per-user data folder that holds the settings store and the game's files.
constexpr const char* kDataFolderName = "bubble-game/";
// A new file gets the usual mode of a user's document; a replaced one keeps its own.
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kNewFolderMode = 0755;

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withTrailingSlash(std::string path)
{
    // An empty path stays empty: it stands for the working directory, and a slash would turn it
    // into the root folder.
    if (!path.empty() && path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Creates `path` and every missing folder above it; true when it exists as a folder afterwards.
bool createFolders(const std::string& path)
{
    if (path.empty()) {
        return true;
    }
    std::string partial;
    std::size_t position = 0;
    // For "/a/b" the prefixes are "", "/a" and "/a/b"; the empty one before the root slash is
    // skipped.
    while (position <= path.size()) {
        const std::size_t slash = path.find('/', position);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        partial = path.substr(0, end);
        position = end + 1;
        if (partial.empty() || partial == "." || partial == "..") {
            continue;
        }
        // EEXIST also comes back when a plain file has that name, so the stat after the loop
        // decides whether the path is really a folder.
        if (::mkdir(partial.c_str(), kNewFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && isAbsolute(home)) {
        return home;
    }
    passwd entry {};
    passwd* found = nullptr;
    char buffer[4096];
    // The strings of `entry` lie in `buffer`; returning pw_dir as a std::string copies it before
    // the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && isAbsolute(found->pw_dir)) {
        return found->pw_dir;
    }
    return std::string();
}

std::string defaultWritablePath()
{
    std::string base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && isAbsolute(dataHome)) {
        base = dataHome;
    } else {
        const std::string home = homeFolder();
        if (!home.empty()) {
            base = home + "/.local/share";
        }
    }
    if (base.empty()) {
        log("FileUtils: no home folder; files are written to the working directory");
        return "./";
    }
    return withTrailingSlash(base) + kDataFolderName;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        // write() may take only part of the data: of 100 bytes it may accept 60, and the next pass
        // offers the other 40. On failure errno is left for the caller to report.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool readWhole(const std::string& path, Data& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // Testing the open descriptor, not the path, ensures that the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    Data data;
    // The size is only a hint for the allocation; the loop runs until read() returns 0, so a file
    // that grows meanwhile is still read to its end.
    data.reserve(static_cast<std::size_t>(info.st_size));
    unsigned char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (ok) {
        out = std::move(data);
    }
    return ok;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // Adding the slash first makes "res" and "res/" the same entry. A path already listed keeps
    // its place, even with `front`, and the version does not move.
    const std::string normalised = withTrailingSlash(path);
    if (std::find(_searchPaths.begin(), _searchPaths.end(), normalised) != _searchPaths.end()) {
        return;
    }
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), normalised);
    } else {
        _searchPaths.push_back(normalised);
    }
    ++_searchPathsVersion;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    // Raised here as well as in addSearchPath(), so that setting an empty list also counts as a
    // change; two distinct paths raise it by three.
    ++_searchPathsVersion;
    _searchPaths.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) {
        return std::string();
    }
    // An absolute name comes back without a look at the disk, so a non-empty result does not prove
    // that the file exists; isFileExist() therefore tests it again.
    if (isAbsolute(filename)) {
        return filename;
    }
    if (_searchPaths.empty()) {
        return isRegularFile(filename) ? filename : std::string();
    }
    for (const std::string& searchPath : _searchPaths) {
        std::string candidate = searchPath + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    return !path.empty() && isRegularFile(path);
}

Data FileUtils::getDataFromFile(const std::string& filename) const
{
    Data data;
    const std::string path = fullPathForFilename(filename);
    // An empty file and an unreadable one both give an empty buffer; only the log line tells them
    // apart.
    if (path.empty() || !readWhole(path, data)) {
        log("FileUtils: cannot read \"%s\"", filename.c_str());
        return Data();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    const Data data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const
{
    return writeBytes(reinterpret_cast<const unsigned char*>(data.data()), data.size(), path);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const
{
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeBytes(const unsigned char* bytes, std::size_t size, const std::string& path) const
{
    if (path.empty() || path.back() == '/') {
        log("FileUtils: cannot write \"%s\": not a file name", path.c_str());
        return false;
    }
    const std::string target = isAbsolute(path) ? path : getWritablePath() + path;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
    if (!createFolders(folder)) {
        log("FileUtils: cannot write \"%s\": cannot create its folder (%s)", target.c_str(),
            std::strerror(errno));
        return false;
    }

    // The temporary file sits beside the target so that the rename stays within one file system.
    std::string temporary = target + ".tmp-XXXXXX";
    // mkostemp replaces the six X in place, so `temporary` then holds the real name for the rename
    // and the unlink. The file starts out accessible to its owner only, which is why the mode is
    // set explicitly below.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        log("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(errno));
        return false;
    }
    mode_t mode = kNewFileMode;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600.
        mode = existing.st_mode & 07777;
    }
    // One sync, of the data before the rename: after a crash of the machine the name then
    // stands for the whole new file or still for the whole old one, never for half a file. The
    // rename itself is left to the system (a second sync, of the folder, would only make the new
    // file's name sure sooner, at the cost of another wait on the main thread).
    bool ok = writeAll(fd, bytes, size) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // Saved at once, because close, unlink and log may change errno.
    int reason = ok ? 0 : errno;
    // Some file systems report a failed write only on close, so that also prevents the rename; an
    // earlier reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        log("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(reason));
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const
{
    return createFolders(path);
}

std::string FileUtils::getWritablePath() const
{
    if (!_writablePath.empty()) {
        return _writablePath;
    }
    // Worked out anew on each call while no path is set, so the folder is created again if it has
    // gone. When that fails, the path is returned all the same.
    const std::string path = defaultWritablePath();
    if (!createFolders(path)) {
        log("FileUtils: cannot create the data folder \"%s\"", path.c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path)
{
    // An empty path stays empty here, which getWritablePath() reads as a request for the default.
    _writablePath = withTrailingSlash(path);
    if (!_writablePath.empty() && !createFolders(_writablePath)) {
        log("FileUtils: cannot create the writable folder \"%s\"", _writablePath.c_str());
    }
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    Data data;
    // Calls readWhole() rather than getDataFromFile(), so a missing file is logged once, as a
    // property list.
    if (path.empty() || !readWhole(path, data)) {
        log("FileUtils: cannot read the property list \"%s\"", filename.c_str());
        return ValueMap();
    }
    ValueMap map;
    std::string error;
    if (!PropertyListReader::parse(reinterpret_cast<const char*>(data.data()), data.size(), map, error)) {
        log("FileUtils: the property list \"%s\" is malformed: %s", filename.c_str(), error.c_str());
        return ValueMap();
    }
    return map;
}

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size) const
{
    ValueMap map;
    std::string error;
    if (!PropertyListReader::parse(data, size, map, error)) {
        log("FileUtils: a property list is malformed: %s", error.c_str());
        // Whatever the parser had stored in `map` before the error is dropped, so the caller never
        // gets part of a list.
        return ValueMap();
    }
    return map;
}

} // namespace engine
