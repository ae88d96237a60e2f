/*
 * Checks the two piece bursts, one whose pieces shrink in place and one whose pieces also fly
 * outward, along with the parser for their settings. A burst's settings are a text in its layout's
 * user data, read as key*value pairs, with times in frames of 1/60 s. play() starts the burst in
 * the scene; the pieces leave their group first, and the burst removes itself shortly after. Most
 * tests write a small layout of their own, so that the number and the places of the pieces are
 * known.
 */
#include "stores/NodePieceBurst.h"
#include "stores/NodePieceBurstLevel.h"
#include "stores/PieceBurstParameters.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

struct ParseCase {
    const char* text;
    // Says whether the distance key is read; without it the field keeps its default of 50 even if
    // the text names one.
    bool withDistance;
    float start, end, time, distance;
};

TEST(PieceBurstParameters, ReadsExactKeysInPairs)
{
    // The first row shows the defaults. Further rows show that keys are case-sensitive, the last
    // of two equal keys wins, an unreadable or empty value reads 0, and a key at the end without a
    // value is ignored.
    const ParseCase cases[] = {
        {"", false, 30, 0, 1, 50},
        {"ab", false, 30, 0, 1, 50},
        {"start*40*end*10", false, 40, 10, 1, 50},
        {"start*100*time*30", false, 100, 0, 30, 50},
        {"Start*90*END*5*time*12", false, 30, 0, 12, 50},
        {"start*40*start*60", false, 60, 0, 1, 50},
        {"start*abc*end", false, 0, 0, 1, 50},
        {"distance*80*time*6", false, 30, 0, 6, 50},
        {"distance*80*time*6", true, 30, 0, 6, 80},
        {"start**end*2.5", false, 0, 2.5f, 1, 50},
    };
    for (const ParseCase& c : cases) {
        const PieceBurstParameters p = PieceBurstParameters::parse(c.text, c.withDistance);
        EXPECT_FLOAT_EQ(p.start, c.start) << c.text;
        EXPECT_FLOAT_EQ(p.end, c.end) << c.text;
        EXPECT_FLOAT_EQ(p.time, c.time) << c.text;
        EXPECT_FLOAT_EQ(p.distance, c.distance) << c.text;
    }
}

TEST(PieceBurstReach, NearPiecesArePushedFurther)
{
    // The arguments are the piece's own distance, the farthest piece's distance and the push. The
    // results agree with own + 0.8 * push * farthest / own: 100 + 40 = 140, and 25 + 160 = 185.
    EXPECT_EQ(NodePieceBurstLevel::reach(100, 100, 50.0f), 140);
    EXPECT_EQ(NodePieceBurstLevel::reach(25, 100, 50.0f), 185);
    // A piece at the origin has no direction to fly in, and its distance of 0 must not become a
    // divisor.
    EXPECT_EQ(NodePieceBurstLevel::reach(0, 100, 50.0f), 0);
    // A damaged layout: pieces or a distance far beyond the int range saturate the reach.
    EXPECT_EQ(NodePieceBurstLevel::reach(1, INT_MAX, 50.0f), INT_MAX);
    EXPECT_EQ(NodePieceBurstLevel::reach(1, INT_MAX, -50.0f), INT_MIN);
    EXPECT_EQ(NodePieceBurstLevel::reach(100, 100, 1e30f), INT_MAX);
}

class PieceBurstTest : public stores_test::WidgetTest {
protected:
    // A burst layout of its own: a piece group with the given parameter text and pieces.
    std::string writeBurst(const std::string& user, const std::vector<std::pair<int, int>>& pieces)
    {
        std::string children;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Large enough for any index and any pair of ints: the longest entry is under 80
            // characters.
            char piece[96];
            std::snprintf(piece, sizeof piece, "%s{\"name\": \"P%zu\", \"position\": [%d, %d]}", i ? ", " : "", i,
                          pieces[i].first, pieces[i].second);
            children += piece;
        }
        // The counter gives each layout written by one test a file name of its own.
        const std::string name = "burst_test_" + std::to_string(++_files) + ".csb";
        writeAsset(name, "{\"name\": \"B\", \"children\": [{\"name\": \"Holder\", \"userData\": \"" +
                                                        user + "\", \"children\": [" + children + "]}]}");
        return name;
    }

private:
    int _files = 0;
};

TEST_F(PieceBurstTest, DefaultBurstShrinksFadesAndLeavesAfterTimePlusAFraction)
{
    const std::string file = writeBurst("", {{10, 0}, {0, 10}, {-10, 0}});
    NodePieceBurst* burst = NodePieceBurst::create();
    burst->play(file, scene);
    engine::Node* group = pieceGroupOf(burst->layoutNode());
    ASSERT_EQ(group->getChildrenCount(), 3u);
    for (engine::Node* piece : group->getChildren()) {
        // The limits follow from start: start / 200 and 0.2 above it. The default 30 gives 0.15 to
        // 0.35, and 100 gives 0.5 to 0.7.
        EXPECT_GE(piece->getScale(), 0.15f - 1e-6f);
        EXPECT_LE(piece->getScale(), 0.35f + 1e-6f);
        EXPECT_GE(piece->getOpacity(), 128);
        EXPECT_LE(piece->getOpacity(), 254);
    }
    // Every piece is gone within 1/60 s + 0.25 s; the burst 0.3 s after its time.
    step(17);
    // Frame 17 lies between the two ends: the pieces are gone after 16 frames at the latest, and
    // the burst goes at frame 19.
    EXPECT_EQ(group->getChildrenCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene);
    step(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(PieceBurstTest, LongerBurstFromTheParameterText)
{
    const std::string file = writeBurst("start*100*time*30", {{5, 5}, {-5, 5}, {5, -5}, {-5, -5}});
    NodePieceBurst* burst = NodePieceBurst::create();
    burst->play(file, scene);
    engine::Node* group = pieceGroupOf(burst->layoutNode());
    for (engine::Node* piece : group->getChildren()) {
        EXPECT_GE(piece->getScale(), 0.5f - 1e-6f);
        EXPECT_LE(piece->getScale(), 0.7f + 1e-6f);
    }
    // A time of 30 frames is half a second, so one frame earlier no piece may be missing.
    step(29);
    EXPECT_EQ(group->getChildrenCount(), 4u);
    // Pieces can last 0.25 s beyond the time, up to frame 45, and the burst goes at frame 48;
    // frame 47 lies between.
    step(47 - 29);
    EXPECT_EQ(group->getChildrenCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene);
    step(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u); // 0.8 s after play
}

TEST_F(PieceBurstTest, FlyingPiecesMoveOutwardAlongTheirDirection)
{
    const std::string file = writeBurst("time*60*distance*50", {{100, 0}, {0, 25}, {0, 0}});
    NodePieceBurstLevel* burst = NodePieceBurstLevel::create();
    burst->play(file, scene);
    engine::Node* group = pieceGroupOf(burst->layoutNode());
    // A copy of the list, since the group's own list shrinks as pieces leave; the extra references
    // keep the pieces readable.
    std::vector<engine::Node*> pieces = group->getChildren();
    for (engine::Node* piece : pieces) {
        piece->retain();
    }
    // The last frame before the time of 60 frames is over, when the flight is almost complete.
    step(59);
    // 0.5 to 0.9 of the reach (140 along x, 185 along y); the piece at the origin stays there.
    EXPECT_GE(pieces[0]->getPositionX(), 0.5f * 140 - 1);
    EXPECT_LE(pieces[0]->getPositionX(), 0.9f * 140 + 1);
    EXPECT_NEAR(pieces[0]->getPositionY(), 0.0f, 1e-3f);
    EXPECT_GE(pieces[1]->getPositionY(), 0.5f * 185 - 1);
    EXPECT_LE(pieces[1]->getPositionY(), 0.9f * 185 + 1);
    EXPECT_EQ(pieces[2]->getPosition(), engine::Vec2::ZERO);
    for (engine::Node* piece : pieces) {
        piece->release();
    }
}

TEST_F(PieceBurstTest, PiecesOfADamagedLayoutFarOutStillFlyAndGo)
{
    // 3e9 exceeds the int range and 1e39 even the float range, while P2 at distance 1 is the
    // nearest piece and so gets the strongest push.
    writeAsset("burst_far.csb", R"({"name": "B", "children": [{"name": "Holder", "userData": "time*6*distance*50",
        "children": [{"name": "P0", "position": [3e9, 0]}, {"name": "P1", "position": [1e39, -1e39]},
                     {"name": "P2", "position": [1, 0]}]}]})");
    NodePieceBurstLevel* burst = NodePieceBurstLevel::create();
    burst->play("burst_far.csb", scene);
    engine::Node* group = pieceGroupOf(burst->layoutNode());
    ASSERT_EQ(group->getChildrenCount(), 3u);
    engine::Node* near = group->getChildren().back();
    // The burst is gone by the time the position is read, so the piece needs a reference of its
    // own.
    near->retain();
    // Two frames past the end: 0.1 s of flight and 0.3 s more make 24 frames.
    step(26);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The nearest piece was pushed the farthest: a reach of the saturated distance.
    EXPECT_GE(near->getPositionX(), 0.5f * static_cast<float>(INT_MAX));
    near->release();
}

TEST_F(PieceBurstTest, AnEmptyGroupStillRemovesTheBurst)
{
    // Runs the same check for both burst classes. With no piece to finish, the removal has to come
    // from the burst's own timing.
    for (int twin = 0; twin < 2; ++twin) {
        const std::string file = writeBurst("time*6", {});
        if (twin == 0) {
            NodePieceBurst::create()->play(file, scene);
        } else {
            NodePieceBurstLevel::create()->play(file, scene);
        }
        step(23); // 0.1 s + 0.3 s is frame 24
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        step(2);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(PieceBurstTest, ShippedBurstLayoutsHavePieces)
{
    NodePieceBurst* wait = NodePieceBurst::create();
    wait->play("tftf_batt_wait.csb", scene);
    // A layout whose group was empty or not found would play without showing anything, which the
    // timing tests would not notice.
    EXPECT_GT(pieceGroupOf(wait->layoutNode())->getChildrenCount(), 0u);
    NodePieceBurstLevel* level = NodePieceBurstLevel::create();
    level->play("tftf_batt_examination.csb", scene);
    EXPECT_GT(pieceGroupOf(level->layoutNode())->getChildrenCount(), 0u);
}

} // namespace
