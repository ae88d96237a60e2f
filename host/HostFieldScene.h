#pragma once

#include <map>
#include <utility>

#include "store/SceneBase.h"

class NodeBubble;

// A still field for the host's drawing benchmarks: the current level's field, every cell made by
// the cells' factories from the level file and laid out on the board's hexagonal grid over the
// level's background picture, which fill() can make as busy as a level's busiest frame. It plays
// nothing; as the base scene of the game's scenes it delivers what the host app reports as bought
// and watched.
class HostFieldScene : public SceneBase {
public:
    ENGINE_CREATE_FUNC(HostFieldScene)

    // The cell node of a column and row (rows from the top), or null.
    NodeBubble* cellAt(int column, int row) const;
    // Where the centre of a cell lies, in design points.
    engine::Vec2 cellCentre(int column, int row) const;
    int columnCount() const { return _columns; }
    // Puts a plain bubble of a colour from 1 to 6 in turn into every empty or missing cell of the
    // first `rows` rows: the full field of a level in its busiest moment, for benchmarks.
    void fill(int rows);
    float cellPitch() const { return _pitch; }

protected:
    HostFieldScene() = default;
    ~HostFieldScene() override;
    bool init() override;

private:
    void addCell(NodeBubble* cell, int column, int row);

    engine::Node* _field = nullptr;
    std::map<std::pair<int, int>, NodeBubble*> _cells;
    int _columns = 0;
    int _startLine = 0;
    float _pitch = 0.0f;
    int _rowStep = 0;
    float _top = 0.0f;
};
