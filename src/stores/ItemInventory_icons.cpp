/*
 * Builds the icon nodes of the item kinds and flies them over the screen. A kind is looked up in a
 * table for its layout, the layout is loaded, and its plain and bitmap-font amount labels are
 * filled, with at most one of them meant to show; the reward, effect and card builders hang that
 * node in a looping frame. The flight sends the same icon along a bezier path and pays the item
 * through a pending reward on landing. The builders return nodes without a parent, so the caller
 * has to add them.
 */
#include "stores/ItemInventory.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/LayerAsiaJourney.h"
#include "stores/LayoutLookup.h"
#include "stores/PendingRewards.h"

namespace {

// String-table entries of the icon layouts, by kind.
struct IconLayout {
    GameItem kind;
    int entry;
};
// Searched from the front, so the order of the rows does not matter as long as a kind appears
// once. A kind without a row has no icon. The two dream money kinds share entry 566; itemIconNode
// tells them apart by showing one of two children in it.
constexpr IconLayout kIconLayouts[] = {
    {kItemLevelBooster, 544},     {kItemExtraMoves, 545},        {kItemBlueBall, 546},
    {kItemLightning, 547},        {kItemExtraShots, 548},        {kItemGlowworms, 549},
    {kItemBoardBoosters, 550},    {kItemLightningTimed, 551},    {kItemExtraShotsTimed, 552},
    {kItemGlowwormsTimed, 553},   {kItemBoardBoostersTimed, 554}, {kItemCoins, 555},
    {kItemLivesRefill, 556},      {kItemUnlimitedLives, 557},    {kItemMonopolyDice, 558},
    {kItemDoubleCoins, 559},      {kItemMonkeyTicket, 560},      {kItemMagicPairTicket, 561},
    {kItemDreamDice, 562},        {kItemDreamStars, 564},        {kItemJackpotDrops, 563},
    {kItemDreamReward, 565},      {kItemDreamMoneySmall, 566},   {kItemDreamMoneyLarge, 566},
    {kItemDreamGift, 569},        {kItemDreamSpecial, 335},      {kItemReward29, 571},
    {kItemReward30, 572},         {kItemReward31, 573},          {kItemReward32, 574},
    {kItemPerkCoins, 575},        {kItemPerkLives, 576},         {kItemPerkLevelChest, 577},
    {kItemPerkStarChest, 578},    {kItemPerkAll, 579},           {kItemJigsawPiece, 580},
    {kItemAsiaDice, 581},         {kItemAsiaCoins, 583},         {kItemAsiaChest, 584},
};

// These entries name children inside an icon layout, not layouts of their own.
constexpr int kBitmapLabelEntry = 216;
constexpr int kSmallVariantEntry = 339;
constexpr int kLargeVariantEntry = 568;
constexpr int kSuperDiceImageEntry = 582;
constexpr const char* kSuperDiceImage = "searching/browser/advanced/than_dbms.png";

constexpr int kRewardFrameEntry = 527;
constexpr int kEffectFrameEntry = 534;
constexpr int kFrameRootEntry = 2;
constexpr int kIconHolderEntry = 111;
constexpr int kShineEntry = 419;
constexpr float kShineTurnSeconds = 10.0f;
constexpr int kFrameLoopEnd = 120;

// Flying icons have their labels raised by this much.
constexpr int kFlyLabelOffset = 1;
constexpr float kItemFlySeconds = 1.0f;

// Returns -1 for a kind without a row, which itemIconNode tests as a negative entry.
int iconEntry(GameItem kind)
{
    for (const IconLayout& icon : kIconLayouts) {
        if (icon.kind == kind) {
            return icon.entry;
        }
    }
    return -1;
}

// How an amount is written on the label. None and PlusK also decide which label may show, so code
// that switches labels has to ask for the form first.
enum class AmountForm { Times, Minutes, Thousands, Kilo, Percent, PlusK, None };

AmountForm amountForm(GameItem kind)
{
    switch (kind) {
    case kItemLightningTimed:
    case kItemExtraShotsTimed:
    case kItemGlowwormsTimed:
    case kItemBoardBoostersTimed:
    case kItemUnlimitedLives:
    case kItemDoubleCoins:
        return AmountForm::Minutes;
    case kItemCoins:
    case kItemDreamMoneySmall:
    case kItemDreamMoneyLarge:
        return AmountForm::Thousands;
    case kItemDreamStars:
        return AmountForm::Kilo;
    case kItemPerkCoins:
    case kItemPerkLives:
    case kItemPerkLevelChest:
    case kItemPerkStarChest:
    case kItemPerkAll:
        return AmountForm::Percent;
    case kItemAsiaCoins:
        return AmountForm::PlusK;
    case kItemDreamGift:
    case kItemAsiaChest:
        return AmountForm::None;
    // A kind not listed above, a new one included, reads as a plain multiple such as "X3".
    default:
        return AmountForm::Times;
    }
}

std::string amountText(AmountForm form, int amount)
{
    switch (form) {
    case AmountForm::Minutes:
        return std::to_string(amount) + "min";
    case AmountForm::Thousands:
        return TextTable::formatThousands(amount);
    case AmountForm::Kilo:
        // Thousands with one decimal, cut and not rounded: 2590 gives 2 and 590 / 100 = 5, so
        // "+2,5k".
        return "+" + std::to_string(amount / 1000) + "," + std::to_string(amount % 1000 / 100) + "k";
    case AmountForm::Percent:
        return std::to_string(amount) + "%";
    case AmountForm::PlusK:
        // Whole thousands only: 2500 reads "+2K", and an amount below 1000 reads "+0K".
        return "+" + std::to_string(amount / 1000) + "K";
    case AmountForm::None:
        return "";
    case AmountForm::Times:
        break;
    }
    return "X" + std::to_string(amount);
}

engine::ui::TextBMFont* bitmapLabel(engine::Node* icon)
{
    return childByEntry<engine::ui::TextBMFont*>(icon, kBitmapLabelEntry);
}

// Shows one label and hides the other. It knows nothing of the amount form, so for None and PlusK
// it would bring back a label that itemIconNode has hidden.
void showAmountLabel(engine::Node* icon, bool bitmapFont)
{
    setVisibleIf(textLabelOf(icon), !bitmapFont);
    setVisibleIf(bitmapLabel(icon), bitmapFont);
}

// A frame layout with the icon in its holder and its timeline looping; the frame's root child is
// returned through `frameRoot`.
engine::Node* framedIcon(int frameEntry, engine::Node* icon, engine::Node*& frameRoot)
{
    engine::Node* frame = engine::CSLoader::createNode(stringTableEntry(frameEntry));
    frameRoot = childByEntry(frame, kFrameRootEntry);
    // Kinds without an icon leave the holder empty rather than holding nothing at all.
    if (engine::Node* holder = childByEntry(frameRoot, kIconHolderEntry); holder != nullptr && icon != nullptr) {
        holder->addChild(icon);
    }
    playLayoutTimeline(frame, frameEntry, 0, kFrameLoopEnd, true);
    return frame;
}

// The turn of the shine is an action of its own, one full circle in 10 s without end, and runs
// beside the looping timeline of the frame.
engine::Node* shiningFrame(engine::Node* icon)
{
    engine::Node* frameRoot = nullptr;
    engine::Node* frame = framedIcon(kRewardFrameEntry, icon, frameRoot);
    if (engine::Node* shine = childByEntry(frameRoot, kShineEntry)) {
        shine->runAction(engine::RepeatForever::create(engine::RotateBy::create(kShineTurnSeconds, 360.0f)));
    }
    return frame;
}

// A point beside the middle of the way, pushed sideways by 0.15 to 0.35 of its length, with
// separate factors for x and y. The constants are the game's own (its fly paths were tuned on
// them).
engine::Vec2 sidePoint(const engine::Vec2& from, const engine::Vec2& to, float turnDegrees)
{
    // For a way from (0, 0) to (100, 0) with a turn of 90 degrees and k2 = 0.5, the result is (50,
    // 25): half the way along and a quarter of its length to the side. When both ends are the same
    // point, the distance is 0 and the result is that point.
    const engine::Vec2 d = to - from;
    const float distance = d.length();
    // The angle goes to degrees so that the turn can be added, and back to radians for cos and
    // sin.
    float theta = std::atan2(d.y, d.x) * 360.0f / 6.283185f + turnDegrees;
    theta = theta / 360.0f * 2.0f * 3.1415925f;
    // One of 0.3, 0.4, 0.5, 0.6 or 0.7; the final halving turns that into the 0.15 to 0.35. With
    // two separate draws, the push on a slanted way is not exactly at a right angle to it.
    const float k1 = 0.3f + 0.1f * static_cast<float>(std::rand() % 5);
    const float k2 = 0.3f + 0.1f * static_cast<float>(std::rand() % 5);
    return {from.x + (d.x + k1 * distance * std::cos(theta)) * 0.5f,
            from.y + (d.y + k2 * distance * std::sin(theta)) * 0.5f};
}

} // namespace

engine::Node* ItemInventory::itemIconNode(GameItem kind, int amount, int yOffset, bool bitmapFont)
{
    if (kind == kItemNone) {
        return engine::Node::create();
    }
    const int entry = iconEntry(kind);
    if (entry < 0) {
        return nullptr;
    }
    const std::string file = stringTableEntry(entry);
    // A layout that is not among the files gives the same null as a kind without an entry, so
    // callers have a single case to handle.
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        return nullptr;
    }
    engine::Node* icon = engine::CSLoader::createNode(file);

    // Both kinds load the same layout, so the variant of the other kind has to be hidden.
    if (kind == kItemDreamMoneySmall || kind == kItemDreamMoneyLarge) {
        setVisibleIf(childByEntry(icon, kSmallVariantEntry), kind == kItemDreamMoneySmall);
        setVisibleIf(childByEntry(icon, kLargeVariantEntry), kind == kItemDreamMoneyLarge);
    }
    // The picture is chosen once, while the icon is built; an icon already on show keeps it when
    // the super dice time runs out.
    if (kind == kItemAsiaDice && LayerAsiaJourney::superDiceSecondsLeft() > 0) {
        if (auto* image = childByEntry<engine::ui::ImageView*>(icon, kSuperDiceImageEntry)) {
            image->loadTexture(kSuperDiceImage);
        }
    }

    engine::ui::Text* plain = textLabelOf(icon);
    engine::ui::TextBMFont* bitmap = bitmapLabel(icon);
    // Both labels move, the hidden one too, because itemRewardNode may swap them afterwards. The
    // casts give the two label types a common element type for the braced list.
    if (yOffset != 0) {
        for (engine::Node* label : {static_cast<engine::Node*>(plain), static_cast<engine::Node*>(bitmap)}) {
            if (label != nullptr) {
                label->setPositionY(label->getPositionY() + static_cast<float>(yOffset));
            }
        }
    }
    // Must come before the form is handled below: None then hides both labels, and PlusK overrides
    // the choice of the caller.
    showAmountLabel(icon, bitmapFont);

    const AmountForm form = amountForm(kind);
    const std::string text = amountText(form, amount);
    if (form == AmountForm::None) {
        setVisibleIf(plain, false);
        setVisibleIf(bitmap, false);
        return icon;
    }
    setLabelText(plain, text);
    if (form == AmountForm::PlusK) {
        // The bitmap font has no letters: this amount shows on the plain label only.
        setVisibleIf(plain, true);
        setVisibleIf(bitmap, false);
    } else if (bitmap != nullptr) {
        bitmap->setString(text);
    }
    return icon;
}

engine::Node* ItemInventory::itemRewardNode(GameItem kind, int amount, int yOffset, bool bitmapFont)
{
    // Built with the plain label first and switched afterwards. The forms None and PlusK are left
    // out of the switch, since it would show a label they keep hidden.
    engine::Node* icon = itemIconNode(kind, amount, yOffset, false);
    if (icon != nullptr && amountForm(kind) != AmountForm::None && amountForm(kind) != AmountForm::PlusK) {
        showAmountLabel(icon, bitmapFont);
    }
    return shiningFrame(icon);
}

engine::Node* ItemInventory::itemEffectNode(GameItem kind, int amount, int yOffset, bool showAmount)
{
    // The bitmap label is already hidden by the false passed here, so hiding the plain one is
    // enough to show no amount at all.
    engine::Node* icon = itemIconNode(kind, amount, yOffset, false);
    if (!showAmount) {
        setVisibleIf(textLabelOf(icon), false);
    }
    engine::Node* frameRoot = nullptr;
    return framedIcon(kEffectFrameEntry, icon, frameRoot);
}

engine::Node* ItemInventory::itemRewardCard(Item item, int yOffset, bool bitmapFont)
{
    // Passes the label choice straight to itemIconNode, which applies the exceptions for None and
    // PlusK itself.
    return shiningFrame(itemIconNode(item.kind, item.count, yOffset, bitmapFont));
}

void ItemInventory::showItemFlyEffect(GameItem kind, engine::Node* parent, const engine::Vec2& from,
                                      const engine::Vec2& to, int amount, float scale, bool credit)
{
    if (parent == nullptr) {
        // Nothing can fly without a place to fly in; the reward is not lost for that.
        if (credit) {
            addItem(kind, amount);
        }
        return;
    }
    engine::Node* icon = itemIconNode(kind, amount, kFlyLabelOffset, false);
    if (icon == nullptr) {
        // A kind without an icon still arrives, and is credited, when an icon would have.
        icon = engine::Node::create();
    }
    icon->setPosition(from);
    icon->setScale(scale);
    parent->addChild(icon);
    engine::BezierConfig path;
    path.endPosition = to;
    // Each call draws its own random factors, so the two control points differ and repeated
    // flights between the same ends take different curves.
    path.controlPoint_1 = controlPointRight(from, to);
    path.controlPoint_2 = controlPointRight(from, to);
    // Owed from now on, credited when the icon lands; an icon whose parent goes first credits it as
    // it goes, and one lost with the process at the next opening. A look-only flight owes nothing.
    const std::shared_ptr<PendingReward> owed = credit ? PendingReward::create(kind, amount) : nullptr;
    // The callback holds a share of the pending reward, which keeps it alive for as long as the
    // action exists after this function has returned. It pays before RemoveSelf takes the icon
    // away.
    icon->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(kItemFlySeconds, path),
                                             engine::CallFunc::create([owed] {
                                                 if (owed) {
                                                     owed->payRest();
                                                 }
                                             }),
                                             engine::RemoveSelf::create(), nullptr));
}

engine::Vec2 ItemInventory::controlPointLeft(const engine::Vec2& from, const engine::Vec2& to)
{
    // With y pointing up, a turn of +90 degrees from the direction of travel is its left side;
    // controlPointRight uses -90.
    return sidePoint(from, to, 90.0f);
}

engine::Vec2 ItemInventory::controlPointRight(const engine::Vec2& from, const engine::Vec2& to)
{
    return sidePoint(from, to, -90.0f);
}
