#include "level_flow/LayerLivesRefill.h"

namespace {

constexpr int kLayoutEntry = 1977;
constexpr int kCloseButtonEntry = 4;

} // namespace

bool LayerLivesRefill::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    return true;
}
