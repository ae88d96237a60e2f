#pragma once

namespace engine {

// Frame times arrive as floats (1/60 s does not add up exactly), and durations are written as
// decimal floats; anything within this many seconds of its due time counts as due, so that a
// 1 s action at 60 frames a second ends on frame 60 however the sums round. It is far below one
// frame, so it never pulls anything a whole frame early.
constexpr double kTimeEpsilon = 1e-6;

// Frames per second the game is written for: layout timelines and most delays count in 1/60 s.
constexpr float kFramesPerSecond = 60.0f;

} // namespace engine
