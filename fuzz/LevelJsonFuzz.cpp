// libFuzzer target: the JSON reader and its villain data on descrambled text.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseJsonLevel(levelOf(data, size), textOf(data, size));
    checkField(FieldList::Config, size);
    // checkField looks only at the cells in bubbleConfigDatas, so the villain templates get the
    // same range test, 0 to 22, here.
    for (const BubbleConfigData& cell : LevelData::defeatData.spawnTemplates) {
        for (const BubbleTopData& top : cell.tops) {
            require(top.kind >= 0 && top.kind <= 22);
        }
    }
    // Each template needs a weight of its own, so the counts must match.
    require(LevelData::defeatData.spawnTemplates.size() == LevelData::defeatData.spawnWeights.size());
    return 0;
}
