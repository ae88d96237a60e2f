#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class MergeBoard;
class MergeInfoBar;
class MergeStorageButton;

// The merge event's main layer, added to the home map as "SceneMerge": the board with its chest
// buttons, the info bar, storage, tips, build, collection and order buttons, and the coin counter.
//
// The event runs in seasons of 60 days from level 23, each followed by a 15-day pause
// ("merge_endtime"); the first question asked of a new season resets every merge key.
class LayerMergeEvent : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeEvent)

    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kPauseSeconds = 1296000;
    static constexpr int kFirstLevel = 23;

    // Seconds left of the running season; -1 below level 23 and during the pause. Starts a new
    // season, with the reset of all merge state, when one is due.
    static int seasonSecondsLeft();
    // The home map opens the layer on its own when the season runs, at least five chests are
    // waiting (tickets counted in fifteens) and the layer was last opened more than 540 s ago.
    static bool shouldShow();

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    MergeBoard* board() const { return _board; }
    MergeInfoBar* infoBar() const { return _infoBar; }
    MergeStorageButton* storageButton() const { return _storageButton; }
    // The coin counter's layout node: coin fly effects end beside it.
    engine::Node* coinCounterNode() const { return _coinCounterNode; }
    engine::Node* contentNode() const { return _contentNode; }
    // Where coins fly to on this layer: 84 to the left of the counter, in the layer's space.
    engine::Vec2 coinTarget(float yOffset = 0.0f) const;

protected:
    LayerMergeEvent() = default;
    ~LayerMergeEvent() override;
    bool init() override;

private:
    void close();

    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _infoBarNode = nullptr;
    MergeStorageButton* _storageButton = nullptr;
    MergeInfoBar* _infoBar = nullptr;
    engine::Node* _coinCounterNode = nullptr;
    MergeBoard* _board = nullptr;
    engine::Node* _contentNode = nullptr;
    bool _closing = false;
};
