#include "level_flow/LayerChestOpen.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 1535;
constexpr int kContentEntry = 2;
constexpr int kButtonEntry = 50;
constexpr int kChestHolderEntry = 634;
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 20;

struct ChestLook {
    const char* skeleton;
    const char* atlas;
};
constexpr ChestLook kStarChestLook{"les_checked/les_magic/chest_purple.skel", "les_checked/les_magic/chest_purple.atlas"};
constexpr ChestLook kLevelChestLook{"les_checked/les_simplifying/chest_blue.skel",
                                    "les_checked/les_simplifying/chest_blue.atlas"};

} // namespace

bool LayerChestOpen::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    // The popup waits hidden on its first frame until it knows which chest it opens.
    playRange(timeline(), kOpenFrom, kOpenFrom, false);
    bindTouch(childByEntries(layoutNode(), {kContentEntry, kButtonEntry}), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    return true;
}

void LayerChestOpen::setChestKind(int kind)
{
    _kind = kind;
    const ChestLook& look = kind == kStarChest ? kStarChestLook : kLevelChestLook;
    if (_chestSkeleton != nullptr) {
        _chestSkeleton->removeFromParent();
    }
    _chestSkeleton = engine::SkeletonAnimation::createWithBinaryFile(look.skeleton, look.atlas, 1.0f);
    engine::Node* holder = childByEntries(layoutNode(), {kContentEntry, kChestHolderEntry});
    (holder != nullptr ? holder : layoutNode())->addChild(_chestSkeleton);
    playRange(timeline(), kOpenFrom, kOpenTo, false);
}
