// A fixed sample of the shipped levels, one or more of every band and goal, is won by the player
// within the level's own shots on one of three seeds.

#include <vector>

#include "LevelPlayer.h"
#include "MadeLevelsTestSupport.h"
#include "board/PlayLayerTestSupport.h"

namespace {

struct Sample {
    const char* name;
    int bucket;
    std::vector<int> levels;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.name;
}

// Gems, the bomb's guide, a path and plain fields of the keyword band; the captive, a path and gems
// of the line band; the villain, the rotating board and the black hole of the XML
// band; the helpers' guide and gems of test bucket 2; and plain fields along every band.
const Sample kSamples[] = {
    {"keyword", 1, {11, 20, 26, 50, 123, 340, 611, 849}},
    {"line", 1, {853, 871, 917, 1234, 1650, 1999}},
    {"xml", 1, {2003, 2006, 2012, 2345, 2718, 3000}},
    {"bucket_two", 2, {4, 11, 17}},
};
constexpr unsigned kSeeds = 3;

class MadeLevelsPlay : public board_test::PlayLayerTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(MadeLevelsPlay, EachSampledLevelIsWonWithinItsShotsOnOneOfThreeSeeds)
{
    for (int level : GetParam().levels) {
        bool won = false;
        for (unsigned seed = 1; seed <= kSeeds && !won; ++seed) {
            const LevelPlayer::Play play = LevelPlayer::play(level, GetParam().bucket, seed, LevelPlayer::Aim::BiggestGroup);
            EXPECT_GT(play.shots, 0) << "level " << level << " gives shots";
            won = play.won && play.fired <= play.shots;
        }
        EXPECT_TRUE(won) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, MadeLevelsPlay, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

} // namespace
