/*
 * Builds looping skeletons, hides what a coat covers and moves cells between parents, working on
 * the nodes handed in and keeping no state.
 */
#include "board/nodes/CellLooks.h"

engine::SkeletonAnimation* CellLooks::addSkeleton(engine::Node* parent, const std::string& stem,
                                                  const std::string& animation, float timeScale, int z,
                                                  const std::string& name)
{
    engine::SkeletonAnimation* skeleton =
        engine::SkeletonAnimation::createWithBinaryFile(stem + ".skel", stem + ".atlas", 1.0f);
    skeleton->setTimeScale(timeScale);
    skeleton->setAnimation(0, animation, true);
    skeleton->setPosition(0.0f, 0.0f);
    parent->addChild(skeleton, z, name);
    return skeleton;
}

void CellLooks::showOnlyCoat(engine::Node* look, engine::Node* coat, bool coated)
{
    if (look == nullptr) {
        return;
    }
    for (engine::Node* child : look->getChildren()) {
        child->setVisible(!coated || child == coat);
    }
}

void CellLooks::reparentInPlace(engine::Node* cell, engine::Node* holder)
{
    // Worked out while the cell still has its old parent, since the world position depends on it.
    const engine::Vec2 where = holder->convertToNodeSpace(cell->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)));
    cell->retain();
    // The retain above keeps the cell alive while it has no parent; passing false leaves its
    // actions and schedules in place.
    cell->removeFromParentAndCleanup(false);
    holder->addChild(cell);
    cell->release();
    cell->setPosition(where);
    cell->setScale(1.0f);
}
