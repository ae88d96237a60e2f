#pragma once

#include <string>

// SIGTERM and SIGINT as a person who sends them expects: the run ends soon, cleanly, and reads as
// ended by that signal. A program with a frame loop installs the handlers, asks requested()
// between frames, cleans up as on any end, then calls endBySignal(), which raises the signal again
// with its default action. A program without such a loop (the benchmarks) installs immediate
// handlers: the folders it registered are removed in the handler and the signal is raised again
// there.
//
// Registered folders are removed by endBySignal and by the immediate handler with system calls
// only (no allocation), so removal is safe in a handler.
class StopSignals {
public:
    static void install();
    static void installImmediate();
    // The noted signal, 0 while none came.
    static int requested();
    // Removes what is registered, then ends the process as killed by the noted signal (returns
    // when none was noted).
    static void endBySignal();

    // At most a handful of folders, each up to PATH_MAX; later ones are ignored.
    static void removeOnSignal(const std::string& folder);
    static void forget(const std::string& folder);
    // Removes a folder tree with system calls only; false when something stayed.
    static bool removeTree(const char* path);

    // A fresh folder "<TMPDIR or /tmp>/<prefix>XXXXXX", or empty when none can be made.
    static std::string makeTempFolder(const std::string& prefix);
};
