/*
 * Holds the stage tables and the saved progress of the merge build, along with the placement maths
 * for its delivery row. The saved index picks the row of items, and the flags of that stage are
 * read from its own key into the shared `finished` vector. Several queries reload that vector as a
 * side effect, so its content belongs to whichever stage was asked about last. Code that changes
 * flags must load the current stage, change them and save before asking about another stage.
 */
#include "merge/LayerMergeBuild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/UserDefault.h"
#include "merge/MergeBuildButton.h"
#include "stores/SavedIntList.h"

namespace {

// The reward popup writes this key and kAllKey under the same literals, so a rename has to happen
// in both places.
constexpr const char* kIndexKey = "merge_build_index";
constexpr const char* kFinishedKeyPrefix = "merge_build_finished";
constexpr const char* kAllKey = "merge_build_all";
constexpr int kLastStage = LayerMergeBuild::kStageCount - 1;

// Chains in play by stage. The last stage asks for items of chains 9 to 14, which a board of
// eight chains could never make again, so it keeps all fourteen in play.
constexpr std::array<int, LayerMergeBuild::kStageCount> kChainsByStage = {8, 10, 12, 14, 14};
// Used when the saved index lies outside the stages.
constexpr int kChainsOutsideStages = 8;

std::string finishedKey(int stage)
{
    return kFinishedKeyPrefix + std::to_string(stage);
}

// Pads a shorter list with default items up to the common row length. N must not exceed
// kSlotsPerStage, and the padding is told apart only by `counts`.
template <std::size_t N>
constexpr std::array<MergeItem, LayerMergeBuild::kSlotsPerStage> stageRow(const MergeItem (&items)[N])
{
    std::array<MergeItem, LayerMergeBuild::kSlotsPerStage> row{};
    for (std::size_t i = 0; i < N; ++i) {
        row[i] = items[i];
    }
    return row;
}

// The position in these lists is the position of the saved flag, so reordering or inserting items
// would hand old deliveries to other items. An item may stand only once per stage, since slotOf
// stops at the first match.
constexpr MergeItem kStage0[] = {{1, 5}, {1, 7}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {4, 6},
                                 {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 8}, {5, 9}};
constexpr MergeItem kStage1[] = {{6, 5}, {5, 11}, {6, 8}, {6, 10}, {2, 5}, {2, 7}, {2, 8}, {3, 7},
                                 {3, 9}, {3, 10}, {5, 9}, {4, 6},  {4, 10}, {1, 6}, {1, 7}};
constexpr MergeItem kStage2[] = {{6, 9}, {10, 8}, {6, 5},  {3, 7},  {6, 7}, {6, 11}, {2, 6},
                                 {2, 8}, {3, 5},  {10, 6}, {10, 9}, {10, 13}, {5, 5}, {5, 7},
                                 {4, 5}, {4, 8},  {1, 6},  {9, 7},  {9, 10}, {9, 9}};
constexpr MergeItem kStage3[] = {{6, 7},  {4, 5},  {6, 9},  {12, 10}, {5, 6}, {6, 12}, {2, 8}, {10, 10},
                                 {3, 5},  {2, 6},  {3, 8},  {10, 5},  {10, 6}, {10, 7}, {5, 9}, {12, 8},
                                 {12, 14}, {4, 9}, {1, 7},  {9, 8},   {9, 11}, {11, 7}, {11, 9}};
constexpr MergeItem kStage4[] = {{13, 9}, {13, 12}, {14, 8},  {14, 12}, {14, 13}, {6, 7},  {3, 5},  {14, 14},
                                 {14, 16}, {6, 6},  {2, 7},   {3, 8},   {10, 8},  {5, 10}, {5, 11}, {12, 7},
                                 {12, 9}, {12, 11}, {13, 8},  {4, 5},   {4, 9},   {4, 10}, {1, 6},  {9, 11},
                                 {9, 9},  {11, 6},  {13, 10}, {13, 13}, {13, 15}};

bool validStage(int stage)
{
    return stage >= 0 && stage <= kLastStage;
}

} // namespace

// Must equal the lengths of the lists above; a larger number would let padding count as required
// items.
const std::array<int, LayerMergeBuild::kStageCount> LayerMergeBuild::counts = {13, 15, 20, 23, 29};
const std::array<int, LayerMergeBuild::kStageCount> LayerMergeBuild::rewardCoins = {10000, 20000, 35000, 70000,
                                                                                     1000000};
const std::array<std::array<MergeItem, LayerMergeBuild::kSlotsPerStage>, LayerMergeBuild::kStageCount>
    LayerMergeBuild::buildItems = {stageRow(kStage0), stageRow(kStage1), stageRow(kStage2), stageRow(kStage3),
                                   stageRow(kStage4)};
std::vector<bool> LayerMergeBuild::finished;

int LayerMergeBuild::index()
{
    return engine::UserDefault::getInstance()->getIntegerForKey(kIndexKey, 0);
}

void LayerMergeBuild::loadFinished(int stage)
{
    // Sizing comes first, so even an invalid stage or an empty save leaves 29 readable flags, all
    // false.
    finished.assign(kSlotsPerStage, false);
    if (!validStage(stage)) {
        return;
    }
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(finishedKey(stage).c_str(), "");
    if (text.empty()) {
        return;
    }
    const std::vector<int> fields = parseIntList(text);
    // A short save leaves the rest undelivered and surplus fields are ignored: "1*0*1" sets slots
    // 0 and 2 only.
    for (std::size_t i = 0; i < fields.size() && i < finished.size(); ++i) {
        finished[i] = fields[i] == 1;
    }
}

// Writes under the current stage's key whatever `finished` holds, so the vector must have been
// loaded for that stage. An empty vector is saved as 29 zeros.
void LayerMergeBuild::saveFinished()
{
    const int stage = index();
    if (!validStage(stage)) {
        return;
    }
    std::vector<int> fields(kSlotsPerStage, 0);
    for (std::size_t i = 0; i < fields.size() && i < finished.size(); ++i) {
        fields[i] = finished[i] ? 1 : 0;
    }
    saveSavedIntList(finishedKey(stage).c_str(), fields);
}

int LayerMergeBuild::slotOf(int stage, int type, int level)
{
    if (!validStage(stage)) {
        return -1;
    }
    const MergeItem item{type, level};
    const auto& row = buildItems[static_cast<std::size_t>(stage)];
    // Stops at the stage's count, so padding can never match. In stage 0, type 3 level 8 is slot
    // 4, while type 6 level 5 gives -1.
    for (int j = 0; j < counts[static_cast<std::size_t>(stage)]; ++j) {
        if (row[static_cast<std::size_t>(j)] == item) {
            return j;
        }
    }
    return -1;
}

bool LayerMergeBuild::isDeliverable(int type, int level)
{
    const int stage = index();
    // The cheap tests and the table search come before the load, so most refused items never touch
    // the saved text.
    if (level < kFirstBuildLevel || !validStage(stage)) {
        return false;
    }
    const int slot = slotOf(stage, type, level);
    if (slot < 0) {
        return false;
    }
    loadFinished(stage);
    return !finished[static_cast<std::size_t>(slot)];
}

int LayerMergeBuild::typesInPlay()
{
    const int stage = index();
    return validStage(stage) ? kChainsByStage[static_cast<std::size_t>(stage)] : kChainsOutsideStages;
}

int LayerMergeBuild::deliveredCount(int stage)
{
    if (!validStage(stage)) {
        return 0;
    }
    loadFinished(stage);
    const auto required = static_cast<std::size_t>(counts[static_cast<std::size_t>(stage)]);
    return static_cast<int>(std::count(finished.begin(), finished.begin() + static_cast<std::ptrdiff_t>(required), true));
}

int LayerMergeBuild::currentDeliveredCount()
{
    return deliveredCount(index());
}

// For an index outside the stages this gives 29 against a delivered count of 0, so such a stage
// never looks complete.
int LayerMergeBuild::currentRequiredCount()
{
    const int stage = index();
    return validStage(stage) ? counts[static_cast<std::size_t>(stage)] : kSlotsPerStage;
}

bool LayerMergeBuild::hasDeliverableItems()
{
    // An index outside the stages can never equal the clamped selection, so the answer is then
    // false.
    return clampedSelectIndex() == index() && !MergeBuildButton::finishedItems.empty();
}

int LayerMergeBuild::clampedSelectIndex()
{
    // Stores the result as well as returning it: a selection of 7 becomes 4 for later readers too.
    selectIndex = std::clamp(selectIndex, 0, kLastStage);
    return selectIndex;
}

float LayerMergeBuild::finishedItemOffset(int j, int n)
{
    if (n == 1) {
        return 0.0f;
    }
    if (n == 2) {
        return j == 0 ? -100.0f : 100.0f;
    }
    // Three items stand at -140, 10 and 160; further ones continue to the right in steps of 150.
    return 150.0f * static_cast<float>(j) - 140.0f;
}

engine::Vec2 LayerMergeBuild::curveControlPoint(const engine::Vec2& p1, const engine::Vec2& p2)
{
    const engine::Vec2 d = p2 - p1;
    // Turns the direction a quarter clockwise, so the control point lies beside the midpoint, 0.15
    // of the distance to the right of travel. From (0, 0) to (100, 0) the side vector is (0, -30)
    // and the result (50, -15). Equal points give p1 itself.
    const float theta = std::atan2(d.y, d.x) - static_cast<float>(M_PI) / 2.0f;
    const float side = 0.3f * d.length();
    return p1 + (d + engine::Vec2(side * std::cos(theta), side * std::sin(theta))) * 0.5f;
}

void LayerMergeBuild::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kAllKey, 0);
    store->setIntegerForKey(kIndexKey, 0);
    for (int stage = 0; stage < kStageCount; ++stage) {
        // An empty text loads as nothing delivered, so no zeros need writing.
        store->setStringForKey(finishedKey(stage).c_str(), "");
    }
    // Leaves the vector without elements; loadFinished has to size it again before a slot is read.
    finished.clear();
}
