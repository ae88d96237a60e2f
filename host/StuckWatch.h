#pragma once

#include <string>
#include <vector>

#include "SceneProbe.h"

// Watches what the player sees for the two ways a screen traps a person, by rule:
//
// - stuck: for 10 s of game time no target is on top inside the screen, or nothing the player
//   sees changes (the probe's seen digest) while every target and the back key are tried;
// - ghost: a popup (a layer with a dim of its own) whose way out was taken is still drawn a
//   second later with nothing of it left to touch: with nothing over it, drawn over the screen
//   that takes the touches, or left under yet another new screen once the prompt it opened has
//   gone. Under a screen that was there before (the one it was opened from) it may stay.
//
// The other ways a play gets nowhere (a field that takes no shot, no way back to the home map)
// the player finds itself and hands in as stuck findings.
//
// The player tells it what it tapped; the watch only looks.
class StuckWatch {
public:
    static constexpr int kStuckFrames = 600;
    static constexpr int kGhostFrames = 60;

    struct Finding {
        enum class Kind { STUCK, GHOST };
        Kind kind = Kind::STUCK;
        int frame = 0;
        std::string what;
    };

    // Every probe the player makes, in frame order.
    void observe(int frame, const SceneProbe& probe);
    // A tap that should take a popup away, or the back key (`target` null), just before it is
    // sent. A tap that goes on (ok, claim) may leave the popup under the next one it opens; a
    // close or the back key may not (`closing`).
    void noteInput(int frame, const SceneProbe& probe, const SceneProbe::Target* target, bool closing);

    // Frames since what the player sees last changed.
    int quietFrames(int frame) const { return frame - _lastChange; }
    // The screen changed since `frame` (an escape round's start).
    bool changedSince(int frame) const { return _lastChange > frame; }
    bool noTargetsTooLong(int frame) const { return _noTargetsSince >= 0 && frame - _noTargetsSince >= kStuckFrames; }

    // Findings so far, oldest first.
    const std::vector<Finding>& findings() const { return _findings; }
    void addStuck(int frame, const std::string& what);

private:
    struct Watched {
        const engine::Node* layer = nullptr;
        std::string layerType;
        std::vector<std::string> texts;
        int due = 0;
        // The layers the scene held when its way out was taken: it may stay under those (a
        // screen it was opened from). The first new ones over it are its prompt; once they have
        // gone it may not stay under yet another.
        std::vector<const engine::Node*> existed;
        std::vector<const engine::Node*> prompt;
        bool closing = false;
        bool reported = false;
    };

    void judge(Watched& watched, int frame, const SceneProbe& probe);

    std::vector<Watched> _watched;
    std::vector<Finding> _findings;
    std::uint64_t _lastSeen = 0;
    int _lastChange = 0;
    int _noTargetsSince = -1;
};
