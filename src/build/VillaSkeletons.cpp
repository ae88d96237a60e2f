/*
 * Builds the two villa skeletons from binary skeleton files and their atlases, leaving placement
 * and adding to a parent to the caller.
 */
#include "build/VillaSkeletons.h"

#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr const char* kPointerSkeleton = "les_checked/les_suppose/dq_doily_floord.skel";
constexpr const char* kPointerAtlas = "les_checked/les_suppose/dq_doily_floord.atlas";
constexpr float kPointerScale = 1.2f;
constexpr float kPointerRotation = -30.0f;
constexpr const char* kPetSkeleton = "les_checked/les_graph/panda_pet.skel";
constexpr const char* kPetAtlas = "les_checked/les_graph/panda_pet.atlas";

} // namespace

// The pointer comes back already looping on track 0 and turned, at a fixed scale.
engine::SkeletonAnimation* createVillaPointer()
{
    engine::SkeletonAnimation* pointer =
        engine::SkeletonAnimation::createWithBinaryFile(kPointerSkeleton, kPointerAtlas, kPointerScale);
    pointer->setAnimation(0, "animation", true);
    pointer->setRotation(kPointerRotation);
    return pointer;
}

// No animation is set here, so the pet holds still until the caller starts one.
engine::SkeletonAnimation* createVillaPet(float scale)
{
    return engine::SkeletonAnimation::createWithBinaryFile(kPetSkeleton, kPetAtlas, scale);
}
