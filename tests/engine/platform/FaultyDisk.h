#pragma once

// An SQLite file layer over the platform's own that makes the disk misbehave on request: a store
// file that can only be read, a folder in which nothing can be created, a disk that is full. Tests
// run as any user, root too, for whom a read-only file is still writable. It stands between
// SQLite and the disk only: the store's log of pending changes is a file of its own.

#include <atomic>
#include <sqlite3.h>
#include <unistd.h>

namespace engine_test {

class FaultyDisk {
public:
    enum class Mode { Normal, ReadOnlyFile, ReadOnlyFolder, Full };

    static constexpr const char* kName = "faulty-disk";

    // Registers the layer once; returns its name for sqlite3_open_v2 and the settings store.
    static const char* install()
    {
        static const bool installed = [] {
            real() = sqlite3_vfs_find(nullptr);
            sqlite3_vfs& vfs = layer();
            vfs.iVersion = 2;
            vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
            vfs.mxPathname = real()->mxPathname;
            vfs.zName = kName;
            vfs.xOpen = open;
            vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
                return mode() == Mode::ReadOnlyFolder ? SQLITE_IOERR_DELETE : real()->xDelete(real(), name, syncDir);
            };
            vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
                return real()->xAccess(real(), name, flags, out);
            };
            vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
                return real()->xFullPathname(real(), name, size, out);
            };
            vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return real()->xDlOpen(real(), name); };
            vfs.xDlError = [](sqlite3_vfs*, int size, char* out) { real()->xDlError(real(), size, out); };
            vfs.xDlSym = [](sqlite3_vfs*, void* handle, const char* symbol) {
                return real()->xDlSym(real(), handle, symbol);
            };
            vfs.xDlClose = [](sqlite3_vfs*, void* handle) { real()->xDlClose(real(), handle); };
            vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) { return real()->xRandomness(real(), size, out); };
            vfs.xSleep = [](sqlite3_vfs*, int micros) { return real()->xSleep(real(), micros); };
            vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return real()->xCurrentTime(real(), out); };
            vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return real()->xGetLastError(real(), size, out); };
            vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
                return real()->xCurrentTimeInt64(real(), out);
            };
            return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
        }();
        return installed ? kName : nullptr;
    }

    // Atomic: the store's writer thread meets the disk while the test changes its mode.
    static std::atomic<Mode>& mode()
    {
        static std::atomic<Mode> current{Mode::Normal};
        return current;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_vfs*& real()
    {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static sqlite3_vfs& layer()
    {
        static sqlite3_vfs vfs{};
        return vfs;
    }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File* faulty = reinterpret_cast<File*>(file);
        faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
        faulty->base.pMethods = nullptr;
        const bool mainFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        // In a read-only folder no file can be made: the log and the journal fail.
        if (mode() == Mode::ReadOnlyFolder && !mainFile && name != nullptr && ::access(name, F_OK) != 0) {
            return SQLITE_CANTOPEN;
        }
        if (mode() == Mode::ReadOnlyFile && mainFile) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = real()->xOpen(real(), name, faulty->real, flags, outFlags);
        if (rc == SQLITE_OK) {
            faulty->base.pMethods = methods(faulty->real->pMethods->iVersion);
        }
        return rc;
    }

    static const sqlite3_io_methods* methods(int version)
    {
        static sqlite3_io_methods table = [] {
            sqlite3_io_methods m{};
            m.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
            m.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
                return inner(f)->pMethods->xRead(inner(f), out, amount, offset);
            };
            m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                if (mode() == Mode::Full) {
                    return SQLITE_FULL;
                }
                return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); };
            m.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); };
            m.xLock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); };
            m.xUnlock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return inner(f)->pMethods->xFileControl(inner(f), op, arg);
            };
            m.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
            };
            m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                // The index of the log is a file of the folder too.
                if (mode() == Mode::ReadOnlyFolder) {
                    return SQLITE_READONLY_CANTINIT;
                }
                // A full disk cannot grow the index either: a store opened then cannot even be
                // read through its log, as on a real disk.
                if (mode() == Mode::Full && extend != 0) {
                    return SQLITE_IOERR_SHMSIZE;
                }
                return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
            };
            return m;
        }();
        table.iVersion = version < 3 ? version : 3;
        return &table;
    }
};

} // namespace engine_test
