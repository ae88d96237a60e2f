#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "events/dice/ScreenButton.h"

class PendingReward;

namespace engine {
class Sprite3D;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

class NodeCountdown;

// The jigsaw dice event: for a day, the stars of won levels are tickets, ten tickets make two
// dice, and each roll of a six-faced die pays the reward of the face that comes up. Two faces
// reveal one of the sixteen pieces of a jigsaw; five, eleven and sixteen pieces pay milestone
// rewards.
//
// The whole state is one saved list of 21 numbers ("jigsaw_config") kept in the statics, so that
// it can be read and changed while no screen is open; every change saves it whole. The layer is
// the event screen.
class LayerJigsawEvent : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerJigsawEvent)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "jigsaw_endtime";
    static constexpr const char* kConfigKey = "jigsaw_config";
    static constexpr std::size_t kSlots = 21;
    static constexpr int kPieces = 16;
    static constexpr int kFaces = 6;
    static constexpr int kTicketsPerSet = 10;
    static constexpr int kDicePerSet = 2;
    static constexpr int kPieceItem = 38;
    // The name the screen is added and found under (string-table entry).
    static constexpr int kNodeNameEntry = 182;

    // --- the event ----------------------------------------------------------------------------
    // The saved state; empty until loaded.
    static std::vector<int> configs;
    // End of the running event; -1 until first read from "jigsaw_endtime".
    static int endTime;
    // The face of the roll being paid; -1 from the screen's opening until its first roll.
    static int rewardIndex;
    // The item each face pays.
    static const std::array<int, kFaces> rewardItems;
    // The die's resting rotation that shows each face.
    static const std::array<engine::Vec3, kFaces> endRotations;
    // The rotation of the die's holder, turned only by the developer keys.
    static std::array<int, 3> holderAngles;

    static void loadConfig();
    static void saveConfig();
    // A fresh event: everything 0 but the guide step, and two dice.
    static void reset();
    static int ticket();
    // Never below 0.
    static void addTickets(int delta);
    static int dice();
    // Never below 0.
    static void addDice(int delta);
    static void setLastFace(int face);
    static int lastFace();
    static void setPiece(int index, bool revealed);
    static bool hasPiece(int index);
    static int countPieces();
    static void setConvertShown(bool shown);
    static bool convertShown();
    // The step of the event's tutorial guide, kept across runs.
    static int guideStep();
    static void setGuideStep(int step);
    static int secondsLeft();
    // Every full ten tickets become two dice; the rest stays.
    static void convertTickets();
    // The rolls waiting: the dice held and those the tickets will make.
    static int readyDice();
    // Posts "show_3d_dice" / "show_2d_dice": layers over the screen swap its die while they show.
    static void show3dDie();
    static void show2dDie();

    // --- the screen ---------------------------------------------------------------------------
    void updateLabels();
    // Reveals one hidden piece, chosen at random, and opens the milestone it completes.
    void revealRandomPiece();
    void onShow3dDie();
    void onShow2dDie();
    void tick(float delta);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Spends a die and rolls it; nothing without one or while a roll runs.
    void roll();
    void close();

    // What tests and the popups look at.
    bool isRolling() const { return _rolling; }
    engine::Node* layoutNode() const { return _layout; }
    engine::ui::Widget* rollButton() const { return _rollButton; }
    engine::Node* pieceImage(int index) const;
    engine::Node* progressMarker(int index) const;
    engine::Node* milestoneChest(int index) const;
    engine::ActionTimeline* milestoneTimeline(int index) const;
    engine::ActionTimeline* rollPanelTimeline() const { return _rollPanelTimeline.get(); }
    engine::ActionTimeline* ticketPanelTimeline() const { return _ticketPanelTimeline.get(); }
    engine::Sprite3D* die() const { return _die; }
    engine::Node* dieHolder() const { return _dieHolder; }
    engine::Node* flatDie() const { return _flatDie; }
    engine::ui::Text* diceLabel() const { return _diceLabel; }
    engine::ui::Text* ticketLabel() const { return _ticketLabel; }
    engine::ui::LoadingBar* ticketBar() const { return _ticketBar; }
    NodeCountdown* countdown() const { return _countdown; }

protected:
    LayerJigsawEvent() = default;
    ~LayerJigsawEvent() override;
    bool init() override;

private:
    struct Milestone {
        engine::Node* chest = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
        engine::Node* tip = nullptr;
    };

    void bindNodes();
    void bindButton(engine::Node* node, int tag) { bindScreenButton(node, tag, this); }
    void moveForTallScreen();
    void createDie();
    void setTexts();
    // Saves what the face just rolled wins, in the write that spends its die: an item or coins
    // as owed, the convert popup's coins at once. A piece is revealed from its popup.
    void oweRollPrize(int face);
    void showRollResult();
    // The milestone popup of that many pieces, on `parent`, paying the rewards `owed` as they were
    // saved with the piece; nothing for other counts.
    static void openMilestone(engine::Node* parent, int pieces, const std::vector<std::shared_ptr<PendingReward>>& owed);
    static void showTip(engine::Node* tip);

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    std::array<engine::Node*, kPieces> _pieceImages{};
    std::array<engine::Node*, kPieces> _markers{};
    std::array<Milestone, 3> _milestones{};
    engine::Node* _diceTip = nullptr;
    engine::ui::Widget* _rollButton = nullptr;
    engine::Node* _rollPanel = nullptr;
    engine::Node* _ticketPanel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _rollPanelTimeline;
    engine::RefPtr<engine::ActionTimeline> _ticketPanelTimeline;
    engine::Node* _dieTurner = nullptr;
    engine::Node* _dieHolder = nullptr;
    engine::Sprite3D* _die = nullptr;
    engine::Node* _flatDie = nullptr;
    engine::ui::Text* _diceLabel = nullptr;
    engine::ui::LoadingBar* _ticketBar = nullptr;
    engine::ui::Text* _ticketLabel = nullptr;
    NodeCountdown* _countdown = nullptr;
    bool _rolling = false;
    // What the roll running won, until its popup takes it over; a screen that goes first pays it.
    std::shared_ptr<PendingReward> _owed;
    bool _convertRoll = false;
    bool _closing = false;
};
