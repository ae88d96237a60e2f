// The desktop runner: the game in a window, or headless with screenshots and replays.
#include <cstdio>
#include <string>

#include "HostApp.h"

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
    HostApp app(options);
    if (!app.start(&error)) {
        std::fprintf(stderr, "bubble_desktop: %s\n", error.c_str());
        return 1;
    }
    return options.headless ? app.runHeadless() : app.runWindow();
}
