#pragma once

#include "stores/PopupLayer.h"

namespace engine {
class SkeletonAnimation;
}

// The chest-opening popup of the home map's star chest and level chest.
class LayerChestOpen : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerChestOpen)

    static constexpr int kStarChest = 1;

    // 1 the star chest, any other value the level chest: loads that chest's skeleton and starts
    // the opening.
    void setChestKind(int kind);
    int chestKind() const { return _kind; }
    engine::SkeletonAnimation* chestSkeleton() const { return _chestSkeleton; }

protected:
    LayerChestOpen() = default;
    bool init() override;

private:
    engine::SkeletonAnimation* _chestSkeleton = nullptr;
    int _kind = -1;
};
