/*
 * Keeps a fixed table of folder paths and removes those folders when SIGTERM or SIGINT ends the
 * process. One handler just records the signal for a program that polls requested() and later
 * calls endBySignal(); the other removes and raises again on the spot. Both routes share
 * removeRegistered, and the table lives in static storage so that a handler can read it without
 * allocating.
 */
#include "StopSignals.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxFolders = 8;
// A folder tree deeper than this is not ours.
constexpr int kMaxDepth = 16;

volatile std::sig_atomic_t noted = 0;
char folders[kMaxFolders][PATH_MAX];
volatile std::sig_atomic_t folderUsed[kMaxFolders];

// Layout of the records SYS_getdents64 writes. The name runs on past its one declared char to a
// terminating zero, so the next record is found by reclen, not by sizeof.
struct LinuxDirent {
    unsigned long long ino;
    long long off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

// Empties and removes the entry `name` of the folder `parent`: getdents64, unlinkat and the like
// take no lock and allocate nothing.
bool removeAt(int parent, const char* name, int depth)
{
    // Without flags this removes files and symbolic links, the link itself and not its target; a
    // directory fails here and is emptied below.
    if (::unlinkat(parent, name, 0) == 0) {
        return true;
    }
    if (depth >= kMaxDepth) {
        return false;
    }
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    bool ok = true;
    // Aligned for the 64-bit fields read through the cast. Each level of recursion holds its own
    // buffer on the stack, which kMaxDepth bounds.
    alignas(8) char buffer[4096];
    // Each pass lists the folder from its start and removes what it finds; a pass that finds
    // nothing but "." and ".." ends it.
    bool found = true;
    // A failed removal clears ok, which ends the loop after the current pass; otherwise an entry
    // that cannot be removed would be found again forever.
    while (ok && found) {
        found = false;
        ::lseek(folder, 0, SEEK_SET);
        while (true) {
            const long read = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer);
            if (read <= 0) {
                ok = ok && read == 0;
                break;
            }
            for (long at = 0; at < read;) {
                const auto* entry = reinterpret_cast<const LinuxDirent*>(buffer + at);
                at += entry->reclen;
                if (std::strcmp(entry->name, ".") == 0 || std::strcmp(entry->name, "..") == 0) {
                    continue;
                }
                found = true;
                // The call stands left of the && so that later entries are still tried after a
                // failure.
                ok = removeAt(folder, entry->name, depth + 1) && ok;
            }
        }
    }
    ::close(folder);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 && ok;
}

void removeRegistered()
{
    for (int i = 0; i < kMaxFolders; ++i) {
        if (folderUsed[i] != 0) {
            StopSignals::removeTree(folders[i]);
            folderUsed[i] = 0;
        }
    }
}

void note(int signal)
{
    if (noted == 0) {
        // The first signal wins: SIGINT followed by SIGTERM still reads as SIGINT.
        noted = signal;
    }
}

void endNow(int signal)
{
    removeRegistered();
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so the default action takes effect once
    // this returns.
    std::raise(signal);
}

void installHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

void StopSignals::install()
{
    installHandler(&note);
}

void StopSignals::installImmediate()
{
    installHandler(&endNow);
}

int StopSignals::requested()
{
    return noted;
}

void StopSignals::endBySignal()
{
    const int signal = noted;
    if (signal == 0) {
        return;
    }
    removeRegistered();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // The default action of these signals ends the process; should it be blocked, end anyway.
    std::_Exit(128 + signal);
}

void StopSignals::removeOnSignal(const std::string& folder)
{
    // The copy needs size() + 1 bytes for the terminator, so a path of exactly PATH_MAX characters
    // does not fit.
    if (folder.empty() || folder.size() >= PATH_MAX) {
        return;
    }
    for (int i = 0; i < kMaxFolders; ++i) {
        if (folderUsed[i] == 0) {
            // The path is written before its flag, because removal skips slots whose flag is 0.
            std::memcpy(folders[i], folder.c_str(), folder.size() + 1);
            folderUsed[i] = 1;
            return;
        }
    }
}

void StopSignals::forget(const std::string& folder)
{
    for (int i = 0; i < kMaxFolders; ++i) {
        // Matches the exact text registered: "/tmp/a/" does not release "/tmp/a". A folder
        // registered twice loses both slots.
        if (folderUsed[i] != 0 && folder == folders[i]) {
            folderUsed[i] = 0;
        }
    }
}

bool StopSignals::removeTree(const char* path)
{
    // A relative path is resolved against the working directory at the time of removal, not of
    // registration.
    return removeAt(AT_FDCWD, path, 0);
}

std::string StopSignals::makeTempFolder(const std::string& prefix)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + prefix + "XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return "";
    }
    return pattern;
}
