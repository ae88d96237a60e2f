/*
 * Turns a JSON level into LevelData's fields. parseJsonLevel walks the parsed tree and hands every
 * cell's component list to applyComponents, which sets kind, colours, marks and parameter. Cells
 * must be read in file order, because position and parameter pass from one cell to the next
 * through CellContext. Villain levels first go through readVillainData, so their skull cells stand
 * ahead of the board cells in bubbleConfigDatas. The parser changes no field until the text has
 * parsed, so unreadable text keeps the level that was there before.
 */
#include "level_data/LevelData.h"

#include <algorithm>

#include "level_data/JsonValues.h"
#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"
#include "level_data/LevelText.h"

using json_values::isArray;
using json_values::member;
using json_values::memberInt;

namespace {

constexpr int kDefaultJsonColumns = 11;
constexpr int kMinJsonRows = 12;
constexpr int kDefaultRepeatCopies = 3;
constexpr int kDefaultGlowwormRate = 13;
constexpr int kMaxColoursInPlay = 6;

constexpr std::int32_t kMarkGem = 1;
constexpr std::int32_t kMarkRandomColor = 12;
constexpr std::int32_t kMarkRandomSecondColor = 13;
constexpr std::int32_t kKindPlain = 1;
constexpr std::int32_t kKindBoss = 52;
constexpr std::int32_t kKindBossPart = 53;
constexpr std::int32_t kKindSkull = 54;

constexpr int kIdPlain = 0;
constexpr int kIdTwoColour = 31;
constexpr int kIdGem = 19;
constexpr int kIdBoss = 21;

// What each component id does to its cell: a kind, or a mark appended.
struct ComponentEffect {
    int id;
    std::int32_t type; // -1 when the id adds a mark instead
    // Used only when type is negative. 0 is a real mark (id 8 appends it), so the sign of type
    // decides between the two, not this field.
    std::int32_t mark;
};
// Rows are {id, type, mark}: {3, 2, -1} sets the kind to 2, while {4, -1, 2} appends mark 2 and
// leaves the kind alone. Ids 0, 19, 21 and 31 are absent because applyComponents has branches for
// them.
constexpr ComponentEffect kComponentEffects[] = {
    {3, 2, -1}, {4, -1, 2}, {5, 3, -1}, {6, 21, -1}, {7, 7, -1}, {8, -1, 0}, {14, -1, 11},
    {15, 11, -1}, {16, -1, 5}, {25, 12, -1}, {26, 14, -1}, {27, -1, 14}, {34, -1, 3},
    {35, -1, 15}, {36, 18, -1}, {37, 19, -1}, {38, 55, -1}, {39, 17, -1}, {40, -1, 16},
    {41, 15, -1}, {42, 20, -1}, {43, 56, -1},
};

// The colours added, in this order, until the level has as many as "c" asks; from the sixth step
// on the k-th step adds (k mod 6) + 1.
constexpr int kColourSequence[] = {1, 4, 2, 3, 5};

// The colours 1 to 8 in play, one bit each: a plain cell's colour joins for every cell read.
class UsedColours {
public:
    // Colours outside 1 to 8 are dropped, so a caller can pass a cell's colour without checking
    // that one was set. Colour 8 uses bit 8, which is why eight bits would not be enough.
    void insert(int colour)
    {
        if (colour >= 1 && colour <= 8) {
            _bits = static_cast<std::uint16_t>(_bits | (1u << static_cast<unsigned>(colour)));
        }
    }
    // Counts distinct colours, since inserting one twice sets the same bit.
    int size() const { return __builtin_popcount(_bits); }
    bool contains(int colour) const { return colour >= 1 && colour <= 8 && ((_bits >> colour) & 1u) != 0; }

private:
    std::uint16_t _bits = 0;
};

// Working state of one read: the values a cell inherits from the cell before, and the counts the
// file's components add up.
struct CellContext {
    // Position of the last cell read. A cell without a position of its own lands on it, and the
    // first cell falls back to 0, 0.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Last parameter read. It stays in force for later components and cells until another one
    // replaces it.
    std::int32_t param = 0;
    // Separates the first boss component, kind 52, from those after it, kind 53.
    bool bossSeen = false;
    long long gemComponents = 0;
    UsedColours* usedColours = nullptr; // null for villain templates
    // Makes gem and boss components do nothing, so a template can neither add to the gem count nor
    // claim the boss.
    bool isTemplate = false;
};

// Applies the components in list order: a later kind replaces an earlier one, while marks add up.
// The parameter left at the end goes both into the cell and back into the context for the next
// call.
void applyComponents(const cJSON* components, BubbleConfigData& cell, CellContext& context)
{
    // A cell without components still takes the parameter of the cell before.
    cell.param = context.param;
    if (!isArray(components)) {
        return;
    }
    // A component's members, and those of its parameters, each found in one pass.
    constexpr const char* kComponentKeys[] = {"p", "id"};
    constexpr const char* kParameterKeys[] = {"d", "s", "c", "sc"};
    const cJSON* found[2];
    const cJSON* parameters[4];
    const cJSON* component = nullptr;
    cJSON_ArrayForEach(component, components)
    {
        json_values::members(component, kComponentKeys, 2, found);
        const cJSON* p = found[0];
        json_values::members(p, kParameterKeys, 4, parameters);
        if (parameters[0] != nullptr) {
            context.param = json_values::intOf(parameters[0]);
        }
        // "s" is looked at after "d" and wins when both are present: d 2 with s 5 leaves 5.
        if (parameters[1] != nullptr) {
            context.param = json_values::intOf(parameters[1]);
        }
        // The fallback -1 matches no branch and no table row, so a component without an id
        // contributes nothing but its parameter.
        const int id = json_values::intOf(found[1], -1);
        if (id == kIdPlain || id == kIdTwoColour) {
            cell.type = kKindPlain;
            int colourNumber = 0;
            int secondNumber = 0;
            // "sc" is read only when "c" is absent. For id 31, {"c": 2} sets the first colour and
            // appends mark 13, while {"sc": 4} sets colour2 and appends mark 12 for the first
            // colour. A negative number sets no colour and adds no mark.
            if (parameters[2] != nullptr) {
                colourNumber = json_values::intOf(parameters[2]);
            } else if (p) {
                secondNumber = json_values::intOf(parameters[3]);
            }
            if (id == kIdTwoColour) {
                if (secondNumber > 0) {
                    cell.colour2 = LevelData::colorFromJsonIndex(secondNumber);
                } else if (secondNumber == 0) {
                    cell.addTop(kMarkRandomSecondColor);
                }
            }
            if (colourNumber > 0) {
                cell.colour = LevelData::colorFromJsonIndex(colourNumber);
            } else if (colourNumber == 0) {
                cell.addTop(kMarkRandomColor);
            }
            // Templates pass null here, which keeps their colours out of the level's random
            // colours.
            if (context.usedColours) {
                context.usedColours->insert(cell.colour);
            }
        } else if (id == kIdGem) {
            if (!context.isTemplate) {
                cell.addTop(kMarkGem);
                ++context.gemComponents;
            }
        } else if (id == kIdBoss) {
            if (!context.isTemplate) {
                cell.type = context.bossSeen ? kKindBossPart : kKindBoss;
                context.bossSeen = true;
            }
        } else {
            for (const ComponentEffect& effect : kComponentEffects) {
                if (effect.id != id) {
                    continue;
                }
                if (effect.type >= 0) {
                    cell.type = effect.type;
                } else {
                    cell.addTop(effect.mark);
                }
            }
        }
    }
    cell.param = context.param;
}

// Strict order by x, then y, so (1, 5) comes before (2, 0) and (2, 0) before (2, 3). Equal points
// end up side by side after sorting, as std::unique needs.
bool lessPoint(const FieldPoint& a, const FieldPoint& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

} // namespace

void LevelData::readJsonLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("waitingroom/maintaining", level));
    parseJsonLevel(level, LevelScrambler::textOf(data));
}

void LevelData::parseJsonLevel(int level, std::string_view text)
{
    // The document owns the whole tree. Every cJSON pointer below is valid only while it is in
    // scope.
    const json_values::Document document = json_values::parseObject(text);
    const cJSON* root = document.get();
    if (!root) {
        return;
    }

    clearVillainData();
    bubbleConfigDatas.clear();
    mode = 2;
    cx = kDefaultJsonColumns;
    cy = 0;

    bottomBubbleCounts = memberInt(root, "q");
    // 0 and 1 stand for themselves and 3 becomes mode 4. Any other value, or no "gm" at all, keeps
    // the mode 2 set above.
    switch (memberInt(root, "gm", 2)) {
    case 0: mode = 0; break;
    case 1: mode = 1; break;
    case 3: mode = 4; break;
    default: break;
    }
    const int sectionRows = memberInt(root, "gl");
    const int colourCount = memberInt(root, "c");
    const cJSON* gmp = member(root, "gmp");

    // Has to follow the clearing of bubbleConfigDatas, because it appends skull cells there. Those
    // cells take part in the repetition below but do not raise cy.
    if (mode == 4) {
        readVillainData(gmp);
    }

    long long copies = sectionRows >= 1 ? kDefaultRepeatCopies : 0;
    const cJSON* repetition = member(gmp, "cd");
    // An explicit "repeat" overrides the default even when it is 0 or 1, and both of those switch
    // repetition off.
    if (json_values::has(repetition, "repeat")) {
        copies = memberInt(repetition, "repeat");
    }
    const long long markTarget = memberInt(gmp, "ct");

    orderColors.clear();
    tmpColors.clear();
    const cJSON* order = member(root, "pq");
    if (isArray(order)) {
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, order)
        {
            const int colour = colorFromJsonIndex(json_values::intOf(entry, -1));
            // Entries that map to colour 0 are left out. The two lists receive the same colours in
            // the same order.
            if (colour != 0) {
                orderColors.push_back(static_cast<BubbleColors>(colour));
                tmpColors.push_back(static_cast<BubbleColors>(colour));
            }
        }
    }

    UsedColours usedColours;
    CellContext context;
    context.usedColours = &usedColours;
    const cJSON* cells = member(root, "g");
    if (isArray(cells)) {
        constexpr const char* kCellKeys[] = {"b", "p"};
        const cJSON* found[2];
        const cJSON* cellObject = nullptr;
        cJSON_ArrayForEach(cellObject, cells)
        {
            json_values::members(cellObject, kCellKeys, 2, found);
            BubbleConfigData cell;
            applyComponents(found[0], cell, context);
            const cJSON* position = found[1];
            // [7, 3] sets both coordinates, [7] changes x alone, and a missing or empty position
            // keeps both from the cell before.
            if (isArray(position) && position->child != nullptr) {
                context.x = json_values::intOf(position->child);
                if (position->child->next != nullptr) {
                    context.y = json_values::intOf(position->child->next);
                }
            }
            cell.x = context.x;
            cell.y = context.y;
            cy = level_rules::heightHolding(cell.y, cy);
            // At most one component in a read yields this kind, so the position cannot be
            // overwritten by a later boss part.
            if (cell.type == kKindBoss) {
                defeatData.bossPosition = FieldPoint{static_cast<float>(cell.x), static_cast<float>(cell.y)};
            }
            bubbleConfigDatas.push_back(std::move(cell));
        }
    }

    if (copies >= 2) {
        // The extra row of an odd field is counted once, not in every copy.
        const int oddRow = cy % 2;
        const int height = cy - oddRow;
        // A section length of 0 means the whole even height. Example: 13 rows with "gl" 12 and
        // three copies made give oddRow 1, height 12 and a new cy of 12 * 3 + 1 = 37.
        const long long section = sectionRows != 0 ? sectionRows : height;
        const int made = level_rules::repeatSection(bubbleConfigDatas, section, copies);
        // Uses the number of copies repeatSection reports, not the number asked for. The product
        // is formed in 64 bits and then brought into range.
        cy = level_rules::saturated(static_cast<long long>(height) * made + oddRow);
    }
    // Raised only after the repetition, so the padding rows never become part of a copied section.
    if (cy <= kMinJsonRows - 1) {
        cy = kMinJsonRows;
    }

    if (mode == 2) {
        // Runs on the repeated list, whereas gemComponents counts the components in the file and
        // does not grow with the copies.
        level_rules::addRescueMarks(bubbleConfigDatas, context.gemComponents, markTarget);
    }

    starScores.clear();
    const cJSON* scores = member(root, "sl");
    if (isArray(scores)) {
        const cJSON* score = nullptr;
        cJSON_ArrayForEach(score, scores)
        {
            if (cJSON_IsNumber(score)) {
                starScores.push_back(json_values::intOf(score));
            }
        }
    }
    // Only the third score counts; a list too short to have one is kept as the file gives it.
    if (starScores.size() >= 3) {
        // Widened so that doubling cannot overflow. A third score of 10000 gives 3333 and 6666 and
        // stays as it is.
        const long long third = starScores[2];
        starScores[0] = static_cast<int>(third / 3);
        starScores[1] = static_cast<int>(2 * third / 3);
    }

    // Only six colours exist: a count above six is met once all six are in play.
    const int wanted = std::min(colourCount, kMaxColoursInPlay);
    // Ends after six steps at the latest, since 1, 4, 2, 3, 5 is followed by (5 mod 6) + 1 = 6.
    // With 2 and 4 on the board and "c" 4, steps 0 and 3 add 1 and 3. Colours beyond the wanted
    // count are not removed.
    for (int step = 0; usedColours.size() < wanted; ++step) {
        const int sequenceLength = static_cast<int>(std::size(kColourSequence));
        usedColours.insert(step < sequenceLength ? kColourSequence[step] : (step % 6) + 1);
    }
    randomColors.clear();
    // Going through the numbers upwards leaves randomColors sorted and without duplicates,
    // whatever the order of the cells.
    for (int colour = 1; colour <= 8; ++colour) {
        if (usedColours.contains(colour)) {
            randomColors.push_back(static_cast<BubbleColors>(colour));
        }
    }

    level_rules::setBoosterFills(level, false, level >= 11);
}

// Fills defeatData and appends one skull cell for each distinct route start. spawnWeights and
// spawnTemplates run in parallel: entry i of one belongs to entry i of the other.
void LevelData::readVillainData(const cJSON* gmp)
{
    defeatData.routes.clear();
    defeatData.spawnTemplates.clear();
    defeatData.spawnWeights.clear();
    defeatData.bossLife = memberInt(gmp, "bl");
    defeatData.glowwormRate = memberInt(gmp, "glowwormRate", kDefaultGlowwormRate);

    // Shares of the templates in percent; template id 0 takes what the others leave.
    struct Share {
        float id;
        float percent;
    };
    std::vector<Share> shares;
    const cJSON* spawnTable = member(gmp, "rct");
    const cJSON* rates = member(spawnTable, "rca");
    const cJSON* firstRate = isArray(rates) ? cJSON_GetArrayItem(rates, 0) : nullptr;
    const cJSON* rateItems = member(firstRate, "ri");
    if (isArray(rateItems)) {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, rateItems)
        {
            shares.push_back({static_cast<float>(json_values::memberDouble(item, "id")),
                static_cast<float>(json_values::memberDouble(item, "p") * 100.0)});
        }
    }
    float remainder = 100.0f;
    for (const Share& share : shares) {
        // Truncates after every subtraction, so the order and number of shares matter: two shares
        // of 33.3 give 66 and then 32, not 33.
        remainder = static_cast<float>(level_text::truncToInt(remainder - share.percent));
    }
    // Added last, so if the file lists id 0 itself, the search below finds that share first.
    shares.push_back({0.0f, remainder});

    CellContext context;
    context.isTemplate = true;
    const cJSON* templates = member(spawnTable, "rip");
    if (isArray(templates)) {
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, templates)
        {
            const float id = static_cast<float>(json_values::memberDouble(entry, "id"));
            // Exact comparison works because both ids went through the same conversion from double
            // to float.
            const auto share = std::find_if(shares.begin(), shares.end(), [&](const Share& s) { return s.id == id; });
            if (share == shares.end()) {
                continue;
            }
            const int weight = level_text::truncToInt(share->percent);
            // A share below one percent truncates to 0 and drops its template. Skipping before
            // either push keeps the two lists in step.
            if (weight < 1) {
                continue;
            }
            defeatData.spawnWeights.push_back(weight);
            BubbleConfigData cell;
            applyComponents(member(entry, "b"), cell, context);
            defeatData.spawnTemplates.push_back(std::move(cell));
        }
    }

    const cJSON* routes = member(gmp, "rp");
    if (isArray(routes)) {
        const cJSON* route = nullptr;
        cJSON_ArrayForEach(route, routes)
        {
            std::vector<FieldPoint> points;
            if (isArray(route)) {
                const cJSON* point = nullptr;
                cJSON_ArrayForEach(point, route)
                {
                    constexpr float kUnset = -1.0f;
                    // A point that is not an array, or is an empty one, stays at (-1, -1) and is
                    // still added to the route.
                    FieldPoint cellPoint{kUnset, kUnset};
                    if (isArray(point)) {
                        const cJSON* number = nullptr;
                        cJSON_ArrayForEach(number, point)
                        {
                            const float value = static_cast<float>(json_values::doubleOf(number));
                            if (cellPoint.x == kUnset) {
                                cellPoint.x = value;
                            } else if (cellPoint.y == kUnset) {
                                cellPoint.y = value;
                            }
                        }
                    }
                    points.push_back(cellPoint);
                }
            }
            // Empty routes are kept too, so a route's index matches its place in the file.
            defeatData.routes.push_back(std::move(points));
        }
    }

    // A skull stands at the start of every route; a route without points has none.
    std::vector<FieldPoint> skulls;
    for (const auto& route : defeatData.routes) {
        if (!route.empty()) {
            skulls.push_back(route.front());
        }
    }
    std::sort(skulls.begin(), skulls.end(), lessPoint);
    // Routes that start on the same point share one skull.
    skulls.erase(std::unique(skulls.begin(), skulls.end()), skulls.end());
    for (const FieldPoint& skull : skulls) {
        BubbleConfigData cell;
        cell.type = kKindSkull;
        cell.x = level_text::truncToInt(skull.x);
        cell.y = level_text::truncToInt(skull.y);
        bubbleConfigDatas.push_back(std::move(cell));
    }
}
