#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class NodeMagicPairCard;

// One level of the magic pair: face-down cards on the slots of the level's layout, two turned per
// move. A pair flies off the board, two different cards turn back. The level's moves are limited;
// out of moves the board offers three more for coins or giving up. The reveal booster turns up
// and matches a pair without costing a move. A cleared board marks the level finished and brings
// back the main popup.
class LayerMagicPairBoard : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairBoard)

    static constexpr int kQuitTag = 0;
    static constexpr int kGiveUpTag = 1;
    static constexpr int kMoreMovesTag = 2;
    static constexpr int kBoosterTag = 3;
    static constexpr int kShopTag = 4;
    static constexpr int kMoreMovesPrice = 5000;
    static constexpr int kMoreMoves = 3;
    static constexpr int kBoosterPrice = 3000;
    static constexpr const char* kBoosterCountKey = "magic_booster_count";
    static constexpr int kNameEntry = 2089;

    static int boosterCount();

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void flipCard(NodeMagicPairCard* card);
    void checkPair(bool countMove);
    void useReveal();
    // Two face-up cards of one kind become the current pair and are checked as a move.
    void checkFaceUpPair();

    bool isLocked() const { return _locked; }
    int movesLeft() const { return _moves; }
    const std::vector<NodeMagicPairCard*>& cards() const { return _cards; }
    NodeMagicPairCard* firstCard() const { return _first; }
    NodeMagicPairCard* secondCard() const { return _second; }
    engine::Node* layoutNode() const { return _layout; }
    engine::Node* levelLayout() const { return _levelLayout; }

protected:
    LayerMagicPairBoard() = default;
    bool init() override;

private:
    enum class BoosterPayment { None, Booster, Coins };

    void bindButtons(engine::Node* panel);
    void deal();
    void refreshBooster();
    void revealStep();
    void afterMatch();
    void showCleared();
    void openShop();
    void slideOffers(float giveUpX, float moreMovesX, float y);
    float offersHiddenY() const;
    void refund();

    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _levelLayout = nullptr;
    std::vector<NodeMagicPairCard*> _cards;
    NodeMagicPairCard* _first = nullptr;
    NodeMagicPairCard* _second = nullptr;
    int _moves = 0;
    bool _locked = false;
    bool _cleared = false;
    BoosterPayment _boosterPayment = BoosterPayment::None;

    engine::ui::Widget* _quitButton = nullptr;
    engine::ui::Widget* _giveUpButton = nullptr;
    engine::ui::Widget* _moreMovesButton = nullptr;
    engine::ui::Widget* _boosterButton = nullptr;
    engine::ui::Text* _movesLabel = nullptr;
    engine::Node* _boosterBadge = nullptr;
    engine::ui::Text* _boosterBadgeLabel = nullptr;
    engine::Node* _boosterPrice = nullptr;
    engine::Node* _clearedBanner = nullptr;
};
