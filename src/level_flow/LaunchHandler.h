#pragma once

#include "engine/app/Application.h"

// The application object the host app's native start creates and hands to the engine. At launch
// it sets up the window and the design resolution, registers the asset search paths, loads the
// language table, keeps the launch counters and first-run keys, sends the start-up events,
// converts the coins of old saves once and runs the first scene; in the background it stops the
// animation and the audio, and resumes both when the app comes back.
class LaunchHandler : public engine::Application {
public:
    LaunchHandler() = default;
    ~LaunchHandler() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr const char* kWindowTitle = "velm_41";
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;
    static constexpr float kTallDesignHeight = 1440.0f;
};
