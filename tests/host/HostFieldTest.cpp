#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "HostFieldScene.h"
#include "HostTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"

namespace {

using host_test::HeadlessHost;

// A line-format level as large as its numbers go: rows count from the bottom of a field as tall
// as an int holds. The cells inside it show at their rows from the top; those below or above it
// show nowhere.
TEST(HostField, TheCellsOfAFieldAsTallAsAnIntHoldsStandAtTheirRowsAndTheOthersStayOut)
{
    constexpr int kLevel = 900;
    HeadlessHost host("", kLevel);
    ASSERT_TRUE(host.started);
    const std::string name = level_rules::levelFileName("airport/import", kLevel);
    const std::string path = host.folder.file("levels/" + name);
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    engine_test::writeFile(path, LevelScrambler::applied("S 11/2147483647\n"
                                                         "B 0/2147483646/1/0/0/-1/-1\n"
                                                         "B 1/0/1/0/0/-1/-1\n"
                                                         "B 2/-1/1/0/0/-1/-1\n"
                                                         "B 3/-2147483648/1/0/0/-1/-1\n"));
    engine::FileUtils::getInstance()->addSearchPath(host.folder.file("levels/"), true);

    engine::RefPtr<HostFieldScene> field(HostFieldScene::create());
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->cellAt(0, 0), nullptr) << "the top row";
    EXPECT_NE(field->cellAt(1, INT_MAX - 1), nullptr) << "the bottom row";
    EXPECT_GT(field->cellCentre(0, 0).y, field->cellCentre(1, INT_MAX - 1).y);
    EXPECT_EQ(field->cellAt(2, INT_MAX), nullptr) << "a row under the field";
    for (int row : {INT_MIN, -1, -2}) {
        EXPECT_EQ(field->cellAt(3, row), nullptr) << row;
    }
}

} // namespace
