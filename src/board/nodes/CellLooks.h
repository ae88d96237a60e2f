#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SkeletonAnimation.h"

// Small steps that many cell classes share when they build their looks.
class CellLooks {
public:
    // The end of a cell's create: the cell autoreleased when its init succeeded, else freed and
    // null.
    template <typename Cell>
    static Cell* finish(Cell* cell, bool initialised)
    {
        if (!initialised) {
            cell->release();
            return nullptr;
        }
        cell->autorelease();
        return cell;
    }
    // The same for the cells made with a colour of their own: the colour set, then a refresh.
    template <typename Cell>
    static Cell* finishWithColor(Cell* cell, bool initialised, int color)
    {
        if (finish(cell, initialised) == nullptr) {
            return nullptr;
        }
        cell->color = color;
        cell->refresh();
        return cell;
    }

    // The skeleton "<stem>.skel" with the atlas "<stem>.atlas" at load scale 1, playing
    // `animation` looping on track 0 at `timeScale`, added to `parent` at (0, 0).
    static engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const std::string& stem,
                                                  const std::string& animation, float timeScale = 1.0f,
                                                  int z = 0, const std::string& name = "");

    // Moves `cell` under `holder` without a jump on screen: its place converted through world space
    // into the holder's, kept alive across the move, at scale 1.
    static void reparentInPlace(engine::Node* cell, engine::Node* holder);

    // A coated cell shows only its coat: with `coated` every child of `look` but `coat` is hidden;
    // without, every child shows again.
    static void showOnlyCoat(engine::Node* look, engine::Node* coat, bool coated);
};
