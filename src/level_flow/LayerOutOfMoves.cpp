#include "level_flow/LayerOutOfMoves.h"

namespace {

constexpr int kLayoutEntry = 64;

} // namespace

bool LayerOutOfMoves::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    reopenOnCancel = false;
    return true;
}
