/*
 * Builds board cells from a keyword code, a config record or the fields of a line-level record,
 * and also makes random boosters. These three routes work alike: a helper picks and makes the
 * node, a null result is passed straight back, and further helpers then lay layers and marks on
 * it. Keyword codes go through a table built once, while field ids go through a chain of tests.
 * The colour draws meet in poolColor and pickGroupColor. The latter keeps a memory between calls,
 * so the order and number of its calls influence the colours that follow.
 */
#include <array>
#include <cstdlib>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBlackHole.h"
#include "board/nodes/NodeBubbleBee.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleBottleElves.h"
#include "board/nodes/NodeBubbleBroom.h"
#include "board/nodes/NodeBubbleBubblifier.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleCauldron.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCoreSurround.h"
#include "board/nodes/NodeBubbleCounter.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleFairyBunch.h"
#include "board/nodes/NodeBubbleFireworks.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleIceBall.h"
#include "board/nodes/NodeBubbleKind10.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind13.h"
#include "board/nodes/NodeBubbleKind15.h"
#include "board/nodes/NodeBubbleKind17.h"
#include "board/nodes/NodeBubbleKind18.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind2.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind23.h"
#include "board/nodes/NodeBubbleKind24.h"
#include "board/nodes/NodeBubbleKind25.h"
#include "board/nodes/NodeBubbleKind26.h"
#include "board/nodes/NodeBubbleKind27.h"
#include "board/nodes/NodeBubbleKind28.h"
#include "board/nodes/NodeBubbleKind29.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind39.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind40.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeBubbleKind44.h"
#include "board/nodes/NodeBubbleKind48.h"
#include "board/nodes/NodeBubbleKind50.h"
#include "board/nodes/NodeBubbleKind51.h"
#include "board/nodes/NodeBubbleKind53.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeBubbleKind65.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeBubbleManEater.h"
#include "board/nodes/NodeBubbleMonsterHead.h"
#include "board/nodes/NodeBubblePaint.h"
#include "board/nodes/NodeBubbleRotationCenter.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleSkull.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "board/nodes/NodeRegularBottle.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
#include "board/nodes/NodeThankFairy.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "level_data/BubbleConfigData.h"
#include "level_data/LevelData.h"

namespace {

// ---- random draws

// A draw of the board's pool or the C generator taken into 0..modulus-1, whatever its sign.
int drawBelow(int draw, int modulus)
{
    // The remainder takes the sign of the dividend: -7 % 5 is -2, which is moved up to 3. The
    // modulus must be above 0.
    const int remainder = draw % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

int poolDraw(int modulus)
{
    // Callers pass a constant or the size of a list they have found not to be empty, so the
    // modulus is not 0.
    return drawBelow(LayerBubbleBoard::randomPoolIndex(), modulus);
}

// A colour of the level's colour pool; without a pool one of the first five colours.
int poolColor()
{
    const std::vector<BubbleColors>& pool = LevelData::randomColors;
    constexpr int kColoursWithoutPool = 5;
    if (pool.empty()) {
        // Draws 0..4 become colours 1..5.
        return poolDraw(kColoursWithoutPool) + 1;
    }
    return pool[static_cast<std::size_t>(poolDraw(static_cast<int>(pool.size())))];
}

// A pool with one colour, or a group colour the run memory repeats, can never give another
// colour: after this many draws the last one stands, equal or not.
constexpr int kMaxRedraws = 100;

// Draws once and then up to 100 times more while the colour equals `avoid`. If the pool holds
// nothing but colour 3 and 3 is to be avoided, 3 still comes back, so a caller can't rely on the
// two colours being different.
template <typename Draw>
int drawDiffering(Draw draw, int avoid)
{
    int color = draw();
    for (int tries = 0; tries < kMaxRedraws && color == avoid; ++tries) {
        color = draw();
    }
    return color;
}

// Elves circle a random-colour bubble three times in a hundred.
constexpr int kElvesChance = 3;
constexpr int kPercent = 100;

bool drawElves(int chance)
{
    // Draws run from 0 to 99, so a chance of 3 succeeds on 0, 1 and 2. A chance of 100 or more
    // succeeds on every draw, one of 0 on none.
    return poolDraw(kPercent) < chance;
}

// ---- number labels of unknown codes

void addCodeLabel(NodeBubble* node, int code)
{
    engine::Label* label = engine::Label::createWithSystemFont(std::to_string(code), "Arial", 50);
    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    node->addChild(label);
}

// The tint tells which field of a record held the unknown number: none for the type id, red for
// the sub-type, green for the overlay.
enum class LabelTint { None, Red, Green };

void addAtlasLabel(NodeBubble* node, int number, LabelTint tint)
{
    engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(number), "cow/classroom/iter_refer.png", 35,
                                                           42, '0');
    if (tint == LabelTint::Red) {
        label->setColor(engine::Color3B(255, 0, 0));
    } else if (tint == LabelTint::Green) {
        label->setColor(engine::Color3B(0, 255, 0));
    }
    node->addChild(label);
}

// A null from create is handed on, so callers test the result before they touch it.
NodeBubbleColored* makeColored(int color, int second = 0)
{
    NodeBubbleColored* bubble = NodeBubbleColored::create(color);
    if (bubble != nullptr) {
        bubble->secondColor = second;
    }
    return bubble;
}

// ---- keyword cell codes

enum class CodeMake : std::uint8_t {
    Unknown, // kind 10 with the code on it
    Empty,
    Colored,
    PoolColored,    // a pool colour, the random-colour layer, and elves now and then
    PoolTwoColored, // a pool colour and a second one that differs
    Bottle,
    Kind17,
    Kind2,
    Kind18,
    Worm,
    Hang,
    Counter,
    Leaf,
    Needle,
    Kind11,
    Kind3,
    Kind7,
    Kind10,
    Kind50,
};

// Negative because applyTop counts 0 among the layer values.
constexpr int kNoLayer = -1;

// One row of the code table. A row left at its defaults is Unknown with no layer, which is how
// gaps in the table and codes outside it end up as the same placeholder.
struct CodeCell {
    CodeMake make = CodeMake::Unknown;
    int a = 0; // colour, needle angle, hang state, worm mirrored
    int b = 0; // second colour
    int layer = kNoLayer;
};

constexpr int kLastCellCode = 97;

// The table is filled on the first call and shared by later ones. Codes it does not set, such as 8
// or 21, keep the default row. Each code is set once, so the order of the entries does not matter.
const std::array<CodeCell, kLastCellCode + 1>& cellCodes()
{
    static const std::array<CodeCell, kLastCellCode + 1> table = [] {
        std::array<CodeCell, kLastCellCode + 1> codes{};
        const auto colored = [&codes](int code, int color, int second = 0, int layer = kNoLayer) {
            codes[static_cast<std::size_t>(code)] = {CodeMake::Colored, color, second, layer};
        };
        const auto make = [&codes](int code, CodeMake what, int a = 0) {
            codes[static_cast<std::size_t>(code)] = {what, a, 0, kNoLayer};
        };
        const int gem = static_cast<int>(BubbleLayer::Gem);
        const int elves = static_cast<int>(BubbleLayer::Elves);
        make(0, CodeMake::Empty);
        // Codes 1..5 are the plain colours and 11..15 the same colours with a gem: 13 is colour 3
        // with the gem layer.
        for (int color = 1; color <= 5; ++color) {
            colored(color, color);
            colored(10 + color, color, 0, gem);
        }
        make(6, CodeMake::Bottle);
        make(7, CodeMake::PoolColored);
        make(16, CodeMake::Kind17);
        make(17, CodeMake::Kind2);
        make(18, CodeMake::Kind18);
        // The last argument becomes `mirrored`: code 19 gives a worm facing as drawn, 20 a flipped
        // one.
        make(19, CodeMake::Worm, 0);
        make(20, CodeMake::Worm, 1);
        colored(23, 1, 0, elves);
        make(25, CodeMake::Hang, 1);
        make(26, CodeMake::Counter);
        make(27, CodeMake::Hang, -1);
        make(29, CodeMake::PoolTwoColored);
        colored(30, 1, 4);
        colored(31, 1, 3);
        colored(32, 2, 1);
        make(33, CodeMake::Leaf);
        make(34, CodeMake::Needle, -30);
        make(35, CodeMake::Needle, 30);
        make(36, CodeMake::Needle, -90);
        make(37, CodeMake::Needle, 90);
        colored(39, 4, 0, elves);
        colored(40, 3, 0, elves);
        colored(41, 2, 0, elves);
        make(42, CodeMake::Kind11);
        make(43, CodeMake::Kind3);
        colored(44, 4, 3);
        colored(45, 2, 4);
        colored(46, 2, 3);
        make(47, CodeMake::Kind7);
        // Codes 49..52 pair colour 5 with the second colours 1..4, so 51 is 5 with 3.
        for (int second = 1; second <= 4; ++second) {
            colored(48 + second, 5, second);
        }
        colored(59, ColorCrown, 0, static_cast<int>(BubbleLayer::Crown));
        colored(62, 6);
        colored(63, 7);
        colored(64, 8);
        colored(66, 4, 5);
        colored(67, 8, 3);
        // The same pair as code 46: both codes make colour 2 with second colour 3.
        colored(70, 2, 3);
        colored(72, 2, 8);
        colored(78, 2, 5);
        // Codes 89..92 are colours 5..8 with elves. The loop below goes on with 93..95, colours
        // 6..8 with a gem, so the two runs must not grow into each other.
        for (int color = 5; color <= 8; ++color) {
            colored(84 + color, color, 0, elves);
        }
        for (int color = 6; color <= 8; ++color) {
            colored(87 + color, color, 0, gem);
        }
        make(96, CodeMake::Kind10);
        make(97, CodeMake::Kind50);
        return codes;
    }();
    return table;
}

NodeBubble* makeByCode(int code)
{
    // The range is tested before the table is indexed. A code such as -1 or 98 takes a default row
    // and so reaches the placeholder at the end.
    const CodeCell cell = (code >= 0 && code <= kLastCellCode) ? cellCodes()[static_cast<std::size_t>(code)]
                                                               : CodeCell{};
    switch (cell.make) {
    case CodeMake::Empty:
        return NodeBubbleEmpty::create();
    case CodeMake::Colored: {
        NodeBubbleColored* bubble = makeColored(cell.a, cell.b);
        if (bubble != nullptr && cell.layer != kNoLayer) {
            bubble->setLayer(static_cast<BubbleLayer>(cell.layer));
        }
        return bubble;
    }
    case CodeMake::PoolColored: {
        NodeBubbleColored* bubble = makeColored(poolColor());
        if (bubble != nullptr) {
            // The random-colour layer goes on in either case; the elves, when drawn, are a second
            // setLayer call after it.
            bubble->setLayer(BubbleLayer::RandomColor);
            if (drawElves(kElvesChance)) {
                bubble->setLayer(BubbleLayer::Elves);
            }
        }
        return bubble;
    }
    case CodeMake::PoolTwoColored: {
        // The first colour is kept in a variable because the second draw has to avoid it.
        const int color = poolColor();
        return makeColored(color, drawDiffering(poolColor, color));
    }
    case CodeMake::Bottle:
        return NodeRegularBottle::create();
    case CodeMake::Kind17:
        return NodeBubbleKind17::create();
    case CodeMake::Kind2:
        return NodeBubbleKind2::create();
    case CodeMake::Kind18:
        return NodeBubbleKind18::create();
    case CodeMake::Worm: {
        NodeBubbleWorm* worm = NodeBubbleWorm::create();
        if (worm != nullptr) {
            // Set after create, so init has run without it; the worm's refresh applies the flip.
            worm->mirrored = cell.a == 1;
        }
        return worm;
    }
    case CodeMake::Hang: {
        NodeBubbleKind19* hang = NodeBubbleKind19::create();
        if (hang != nullptr) {
            hang->hangState = cell.a;
        }
        return hang;
    }
    case CodeMake::Counter:
        return NodeBubbleCounter::create();
    case CodeMake::Leaf:
        return NodeBubbleLeaf::create();
    case CodeMake::Needle: {
        NodeBubbleKind12* needle = NodeBubbleKind12::create();
        if (needle != nullptr) {
            needle->needleAngle = cell.a;
        }
        return needle;
    }
    case CodeMake::Kind11:
        return NodeBubbleKind11::create();
    case CodeMake::Kind3:
        return NodeBubbleKind3::create();
    case CodeMake::Kind7:
        return NodeBubbleKind7::create();
    case CodeMake::Kind10:
        return NodeBubbleKind10::create();
    case CodeMake::Kind50:
        return NodeBubbleKind50::create();
    // Leaves the switch for the placeholder below, which carries the code as its label.
    case CodeMake::Unknown:
        break;
    }
    NodeBubble* placeholder = NodeBubbleKind10::create();
    if (placeholder != nullptr) {
        addCodeLabel(placeholder, code);
    }
    return placeholder;
}

// Lays one mark on a finished node. The cover codes run against their states: layer code 3 gives
// coverState 2 and code 4 gives 1.
void applyLayerCode(NodeBubble* node, int layer)
{
    switch (layer) {
    case 1:
        node->setLayer(BubbleLayer::Coat);
        break;
    case 3:
        node->coverState = 2;
        break;
    case 4:
        node->coverState = 1;
        break;
    case 5:
        node->setLayer(BubbleLayer::Net);
        break;
    case 6:
        node->setLayer(BubbleLayer::Ice);
        break;
    case 8:
        node->setLayer(BubbleLayer::Octopus);
        break;
    case 10:
        node->chained = true;
        break;
    default:
        // 0 and the codes no level uses lay nothing on the cell.
        break;
    }
}

// ---- config cells

// The needle angle of a config: params 0..3 name it, any other draws one.
int needleAngleFor(int param)
{
    static constexpr int kAngles[] = {-90, -30, 30, 90};
    if (param >= 0 && param <= 3) {
        return kAngles[param];
    }
    // One draw picks the size and a second one the sign, so the result is again one of the four
    // angles in the table.
    const int size = (std::rand() % 2 == 1) ? 90 : 30;
    return (std::rand() % 2 == 1) ? -size : size;
}

// Makes the bare node for a config; its tops are laid on later. A type not listed gives null,
// which createFromConfig passes on. The meaning of `param` depends on the type.
NodeBubble* makeConfigKind(const BubbleConfigData& config)
{
    switch (config.type) {
    case BubbleColored:
        return makeColored(config.colour, config.colour2);
    case BubbleKind2:
        return NodeBubbleKind2::create();
    case BubbleKind3:
        return NodeBubbleKind3::create();
    case BubbleKind4:
        return NodeBubbleKind4::create();
    case BubbleKind6:
        return NodeBubbleKind6::create();
    case BubbleKind7:
        return NodeBubbleKind7::create();
    case BubbleKind11:
        return NodeBubbleKind11::create();
    case BubbleKind12: {
        NodeBubbleKind12* needle = NodeBubbleKind12::create();
        if (needle != nullptr) {
            needle->needleAngle = needleAngleFor(config.param);
        }
        return needle;
    }
    case BubbleRegularBottle:
        return NodeRegularBottle::create();
    case BubbleKind15:
        return NodeBubbleKind15::create();
    case BubbleLeaf:
        return NodeBubbleLeaf::create();
    case BubbleKind17:
        return NodeBubbleKind17::create();
    case BubbleKind18:
        return NodeBubbleKind18::create();
    case BubbleKind19: {
        NodeBubbleKind19* hang = NodeBubbleKind19::create();
        if (hang != nullptr) {
            // Param 0 gives state 1 and param 1 gives -1. With another value, say 5, the state
            // starts at 1 and an odd draw turns it to -1.
            hang->hangState = config.param == 1 ? -1 : 1;
            if (config.param != 0 && config.param != 1 && std::rand() % 2 == 1) {
                hang->hangState = -1;
            }
        }
        return hang;
    }
    case BubbleWorm: {
        NodeBubbleWorm* worm = NodeBubbleWorm::create();
        if (worm != nullptr) {
            // Param 0 leaves the worm as it is and 3 flips it; any other value lets an odd draw
            // flip it.
            worm->mirrored = config.param == 3;
            if (config.param != 0 && config.param != 3 && std::rand() % 2 == 1) {
                worm->mirrored = true;
            }
        }
        return worm;
    }
    case BubbleCounter:
        return NodeBubbleCounter::create();
    case BubbleKind25:
        return NodeBubbleKind25::create();
    case BubbleBoss:
        return NodeBubbleBoss::create();
    case BubbleKind53:
        return NodeBubbleKind53::create();
    case BubbleSkull:
        return NodeBubbleSkull::create();
    case BubbleFireworks:
        return NodeBubbleFireworks::create();
    case BubbleBubblifier:
        return NodeBubbleBubblifier::create();
    case BubbleRotationCenter:
        return NodeBubbleRotationCenter::create();
    case BubbleBlackHole:
        return NodeBubbleBlackHole::create();
    case BubbleMonsterHead:
        return NodeBubbleMonsterHead::create();
    case BubbleFairyBunch:
        return NodeBubbleFairyBunch::create();
    case BubbleCauldron:
        return NodeBubbleCauldron::create();
    case BubbleBottleElves:
        return NodeBubbleBottleElves::create();
    case BubbleManEater:
        return NodeBubbleManEater::create();
    case BubbleIceBall:
        return NodeBubbleIceBall::create();
    case BubbleKind65:
        return NodeBubbleKind65::create();
    case BubbleBee:
        return NodeBubbleBee::create();
    case BubbleBroom:
        return NodeBubbleBroom::create();
    default:
        return nullptr;
    }
}

// The elves chance of a random-colour config bubble: the villain levels give more.
int configElvesChance()
{
    constexpr int kVillainMode = 4;
    constexpr int kPerPlay = 5;
    if (LevelData::mode == kVillainMode) {
        // Three plays and a rate of 10 give 3 * 5 + 10 = 25 in a hundred. The sum is not capped,
        // and from 100 on drawElves succeeds on every draw.
        return LayerBubbleBoard::levelPlayTimes * kPerPlay + LevelData::defeatData.glowwormRate;
    }
    return kElvesChance;
}

void applyTop(NodeBubble* node, const BubbleTopData& top, int param)
{
    // Level files may carry any number here; only the layers a cell has mean something.
    if (top.kind < 0 || top.kind >= kBubbleLayerCount) {
        return;
    }
    const auto layer = static_cast<BubbleLayer>(top.kind);
    // The layer is set on a node of any type; the colour draws below are then skipped for one that
    // is not a coloured bubble.
    node->setLayer(layer);
    // Only a coloured bubble has colours to draw.
    NodeBubbleColored* colored = node->type == BubbleColored ? node->asColored() : nullptr;
    switch (layer) {
    case BubbleLayer::RandomColor:
        if (colored != nullptr) {
            // Replaces the colour the config gave, avoiding the second colour as it stands now.
            // With both random tops in the list, the later one avoids what the earlier one drew.
            colored->color = drawDiffering(poolColor, colored->secondColor);
            if (drawElves(configElvesChance())) {
                colored->setLayer(BubbleLayer::Elves);
            }
        }
        break;
    case BubbleLayer::RandomSecondColor:
        if (colored != nullptr) {
            colored->secondColor = drawDiffering(poolColor, colored->color);
        }
        break;
    case BubbleLayer::Panda:
        // `param` is the same value that makeConfigKind reads for the node itself. Here 1 gives
        // state 1 and 0 gives state 2.
        if (param == 1) {
            node->coverState = 1;
        } else if (param == 0) {
            node->coverState = 2;
        } else {
            // A remainder of 0 gives state 1 and a remainder of 1 gives state 2.
            node->coverState = std::rand() % 2 + 1;
        }
        break;
    case BubbleLayer::Alien:
        node->alienVariant = 1;
        break;
    default:
        break;
    }
}

// ---- line-level records

int fileColor(int code)
{
    return LevelData::mapFileNumber(code);
}

bool isIronChainCode(int code)
{
    // Three runs of six codes. The test serves type ids and overlays alike, because a chain can
    // arrive in either field.
    return (code >= 16 && code <= 21) || (code >= 35 && code <= 40) || (code >= 44 && code <= 49);
}

bool isColourCode(int typeId)
{
    return (typeId >= 0 && typeId <= 3) || typeId == 69 || typeId == 70;
}

bool isRandomGroupCode(int typeId)
{
    return typeId == 27 || typeId == 28 || typeId == 50 || (typeId >= 52 && typeId <= 61);
}

constexpr int kSubTypeColourCrystal = 157;
constexpr int kSubTypeColourFairy = 158;
constexpr int kSubTypeColourTaking = 132;

// A cell of a colour code: the sub-type may make it a crystal, a fairy or a colour-taking cell;
// otherwise a coloured bubble, whose second colour `second` draws.
template <typename SecondColour>
NodeBubble* makeColourCell(int color, int subType, SecondColour second)
{
    switch (subType) {
    case kSubTypeColourFairy:
        return NodeThankFairy::create(color);
    case kSubTypeColourCrystal:
        return NodeBubbleKind39::create(color);
    case kSubTypeColourTaking:
        return NodeBubbleKind34::create(color);
    default:
        // `second` is called on this branch alone, so the special cells use up no draw and leave
        // the group-colour memory untouched.
        return makeColored(color, second());
    }
}

// The colour of a data value: a group colour above `limit`, else its file colour.
int dataValueColor(int dataValue, int limit)
{
    // The limit decides where a value of 6 goes: with limit 5 it is a group colour, with limit 6 a
    // file colour.
    return dataValue > limit ? NodeBubble::pickGroupColor(dataValue) : fileColor(dataValue);
}

NodeBubble* makeRandomGroupCell(int typeId, int subType, int randomGroup)
{
    // Called even when the record's group replaces the colour below, so the run memory moves on
    // either way.
    int color = NodeBubble::pickGroupColor(typeId);
    constexpr std::size_t kGroupsForFixedColours = 3;
    constexpr int kFileColourCount = 6;
    // A group number counts only if it is not negative and the level has more than three random
    // ids; otherwise the colour drawn above stands.
    if (randomGroup >= 0 && LevelData::randomIds.size() > kGroupsForFixedColours) {
        // Numbers from 6 up wrap round: group 8 becomes 8 % 6 = 2 and takes file colour 2.
        color = fileColor(randomGroup >= kFileColourCount ? randomGroup % kFileColourCount : randomGroup);
        if (color == 0) {
            // A file colour of 0 is replaced by a draw. This second call passes the group number
            // as the code, so the run memory then holds that number and not the type id.
            color = NodeBubble::pickGroupColor(randomGroup);
        }
    }
    NodeBubble* node = makeColourCell(color, subType, [] { return 0; });
    if (node != nullptr) {
        node->setLayer(BubbleLayer::RandomColor);
        // The draw comes first in the test, so it is used up even when the node turns out not to
        // be a plain coloured bubble.
        if (drawElves(kElvesChance) && node->isPlainColored()) {
            node->setLayer(BubbleLayer::Elves);
        }
    }
    return node;
}

struct AngleTurn {
    int turn;
    int angle;
};

// Picks the node for a type id: colour codes first, then chains, random groups, single ids and
// last the id ranges. No id fits two of these tests. An id that fits none still gets a node, a
// bubble of colour 8 with the id on it.
NodeBubble* makeFieldKind(int typeId, int subType, int dataValue, int randomGroup, int row)
{
    if (isColourCode(typeId)) {
        const int color = fileColor(typeId);
        return makeColourCell(color, subType, [dataValue, color] {
            constexpr int kGroupCodes = 6;
            // A value above 6 draws a group colour that should differ from the first one, and each
            // redraw goes through pickGroupColor and its run memory. Values up to 6 are file
            // colours and may equal the first colour.
            return dataValue > kGroupCodes
                       ? drawDiffering([dataValue] { return NodeBubble::pickGroupColor(dataValue); }, color)
                       : fileColor(dataValue);
        });
    }
    if (isIronChainCode(typeId)) {
        NodeBubbleColored* bubble = makeColored(dataValueColor(dataValue, 5));
        if (bubble != nullptr) {
            // The variant keeps the chain code itself, here the type id; createFromFields does the
            // same with an overlay code.
            bubble->ironChainVariant = typeId;
        }
        return bubble;
    }
    if (isRandomGroupCode(typeId)) {
        return makeRandomGroupCell(typeId, subType, randomGroup);
    }
    switch (typeId) {
    case 5:
        return NodeBubbleKind4::create();
    case 6:
        return NodeBubbleKind7::create();
    case 7:
        return NodeBubbleGreenProp::create();
    case 8:
        return NodeBubbleKind3::create();
    case 10:
        return NodeBubbleKind2::create();
    case 11:
        return NodeBubbleKind23::create();
    case 12:
        return NodeBubbleKind22::create();
    case 13:
        return NodeBubbleKind26::create();
    case 22:
    case 23:
    case 29:
    case 30:
    case 33:
    case 34:
    case 41:
    case 42:
    case 43:
        // These ids share one class, and the id handed to create is what tells them apart.
        return NodeBubbleKind24::create(typeId);
    case 26: {
        NodeBubbleKind25* swap = NodeBubbleKind25::create();
        if (swap != nullptr) {
            swap->color = poolColor();
        }
        return swap;
    }
    case 63:
        return NodeBubbleKind27::create();
    case 64:
        return NodeBubbleKind28::create();
    case 65:
    case 66:
    case 67:
    case 68:
        return NodeBubbleKind29::create();
    case 72:
    case 73:
    case 76:
    case 77:
        return NodeBubbleKind30::create(typeId);
    case 75:
        return NodeBubbleKind40::create();
    case 78:
        return NodeBubbleCannon::create(3);
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
        return NodeBubbleCannon::create(2);
    case 84:
    case 85: {
        NodeBubbleKind32* toggle = NodeBubbleKind32::create();
        if (toggle != nullptr) {
            toggle->switchedOn = typeId == 84;
        }
        return toggle;
    }
    case 115: {
        // With a height of 20, row 12 gives 20 - 1 - 12 = 7 and starts alive, while row 11 gives 8
        // and does not.
        NodeBubbleKind35* vine = NodeBubbleKind35::create();
        if (vine != nullptr) {
            // Only a vine near the bottom of the field starts alive.
            constexpr int kLiveRows = 7;
            // In 64 bits: the height is the file's, whatever its size.
            vine->setLive(static_cast<long long>(LevelData::cy) - 1 - row <= kLiveRows);
        }
        return vine;
    }
    case 134:
    case 135: {
        NodeBubbleRotator* rotator = NodeBubbleRotator::create();
        if (rotator != nullptr) {
            // init does not read the direction, so setting it here is early enough; refreshParts
            // and rotate go by it later.
            rotator->direction = typeId == 134 ? -1 : 1;
        }
        return rotator;
    }
    case 156:
        return NodeBubbleLeaf::create();
    case 201:
        return NodeBubbleKind11::create();
    case 202:
        return NodeSalesgirlRpcKill::create(dataValueColor(dataValue, 6));
    case 203:
        // Values from 7 up give colour 0 here and not a group colour, unlike the case above.
        return NodeBubbleCoreSurround::create(dataValue < 7 ? fileColor(dataValue) : 0);
    case 204:
    case 205: {
        NodeBubbleKind48* wheel = NodeBubbleKind48::create();
        if (wheel != nullptr) {
            wheel->turn = typeId == 204 ? -1 : 1;
        }
        return wheel;
    }
    case 206:
        return NodeBubblePaint::create();
    case 207:
        return NodeBubbleKind50::create();
    case 208:
        return NodeBubbleKind51::create();
    case 225:
        return NodeBubbleKind17::create();
    default:
        break;
    }
    if (typeId >= 124 && typeId <= 129) {
        NodeBubbleKind33* countdown = NodeBubbleKind33::create();
        if (countdown != nullptr) {
            // The ids count down: 124 gives 133 - 124 = 9 and 129 gives 4.
            countdown->count = 133 - typeId;
            constexpr int kActiveRows = 8;
            // Rows 0..7 start active.
            countdown->active = row < kActiveRows;
        }
        return countdown;
    }
    if (typeId >= 137 && typeId <= 145) {
        // Three codes a direction, the stage counting down within each.
        static constexpr int kAngles[] = {-60, 0, 60};
        NodeBubbleCrackable* bamboo = NodeBubbleCrackable::create();
        if (bamboo != nullptr) {
            // Id 141 has offset 4: 4 / 3 = 1 picks angle 0, and 2 - 4 % 3 = 1 is the stage.
            const int offset = typeId - 137;
            bamboo->angle = kAngles[offset / 3];
            bamboo->crackStage = 2 - offset % 3;
        }
        return bamboo;
    }
    if (typeId >= 149 && typeId <= 154) {
        static constexpr AngleTurn kTurns[] = {{-1, 0}, {-1, 60}, {-1, 120}, {1, 0}, {1, 60}, {1, 300}};
        NodeBubbleKind38* spinner = NodeBubbleKind38::create();
        if (spinner != nullptr) {
            // Id 154 takes the last entry, turn 1 at angle 300. The range test above keeps the
            // index within the six entries.
            const AngleTurn& values = kTurns[typeId - 149];
            spinner->turn = values.turn;
            spinner->angle = values.angle;
            // Called once both values are in place, since it is to work from them.
            spinner->applyOrientation();
        }
        return spinner;
    }
    if (typeId >= 173 && typeId <= 184) {
        // Four directions in each block of four codes: on in mode 2, off in mode 2, on in mode 1.
        static constexpr int kAngles[] = {0, 300, 240, 180};
        NodeBubbleKind42* fan = NodeBubbleKind42::create();
        if (fan != nullptr) {
            // Id 179 has offset 6: 6 % 4 = 2 picks angle 240, 6 is below 8 so the mode is 2, and 6
            // / 4 = 1 means off.
            const int offset = typeId - 173;
            fan->angle = kAngles[offset % 4];
            fan->mode = offset < 8 ? 2 : 1;
            fan->on = offset / 4 != 1;
        }
        return fan;
    }
    if (typeId >= 185 && typeId <= 190) {
        static constexpr int kAngles[] = {240, 180, 120, 60, 0, 300};
        NodeBubbleKind43* rocket = NodeBubbleKind43::create();
        if (rocket != nullptr) {
            // Id 185 gives 240 and 189 gives 0; the last id, 190, gives 300.
            rocket->angle = kAngles[typeId - 185];
        }
        return rocket;
    }
    if (typeId == 191 || typeId == 192) {
        NodeBubbleKind44* volcano = NodeBubbleKind44::create();
        if (volcano != nullptr) {
            volcano->variant = typeId == 191 ? 1 : 3;
        }
        return volcano;
    }
    NodeBubbleColored* unknown = makeColored(8);
    if (unknown != nullptr) {
        addAtlasLabel(unknown, typeId, LabelTint::None);
    }
    return unknown;
}

// Lays the mark of a sub-type on a finished node. Codes that makeColourCell may already have used
// are passed over without a label, 0 and below mean no mark, and other unknown codes are shown in
// red.
void applySubType(NodeBubble* node, int subType)
{
    switch (subType) {
    case 14:
        node->minusTwo = true;
        return;
    case 15:
        node->plusTwo = true;
        return;
    case 51:
        node->setLayer(BubbleLayer::Gem);
        return;
    case 62:
        // A fill-booster mark only means something on a coloured bubble.
        if (NodeBubbleColored* colored = node->asColored(); colored != nullptr && node->matchColor() != 2) {
            colored->fillBooster = true;
        }
        return;
    case 86:
        node->coverState = 2;
        return;
    case 87:
        node->coverState = 1;
        return;
    case 88:
        node->lockState = 2;
        return;
    case 123:
        node->dirt = true;
        return;
    case 130:
        node->fadeState = 1;
        return;
    case 131:
        node->fadeState = 2;
        return;
    case 133:
        node->lantern = true;
        return;
    case 200:
        node->setLayer(BubbleLayer::Elves);
        return;
    case 209: {
        constexpr int kHalf = 49;
        node->plusMinusCount = std::rand() % 3 + 1;
        // Draws 0..49 out of 0..99 make the count negative, half of them. The count was 1..3
        // before, so it ends within -3..3 and is never 0.
        if (std::rand() % kPercent <= kHalf) {
            node->plusMinusCount = -node->plusMinusCount;
        }
        return;
    }
    case kSubTypeColourCrystal:
    case kSubTypeColourFairy:
        return;
    default:
        break;
    }
    // Unlike the crystal and fairy codes, 132 is passed over only if the node did become that
    // kind. On another cell, such as type id 5, it gets the red label.
    if (subType == kSubTypeColourTaking && node->type == BubbleKind34) {
        return;
    }
    if (subType >= 1) {
        addAtlasLabel(node, subType, LabelTint::Red);
    }
}

// Lays the overlay code on a finished node, after the sub-type. The branches cover separate codes,
// and a positive code none of them knows is shown in green.
void applyOverlay(NodeBubble* node, int overlay)
{
    if (overlay == 159 || overlay == 160) {
        // Code 159 gives state 1 and 160 gives state 2.
        node->ropeState = overlay - 158;
    } else if (overlay >= 161 && overlay <= 166) {
        static constexpr int kBoosterSlots[] = {3, 0, 2, 4, 1, 5};
        // The slots do not follow the order of the codes: 161 is slot 3 and 162 is slot 0.
        node->boosterIndex = kBoosterSlots[overlay - 161];
    } else if (overlay >= 167 && overlay <= 172) {
        static constexpr int kGuardAngles[] = {0, 120, 60};
        node->guardTurn = overlay <= 169 ? -1 : 1;
        // Codes 167..169 turn by -1 and 170..172 by 1, with the same three angles in each half:
        // 171 gives (171 - 167) % 3 = 1, so 120 degrees.
        node->guardAngle = kGuardAngles[(overlay - 167) % 3];
    } else if (isIronChainCode(overlay)) {
        // The chain was made with the node.
    } else if (overlay == 86) {
        node->coverState = 2;
    } else if (overlay == 87) {
        node->coverState = 1;
    } else if (overlay >= 210 && overlay <= 222) {
        // The code itself is stored, not an index or an angle.
        node->vineDirection = overlay;
    } else if (overlay == 223) {
        node->setLayer(BubbleLayer::Fly);
    } else if (overlay == 224) {
        node->chained = true;
    } else if (overlay >= 1) {
        addAtlasLabel(node, overlay, LabelTint::Green);
    }
}

// The run memory of the group colours: a run of one code keeps one colour.
int lastGroupCode = 27;
// 0 means that nothing is remembered, so the first call draws even if its code is 27. Only
// pickGroupColor changes this pair of variables.
int rememberedGroupColor = 0;

// Maps a code to its list number. A code not listed, such as 27 or a small data value, belongs to
// group 0. The result is used as an index into the level's lists, so those need entries for 0..12.
int groupOf(int code)
{
    static constexpr struct {
        int code;
        int group;
    } kGroups[] = {{28, 1}, {50, 2}, {52, 3}, {53, 4}, {54, 5}, {55, 6}, {56, 7},
                   {57, 8}, {58, 9}, {59, 10}, {60, 11}, {61, 12}};
    for (const auto& entry : kGroups) {
        if (entry.code == code) {
            return entry.group;
        }
    }
    return 0;
}

} // namespace

// Makes the node for a keyword code, lays the layer code on it and stores its place. The code is
// stored too, even when the node is just the numbered placeholder.
NodeBubble* NodeBubble::createByCode(int code, int layer, int column, int row)
{
    NodeBubble* node = makeByCode(code);
    if (node == nullptr) {
        return nullptr;
    }
    applyLayerCode(node, layer);
    node->column = column;
    node->row = row;
    node->cellCode = code;
    return node;
}

NodeBubble* NodeBubble::createFromConfig(const BubbleConfigData& config)
{
    NodeBubble* node = makeConfigKind(config);
    if (node == nullptr) {
        return nullptr;
    }
    // Tops go on in the order of the list, and a later one sees the layers and colours that
    // earlier ones set.
    for (const BubbleTopData& top : config.tops) {
        applyTop(node, top, config.param);
    }
    node->column = config.x;
    node->row = config.y;
    return node;
}

// Makes a node from the fields of a line-level record. The column is not used and the row only
// helps to choose a start state, so the returned node has not been given its place here.
NodeBubble* NodeBubble::createFromFields(int typeId, int subType, int dataValue, int overlay, int randomGroup,
                                         int /*column*/, int row)
{
    constexpr int kMinusTwo = 14;
    constexpr int kPlusTwo = 15;
    // Codes 14 and 15 may also arrive as the overlay. They then replace the sub-type, and the
    // overlay becomes 0. This has to happen before the node is made, because the sub-type can
    // decide its kind.
    if (overlay == kMinusTwo || overlay == kPlusTwo) {
        subType = overlay;
        overlay = 0;
    }
    NodeBubble* node = nullptr;
    // A chain overlay wins over the type's own kind: the cell becomes a coloured bubble, and the
    // type id serves just for its colour. Ids above 5 give a group colour, the others a file
    // colour.
    if (isIronChainCode(overlay)) {
        NodeBubbleColored* bubble = makeColored(typeId > 5 ? pickGroupColor(typeId) : fileColor(typeId));
        if (bubble != nullptr) {
            bubble->ironChainVariant = overlay;
        }
        node = bubble;
    } else {
        node = makeFieldKind(typeId, subType, dataValue, randomGroup, row);
    }
    if (node == nullptr) {
        return nullptr;
    }
    // Only to move the run memory on, as the next code would see it.
    pickGroupColor(typeId);
    // The overlay goes on after the sub-type and so wins where both set the same field: sub-type
    // 86 with overlay 87 ends with coverState 1.
    applySubType(node, subType);
    applyOverlay(node, overlay);
    return node;
}

NodeBubble* NodeBubble::createRandomBooster()
{
    // A single draw is split into five equal bands of 20, so 59 falls in the third and 80..99 give
    // the last kind.
    const int draw = poolDraw(kPercent);
    if (draw < 20) {
        return NodeBubbleKind6::create();
    }
    if (draw < 40) {
        return NodeBubbleKind7::create();
    }
    if (draw < 60) {
        return NodeBubbleGreenProp::create();
    }
    if (draw < 80) {
        return NodeBubbleKind4::create();
    }
    return NodeBubbleKind13::create();
}

// Kind 2 is the one kind made here; the result is null for the others, so a caller must test it.
NodeBubble* NodeBubble::createFromType(BubbleTypes kind)
{
    return kind == BubbleKind2 ? NodeBubbleKind2::create() : nullptr;
}

// Draws a colour for a code, or repeats the last one while a run of the same code goes on. The
// draw is made before the memory is asked, so a call that repeats a colour still uses one up.
int NodeBubble::pickGroupColor(int code)
{
    const int group = groupOf(code);
    const std::vector<int>& colours = LevelData::lumoTapRandomColors[static_cast<std::size_t>(group)];
    constexpr std::size_t kOwnListSize = 3;
    int color = 0;
    // A list of fewer than three colours is not used; the level's general pool stands in for it.
    if (colours.size() >= kOwnListSize) {
        color = colours[static_cast<std::size_t>(poolDraw(static_cast<int>(colours.size())))];
    } else {
        color = poolColor();
    }
    constexpr int kFirstUnsharedCode = 27;
    // Codes below 27, and groups marked as global, keep one colour for a run. If code 28 is global
    // and first draws colour 4, the next calls with 28 return 4 until another code comes in
    // between.
    if (code < kFirstUnsharedCode || LevelData::lumoTapRandomIsGlobal[static_cast<std::size_t>(group)]) {
        if (rememberedGroupColor != 0 && code == lastGroupCode) {
            return rememberedGroupColor;
        }
        rememberedGroupColor = color;
        lastGroupCode = code;
    } else if (code != lastGroupCode) {
        // A group that is not global draws anew on each call. Its first call after another code
        // clears the memory, so an earlier run cannot be picked up again.
        rememberedGroupColor = 0;
        lastGroupCode = code;
    }
    return color;
}
