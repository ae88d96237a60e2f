/*
 * Tests the countdown node on a small layout that the fixture writes itself: the formats of its
 * text and the turning of its two decorations. SetUp does the whole chain of writing, loading and
 * attaching, so the tests only set seconds and step time.
 */
#include <gtest/gtest.h>

#include "WheelsTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "events/wheels/NodeCountdown.h"

namespace {

class NodeCountdownTest : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        // Written before createNode loads it. Node 1064 holds the text and node 1065, and the two
        // turning nodes sit inside 1065.
        writeAsset("countdown_owner.csb", R"({"name": "Owner", "children": [{"name": ")" + name(903) +
                                              R"(", "children": [
            {"name": ")" + name(1064) + R"(", "children": [{"name": "Text", "type": "Text", "text": "--:--"},
            {"name": ")" + name(1065) + R"(", "children": [{"name": ")" + name(1066) + R"("}, {"name": ")" +
                                              name(1067) + R"("}]}]}]}]})");
        owner = engine::CSLoader::createNode("countdown_owner.csb");
        scene->addChild(owner);
        countdown = NodeCountdown::create();
        countdown->attachToLayout(owner->getChildByName(name(903)), scene, "searching/runtime/impr_ms.csb");
    }
    engine::Node* wheel(int entry) const { return owner->findChildByName(name(entry)); }

    engine::Node* owner = nullptr;
    NodeCountdown* countdown = nullptr;
};

TEST_F(NodeCountdownTest, KeepsTheLayoutsTextUntilGivenSeconds)
{
    // Attaching puts the countdown into the scene under the name of the layout node it was given.
    EXPECT_EQ(scene->getChildByName(name(903)), countdown);
    EXPECT_EQ(countdown->label()->getString(), "--:--");
    struct Case {
        int seconds;
        const char* text;
    };
    // From 86400 s on, a day count goes in front; 86399 is the last value without it. Negative
    // seconds show as zero.
    for (const Case c : {Case{86400, "1d 00:00:00"}, Case{86399, "23:59:59"}, Case{59, "00:00:59"}, Case{-1, "00:00:00"}}) {
        countdown->setSeconds(c.seconds);
        EXPECT_EQ(countdown->label()->getString(), c.text);
    }
}

TEST_F(NodeCountdownTest, TheDecorationsTurnOnWhateverTheLabelShows)
{
    // One second runs before the label gets its seconds and one after. At 18 and 72 degrees a
    // second the two give 36 and 144; turning that began with setSeconds() would reach only half.
    stepSeconds(1.0f);
    countdown->setSeconds(100);
    stepSeconds(1.0f);
    EXPECT_NEAR(wheel(1067)->getRotation(), 36.0f, 0.5f);
    EXPECT_NEAR(wheel(1066)->getRotation(), 144.0f, 0.5f);
}

} // namespace
