#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "events/dice/ScreenButton.h"

namespace engine::ui {
class Text;
}

// The dream dash's map of the five boards of a series (home map screen 2): the boards cleared, the
// next one to play, the event's countdown and its grand prize of 60000 coins, a guide shown once
// ever, and the sale and help buttons. Tapping the next board opens the dice board. When the board
// reports the whole series complete, the map pays the grand prize, once, with a counting popup.
class LayerDreamDashMap : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDreamDashMap)

    static constexpr int kBoards = 5;
    static constexpr int kGrandPrize = 60000;
    static constexpr int kNodeNameEntry = 170;

    void show();
    void refresh();
    void showCongratulation();
    void showFinalPopup();
    void closeCongratulation();
    void closeFinalPopup();
    void close();
    void tick(float delta);
    void updateTexts();
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // One step of the congratulation's score count-up; the schedule runs it every 0.04 s.
    void countStep(float delta);

    // What tests look at.
    engine::Node* layoutNode() const { return _layout; }
    engine::Node* boardNode(int board) const;
    engine::ui::Widget* boardButton(int board) const;
    engine::ActionTimeline* boardTimeline(int board) const;
    engine::Node* guideNode() const { return _guide; }
    engine::Node* closeBar() const { return _closeBar; }
    engine::ui::Text* countdownLabel() const { return _countdownLabel; }
    engine::ui::Text* prizeLabel() const { return _prizeLabel; }
    engine::Node* congratulation() const { return _congratulation; }
    engine::Node* finalPopup() const { return _finalPopup; }
    int shownScore() const { return _shownScore; }
    bool isCounting() const { return _counting; }

protected:
    LayerDreamDashMap() = default;
    bool init() override;

private:
    struct Board {
        engine::Node* node = nullptr;
        engine::ui::Widget* main = nullptr;
        engine::ui::Widget* second = nullptr;
        engine::ui::Widget* button = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
    };

    void bindNodes();
    void bindButton(engine::Node* node, int tag) { bindScreenButton(node, tag, this); }
    void bindBoard(int board);
    void setBoardEnabled(int index, bool enabled);
    void showBoardFrame(int index, int frame);
    void showBackgroundEffect();
    void showGuide();
    void pressBoard(int board, bool pressed);
    engine::Node* openPopup(int layoutEntry, int tag, engine::RefPtr<engine::ActionTimeline>& timeline);
    void stopCounting();
    // The series's boards cleared, 0..5, as the dice board saved them.
    static int clearedBoards();

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _map = nullptr;
    std::array<Board, kBoards> _boards{};
    engine::ui::Text* _titleLabel = nullptr;
    engine::ui::Text* _subtitleLabel = nullptr;
    engine::ui::Text* _prizeLabel = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _closeBar = nullptr;
    engine::Node* _saleButton = nullptr;
    engine::Node* _effectHolder = nullptr;
    engine::Node* _guide = nullptr;
    engine::Node* _guideAnimation = nullptr;
    bool _effectShown = false;
    bool _closing = false;
    bool _continueChain = false;

    engine::Node* _congratulation = nullptr;
    engine::RefPtr<engine::ActionTimeline> _congratulationTimeline;
    engine::Node* _scoreLabel = nullptr;
    engine::ui::Widget* _congratulationButton = nullptr;
    engine::Node* _finalPopup = nullptr;
    engine::RefPtr<engine::ActionTimeline> _finalTimeline;

    int _shownScore = 0;
    float _countElapsed = 0.0f;
    float _lastCountSound = 0.0f;
    bool _counting = false;
};
