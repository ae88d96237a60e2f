#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The treasure express: a timed event played with tickets from bubble levels. Every spin costs ten
// tickets and runs a marker round a track of twelve reward slots; the slot it stops on loads its
// reward onto a train of four holders. A full train is bought through the host app or emptied to
// go on (once free per event, then for coins).
//
// Its state is one saved list of nine slots, "treasure_express_config": tickets, free emptyings,
// the marker's slot, the rewards loaded, the four loaded track slots and the event's cycle.
class LayerTreasureExpress : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpress)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "treasure_express_endtime";
    static constexpr int kNameEntry = 2730;

    static constexpr int kCloseTag = 0;
    static constexpr int kSpinTag = 1;
    static constexpr int kBuyTag = 2;
    static constexpr int kContinueTag = 3;
    static constexpr int kHelpTag = 4;

    // The slots of the saved list.
    static constexpr std::size_t kTicketSlot = 0;
    static constexpr std::size_t kFreeSlot = 1;
    static constexpr std::size_t kIndexSlot = 2;
    static constexpr std::size_t kLoadedSlot = 3;
    static constexpr std::size_t kFirstLoadedSlot = 4;
    static constexpr std::size_t kCycleSlot = 8;

    // End of the current run; -1 until first read from "treasure_express_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;

    static int remainingTime();
    // A new run: the start values of every slot, and the run counter one up.
    static void reset();
    static void loadConfigs();
    static void saveConfigs();
    // A damaged negative count reads as no tickets.
    static int ticket();
    static int freeEmptyings();
    static int index();
    // 0 to 4, whatever the saved slot says.
    static int loadedCount();
    static int loadedSlot(int i);
    static int eventCycle();
    static int rewardCount(int trackSlot);
    // Adds n tickets (never below 0) and saves.
    static void changeCount(int n);
    // Sets a slot and saves nothing; callers save.
    static void setSlot(std::size_t slot, int value);

    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void spin();
    void advanceMarker(int steps);
    void runTrain();

    engine::Node* trackSlot(int slot) const;
    engine::Node* layoutNode() const { return _layout; }
    engine::Node* trainNode() const { return _train; }
    engine::Node* marker() const { return _marker; }
    engine::ui::Widget* button(int tag) const;

protected:
    LayerTreasureExpress() = default;
    bool init() override;

private:
    void bindNodes();
    void writeTrackLabels();
    void showTickets();
    void showNotice(engine::Node* notice, bool thenHide);
    void showMessage(int row);
    void land();
    void setButtons(std::initializer_list<int> tags, bool enabled);

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _slots[12] = {};
    engine::Node* _marker = nullptr;
    engine::RefPtr<engine::ActionTimeline> _markerTimeline;
    engine::Node* _train = nullptr;
    engine::RefPtr<engine::ActionTimeline> _trainTimeline;
    engine::Node* _holders[4] = {};
    engine::ui::Text* _ticketLabel = nullptr;
    engine::ui::Text* _ticketCount = nullptr;
    engine::ui::Widget* _buttons[5] = {};
    engine::Node* _notice = nullptr;
    engine::Node* _message = nullptr;
    int _current = 0;
    int _landingHolder = 0;
};
