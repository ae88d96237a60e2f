/*
 * Builds the board of one level and handles its buttons; the turning and matching of cards is in
 * the class's other source file. init() loads the screen and the level's layout, deals a card onto
 * each slot that has a partner, sets the moves and calls refresh(). From then on refresh() is the
 * place where running out of moves is noticed: it locks the board and slides in the two offers.
 * Both source files share _locked, _first, _second, _moves and _cards, and a tap on the booster
 * pays here before useReveal() takes over.
 */
#include "events/minigames/LayerMagicPairBoard.h"

#include <algorithm>
#include <string>

#include "common/PlatformBridge.h"
#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMagicPairQuit.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/LayerMagicPairWin.h"
#include "events/minigames/MagicPairRules.h"
#include "events/minigames/NodeMagicPairCard.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 1992;
constexpr int kOpenTo = 50;
constexpr int kPanelEntry = 2;
constexpr int kBackgroundEntry = 1159;
constexpr int kBannerEntry = 13;
constexpr int kCoinsEntries[] = {115, 440, 67};
constexpr int kQuitHolderEntry = 2002;
constexpr int kQuitEntry = 4;
constexpr int kGiveUpEntry = 73;
constexpr int kMoreMovesEntry = 2007;
constexpr int kBoosterHolderEntry = 2008;
constexpr int kBoosterEntry = 2009;
constexpr int kShopEntry = 1896;
constexpr int kMovesGroupEntry = 2004;
constexpr int kMovesEntry = 2005;
constexpr int kMovesTitleEntry = 2016;
constexpr int kPriceEntry = 20;
constexpr int kBadgeEntry = 346;
constexpr int kMovesTitleText = 500;
constexpr int kGiveUpText = 501;
constexpr int kMoreMovesText = 502;
// Level n's board is the layout of entry 2016 + n; layouts exist for levels 1 to 10.
constexpr int kLevelLayoutBase = 2016;
constexpr int kLastLevelLayout = 10;

constexpr float kTallLift = 160.0f;
constexpr float kBackgroundWidth = 768.0f;
constexpr float kBackgroundHeight = 1356.0f;
constexpr float kBackgroundFade = 0.5f;
constexpr float kBannerHiddenY = -1280.0f;
constexpr float kDealWait = 0.5f;
constexpr float kBoosterLock = 2.0f;
constexpr float kOfferSlide = 0.3f;
constexpr float kGiveUpX = 360.0f;
constexpr float kGiveUpHiddenX = 360.07f;
constexpr float kGiveUpY = 46.22f;
constexpr float kMoreMovesX = 364.27f;
constexpr float kMoreMovesY = 232.66f;
constexpr float kOffersHiddenY = -132.0f;
// This is kOffersHiddenY less kTallLift, -132 - 160 = -292, so the raised layout of a tall screen
// hides the buttons just as far down.
constexpr float kOffersHiddenTallY = -292.0f;
constexpr int kDefaultBoosters = 2;

} // namespace

int LayerMagicPairBoard::boosterCount()
{
    return getSavedInt(kBoosterCountKey, kDefaultBoosters);
}

bool LayerMagicPairBoard::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    // Also fills _timeline, which showCleared() later uses for the closing frames.
    _layout = addScreenLayout(this, kLayoutEntry, kTallLift, kOpenTo, _timeline);

    engine::Node* panel = childByEntry(_layout, kPanelEntry);
    if (engine::Node* background = childByEntry(panel, kBackgroundEntry)) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // The larger of the two ratios covers the screen both ways: 768 x 1664 gives max(1,
        // 1.227), so the picture grows by 1.227 and overlaps at the sides. A screen no larger than
        // the picture keeps the layout's scale.
        if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight) {
            background->setScale(std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
        }
        background->setOpacity(0);
        background->runAction(engine::FadeIn::create(kBackgroundFade));
    }
    _clearedBanner = childByEntry(panel, kBannerEntry);
    // Parked far below the screen until showCleared() moves it up.
    if (_clearedBanner != nullptr) {
        _clearedBanner->setPositionY(kBannerHiddenY);
    }
    ItemCoins* coins = ItemCoins::create();
    coins->attachToLayout(childByEntries(_layout, {kCoinsEntries[0], kCoinsEntries[1], kCoinsEntries[2]}), this);
    bindButtons(panel);

    const int level = LayerMagicPair::level();
    // Levels outside 1 to 10 borrow the nearest layout: level 3 loads entry 2019, level 12 is held
    // at 10 and loads 2026. The moves below still come from the real level.
    const int layoutLevel = std::clamp(level, 1, kLastLevelLayout);
    _levelLayout = engine::CSLoader::createNode(stringTableEntry(kLevelLayoutBase + layoutLevel));
    addChild(_levelLayout);
    // The cards' layout is a child of the board and not of _layout, so it needs the tall-screen
    // lift of its own to stay in line with the panel.
    _levelLayout->setPositionY(isTallScreen() ? kTallLift : 0.0f);

    deal();
    _locked = false;
    _first = _second = nullptr;
    // Must be set before refresh(): _moves starts at 0, and refresh() with cards dealt and no
    // moves would lock the board and bring in the offers at once.
    _moves = magic_pair::movesForLevel(level);
    refresh();
    return true;
}

void LayerMagicPairBoard::bindButtons(engine::Node* panel)
{
    // The tag is what onButtonTouch() switches on. A node that is missing or is no widget gives
    // nullptr and stays unbound, so users of the stored buttons check for null.
    auto bind = [this](engine::Node* node, int tag) {
        auto* button = dynamic_cast<engine::ui::Widget*>(node);
        if (button != nullptr) {
            button->setTag(tag);
            button->addTouchEventListener([this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        }
        return button;
    };
    _quitButton = bind(childByEntries(panel, {kQuitHolderEntry, kQuitEntry}), kQuitTag);
    _giveUpButton = bind(childByEntry(panel, kGiveUpEntry), kGiveUpTag);
    _moreMovesButton = bind(childByEntry(panel, kMoreMovesEntry), kMoreMovesTag);
    _boosterButton = bind(childByEntries(panel, {kBoosterHolderEntry, kBoosterEntry}), kBoosterTag);
    bind(childByEntry(panel, kShopEntry), kShopTag);
    // Both offers stay hidden until refresh() finds the moves used up.
    setVisibleIf(_giveUpButton, false);
    setVisibleIf(_moreMovesButton, false);

    engine::Node* movesGroup = childByEntries(panel, {kMovesGroupEntry, kMovesEntry});
    _movesLabel = textLabelOf(movesGroup);
    setLabelTextById(childByEntry<engine::ui::Text*>(movesGroup, kMovesTitleEntry), kMovesTitleText);
    _boosterPrice = childByEntry(_boosterButton, kPriceEntry);
    _boosterBadge = childByEntry(_boosterButton, kBadgeEntry);
    _boosterBadgeLabel = textLabelOf(_boosterBadge);
    setLabelTextById(textLabelOf(_giveUpButton), kGiveUpText);
    setLabelTextById(textLabelOf(_moreMovesButton), kMoreMovesText);
}

void LayerMagicPairBoard::deal()
{
    std::vector<engine::Node*> slots;
    if (_levelLayout != nullptr) {
        slots = _levelLayout->getChildren();
    }
    // One kind per slot, in slot order, so the same index serves both lists below.
    const std::vector<int> kinds = magic_pair::dealKinds(static_cast<int>(slots.size()), libraryRandom);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot without a partner stays empty rather than holding a card that can never match.
        if (kinds[i] == magic_pair::kNoCard) {
            slots[i]->setVisible(false);
            continue;
        }
        NodeMagicPairCard* card = NodeMagicPairCard::create();
        card->attachToLayout(slots[i], this);
        _cards.push_back(card);
        card->kind = kinds[i];
        card->refresh();
        // The wait runs on the card itself, so each card starts its own deal half a second after
        // the board is built.
        card->runAction(engine::Sequence::create(engine::DelayTime::create(kDealWait),
                                                 engine::CallFunc::create([card] { card->dealIn(); }), nullptr));
    }
}

float LayerMagicPairBoard::offersHiddenY() const
{
    return isTallScreen() ? kOffersHiddenTallY : kOffersHiddenY;
}

void LayerMagicPairBoard::refreshBooster()
{
    const int boosters = boosterCount();
    // The badge and the price take turns: 2 boosters show the badge with "2" and no price, 0
    // boosters show the price in coins.
    setVisibleIf(_boosterBadge, boosters > 0);
    setLabelText(_boosterBadgeLabel, std::to_string(boosters));
    setVisibleIf(_boosterPrice, boosters < 1);
}

void LayerMagicPairBoard::refresh()
{
    refreshBooster();
    // Moves never show below zero, and an empty board gets no offers. That is why checkPair()
    // takes a matched pair out of _cards before it calls this: a last pair found with the last
    // move is a win.
    if (_moves < 1) {
        _moves = 0;
        if (!_cards.empty()) {
            _locked = true;
            const float y0 = offersHiddenY();
            for (auto [button, x, y] : {std::tuple{_giveUpButton, kGiveUpX, kGiveUpY},
                                        std::tuple{_moreMovesButton, kMoreMovesX, kMoreMovesY}}) {
                if (button != nullptr) {
                    button->setVisible(true);
                    // Starts from the hidden height at the same x, so the button slides straight
                    // up into place.
                    button->setPosition(x, y0);
                    button->runAction(engine::MoveTo::create(kOfferSlide, engine::Vec2(x, y)));
                }
            }
        }
    }
    setLabelText(_movesLabel, std::to_string(_moves));
}

void LayerMagicPairBoard::slideOffers(float giveUpX, float moreMovesX, float y)
{
    // Moves the buttons without hiding them; out of sight here means below the screen, and
    // refresh() sets their start position again next time.
    if (_giveUpButton != nullptr) {
        _giveUpButton->runAction(engine::MoveTo::create(kOfferSlide, engine::Vec2(giveUpX, y)));
    }
    if (_moreMovesButton != nullptr) {
        _moreMovesButton->runAction(engine::MoveTo::create(kOfferSlide, engine::Vec2(moreMovesX, y)));
    }
}

void LayerMagicPairBoard::openShop()
{
    openBeside(this, LayerMagicPairShop::create(), "LayerMagicPairShop");
}

void LayerMagicPairBoard::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kQuitTag:
    case kGiveUpTag:
        playSound("tf_win_pet");
        openBeside(this, LayerMagicPairQuit::create(), "LayerMagicPairQuit");
        break;
    case kMoreMovesTag:
        // Too few coins open the shop instead, with nothing charged and the board still locked.
        if (ItemCoins::coins() < kMoreMovesPrice) {
            openShop();
            break;
        }
        playSound("tf_cal_regular");
        ItemCoins::addCoins(-kMoreMovesPrice);
        // The moves have to be added before refresh(), which would lock the board again at 0. From
        // 0 moves the player goes on with 0 + 3 = 3, and the offers slide away.
        _locked = false;
        _moves = saturatingAdd(_moves, kMoreMoves);
        refresh();
        slideOffers(kGiveUpHiddenX, kMoreMovesX, offersHiddenY());
        break;
    case kBoosterTag:
        // A move waiting to be checked already holds two cards: the booster waits for it.
        if (_cards.size() < 2 || _second != nullptr) {
            break;
        }
        // Off for 2 s, which outlasts the 0.55 + 0.5 = 1.05 s that useReveal() takes at most to
        // reach its check, so a second tap cannot start another reveal in between.
        _boosterButton->setEnabled(false);
        _boosterButton->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBoosterLock),
            engine::CallFunc::create([this] { _boosterButton->setEnabled(true); }), nullptr));
        playSound("tf_win_pet");
        if (boosterCount() < 1) {
            if (ItemCoins::coins() < kBoosterPrice) {
                openShop();
                break;
            }
            ItemCoins::addCoins(-kBoosterPrice);
            // Payment is taken before it is known whether a pair can be revealed; this note tells
            // refund() what to give back.
            _boosterPayment = BoosterPayment::Coins;
        } else {
            setSavedInt(kBoosterCountKey, boosterCount() - 1);
            _boosterPayment = BoosterPayment::Booster;
        }
        // Shows the new count right away, as refresh() runs only once the revealed pair is
        // checked.
        refreshBooster();
        useReveal();
        break;
    case kShopTag:
        openShop();
        break;
    default:
        break;
    }
}
