#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "SceneProbe.h"
#include "ShotPicker.h"
#include "StuckWatch.h"

class HostApp;
class LayerBubbleBoard;

// The ways out of a level a player can take; a run takes them in turn.
enum class LevelExit {
    WIN_CONTINUE,      // play to the won screen and go on
    MOVES_BUY,         // run out of shots, buy more on the offer
    MOVES_GIVE_UP,     // run out of shots, give up
    MOVES_VIDEO,       // run out of shots, watch the video the offer asks for
    MOVES_CANCEL_BACK, // run out of shots, leave the offer, cancel the prompt and come back to it
    LOST_RETRY,        // lose, then retry from the lost screen
    LOST_HOME,         // lose, then go home from the lost screen
};
constexpr int kLevelExitCount = 7;
const char* levelExitName(LevelExit exit);

// A player that plays the running game as a person does: it looks at what the scene shows and
// can be touched (SceneProbe), and acts only through the host's inputs (touches, the back key,
// the host app's purchase and video reports), each of which goes into the host's recording, so
// that every play replays as it was. On the play field it aims where the game's help search
// points and fires by a drag; elsewhere it taps through guides and popups towards playing, and
// takes the way out of the level its plan names. A second kind of play walks the home map's
// screens: it opens every icon and button there and leaves each screen by its own close button
// and by the back key.
//
// It never calls the game to move it on. It reads the board's model to aim (on a copy) and a
// few counters to report (the level, its mode, the shots).
class AutoPlayer {
public:
    struct Plan {
        bool homeScreens = false;
        LevelExit exit = LevelExit::WIN_CONTINUE;
        // The player's own choices and the host app's answers (which it sometimes never gives).
        std::uint32_t seed = 1;
        // Aims at random among the shots that can be fired, as a player who does not look.
        bool randomAim = false;
        // Game time after which a play that has not ended is reported as endless.
        int maxFrames = 60 * 60 * 12;
        // Where the screenshot of the first finding goes (none when empty).
        std::string screenshotPath;
        // The replay written as the play goes (none when empty): a process that dies mid-play
        // still leaves every input it gave.
        std::string journalPath;
    };

    struct Result {
        int level = 0;
        int mode = 0;
        int shotsAllowed = 0;
        int shotsUsed = 0;
        // The shots of the entry that was won, up to the win (the shots the win's bonus fires
        // after it are not the player's); 0 when none was won.
        int shotsToWin = 0;
        int wins = 0;
        bool lost = false;
        // What the play came to: "won", "lost", "left", "endless", "stuck", "ghost".
        std::string outcome;
        // The ways out it took, in order ("out of moves: buy", "won: continue", ...).
        std::vector<std::string> exits;
        int frames = 0;
        std::vector<StuckWatch::Finding> findings;
        // What the screens paid that the balances did not show, or the like.
        std::vector<std::string> paymentFaults;
        // The purchase ids and videos reported to the game as the host app.
        std::vector<int> purchasesReported;
        int videosReported = 0;
        // Home-map screens opened and left.
        int screensOpened = 0;
        std::vector<std::string> screensSeen;
        // What the player saw when the first finding was made (or at the end).
        std::string targets;
        std::string tree;
    };

    AutoPlayer(HostApp& app, Plan plan);

    // Plays until the plan is done, a finding ends it, or its time runs out.
    Result play();

    // The names a target's name is read by: "ButtonClose" gives "button close".
    static std::string wordsOf(const std::string& name);

private:
    enum class Pending { NONE, TAP, SHOT, KEY };
    struct Input {
        int frame = 0;
        ReplayScript::Event event;
    };

    // ---- the loop (AutoPlayer.cpp)
    void think();
    void finish(const std::string& outcome);
    void tap(const SceneProbe::Target& target, int waitFrames = kTapWait);
    void tapAt(const engine::Vec2& point, int waitFrames);
    void backKey(int waitFrames = kTapWait);
    void queue(int inFrames, const ReplayScript::Event& event);
    void touch(int inFrames, ReplayScript::Event::Kind kind, const engine::Vec2& point);
    void answerHost();
    bool escapeRound();
    void record(const StuckWatch::Finding& finding);
    const SceneProbe::Target* findTarget(const std::vector<std::string>& words, bool inTopLayer = true) const;
    // The target a person who wants to get on (or, `leaving`, to get back) taps next.
    const SceneProbe::Target* bestGeneric(bool leaving = false);
    bool triedHere(const SceneProbe::Target& target) const;
    bool modalOnTop() const;
    bool isClose(const SceneProbe::Target& target) const;

    // ---- a level (AutoPlayer_level.cpp)
    void thinkLevel();
    void trackBoard();
    bool shoot(LayerBubbleBoard& board);
    static int filledCells(const LayerBubbleBoard& board);
    bool levelScreen();
    bool careless() const;
    void noteExit(const std::string& exit);
    void checkPayment();

    // ---- the home map's screens (AutoPlayer_home.cpp)
    void thinkHome();
    bool mapIdle() const;

    static constexpr int kThinkEvery = 6;
    static constexpr int kTapWait = 40;
    static constexpr int kShotWait = 24;

    void journal(const std::string& text);

    HostApp& _app;
    Plan _plan;
    Result _result;
    std::mt19937 _random;
    SceneProbe _probe;
    StuckWatch _watch;
    ShotPicker _picker;
    std::vector<Input> _inputs;
    int _nextThink = 0;
    bool _done = false;

    // What was tried on which screen (by its seen digest) without a change.
    std::map<std::uint64_t, std::set<std::string>> _tried;
    std::uint64_t _lastActedOn = 0;
    std::string _lastActedPath;

    // The escape round: every target and the back key, one after another, until the screen changes.
    bool _escaping = false;
    int _escapeStart = 0;
    std::size_t _escapeNext = 0;
    std::vector<SceneProbe::Target> _escapeTargets;

    // The host app's side: requests seen and the answers to give.
    int _purchaseRequestsSeen = 0;
    int _videoRequestsSeen = 0;

    // The level's play.
    const LayerBubbleBoard* _board = nullptr;
    int _boardEntries = 0;
    int _lastPlayTimes = -1;
    int _lastShotCount = -1;
    // The shots used when the level was entered last, and whether its win was counted.
    int _entryShotsUsed = 0;
    bool _winCounted = false;
    // The counter and the field at the last drag, and the drags since either changed.
    int _lastDragShots = -2;
    int _lastDragCells = -1;
    int _dragsUntaken = 0;
    // The last tap on the launcher, to swap its balls: whether it did.
    bool _swapTapped = false;
    bool _swapRefused = false;
    int _colourBeforeSwap = 0;
    int _shotsAtSwap = -1;
    int _offersSeen = 0;
    bool _offerOpen = false;
    int _offerActs = 0;
    bool _wonScreenSeen = false;
    bool _cancelledOnce = false;
    bool _lostScreenSeen = false;
    bool _retried = false;
    // A purchase on a popup being checked: the coins and extra-move items before it, and what it
    // said it costs.
    struct PaymentCheck {
        int due = -1;
        int coins = 0;
        int items = 0;
        int price = 0;
        int shots = 0;
        bool shotsDue = false;
        int shotsFrom = 0;
    };
    PaymentCheck _payment;
    // A coin pack reported bought: the coins before it.
    struct CoinPackCheck {
        int due = -1;
        int coins = 0;
        int pack = 0;
    };
    CoinPackCheck _coinPack;

    // The home map's walk: the map's targets by path, and how far the walk got.
    std::vector<std::string> _homeTargets;
    std::size_t _homeIndex = 0;
    int _homeWay = 0;
    int _homePhase = 0;
    // The screen the walk opened; compared with live targets' layers, never read.
    const engine::Node* _homeScreen = nullptr;
    std::uint64_t _homeMapSeen = 0;
    int _homeInnerTaps = 0;
    std::set<std::string> _homeInnerTried;
    // What was tried on the way back to the map since it was last seen, by screen and path.
    std::set<std::string> _leaveTried;
    int _homeOpenedAt = 0;
    int _leavingSince = 0;
};
