#pragma once

namespace engine {
class SkeletonAnimation;
}

// The skeletons the villa and its guide both show.

// The pointing hand, turned to point down-left and looping.
engine::SkeletonAnimation* createVillaPointer();
// The villa's pet at a scale; the caller starts its animations.
engine::SkeletonAnimation* createVillaPet(float scale);
