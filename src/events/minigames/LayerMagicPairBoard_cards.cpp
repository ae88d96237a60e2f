/*
 * Runs a move from the first tap to the cleared board. flipCard() collects two cards in _first and
 * _second and locks the board, checkPair() turns them back or sends them off, and afterMatch()
 * unlocks the board or ends the level. The booster joins at checkPair() through useReveal() and
 * revealStep(), without counting a move. The steps are joined by timed sequences, so _locked has
 * to hold off taps in between, and it is released only while moves are left.
 */
#include "events/minigames/LayerMagicPairBoard.h"

#include <algorithm>

#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMagicPairWin.h"
#include "events/minigames/MagicPairRules.h"
#include "events/minigames/NodeMagicPairCard.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr float kCheckWait = 0.65f;
constexpr float kMismatchWait = 0.75f;
constexpr float kMatchWait = 1.4333f;
constexpr float kRevealWait = 0.05f;
constexpr float kRevealWaitAfterTurn = 0.55f;
constexpr float kRevealCheckWait = 0.5f;
constexpr float kClearedWait = 3.0f;
constexpr float kBannerShownY = 500.0f;
constexpr int kCloseFrom = 80;
constexpr int kCloseTo = 100;
constexpr float kRemovalDelay = 1.0f / 3.0f;

} // namespace

void LayerMagicPairBoard::flipCard(NodeMagicPairCard* card)
{
    if (_locked || card == nullptr) {
        return;
    }
    playSound("tf_dar_watchtower");
    if (_first == nullptr) {
        _first = card;
        card->flipUp();
        return;
    }
    // A second tap on the same card is no pair, and a third card has to wait until the current two
    // are settled.
    if (card == _first || _second != nullptr) {
        return;
    }
    _second = card;
    card->flipUp();
    // Stays locked through the wait and the check; the mismatch callback or afterMatch() unlocks
    // it.
    _locked = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kCheckWait),
                                       engine::CallFunc::create([this] { checkPair(true); }), nullptr));
}

void LayerMagicPairBoard::checkPair(bool countMove)
{
    // The reveal sequence calls this even if revealStep() found no pair; with the pointers still
    // null it ends here.
    if (_first == nullptr || _second == nullptr) {
        return;
    }
    if (countMove) {
        --_moves;
    }
    NodeMagicPairCard* first = _first;
    NodeMagicPairCard* second = _second;
    if (first->kind != second->kind) {
        first->flipDown();
        second->flipDown();
        // The pair is kept for 0.75 s while the cards turn back, which also holds off the booster.
        // The move count and any offers are refreshed after that, and with 0 moves the lock stays
        // on.
        second->runAction(engine::Sequence::create(engine::DelayTime::create(kMismatchWait), engine::CallFunc::create([this] {
                                                       refresh();
                                                       _first = _second = nullptr;
                                                       if (_moves > 0) {
                                                           _locked = false;
                                                       }
                                                   }),
                                                   nullptr));
        return;
    }
    playSound("tf_pad_sad");
    // The two cards fly apart: the one on the right to the right.
    const bool secondOnLeft = second->slot() != nullptr && first->slot() != nullptr &&
                              second->slot()->getPositionX() < first->slot()->getPositionX();
    // With the first card at x 300 and the second at x 100, the first gets 1 and the second -1.
    // For equal positions or a missing slot the first goes left.
    first->flyAway(secondOnLeft ? 1 : -1);
    second->flyAway(secondOnLeft ? -1 : 1);
    first->runAction(engine::Sequence::create(engine::DelayTime::create(kMatchWait), engine::RemoveSelf::create(), nullptr));
    // afterMatch() comes before RemoveSelf because the card that runs this sequence is the one
    // being removed.
    second->runAction(engine::Sequence::create(engine::DelayTime::create(kMatchWait),
                                               engine::CallFunc::create([this] { afterMatch(); }),
                                               engine::RemoveSelf::create(), nullptr));
    // The pair leaves the list at once, though the cards are on screen for another 1.4333 s.
    // refresh() must see the shorter list, or a last pair matched with the last move would bring
    // up the offers.
    _cards.erase(std::remove_if(_cards.begin(), _cards.end(),
                                [first, second](NodeMagicPairCard* card) { return card == first || card == second; }),
                 _cards.end());
    refresh();
    _first = _second = nullptr;
}

void LayerMagicPairBoard::afterMatch()
{
    // At 0 moves the board stays locked, leaving the choice to the offers.
    if (_moves > 0) {
        _locked = false;
    }
    if (_cards.empty()) {
        showCleared();
    }
}

void LayerMagicPairBoard::showCleared()
{
    // Two matches can end in the same moment (a move and the booster): the level is won once.
    if (_cleared) {
        return;
    }
    _cleared = true;
    _locked = true;
    if (_quitButton != nullptr) {
        _quitButton->setEnabled(false);
    }
    if (_clearedBanner != nullptr) {
        _clearedBanner->setPositionY(kBannerShownY);
    }
    // Saved right away, before the 3 s wait and the closing frames, and so ahead of the path popup
    // that opens afterwards.
    LayerMagicPair::setLevelFinished(true);
    openBeside(this, LayerMagicPairWin::create(), "LayerMagicPairWin");
    // The path popup opens 3 + 1/3 s from now. It has to open before RemoveSelf, since getParent()
    // is needed to place it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kClearedWait),
        engine::CallFunc::create([this] { playRange(_timeline.get(), kCloseFrom, kCloseTo, false); }),
        engine::DelayTime::create(kRemovalDelay), engine::CallFunc::create([this] { LayerMagicPair::openOn(getParent()); }),
        engine::RemoveSelf::create(), nullptr));
}

void LayerMagicPairBoard::checkFaceUpPair()
{
    for (NodeMagicPairCard* a : _cards) {
        for (NodeMagicPairCard* b : _cards) {
            if (a != b && a->faceUp && b->faceUp && a->kind == b->kind) {
                _first = a;
                _second = b;
                checkPair(true);
                // Leaves both loops at once: a match erases cards from _cards, which makes their
                // iterators invalid.
                return;
            }
        }
    }
}

void LayerMagicPairBoard::useReveal()
{
    bool turnedBack = false;
    for (NodeMagicPairCard* card : _cards) {
        if (card->faceUp) {
            card->flipDown();
            turnedBack = true;
        }
    }
    // The card that was up no longer starts a move.
    _first = _second = nullptr;
    _locked = true;
    // Cards just turned back get 0.55 s instead of 0.05 s before the reveal. The pair then stays
    // up for 0.5 s and is checked without costing a move.
    _boosterButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(turnedBack ? kRevealWaitAfterTurn : kRevealWait),
        engine::CallFunc::create([this] { revealStep(); }), engine::DelayTime::create(kRevealCheckWait),
        engine::CallFunc::create([this] { checkPair(false); }), nullptr));
}

void LayerMagicPairBoard::revealStep()
{
    // Both lists follow the order of _cards, so the picked indexes lead straight back to the
    // cards.
    std::vector<int> kinds;
    std::vector<bool> faceDown;
    for (NodeMagicPairCard* card : _cards) {
        kinds.push_back(card->kind);
        faceDown.push_back(!card->faceUp);
    }
    const auto [a, b] = magic_pair::revealPair(kinds, faceDown, libraryRandom);
    if (a == magic_pair::kNoPick) {
        // Nothing left to reveal: the booster is given back and the board plays on.
        refund();
        if (_moves > 0) {
            _locked = false;
        }
        return;
    }
    // A pair was found, so the payment is spent and a later refund() has nothing to return.
    _boosterPayment = BoosterPayment::None;
    _first = _cards[static_cast<std::size_t>(a)];
    _second = _cards[static_cast<std::size_t>(b)];
    // Turned directly, as flipCard() refuses while the board is locked.
    _first->flipUp();
    _second->flipUp();
}

void LayerMagicPairBoard::refund()
{
    // Gives back what was paid, one booster or 3000 coins, then clears the note so the same
    // payment is not returned twice.
    if (_boosterPayment == BoosterPayment::Booster) {
        setSavedInt(kBoosterCountKey, boosterCount() + 1);
    } else if (_boosterPayment == BoosterPayment::Coins) {
        ItemCoins::addCoins(kBoosterPrice);
    }
    _boosterPayment = BoosterPayment::None;
    refreshBooster();
}
