#pragma once

// Plays one level in this process as the play scene starts it, by touches alone: for each shot it
// either sweeps the aims, lets the board trace each, and fires at the landing that joins the
// biggest group of the loaded ball's colour, or fires at a random aim. A guide that waits for its
// tap is tapped where it points, as a person would. The calibration and the tests of the made
// levels play with it until the desktop host's own player takes its place.
//
// The caller sets the engine up first: the resource tree on the search paths, a saved game open, a
// host bridge.
class LevelPlayer {
public:
    enum class Aim { BiggestGroup, Random };
    struct Play {
        bool won = false;
        // Shots the player fired, and the shots the level gives.
        int fired = 0;
        int shots = 0;
    };

    // One play of `level` as test bucket `bucket` sees it, seeded by `seed`; with `shots` above 0
    // the level gives that many shots in place of its own.
    static Play play(int level, int bucket, unsigned seed, Aim aim, int shots = 0);
};
