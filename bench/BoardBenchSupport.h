#pragma once

// Timing a piece of the board's work that changes the field: every run starts on a play layer
// built afresh, and building and removing it stay outside the timing.

#include <benchmark/benchmark.h>

#include "board/LayerBubbleBoard.h"
#include "engine/base/Ref.h"

namespace bench {

// `make` builds the board a run starts on (in the running scene, ready for the work); `work` is
// what is timed. The field's cell count is reported as the counter "cells".
template <typename Make, typename Work>
void onFreshBoards(benchmark::State& state, Make make, Work work)
{
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayerBubbleBoard* board = make();
        state.ResumeTiming();
        work(board);
        state.PauseTiming();
        cells = board->field.cellCount();
        board->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}

} // namespace bench
