/*
 * Runs the game on a desktop through SDL. start() prepares the saved game, clock, random seeds,
 * bridge and display in that order and launches the game; then either a script drives it without a
 * window or live input drives it in one. Both kinds of input meet in apply(), which records them
 * and passes them on, and stepFrame() moves the game by one frame. Time and seeds are fixed and
 * inputs are tied to frame numbers, so a recording can be replayed and its digest compared.
 */
#include "HostApp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <SDL.h>

#include "DrawListRenderer.h"
#include "Fnv.h"
#include "GameLaunch.h"
#include "SavedGameRows.h"
#include "SceneProbe.h"
#include "StopSignals.h"
#include "board/LayerBubbleBoard.h"
#include "engine/app/GLView.h"
#include "engine/base/Clock.h"
#include "engine/base/Randomness.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetDrawings.h"
#include "level_data/LevelData.h"
#include "store/PurchaseLedger.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;
// A tall screen changes only the height; the width stays at 720.
constexpr int kTallDesignHeight = 1440;
constexpr const char* kWindowTitle = "velm_41";
// The name the saved game has inside its folder. A save named by a script is copied to this name,
// whatever it was called.
constexpr const char* kSettingsFile = "settings.db";
// A window may take this share of the screen's usable height.
constexpr float kScreenShare = 0.9f;
// Mouse and script share one touch id, so the game sees a single finger.
constexpr int kTouchId = 0;

using fnv::mix;
using fnv::mixText;

// Positions are hashed to a hundredth of a point: the same play gives the same floats, and a
// hundredth is far below what a person sees.
std::uint64_t fnvNumber(std::uint64_t hash, float value)
{
    // 12.341 and 12.344 both become 1234 and hash alike. Rounding to an integer also makes 0.0 and
    // -0.0 equal, which their raw bytes are not.
    const long long rounded = std::llround(static_cast<double>(value) * 100.0);
    return mix(hash, &rounded, sizeof rounded);
}

// Items are mixed in list order, so the same items drawn in another order give another hash.
std::uint64_t hashDrawList(std::uint64_t hash, const engine::DrawList& list)
{
    for (const engine::DrawItem& item : list.items()) {
        // Widened to int so that the number of bytes hashed does not depend on the enum's
        // underlying type.
        const int kind = static_cast<int>(item.kind);
        hash = mix(hash, &kind, sizeof kind);
        for (float v : {item.transform.a, item.transform.b, item.transform.c, item.transform.d, item.transform.tx,
                        item.transform.ty, item.rect.origin.x, item.rect.origin.y, item.rect.size.width,
                        item.rect.size.height}) {
            hash = fnvNumber(hash, v);
        }
        // Colours are hashed as raw bytes, so their type must stay free of padding and pointers,
        // or equal pictures could hash differently.
        hash = mix(hash, &item.colour, sizeof item.colour);
        hash = mix(hash, &item.colourEnd, sizeof item.colourEnd);
        if (item.texture) {
            // The path stands for the texture, because a pointer would differ from run to run. A
            // changed image under the same path does not change the hash.
            hash = mixText(hash, item.texture->getPath());
        }
        if (item.kind == engine::DrawItem::Kind::TEXT) {
            // The string is kept by the list, not by the item, so it has to be asked for.
            hash = mixText(hash, list.textOf(item).text);
        }
    }
    return hash;
}

// Every row of the saved game, in key order.
std::uint64_t hashSavedGame(std::uint64_t hash, const std::string& databasePath)
{
    for (const SavedGameRows::Row& row : SavedGameRows::read(databasePath)) {
        // The type is mixed in too, so a value that keeps its text but changes its type changes
        // the digest.
        hash = mixText(mixText(mixText(hash, row.key), row.type), row.value);
    }
    return hash;
}

// The user's own saved game, kept between runs.
std::string userDataDir()
{
    // A variable that is set but empty counts as unset. With neither variable the folder is
    // relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::string(data) + "/bubble-game";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/bubble-game";
    }
    return ".bubble-game";
}

engine::EventKeyboard::KeyCode keyCodeOf(SDL_Keycode key)
{
    using Code = engine::EventKeyboard::KeyCode;
    // Letters and digits are mapped by distance: SDLK_c is 2 past SDLK_a and gives KEY_A + 2. This
    // needs both enums to keep each range contiguous and in order.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Code>(static_cast<int>(Code::KEY_A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Code>(static_cast<int>(Code::KEY_0) + (key - SDLK_0));
    }
    switch (key) {
    case SDLK_ESCAPE:
        // Escape plays the part of the device's back key.
        return Code::KEY_BACK;
    case SDLK_RETURN:
        return Code::KEY_ENTER;
    case SDLK_SPACE:
        return Code::KEY_SPACE;
    case SDLK_BACKSPACE:
        return Code::KEY_BACKSPACE;
    case SDLK_TAB:
        return Code::KEY_TAB;
    case SDLK_DELETE:
        return Code::KEY_DELETE;
    case SDLK_LEFT:
        return Code::KEY_LEFT_ARROW;
    case SDLK_RIGHT:
        return Code::KEY_RIGHT_ARROW;
    case SDLK_UP:
        return Code::KEY_UP_ARROW;
    case SDLK_DOWN:
        return Code::KEY_DOWN_ARROW;
    case SDLK_LCTRL:
        return Code::KEY_LEFT_CTRL;
    case SDLK_RCTRL:
        return Code::KEY_RIGHT_CTRL;
    case SDLK_LSHIFT:
        return Code::KEY_LEFT_SHIFT;
    case SDLK_RSHIFT:
        return Code::KEY_RIGHT_SHIFT;
    default:
        // handle() drops keys that map to this, so they are neither recorded nor sent to the game.
        return Code::KEY_NONE;
    }
}

} // namespace

HostApp::HostApp(HostOptions options, LogSink log)
    : _options(std::move(options)), _log(std::move(log))
{
    // log() calls the sink without a test, so there must be one. The default writes to stderr,
    // which leaves stdout to the digest and the target list.
    if (!_log) {
        _log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
}

// Takes things down in reverse order of dependence: the game and its scenes first, while bridge,
// renderer and saved game still exist, then the display, then the process-wide clock and random
// source, and the saved game last.
HostApp::~HostApp()
{
    _hostThread.drain();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setOpenGLView(nullptr);
    _game.reset();
    engine::HostBridge::setCurrent(nullptr);
    // The captured items hold textures and the drawer holds the renderer, so both go before the
    // renderer is destroyed.
    _drawList.clear();
    _drawer.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    // The software renderer draws into this surface, so the surface must outlive it. The same
    // holds for the window and its renderer below.
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    // Only a subsystem that was really started is shut down; a headless run may have gone on
    // without it.
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (engine::Clock::isFixed()) {
        engine::Clock::useSystemClock();
    }
    engine::Randomness::useSystemSource();
    // The purchase journal lives beside this run's saved game.
    PurchaseLedger::close();
    // The store is closed before its folder is removed.
    engine::UserDefault::destroyInstance();
    if (_scratchSave) {
        std::error_code ignored;
        fs::remove_all(_saveDir, ignored);
        // Forgotten only after the removal, so a signal that comes in between still finds the
        // folder on the list.
        StopSignals::forget(_saveDir);
    }
}

void HostApp::log(const std::string& line) const
{
    _log(line);
}

// Chooses the folder in this order: the one named in the options, a scratch one for headless runs,
// the user's own. It reads _script.save, so the script must be loaded first, and `error` must not
// be null; start() sees to both.
bool HostApp::openSaveGame(std::string* error)
{
    std::error_code failure;
    if (!_options.saveDir.empty()) {
        _saveDir = _options.saveDir;
    } else if (_options.headless) {
        // A headless run starts from a saved game of its own, unless its script names one; the
        // folder goes with the run, also when a signal ends it.
        _saveDir = StopSignals::makeTempFolder("bubble-host-");
        if (_saveDir.empty()) {
            *error = "cannot make a scratch folder for the saved game";
            return false;
        }
        // Marks the folder as this run's to delete. A folder given in the options or the user's
        // own never gets this mark.
        _scratchSave = true;
        StopSignals::removeOnSignal(_saveDir);
    } else {
        _saveDir = userDataDir();
    }
    fs::create_directories(_saveDir, failure);
    const std::string database = _saveDir + "/" + kSettingsFile;
    if (!_script.save.empty()) {
        fs::path from = _script.save;
        // A relative save is looked up beside its script: plays/a.txt naming a.db means
        // plays/a.db. When the script did not come from a file, the working directory counts.
        if (from.is_relative() && !_options.script.empty()) {
            from = fs::path(_options.script).parent_path() / from;
        }
        // Done before the store opens the database. Whatever the folder held under that name is
        // replaced.
        fs::copy_file(from, database, fs::copy_options::overwrite_existing, failure);
        if (failure) {
            *error = "cannot copy the saved game " + from.string() + ": " + failure.message();
            return false;
        }
    }
    engine::FileUtils::getInstance()->setWritablePath(_saveDir + "/");
    engine::UserDefault::openAt(database);
    return true;
}

// Ends with a renderer, a drawer and a view in both modes. Headless runs draw into a surface in
// memory, the others into a window; only the creation differs.
bool HostApp::openDisplay(std::string* error)
{
    const int designHeight = _options.tallScreen ? kTallDesignHeight : kDesignHeight;
    if (_options.headless) {
        // The offscreen driver needs no display; the picture is drawn by the software renderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // SDL would turn SIGTERM and SIGINT into a quit event that only a window polls: the host
    // takes them itself (StopSignals), so that a headless run ends on them too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _sdlVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A failed start of video ends only a windowed run, since the headless path needs no more than
    // a memory surface.
    if (!_sdlVideo && !_options.headless) {
        *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    float scale = _options.scale;
    if (_options.headless) {
        // Without a scale a headless picture has the design size, 720x1280; a scale of 0.5 gives
        // 360x640.
        scale = scale > 0.0f ? scale : 1.0f;
        _pixelWidth = static_cast<int>(std::lround(kDesignWidth * scale));
        _pixelHeight = static_cast<int>(std::lround(designHeight * scale));
        _surface = SDL_CreateRGBSurfaceWithFormat(0, _pixelWidth, _pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    } else {
        // Fits the window to the screen but never enlarges it. With 1000 usable points the scale
        // is 1000 * 0.9 / 1280 = 0.703, so the window is 506x900; with 1600 it would be 1.125 and
        // is capped at 1.
        if (scale <= 0.0f) {
            SDL_Rect usable{0, 0, kDesignWidth, designHeight};
            SDL_GetDisplayUsableBounds(0, &usable);
            scale = std::min(1.0f, static_cast<float>(usable.h) * kScreenShare / static_cast<float>(designHeight));
        }
        _window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(std::lround(kDesignWidth * scale)),
                                   static_cast<int>(std::lround(designHeight * scale)), 0);
        if (_window == nullptr) {
            *error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        const Uint32 flags = _options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        _renderer = SDL_CreateRenderer(_window, -1, flags | SDL_RENDERER_PRESENTVSYNC);
        // Second try for machines without a usable accelerated driver; it does not ask to wait for
        // the screen.
        if (_renderer == nullptr) {
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (_renderer != nullptr) {
            // The renderer's size is kept, not the window's: drawing, reading back and the mouse
            // conversion all work in these pixels.
            SDL_GetRendererOutputSize(_renderer, &_pixelWidth, &_pixelHeight);
        }
    }
    // Catches both branches, including a headless surface that could not be made.
    if (_renderer == nullptr) {
        *error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        log(std::string("host: renderer ") + info.name + " at " + std::to_string(_pixelWidth) + "x" +
            std::to_string(_pixelHeight));
    }
    std::string font = _options.fontFile;
#ifdef GAME_FONT_FILE
    // A font from the options wins over the one built in.
    if (font.empty()) {
        font = GAME_FONT_FILE;
    }
#endif
    _drawer = std::make_unique<DrawListRenderer>(_renderer, font);
    engine::GLView* view = engine::GLView::createWithRect(
        kWindowTitle, engine::Rect(0.0f, 0.0f, static_cast<float>(_pixelWidth), static_cast<float>(_pixelHeight)));
    engine::Director::getInstance()->setOpenGLView(view);
    return true;
}

// The order matters: the script decides the save and the level, the save must be open before the
// level is set, and clock, seeds and bridge must be in place before the game launches, because it
// reads them from its first moment. On failure it returns false and leaves the reason in `error`,
// which may be null.
bool HostApp::start(std::string* error)
{
    std::string ignored;
    error = error != nullptr ? error : &ignored;
    engine::Director::getInstance()->reset();
    // A script that was already handed over is kept, and the file is not read.
    if (!_scriptGiven && !_options.script.empty() && !_script.load(_options.script, error)) {
        return false;
    }
    if (_options.frames > 0) {
        _script.frames = _options.frames;
    }
    std::string resources = _options.resourceDir;
#ifdef GAME_RES_DIR
    if (resources.empty()) {
        resources = GAME_RES_DIR;
    }
#endif
    engine::FileUtils::getInstance()->setSearchPaths({resources + "/"});
    if (!openSaveGame(error)) {
        return false;
    }
    // The first positive number wins: the editor's level, then the script's, then the option's.
    // With 0, 12 and 5 the level is 12. If none is positive, the saved game's current level stays.
    const int level = _options.editorLevel > 0 ? _options.editorLevel
                      : _script.level > 0       ? _script.level
                                                : _options.level;
    if (level > 0) {
        LevelData::setCurrentLevel(level);
    }
    if (_options.script.empty() && !_options.headless) {
        // A play in the window starts now; its recording keeps that moment.
        _script.time = engine::Clock::now();
        // The seed comes from the recorded time. Headless and scripted runs skip this and keep the
        // script's own time and seed.
        _script.seed = static_cast<unsigned int>(_script.time);
    }
    // Everything the game could draw chance or time from is pinned here. A random draw between
    // this point and the launch would shift all later ones and break old recordings.
    engine::Clock::setFixed(_script.time);
    std::srand(_script.seed);
    engine::Randomness::setSeed(_script.seed);
    LayerBubbleBoard::rands = _script.pool;

    // The recording starts with the conditions just settled, including the level that won above,
    // so a replay does not depend on this run's options.
    _recording = ReplayScript();
    _recording.seed = _script.seed;
    _recording.time = _script.time;
    _recording.pool = _script.pool;
    _recording.level = level;
    if (!_options.recordPath.empty()) {
        // The play starts from the saved game as it is now: the recording keeps a copy beside it.
        const std::string copy = _options.recordPath + ".settings.db";
        std::error_code failure;
        // The store is closed while its file is copied, then opened again on the same file.
        engine::UserDefault::destroyInstance();
        fs::copy_file(_saveDir + "/" + kSettingsFile, copy, fs::copy_options::overwrite_existing, failure);
        engine::UserDefault::openAt(_saveDir + "/" + kSettingsFile);
        if (!failure) {
            // Only the file name is stored, because a replay resolves it against the script's
            // folder. Recording to out/run.txt copies to out/run.txt.settings.db and stores
            // run.txt.settings.db. If the copy fails, the play goes on and no save is named.
            _recording.save = fs::path(copy).filename().string();
        }
    }

    // The callback holds `this`, so the bridge must not log once the app is gone; the destructor
    // takes it out of HostBridge.
    _bridge = std::make_shared<DesktopHostBridge>(_options.tallScreen, _options.language,
                                                  [this](const std::string& line) { log(line); });
    engine::HostBridge::setCurrent(_bridge);
    if (!openDisplay(error)) {
        return false;
    }
    engine::ui::addWidgetDrawings();
    // Comes last, as the launch asks the bridge and the view for what it needs.
    _game = _options.editorLevel > 0 ? launchEditor() : launchGame();
    return true;
}

// The one way in for script events and live input alike. Recording happens before the event is
// passed on, and screenshots are left out because they do not affect the play.
void HostApp::apply(const ReplayScript::Event& event)
{
    if (event.kind != ReplayScript::Event::Kind::SHOT) {
        record(event);
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    using Kind = ReplayScript::Event::Kind;
    switch (event.kind) {
    case Kind::DOWN:
        // Coordinates are already design points here; handle() converts the mouse before it calls
        // this.
        dispatcher->injectTouchBegan(kTouchId, event.x, event.y);
        break;
    case Kind::MOVE:
        dispatcher->injectTouchMoved(kTouchId, event.x, event.y);
        break;
    case Kind::UP:
        dispatcher->injectTouchEnded(kTouchId, event.x, event.y);
        break;
    case Kind::KEY:
        dispatcher->injectKey(static_cast<engine::EventKeyboard::KeyCode>(event.value), event.pressed);
        break;
    case Kind::BUY:
        log("host: reporting purchase " + std::to_string(event.value));
        // The report is only queued with the host thread. The drain in stepFrame() brings it to
        // the game, so it lands at a frame boundary.
        _hostThread.reportPurchase(event.value);
        break;
    case Kind::VIDEO:
        log("host: reporting a rewarded video watched");
        _hostThread.reportVideoWatched();
        break;
    case Kind::VIDEO_STATUS:
        log("host: reporting rewarded-video status " + std::to_string(event.value));
        _hostThread.reportVideoStatus(event.value);
        break;
    case Kind::SHOT:
        break; // taken after its frame
    }
}

// Advances the game by exactly one frame: due script events, reports of the host thread, the main
// loop, the clock, then screenshots. A replay depends on this order.
void HostApp::stepFrame()
{
    const int next = _frame + 1;
    const auto& events = _script.events;
    // Remembers where this frame's events begin, so that the screenshots among them can be found
    // again after the frame.
    std::size_t shotsFrom = _nextEvent;
    // Events must be sorted by frame, since the loop stops at the first later one. Comparing with
    // <= also takes in events whose frame has already passed.
    while (_nextEvent < events.size() && events[_nextEvent].frame <= next) {
        if (events[_nextEvent].kind != ReplayScript::Event::Kind::SHOT) {
            apply(events[_nextEvent]);
        }
        ++_nextEvent;
    }
    // What the host thread reports lands before the frame, at the same frame in every replay.
    _hostThread.drain();
    // The game seeds the C generator with the processor clock: it moves a frame's time a frame.
    engine::Clock::setProcessorTime(static_cast<std::clock_t>(next) * (CLOCKS_PER_SEC / 60));
    engine::Director::getInstance()->mainLoop(kFrameTime);
    // Moves after the loop, so frame 1 still sees the start time and frame n sees it n - 1 steps
    // later.
    engine::Clock::advance(kFrameTime);
    // Set before the screenshots, whose log lines name the frame they show.
    _frame = next;
    for (std::size_t i = shotsFrom; i < _nextEvent; ++i) {
        if (events[i].kind == ReplayScript::Event::Kind::SHOT) {
            saveScreenshot((fs::path(_options.shotsDir) / events[i].file).string());
        }
    }
}

void HostApp::stepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        stepFrame();
    }
}

// Draws the current state without advancing the game, so it can be called any number of times
// between frames.
void HostApp::renderFrame()
{
    _drawList.capture();
    engine::Director* director = engine::Director::getInstance();
    engine::Rect viewport(0.0f, 0.0f, static_cast<float>(_pixelWidth), static_cast<float>(_pixelHeight));
    if (engine::GLView* view = director->getOpenGLView()) {
        // A view with no width yet leaves the whole output as the viewport.
        if (view->getViewPortRect().size.width > 0.0f) {
            viewport = view->getViewPortRect();
        }
    }
    _drawer->draw(_drawList, director->getWinSize(), viewport);
}

engine::Image HostApp::drawFrame()
{
    renderFrame();
    // Read straight after drawing and before anything is presented, as a renderer's back buffer is
    // not kept after a present.
    return _drawer->readPixels(_pixelWidth, _pixelHeight);
}

// Draws the picture afresh, so it works headless, where no frame is rendered otherwise. A folder
// that cannot be made shows up as a failed write and is logged as such.
bool HostApp::saveScreenshot(const std::string& path)
{
    const engine::Image image = drawFrame();
    std::error_code ignored;
    if (fs::path(path).has_parent_path()) {
        fs::create_directories(fs::path(path).parent_path(), ignored);
    }
    const bool saved = image.saveToPng(path);
    log(saved ? "host: screenshot " + path + " (frame " + std::to_string(_frame) + ")"
              : "host: cannot write the screenshot " + path);
    return saved;
}

// Hashes what would be drawn and what is saved, not pixels, so the renderer and the window's size
// in pixels are not hashed themselves.
std::uint64_t HostApp::digest()
{
    _drawList.capture();
    std::uint64_t hash = fnv::kStart;
    hash = hashDrawList(hash, _drawList);
    // The file is read as it stands: the store's changes must be in it, not still on their way.
    engine::UserDefault::getInstance()->flush();
    hash = hashSavedGame(hash, engine::UserDefault::getInstance()->databasePath());
    return hash;
}

std::string HostApp::digestText(std::uint64_t digest)
{
    // Sixteen hex digits and the terminator. Leading zeros are kept, so 0x1f prints as
    // 000000000000001f and digests always have equal length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

void HostApp::enterBackground()
{
    // The game does not exist until start() has launched it.
    if (_game != nullptr) {
        _game->enterBackground();
    }
}

void HostApp::enterForeground()
{
    if (_game != nullptr) {
        _game->enterForeground();
    }
}

// Steps without pacing until the last frame or a signal. A signal is noticed between frames, so
// the recording is still written and the digest still printed, and the result is 0 then too.
int HostApp::runHeadless()
{
    // --frames cuts a script short: a replay stopped where a fault shows.
    const int last = _options.frames > 0 ? _options.frames : _script.lastFrame();
    while (_frame < last && StopSignals::requested() == 0) {
        stepFrame();
    }
    if (StopSignals::requested() != 0) {
        log("host: stopped by signal " + std::to_string(StopSignals::requested()) + " after frame " +
            std::to_string(_frame));
    }
    // Set to the frames really run, so a replay of a run that was cut short stops at the same
    // place.
    _recording.frames = _frame;
    if (!_options.recordPath.empty() && !_recording.saveTo(_options.recordPath)) {
        log("host: cannot write the recording " + _options.recordPath);
    }
    if (_options.printTargets) {
        // Probed after the last frame and before the digest, so the printed list shows the state
        // the digest stands for.
        SceneProbe probe;
        probe.probe();
        std::printf("targets after frame %d:\n%s\nscene:\n%s", _frame, probe.describeTargets().c_str(),
                    probe.describeTree().c_str());
    }
    std::printf("digest %s\n", digestText(digest()).c_str());
    return 0;
}

// Takes a copy, because the event gets a new frame number and a script's own event must stay as it
// is.
void HostApp::record(ReplayScript::Event event)
{
    // An input applied now reaches the game before the next frame.
    event.frame = _frame + 1;
    // After frame 10 an input is stored for frame 11, and a replay applies it just before running
    // frame 11, as happened here.
    _recording.add(event);
    // Keeps the recording at least as long as its last input.
    _recording.frames = std::max(_recording.frames, event.frame);
}

// Turns SDL events into script events, so live play goes through apply() just as a replay does.
// Only quitting, screenshots and the background calls are handled without it, and those are not
// recorded.
void HostApp::handle(const SDL_Event& event, bool* quit)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    auto touch = [&](ReplayScript::Event::Kind kind, int x, int y) {
        // Window points to the renderer's pixels (they differ on a high-density screen), then to design points.
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        // With a window 720 wide and an output of 1440 pixels, x = 100 becomes 200. The lower
        // bound of 1 keeps a zero-sized window from dividing by zero.
        const engine::Vec2 pixel(static_cast<float>(x) * _pixelWidth / std::max(1, windowWidth),
                                 static_cast<float>(y) * _pixelHeight / std::max(1, windowHeight));
        const engine::Vec2 design = view->screenToWorld(pixel);
        ReplayScript::Event e;
        e.kind = kind;
        e.x = design.x;
        e.y = design.y;
        apply(e);
    };
    switch (event.type) {
    case SDL_QUIT:
        *quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // Tracks the left button so that hovering is not sent as a drag and a release without
            // its press is ignored.
            _mouseDown = true;
            touch(ReplayScript::Event::Kind::DOWN, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (_mouseDown) {
            touch(ReplayScript::Event::Kind::MOVE, event.motion.x, event.motion.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            touch(ReplayScript::Event::Kind::UP, event.button.x, event.button.y);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool pressed = event.type == SDL_KEYDOWN;
        const SDL_Keycode key = event.key.keysym.sym;
        ReplayScript::Event e;
        // F2, F3, F4 and F12 belong to the host and never reach the game as keys.
        if (pressed && key == SDLK_F2) {
            e.kind = ReplayScript::Event::Kind::BUY;
            // Confirms the purchase the game asked for last. Zero or less means it has asked for
            // none, and nothing is recorded.
            e.value = _bridge->lastPurchaseRequest();
            if (e.value <= 0) {
                log("host: no purchase was requested yet");
                break;
            }
        } else if (pressed && key == SDLK_F3) {
            e.kind = ReplayScript::Event::Kind::VIDEO;
        } else if (pressed && key == SDLK_F4) {
            static int status = 0;
            // Each press flips the reported status: first 1, then 0, then 1 again.
            status = status == 1 ? 0 : 1;
            e.kind = ReplayScript::Event::Kind::VIDEO_STATUS;
            e.value = status;
        } else if (pressed && key == SDLK_F12) {
            // The counter goes up first, so the files start at shot1.png.
            saveScreenshot((fs::path(_options.shotsDir) / ("shot" + std::to_string(++_shotCount) + ".png")).string());
            break;
        } else if (key == SDLK_F2 || key == SDLK_F3 || key == SDLK_F4 || key == SDLK_F12 || event.key.repeat) {
            // Releases of the host's own keys and auto-repeats of game keys end here, so a held
            // key is one press and one release.
            break;
        } else {
            const engine::EventKeyboard::KeyCode code = keyCodeOf(key);
            if (code == engine::EventKeyboard::KeyCode::KEY_NONE) {
                break;
            }
            e.kind = ReplayScript::Event::Kind::KEY;
            // Stored as the engine's code rather than SDL's; apply() casts it back.
            e.value = static_cast<int>(code);
            e.pressed = pressed;
        }
        apply(e);
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            enterBackground();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            enterForeground();
        }
        break;
    default:
        break;
    }
}

// Polls, steps, draws and presents once per turn until the window closes or a signal arrives. The
// digest is taken before the shutdown, since a headless replay takes its own without going through
// one.
int HostApp::runWindow()
{
    bool quit = false;
    Uint64 next = SDL_GetTicks64();
    while (!quit && StopSignals::requested() == 0) {
        SDL_Event event;
        // The whole queue is emptied before the frame, so all of this input belongs to the same
        // next frame.
        while (SDL_PollEvent(&event)) {
            handle(event, &quit);
        }
        if (quit) {
            break;
        }
        stepFrame();
        renderFrame();
        SDL_RenderPresent(_renderer);
        // Sixty frames a second whether or not the renderer waits for the screen.
        next += 1000 / 60;
        const Uint64 now = SDL_GetTicks64();
        // If the next frame is due at 1016 and it is 1010, it waits 6 ms. If it is already 1050,
        // the schedule restarts from there, so a stall is not followed by a burst of fast frames.
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        } else {
            next = now;
        }
    }
    // The digest a headless replay of the recording prints too.
    log("host: digest " + digestText(digest()) + " after frame " + std::to_string(_frame));
    // Closing the window sends the app to the background and ends it.
    enterBackground();
    engine::Director::getInstance()->end();
    engine::Director::getInstance()->startAnimation();
    // This last loop goes to the director directly and not through stepFrame(), so neither _frame
    // nor the recording counts it.
    engine::Director::getInstance()->mainLoop(kFrameTime);
    _recording.frames = _frame;
    if (!_options.recordPath.empty()) {
        if (_recording.saveTo(_options.recordPath)) {
            log("host: recorded " + std::to_string(_frame) + " frames to " + _options.recordPath);
        } else {
            log("host: cannot write the recording " + _options.recordPath);
        }
    }
    return 0;
}
