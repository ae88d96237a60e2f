// The desktop runner: the game in a window, or headless with screenshots and replays.
#include <cstdio>
#include <string>

#include "AutoPlayRun.h"
#include "HostApp.h"
#include "StopSignals.h"

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage());
        return 0;
    }
    // SIGTERM and SIGINT end the run after its frame, with its usual cleanup, and then as killed
    // by the signal.
    StopSignals::install();
    if (options.autoplay) {
        // Each play runs in a process of its own; this one only starts them and reports.
        options.headless = true;
        const int status = AutoPlayRun(options).run();
        StopSignals::endBySignal();
        return status;
    }
    int status = 0;
    {
        HostApp app(options);
        if (!app.start(&error)) {
            std::fprintf(stderr, "bubble_desktop: %s\n", error.c_str());
            return 1;
        }
        status = options.headless ? app.runHeadless() : app.runWindow();
    }
    StopSignals::endBySignal();
    return status;
}
