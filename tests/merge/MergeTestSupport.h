#pragma once

// Shared by the merge tests: the widget fixture (a running scene on the shipped layouts, a fresh
// saved game, the language table, a fixed clock and touch helpers) at level 40, with every static
// of the merge event back to its start, and small helpers to set a board and read what it saved.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergeTipsBanner.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/WidgetTestSupport.h"

namespace merge_test {

// Every static the merge screens keep between calls, as a fresh start of the program has them.
inline void resetMergeStatics()
{
    MergeBoard::ownedItems.clear();
    MergeBoardItem::bubblesEndTime.clear();
    LayerMergeStorage::types.clear();
    LayerMergeStorage::levels.clear();
    LayerMergeCollection::unlocks.clear();
    LayerMergeCollection::claims.clear();
    LayerMergeBuild::finished.clear();
    LayerMergeBuild::selectIndex = 0;
    MergeBuildButton::finishedItems.clear();
    NodeMergeTicketCounter::count = 0;
    MergeTipsBanner::tipText.clear();
    LayerMergeStoreComplete::type = 1;
}

// A draw that hands out the given numbers in turn, then zeros.
inline MergeBoardModel::Draw scripted(std::vector<int> values)
{
    auto queue = std::make_shared<std::vector<int>>(std::move(values));
    auto next = std::make_shared<std::size_t>(0);
    return [queue, next] { return *next < queue->size() ? (*queue)[(*next)++] : 0; };
}

// A "merge_plate" text with the given items and all other cells empty.
struct Placed {
    int column;
    int row;
    int type;
    int level;
};
inline std::string plateWith(std::initializer_list<Placed> items)
{
    MergeBoardModel model;
    for (const Placed& p : items) {
        model.at(p.column, p.row).item = {p.type, p.level};
    }
    return model.savedText();
}

class MergeTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        resetMergeStatics();
        setLevel(40);
    }
    void TearDown() override
    {
        WidgetTest::TearDown();
        resetMergeStatics();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }
    static std::string saved(const char* key) { return store()->getStringForKey(key, ""); }
    static void savePlate(std::initializer_list<Placed> items) { store()->setStringForKey("merge_plate", plateWith(items)); }
    static MergeItem savedCell(int column, int row)
    {
        MergeBoardModel model;
        model.loadText(saved("merge_plate"));
        return model.at(column, row).item;
    }
    static int savedItemCount()
    {
        MergeBoardModel model;
        model.loadText(saved("merge_plate"));
        return MergeBoardModel::kUsableCells - model.freeCellCount();
    }

    // The app is killed and comes back: the saved game is read from its file, nothing of the
    // old run's memory is left, and the scene is a fresh one.
    void killAndRestart()
    {
        engine::test::resetEngine();
        scene = engine::test::startScene();
        restartSavedGame();
        resetMergeStatics();
    }

    // A season that runs for another 100,000 s.
    static void startSeason() { store()->setDoubleForKey("merge_endtime", gameClockSeconds() + 100000.0); }
    // The merge main layer on the scene, stepped `frames` on (its opening takes 60).
    LayerMergeEvent* openLayer(int frames = 61)
    {
        layer = LayerMergeEvent::create();
        scene->addChild(layer, 0, "SceneMerge");
        step(frames);
        return layer;
    }

    // A board on the scene, without the main layer around it.
    MergeBoard* addBoard()
    {
        MergeBoard* board = MergeBoard::create();
        scene->addChild(board);
        return board;
    }

    // Drags the item of one cell onto another through the engine's touch dispatch.
    void dragTo(const MergeBoard* board, MergeCell from, engine::Vec2 toWorld)
    {
        const engine::Vec2 start = board->convertToWorldSpace(MergeBoardModel::cellPosition(from.column, from.row));
        touchDown(start.x, start.y);
        step();
        const engine::Vec2 middle = (start + toWorld) * 0.5f;
        touchMove(middle.x, middle.y);
        step();
        touchMove(toWorld.x, toWorld.y);
        step();
        touchUp(toWorld.x, toWorld.y);
        step();
    }
    void drag(const MergeBoard* board, MergeCell from, MergeCell to)
    {
        dragTo(board, from, board->convertToWorldSpace(MergeBoardModel::cellPosition(to.column, to.row)));
    }

    LayerMergeEvent* layer = nullptr;
};

} // namespace merge_test
