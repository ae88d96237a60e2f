/*
 * Holds the tables of the dream dash boards and the small calculations on them. Level and place
 * arguments are clamped before they index a table. Tool kinds are drawn at random or laid out from
 * a fixed list, while amounts and texts are worked out from their arguments alone. Positions come
 * from a layout that is loaded on first use and kept from then on.
 */
#include "events/dice/DreamDashBoard.h"

#include <algorithm>

#include "common/StringTable.h"
#include "common/Utilities.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"

namespace {

// Each number equals the length of the same level's row in kToolPlaces, and drawToolKinds returns
// as many kinds. Changing one row means changing both tables, and kMostTools if a level goes above
// 12.
constexpr int kToolCounts[DreamDashBoard::kLevels] = {10, 10, 11, 11, 12};
const std::vector<int> kToolPlaces[DreamDashBoard::kLevels] = {
    {2, 6, 9, 12, 14, 19, 22, 25, 27, 29},
    {2, 6, 9, 12, 14, 19, 22, 24, 27, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
};
constexpr int kFixedToolKinds[DreamDashBoard::kFixedKinds] = {25, 27, 14, 24, 22};
// Entries 1..11 of the pool; drawn by number.
constexpr int kPool[DreamDashBoard::kPoolKinds] = {0, 2, 3, 4, 5, 1, 6, 21, 23, 27, 27};
constexpr int kFirstLayout[] = {2, 25, 22, 4, 14, 26, 0, 3, 27, 24};
constexpr int kMoneySteps[DreamDashBoard::kLevels] = {800, 900, 1000, 1200, 1500};
constexpr int kBoardCoins[DreamDashBoard::kLevels] = {12000, 15000, 18000, 21000, 25000};

constexpr std::array<GameItem, DreamDashBoard::kGiftKinds> kGifts = {
    kItemLevelBooster,   kItemExtraMoves,      kItemBlueBall,       kItemLightning,           kItemExtraShots,
    kItemGlowworms,      kItemBoardBoosters,   kItemLightningTimed, kItemExtraShotsTimed,     kItemGlowwormsTimed,
    kItemBoardBoostersTimed, kItemCoins,       kItemJackpotDrops,   kItemDreamStars,          kItemDreamDice,
};
constexpr std::array<GameItem, DreamDashBoard::kRewardPanelKinds> kRewardPanel = {
    kItemLevelBooster,   kItemExtraMoves,      kItemBlueBall,       kItemLightning,           kItemExtraShots,
    kItemGlowworms,      kItemBoardBoosters,   kItemLightningTimed, kItemExtraShotsTimed,     kItemGlowwormsTimed,
    kItemBoardBoostersTimed, kItemCoins,       kItemJackpotDrops,
};
constexpr std::array<int, DreamDashBoard::kTimedGiftPlaces> kTimedPlaces = {3,  5,  7,  8,  10, 11, 13,
                                                                             15, 16, 18, 20, 21, 23, 28};

// The position layout: a node per level ("Level_<n>") holding a node per place ("Arrow_<p>",
// where the token stands) and per tool place ("Tool_<p>", where a tool's icon stands).
constexpr int kPositionsEntry = 1633;

// The two tables count differently: tokens are indexed by place 0..29, tools by place minus one.
struct Positions {
    std::array<std::array<engine::Vec2, DreamDashBoard::kPlaces>, DreamDashBoard::kLevels> tokens{};
    std::array<std::array<engine::Vec2, DreamDashBoard::kPlaces>, DreamDashBoard::kLevels> tools{};
};

const Positions& positions()
{
    // A function static is filled once, on the first call, so the layout is not loaded until a
    // position is asked for. A level or place without its node keeps the zero point.
    static const Positions read = [] {
        Positions table;
        engine::Node* root = engine::CSLoader::createNode(stringTableEntry(kPositionsEntry));
        for (int level = 0; level < DreamDashBoard::kLevels; ++level) {
            const engine::Node* holder = root->getChildByName("Level_" + std::to_string(level));
            for (int place = 0; place < DreamDashBoard::kPlaces && holder != nullptr; ++place) {
                if (const engine::Node* arrow = holder->getChildByName("Arrow_" + std::to_string(place))) {
                    table.tokens[level][place] = arrow->getPosition();
                }
                // Tool nodes are numbered from 1, so "Tool_1" lands at index 0 and "Tool_30" at
                // index 29.
                if (const engine::Node* tool = holder->getChildByName("Tool_" + std::to_string(place + 1))) {
                    table.tools[level][place] = tool->getPosition();
                }
            }
        }
        return table;
    }();
    return read;
}

// The board's points are centred on the screen.
const engine::Vec2 kBoardOrigin(-360.0f, -640.0f);
const engine::Vec2 kToolLift(0.0f, 10.0f);

} // namespace

int DreamDashBoard::clampLevel(int level)
{
    // Level 7 reads as level 4 and level -1 as level 0.
    return std::clamp(level, 0, kLevels - 1);
}

int DreamDashBoard::clampPlace(int place)
{
    return std::clamp(place, 0, kPlaces - 1);
}

int DreamDashBoard::toolCount(int level)
{
    return kToolCounts[clampLevel(level)];
}

const std::vector<int>& DreamDashBoard::toolPlaces(int level)
{
    return kToolPlaces[clampLevel(level)];
}

int DreamDashBoard::moneyStep(int level)
{
    return kMoneySteps[clampLevel(level)];
}

int DreamDashBoard::boardCoins(int level)
{
    return kBoardCoins[clampLevel(level)];
}

// Returns as many kinds as the level has tool places, in the order of toolPlaces. Outside the
// first layout it gathers the five fixed kinds, adds kinds from the pool up to the count, then
// shuffles them through a second draw.
std::vector<int> DreamDashBoard::drawToolKinds(int level, bool firstLayout)
{
    const int count = toolCount(level);
    if (firstLayout) {
        // The first layout fills the ten places of the first board; a later board with more
        // places gives the rest from the fixed kinds.
        std::vector<int> kinds(std::begin(kFirstLayout), std::end(kFirstLayout));
        // Level 4 needs 12 kinds and the list has 10, so indexes 10 and 11 take fixed kinds 10 % 5
        // = 0 and 11 % 5 = 1, which are 25 and 27.
        for (int extra = static_cast<int>(kinds.size()); extra < count; ++extra) {
            kinds.push_back(kFixedToolKinds[extra % kFixedKinds]);
        }
        kinds.resize(static_cast<std::size_t>(count));
        return kinds;
    }
    std::array<int, kMostTools> drawn{};
    // The draws are numbers from 1 with the limit itself left out, so kPoolKinds + 1 allows 1..11.
    // Level 0 draws 10 - 5 = 5 of them. They differ as numbers but not always as kinds: numbers 10
    // and 11 both stand for kind 27.
    drawDistinctRandoms(drawn.data(), count - kFixedKinds, kPoolKinds + 1);
    std::vector<int> candidates(std::begin(kFixedToolKinds), std::end(kFixedToolKinds));
    for (int i = 0; i < count - kFixedKinds; ++i) {
        // A draw that found no value (0) falls back on the first pool entry.
        candidates.push_back(kPool[std::clamp(drawn[static_cast<std::size_t>(i)] - 1, 0, kPoolKinds - 1)]);
    }
    std::array<int, kMostTools> order{};
    // Distinct numbers from 1 to count form an order of the candidates, so each candidate is used
    // once. The clamp below keeps a 0 within the list.
    drawDistinctRandoms(order.data(), count, count + 1);
    std::vector<int> kinds;
    for (int k = 0; k < count; ++k) {
        kinds.push_back(candidates[static_cast<std::size_t>(std::clamp(order[static_cast<std::size_t>(k)] - 1, 0, count - 1))]);
    }
    return kinds;
}

int DreamDashBoard::toolAmount(int kind)
{
    switch (kind) {
    case kCoins4000:
        return 4000;
    case kStarBonus:
        return 1500;
    case kCoins2000:
        return 2000;
    case kMoneyBag200:
        return 200;
    case kMoneyBag400:
        return 400;
    default:
        break;
    }
    // Kinds without a fixed sum pay one piece if the board knows them; the five sums are settled
    // by the switch above.
    const bool known = (kind >= kItemLevelBooster && kind <= kItemBoardBoosters) || kind == kDie || kind == kJackpotDrops ||
                       kind == kGiftBox;
    return known ? 1 : 0;
}

const std::array<GameItem, DreamDashBoard::kGiftKinds>& DreamDashBoard::giftKinds()
{
    return kGifts;
}

const std::array<GameItem, DreamDashBoard::kRewardPanelKinds>& DreamDashBoard::rewardPanelKinds()
{
    return kRewardPanel;
}

const std::array<int, DreamDashBoard::kTimedGiftPlaces>& DreamDashBoard::timedGiftPlaces()
{
    return kTimedPlaces;
}

engine::Vec2 DreamDashBoard::tokenPosition(int level, int place)
{
    return positions().tokens[static_cast<std::size_t>(clampLevel(level))][static_cast<std::size_t>(clampPlace(place))] +
           kBoardOrigin;
}

engine::Vec2 DreamDashBoard::toolPosition(int level, int place)
{
    // Tool positions are kept for places 1..30; a damaged place 0 reads as place 1.
    const int index = std::clamp(place - 1, 0, kPlaces - 1);
    return positions().tools[static_cast<std::size_t>(clampLevel(level))][static_cast<std::size_t>(index)] + kToolLift +
           kBoardOrigin;
}

// Digits below the hundreds are cut off, not rounded: 12,399 gives "+12,3k". A negative pot shows
// as "+0,0k".
std::string DreamDashBoard::potText(int pot)
{
    const int shown = std::max(pot, 0);
    return "+" + std::to_string(shown / 1000) + "," + std::to_string(shown % 1000 / 100) + "k";
}

// Moves by a sixth of what is left, then by half, then jumps to the end. From 0 to 100 the first
// steps are 16 and 30; with 6 left it adds 3, and with 2 left it returns the total. Each step adds
// at least 1 (7 / 6 and 3 / 2 both give 1), so the count ends. A shown value above the total goes
// straight to the total.
int DreamDashBoard::countUpStep(int shown, int total)
{
    const int difference = total - shown;
    if (difference >= 7) {
        return shown + difference / 6;
    }
    if (difference >= 3) {
        return shown + difference / 2;
    }
    return total;
}
