// The boss and villain data belong to the level just read: a level of another format never finds
// the last one's, whichever order the formats come in.

#include "level_data/LevelDataTestSupport.h"

using level_test::LevelDataTest;

namespace {

// Fills the villain values with numbers other than 0: boss:4 gives mode 7 and bossTarget 4, and
// bad bubble C has colour 4, so a leftover cannot pass for a reset field.
const std::string kVillainXml =
    "<level width=\"3\" height=\"1\"><property name=\"target\" value=\"boss:4\"/>"
    "<property name=\"bossAvgJumpRows\" value=\"2\"/><property name=\"badBubbleCount\" value=\"3\"/>"
    "<property name=\"badBubble\" value=\"C\"/><property name=\"elements\">A;B;C</property></level>";

// The counterpart for the boss data: bl 7 becomes bossLife 7 and the one list in rp becomes one
// route, while gm 3 ends as mode 4.
const std::string kBossJson =
    "{\"q\":20,\"gm\":3,\"gl\":0,\"c\":2,\"sl\":[0,0,900],"
    "\"g\":[{\"p\":[0,1],\"b\":[{\"id\":0,\"p\":{\"c\":1}}]}],"
    "\"gmp\":{\"bl\":7,\"rp\":[[[5,3],[4,2]]],\"rct\":{\"rip\":[{\"id\":2,\"b\":[{\"id\":42}]}],"
    "\"rca\":[{\"ri\":[{\"id\":2,\"p\":0.3}]}]}}}";

void readVillainXml()
{
    LevelData::parseXmlLevel(2101, kVillainXml.data(), kVillainXml.size());
}

void expectNoVillain()
{
    EXPECT_EQ(LevelData::defeatThrowData.bossTarget, 0);
    EXPECT_EQ(LevelData::defeatThrowData.bossAvgJumpRows, 0);
    EXPECT_EQ(LevelData::defeatThrowData.badBubbleCount, 0);
    EXPECT_EQ(LevelData::defeatThrowData.badBubble.colour, 0);
}

void expectNoBoss()
{
    EXPECT_EQ(LevelData::defeatData.bossLife, 0);
    EXPECT_TRUE(LevelData::defeatData.routes.empty());
    EXPECT_TRUE(LevelData::defeatData.spawnTemplates.empty());
    EXPECT_TRUE(LevelData::defeatData.spawnWeights.empty());
}

} // namespace

TEST_F(LevelDataTest, AVillainLevelThenABossLevelOfAnotherFormatAndBackKeepNothingOfTheOther)
{
    readVillainXml();
    // The values asserted before the change of format prove that there was something to clear;
    // without them the zeros later on would prove nothing.
    ASSERT_EQ(LevelData::mode, 7);
    ASSERT_EQ(LevelData::defeatThrowData.bossTarget, 4);
    ASSERT_EQ(LevelData::defeatThrowData.badBubbleCount, 3);

    LevelData::parseJsonLevel(12, kBossJson);
    ASSERT_EQ(LevelData::mode, 4);
    EXPECT_EQ(LevelData::defeatData.bossLife, 7);
    EXPECT_EQ(LevelData::defeatData.routes.size(), 1u);
    expectNoVillain();

    readVillainXml();
    EXPECT_EQ(LevelData::mode, 7);
    EXPECT_EQ(LevelData::defeatThrowData.bossTarget, 4);
    EXPECT_EQ(LevelData::defeatThrowData.bossAvgJumpRows, 2);
    expectNoBoss();
}

TEST_F(LevelDataTest, EveryLevelFormatStartsWithoutBossOrVillain)
{
    struct Reader {
        const char* name;
        void (*read)();
    };
    // Lambdas without captures convert to the plain function pointer of Reader. The line and
    // keyword texts ask for mode 7 but carry no boss data, so zeros are expected even there.
    const Reader readers[] = {
        {"line", [] { LevelData::parseLineFormat(900, "M 7\nS 3/1\nB 0/0/1/0/0/-1/-1\n"); }},
        {"keyword", [] { LevelData::parseKeywordFormat(20, "MODE 7\nSIZE 3/1\nLIMIT 0/5\n1 2 3\n"); }},
        {"json", [] { LevelData::parseJsonLevel(12, "{\"q\":20,\"gm\":0,\"g\":[]}"); }},
        {"xml", [] {
             const std::string plain = "<level width=\"3\" height=\"1\"><property name=\"elements\">A;B;C</property></level>";
             LevelData::parseXmlLevel(2101, plain.data(), plain.size());
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        readVillainXml();
        LevelData::parseJsonLevel(12, kBossJson);
        // Reading the boss JSON has just cleared the villain values, so bossTarget is put back by
        // hand. The reader under test then meets leftovers of both kinds, whereas the two
        // documents in a row would leave just those of the second.
        LevelData::defeatThrowData.bossTarget = 4;
        reader.read();
        expectNoVillain();
        expectNoBoss();
    }
}
