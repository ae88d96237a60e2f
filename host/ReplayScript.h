#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// A play as the host runs it: the starting state (seed of the C generator, the board's random
// pool, the clock, the level, a saved game to start from) and the inputs with the frame before
// which each arrives. The headless mode plays a script; the window records one; replaying it
// gives the same frames.
//
// Text, one command a line, "#" starts a comment:
//   seed 12345                 srand before the game starts
//   pool 17 4 99 ...           the board's random pool (may repeat to continue the list)
//   time 1781092800            the clock at frame 0 (seconds since the epoch); it then moves 1/60 s a frame
//   level 1                    the saved current level before the start
//   save play.settings.db      start from a copy of this saved game (relative to the script)
//   frames 600                 how many frames to run (the last frame's number)
//   down 30 360.5 400          touch 0 pressed before frame 30, at design point (360.5, 400)
//   move 32 360 380
//   up 40 360 380
//   key 50 6 down              engine key code 6 (the back key) pressed before frame 50
//   buy 60 3                   the host reports purchase 3 before frame 60
//   video 70                   the host reports a rewarded video watched to its end
//   videostatus 70 1           the host reports the rewarded-video status
//   shot 100 field.png         a screenshot after frame 100 (relative to the screenshot folder)
class ReplayScript {
public:
    struct Event {
        enum class Kind { DOWN, MOVE, UP, KEY, BUY, VIDEO, VIDEO_STATUS, SHOT };
        Kind kind = Kind::DOWN;
        int frame = 0;
        float x = 0.0f;
        float y = 0.0f;
        // KEY: the engine key code; BUY: the purchase id; VIDEO_STATUS: the status.
        int value = 0;
        bool pressed = false;
        // SHOT: the file name.
        std::string file;
    };

    unsigned int seed = 1;
    // A later "frames" line replaces an earlier one.
    std::vector<int> pool;
    std::time_t time = 1781092800; // noon, 10 June 2026 (UTC)
    int level = 0;                 // 0: leave the saved level alone
    std::string save;
    int frames = 0;
    // In frame order; events of one frame keep the order they were given in.
    std::vector<Event> events;

    // False with a message for the first line that does not read; the script is then empty.
    bool parse(const std::string& text, std::string* error = nullptr);
    bool load(const std::string& path, std::string* error = nullptr);
    std::string toText() const;
    // The starting state's lines (the frame count included), and one event's line: a script
    // written as it is played is the header and then the events as they come.
    std::string headerText() const;
    static std::string lineOf(const Event& event);
    bool saveTo(const std::string& path) const;

    // Adds an event, keeping the frame order.
    void add(const Event& event);
    // The last frame any event or the frame count asks for.
    int lastFrame() const;
};
