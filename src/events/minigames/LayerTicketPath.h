#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/TicketPath.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
}
} // namespace engine

// The main popup of a ticket-path event (the magic pair, the monkey run): eight stations and four
// chests on a track behind a curtain, the tickets held, the cost of the current station and the
// time left. Play pays the station; once a station is finished the next opening plays the finish
// sequence: the track moves on, chests open and pay, and after station 8 the restart popup
// follows.
//
// A chest or a restart that the finish sequence saved but could not show yet (the popup closed,
// the app stopped) is shown the next time the popup opens.
class LayerTicketPath : public LayerEventPopup {
public:
    static constexpr int kCloseTag = 0;
    static constexpr int kPlayTag = 1;
    static constexpr int kHelpTag = 2;
    static constexpr int kShopTag = 3;

    void refresh();
    void onTimerTick(float elapsed);

    // True when `parent` holds no main popup of that name that stays open: a second one on top
    // would play the same finish sequence again.
    static bool canOpenOn(const engine::Node* parent, int nameEntry);

    bool enoughTickets() const;
    engine::Node* stationNode(int index) const;
    engine::Node* chestNode(int index) const;
    engine::ActionTimeline* stationTimeline(int index) const;
    engine::ActionTimeline* chestTimeline(int index) const;

protected:
    struct Setup {
        int layoutEntry = 0;
        int stationTimelineEntry = 0;
        const char* curtainSkeleton = "";
        const char* curtainAtlas = "";
        float curtainY = 0.0f;
        int hintText = 0;
        int titleText = 0;
        int playText = 0;
        int costText = 0;
    };

    LayerTicketPath() = default;
    ~LayerTicketPath() override;
    bool initPath(const Setup& setup);
    void onEnter() override;
    void onButtonReleased(int tag) override;

    virtual const ticket_path::Keys& keys() const = 0;
    virtual int runSecondsLeft() const = 0;
    virtual void openHelp() = 0;
    virtual void openShop() = 0;
    virtual void openRestart() = 0;
    // Right after the station was paid.
    virtual void onStationPaid() {}
    // When the curtain has opened and the popup closes after a play.
    virtual void onCurtainOpened() = 0;
    virtual bool hintShown() const;

    // The track's progress: where it rests for a station, and the moves of the finish, each
    // taking kProgressMoveSeconds.
    virtual void showProgressAt(int station) = 0;
    virtual void moveProgressToStation(int station) = 0;
    virtual void moveProgressToChest(int station) = 0;
    // Starts the finish of a station: its own frames, then runFinish.
    virtual void startFinish(int station) = 0;
    void runFinish(int station);

    static constexpr float kProgressMoveSeconds = 0.5f;

    engine::Node* container() const { return _container; }
    engine::ui::Widget* playButton() const { return _playButton; }
    engine::SkeletonAnimation* curtain() const { return _curtain; }

private:
    void play();
    void openChest(int station);
    void afterChest(int station);
    void enablePlay();
    void showPending();

    Setup _setup;
    engine::ui::Widget* _closeButton = nullptr;
    engine::ui::Widget* _playButton = nullptr;
    engine::ui::Text* _hint = nullptr;
    engine::ui::Text* _ticketsLabel = nullptr;
    engine::ui::Text* _costLabel = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::SkeletonAnimation* _curtain = nullptr;
    engine::Node* _container = nullptr;
    engine::Node* _stations[ticket_path::kStations] = {};
    engine::Node* _chests[ticket_path::kChests] = {};
    engine::RefPtr<engine::ActionTimeline> _stationTimelines[ticket_path::kStations];
    engine::RefPtr<engine::ActionTimeline> _chestTimelines[ticket_path::kChests];
    bool _finishing = false;
    // What is pending opens on the parent: a popup refreshed before it was added waits for it.
    bool _pendingDue = false;
};
