#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DesktopHostBridge.h"
#include "HostOptions.h"
#include "HostThread.h"
#include "ReplayScript.h"
#include "engine/app/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;
class DrawListRenderer;

// The desktop host: the Android host app and the engine's window in one. It sets up the saved
// game, the host bridge and the host's own thread, opens a window (or, headless, a picture on
// SDL's offscreen driver), launches the game and drives the engine one frame at a time.
//
// Frames are always 1/60 s of game time and the clock moves with them, in the window too: a play
// is the same for the same starting state and the same inputs at the same frames, so what a
// person plays in the window (--record) replays exactly headless.
class HostApp {
public:
    using LogSink = std::function<void(const std::string& line)>;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // `log` gets the host's lines (the bridge's calls, screenshots, the digest); stderr by default.
    explicit HostApp(HostOptions options, LogSink log = nullptr);
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // Plays this script in place of the options' script file (call before start).
    void useScript(ReplayScript script)
    {
        _script = std::move(script);
        _scriptGiven = true;
    }
    // False with a message when SDL, the window or the script cannot be had.
    bool start(std::string* error);
    // Plays the script to its last frame, writing its screenshots; prints the final digest.
    int runHeadless();
    // Plays in the window until it is closed; saves the recording when asked to.
    int runWindow();

    // An input given now, as the window gives a person's: it reaches the game before the next
    // frame and goes into the recording.
    void input(const ReplayScript::Event& event) { apply(event); }

    // One frame: the script's inputs for it, the engine's frame, the clock, its screenshots.
    void stepFrame();
    void stepFrames(int count);
    // Draws the running scene into the target (the window's back buffer, or the picture).
    void renderFrame();
    // Draws the running scene and returns what the target shows.
    engine::Image drawFrame();
    bool saveScreenshot(const std::string& path);
    // A digest of the final state: what the frame shows (its draw list) and the saved game.
    std::uint64_t digest();
    static std::string digestText(std::uint64_t digest);

    // The app leaves the screen (the window closing) and comes back, as the phone's host tells
    // the engine.
    void enterBackground();
    void enterForeground();

    int frame() const { return _frame; }
    DesktopHostBridge& bridge() { return *_bridge; }
    HostThread& hostThread() { return _hostThread; }
    const engine::DrawList& drawList() const { return _drawList; }
    const ReplayScript& script() const { return _script; }
    // What this run was given, as a script: the starting state and every input it applied (from
    // the window or from its own script) at the frame it reached the game.
    const ReplayScript& recording() const { return _recording; }
    const std::string& saveDir() const { return _saveDir; }

private:
    bool openSaveGame(std::string* error);
    bool openDisplay(std::string* error);
    void apply(const ReplayScript::Event& event);
    void handle(const SDL_Event& event, bool* quit);
    void record(ReplayScript::Event event);
    void log(const std::string& line) const;

    HostOptions _options;
    LogSink _log;
    ReplayScript _script;
    bool _scriptGiven = false;
    ReplayScript _recording;
    std::size_t _nextEvent = 0;
    int _frame = 0;
    std::string _saveDir;
    bool _scratchSave = false;
    std::shared_ptr<DesktopHostBridge> _bridge;
    HostThread _hostThread;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _sdlVideo = false;
    std::unique_ptr<DrawListRenderer> _drawer;
    std::unique_ptr<engine::Application> _game;
    engine::DrawList _drawList;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    bool _mouseDown = false;
    int _shotCount = 0;
};
