#pragma once

#include "hub/HomeMapIcon.h"

// The magic pair's icon on the home map: shown while a run lasts.
class MagicPairIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(MagicPairIcon)

protected:
    MagicPairIcon() = default;
    bool isRunning() const override;
};
