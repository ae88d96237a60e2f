#include "level_flow/LayerQuitLevel.h"

namespace {

constexpr int kLayoutEntry = 2334;
constexpr int kCloseButtonEntry = 4;

} // namespace

bool LayerQuitLevel::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    return true;
}
