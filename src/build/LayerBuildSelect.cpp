/*
 * Offers unbuilt items of the current home area on up to three cards and carries a purchase from
 * the tap to the start of styling. Setup binds the widgets and ends with a refresh, which fills
 * the cards from the saved build state. A tap closes the popup, swaps it for the not-enough popup
 * or buys. The payment is saved before a star moves, so the flight only shows what has already
 * happened. The last star to land starts the closing and hands the item over; it looks the item up
 * by card again, so the cards must not be refreshed during the flight.
 */
#include "build/LayerBuildSelect.h"

#include <cstdlib>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "build/LayerBuildNotEnough.h"
#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/ItemStars.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3138;
constexpr int kTitleEntry = 9;
constexpr int kProgressEntry = 3144;
constexpr int kProgressBarEntry = 53;
constexpr int kProgressTextEntry = 700;
constexpr int kCloseEntry = 4;
constexpr int kCardEntry = 619;
constexpr int kBuyEntry = 2519;
constexpr int kPictureEntry = 582;
constexpr int kStarCounterEntry = 860;
constexpr int kTitleTextId = 292;
constexpr int kCardTextId = 293;
// Buy buttons carry their card number plus one, 1 to 3, which leaves 0 free for the close button.
constexpr int kCloseTag = 0;
constexpr int kOpenTo = 20;

// Item 3 of area 0 is the first build of every player: until it stands, only its card shows.
constexpr int kFirstItem = 3;

// The stars leave from the star counter of the bottom panel.
const engine::Vec2 kStarStart(550.0f, 1236.0f);
const engine::Vec2 kTallStarStart(550.0f, 1396.0f);
constexpr const char* kStarFrame = "twelfth/dare/mist_housework.png";
constexpr float kStarScale = 0.5f;
constexpr float kStarLandedScale = 0.37f;
constexpr float kStarStep = 0.2f;
constexpr float kStarFlight = 0.7f;
constexpr float kStarTurn = 720.0f;
constexpr float kCurveSide = 0.3f;
constexpr float kCurveSideStep = 0.01f;
constexpr float kFirstControlAt = 0.2f;
constexpr float kSecondControlAt = 0.8f;
constexpr float kArrivalParticleScale = 0.8f;
constexpr float kButtonBounce = 1.1f;
constexpr float kButtonBounceTime = 0.1f;
// The style panel opens once the popup has faded out.
constexpr float kStylingDelay = 2.0f / 3.0f;

// Yields 0.30 to 0.38 in steps of 0.01, so stars sent along the same route spread out a little.
float curveSide()
{
    return kCurveSide + kCurveSideStep * static_cast<float>(std::rand() % 9);
}

} // namespace

// Area 0 starts with item 3, the item refresh waits for before it shows more than one card. The
// four closing zeros of area 1 only fill the row to 19; refresh stops at the area's 15 items, so
// they do not offer item 0 again.
const std::array<std::array<int, 19>, 2> LayerBuildSelect::buildItemOrder{{
    {3, 17, 18, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0, 0, 0},
}};

// The base setup comes first because the panel and its children are looked up afterwards. The
// refresh comes last because it writes into the widgets bound here.
bool LayerBuildSelect::init()
{
    if (!initBuildPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }
    engine::Node* box = panel();
    setLabelText(textLabelOf(childByEntry(box, kTitleEntry)), getStringById(kTitleTextId) + " 1");
    engine::Node* progress = childByEntry(box, kProgressEntry);
    _progressBar = childByEntry<engine::ui::LoadingBar*>(progress, kProgressBarEntry);
    _progressText = childByEntry<engine::ui::Text*>(progress, kProgressTextEntry);
    _closeButton = bindButton(box, kCloseEntry, kCloseTag);
    for (int k = 0; k < kCards; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Cards are named from 0 in the layout but labelled from 1 for the player, so card "0"
        // reads as number 1.
        _cards[i] = box != nullptr ? box->getChildByName(stringTableEntry(kCardEntry) + std::to_string(k)) : nullptr;
        setLabelText(textLabelOf(_cards[i]), getStringById(kCardTextId) + " " + std::to_string(k + 1));
        _buyButtons[i] = bindButton(_cards[i], kBuyEntry, k + 1);
        _costTexts[i] = textLabelOf(_buyButtons[i]);
        _cardPictures[i] = childByEntry<engine::Sprite*>(_cards[i], kPictureEntry);
    }
    refresh();
    return true;
}

// Gives -1 for a card outside the filled ones; entries past the filled count may still hold items
// of an earlier refresh.
int LayerBuildSelect::offeredItem(int card) const
{
    return card >= 0 && card < _offeredCount ? _offeredItems[static_cast<std::size_t>(card)] : -1;
}

engine::Node* LayerBuildSelect::card(int k) const
{
    return k >= 0 && k < kCards ? _cards[static_cast<std::size_t>(k)] : nullptr;
}

engine::ui::Widget* LayerBuildSelect::buyButton(int k) const
{
    return k >= 0 && k < kCards ? _buyButtons[static_cast<std::size_t>(k)] : nullptr;
}

engine::ui::Text* LayerBuildSelect::costText(int k) const
{
    return k >= 0 && k < kCards ? _costTexts[static_cast<std::size_t>(k)] : nullptr;
}

engine::Sprite* LayerBuildSelect::cardPicture(int k) const
{
    return k >= 0 && k < kCards ? _cardPictures[static_cast<std::size_t>(k)] : nullptr;
}

// Walks the area's order and takes the first three items not yet built. With items 3 and 17 of
// area 0 built, the cards offer 18, 0 and 1. With fewer than three left, the spare cards are
// hidden.
void LayerBuildSelect::refresh()
{
    const int area = LayerHomeBuild::currentArea();
    const int items = LayerHomeBuild::itemCouns[static_cast<std::size_t>(area)];
    _offeredCount = 0;
    for (int n = 0; n < items && _offeredCount < kCards; ++n) {
        const int item = buildItemOrder[static_cast<std::size_t>(area)][static_cast<std::size_t>(n)];
        if (!LayerHomeBuild::isItemBuilt(area, item)) {
            _offeredItems[static_cast<std::size_t>(_offeredCount++)] = item;
        }
    }
    for (int k = 0; k < kCards; ++k) {
        const bool filled = k < _offeredCount;
        setVisibleIf(card(k), filled);
        if (!filled) {
            continue;
        }
        const int item = offeredItem(k);
        setLabelText(costText(k), std::to_string(LayerHomeBuild::itemCost(area, item)));
        if (cardPicture(k) != nullptr) {
            cardPicture(k)->setSpriteFrame(LayerHomeBuild::stylePicturePath(area, item, 0));
        }
    }
    // Hides the cards without lowering the offered count, so a hidden card still has an item. The
    // touch handler therefore checks visibility as well as the item.
    if (!LayerHomeBuild::isItemBuilt(0, kFirstItem)) {
        setVisibleIf(card(1), false);
        setVisibleIf(card(2), false);
    }
    const int built = LayerHomeBuild::builtItemCount(area);
    if (_progressBar != nullptr) {
        // The percentage is cut to a whole number: 7 of 19 items gives 36, and 100 appears only
        // when all items are built.
        _progressBar->setPercent(static_cast<float>(static_cast<int>(static_cast<double>(built) * 100.0 / items)));
    }
    setLabelText(_progressText, std::to_string(built) + "/" + std::to_string(items));
}

void LayerBuildSelect::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Once a purchase has started, further taps are dropped, so one popup sells one item.
    if (!buttonTouchReleased(sender, type) || _buying || isClosing()) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kCloseTag) {
        close();
        return;
    }
    const int k = tag - 1;
    // Turns the tag back into a card index; an unfilled card gives -1 and is ignored.
    const int item = offeredItem(k);
    if (item < 0 || card(k) == nullptr || !card(k)->isVisible()) {
        return;
    }
    if (LayerVilla::villaStars() < LayerHomeBuild::itemCost(LayerHomeBuild::currentArea(), item)) {
        close();
        // The new popup is added to the parent, not to this one, because this one is closing.
        if (getParent() != nullptr) {
            if (LayerBuildNotEnough* notEnough = LayerBuildNotEnough::create()) {
                getParent()->addChild(notEnough, 0, LayerBuildNotEnough::kNodeName);
            }
        }
        return;
    }
    buy(k);
}

void LayerBuildSelect::buy(int k)
{
    const int item = offeredItem(k);
    // The price is read before paying, since paying for an area's last item can change the current
    // area.
    const int cost = LayerHomeBuild::itemCost(LayerHomeBuild::currentArea(), item);
    // A refused payment leaves everything unchanged, and the popup stays usable.
    if (!LayerHomeBuild::payForItem(item, cost)) {
        return;
    }
    // Not cleared again here: the popup removes itself after the last star.
    _buying = true;
    engine::ui::Widget* button = buyButton(k);
    button->setEnabled(false);
    if (_closeButton != nullptr) {
        _closeButton->setEnabled(false);
    }
    if (SceneHome* home = SceneHome::instance) {
        if (LayerHomeBuild* build = home->homeBuild()) {
            // The item already counts as built in the saved words, so the build screen is told to
            // hold it back until its stars have landed.
            build->expectItem(item);
        }
        if (auto* stars = home->getChildByName<ItemStars*>(stringTableEntry(kStarCounterEntry))) {
            stars->refresh();
        }
    }

    const engine::Vec2 start = isTallScreen() ? kTallStarStart : kStarStart;
    // The button's anchor in world coordinates; it is used below as a position inside this layer.
    const engine::Vec2 target = button->convertToWorldSpace(button->getAnchorPointInPoints());
    // One star per star paid, each leaving 0.2 s after the one before. At a cost of 3 they leave
    // at 0, 0.2 and 0.4 s, and the last lands at 1.1 s.
    for (int star = 0; star < cost; ++star) {
        engine::BezierConfig path;
        path.controlPoint_1 = controlPointRight(start, target, curveSide(), kFirstControlAt);
        path.controlPoint_2 = controlPointRight(start, target, curveSide(), kSecondControlAt);
        path.endPosition = target;

        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kStarFrame);
        sprite->setScale(kStarScale);
        sprite->setPosition(start);
        // Hidden until its own wait is over, otherwise all the stars would sit stacked at the
        // start point.
        sprite->setVisible(false);
        addChild(sprite, 2);
        const float wait = kStarStep * static_cast<float>(star);
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::Show::create(),
            engine::CallFunc::create([] { playSound("tf_ric_audio"); }),
            engine::Spawn::create(engine::BezierTo::create(kStarFlight, path),
                                  engine::RotateBy::create(kStarFlight, kStarTurn),
                                  engine::ScaleTo::create(kStarFlight, kStarLandedScale), nullptr),
            engine::CallFunc::create([this, k, star, cost, target] { onStarArrived(k, star, cost, target); }),
            engine::RemoveSelf::create(), nullptr));
        // The trail gets the same wait, curve and flight time as its star, which keeps the two
        // together. The random bend is drawn once per star and shared.
        LayerBubbleBoard::addFlightTrail(this, start,
                                         engine::Sequence::create(engine::DelayTime::create(wait),
                                                                  engine::BezierTo::create(kStarFlight, path),
                                                                  engine::RemoveSelf::create(), nullptr));
    }
}

void LayerBuildSelect::onStarArrived(int k, int star, int stars, const engine::Vec2& target)
{
    playSound("tf_eff_taste");
    if (engine::Node* flare =
            addParticleEffect(this, "option/pla_con_film.plist", target, engine::Vec2(0.5f, 0.5f), kArrivalParticleScale)) {
        // Below the stars, which are added at order 2.
        flare->setLocalZOrder(1);
    }
    if (engine::ui::Widget* button = buyButton(k)) {
        // Up and back takes 0.2 s, the same as the gap between stars, so one bounce ends as the
        // next star lands.
        button->runAction(engine::Sequence::create(engine::ScaleTo::create(kButtonBounceTime, kButtonBounce),
                                                   engine::ScaleTo::create(kButtonBounceTime, 1.0f), nullptr));
    }
    // Stars count from 0, so of three stars only star 2 goes on. All flights last equally long, so
    // the last to leave is also the last to land.
    if (star + 1 != stars) {
        return;
    }
    const int item = offeredItem(k);
    playRange(timeline(), kPopupCloseStartFrame, kPopupCloseEndFrame, false);
    // The item is captured by value and the build screen is looked up again when the delay ends,
    // as the home scene may be gone by then. Removal is the last step, after styling has been
    // started.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStylingDelay), engine::CallFunc::create([item] {
                                           if (SceneHome::instance != nullptr) {
                                               if (LayerHomeBuild* build = SceneHome::instance->homeBuild()) {
                                                   build->startStyling(item);
                                               }
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
    playSound("tf_con_deduction");
}
