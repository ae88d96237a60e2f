/*
 * Writes JSON layouts into the test's asset folder, has CSLoader build them and compares the
 * resulting nodes with what the files say. Most trees are never put in the scene, since their
 * values can be read as soon as createNode returns. The loader keeps what it has read, so a file
 * rewritten under the same name is seen only after the cache starts over. Bad input is checked
 * through the nodes that still come back and through the number of captured log lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

#include "engine/ScreensTestSupport.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine::test {
namespace {

using CSLoaderTest = ScreensTest;

TEST_F(CSLoaderTest, NestedNamesUserDataAndCustomPropertiesAreFoundByNestedLookups)
{
    writeAsset("come/smar_qualifier.csb", R"({
        "name": "root",
        "children": [
            {"name": "panel", "position": [360, 640], "children": [
                {"name": "title", "type": "Text", "text": "Level 12", "fontSize": 40,
                 "customProperty": "300*60", "textColor": [255, 0, 0, 255]},
                {"name": "group", "userData": "start*40*end*10", "children": [
                    {"name": "piece", "type": "Sprite", "image": "missing/piece.png", "tag": 7}]},
                {"name": "close", "type": "Button", "tag": 6, "image": "missing/close.png", "size": [80, 90]}
            ]}
        ]
    })");
    Node* root = CSLoader::createNode("come/smar_qualifier.csb");
    // Tests assert on a pointer before using it, so a node that was not built fails the test
    // instead of crashing the whole run.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    Node* panel = root->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(360.0f, 640.0f));

    auto* title = panel->getChildByName<ui::Text*>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Level 12");
    EXPECT_EQ(title->getCustomProperty(), "300*60");
    EXPECT_EQ(title->getTextColor(), Color4B(255, 0, 0, 255));
    // The file gives this text no size, so its size is measured from the string and the font size
    // of 40.
    EXPECT_EQ(title->getContentSize(), TextMetrics::measure("Level 12", 40.0f));

    Node* group = panel->getChildByName("group");
    EXPECT_EQ(group->getUserDataString(), "start*40*end*10");
    auto* piece = group->getChildByName<Sprite*>("piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getTag(), 7);
    // findChildByName searches the whole subtree: the piece lies three levels below the root,
    // under panel and group.
    EXPECT_EQ(root->findChildByName("piece"), piece);

    auto* close = panel->getChildByName<ui::Button*>("close");
    ASSERT_NE(close, nullptr);
    // The button's image does not exist, yet the size from the file stands. Touch is on although
    // the layout does not mention it.
    EXPECT_EQ(close->getContentSize(), Size(80.0f, 90.0f));
    EXPECT_TRUE(close->isTouchEnabled());

    EXPECT_EQ(panel->getChildByName("nothing"), nullptr);
    // The title is a sibling of the group, and a lookup goes down from its node, never sideways or
    // up.
    EXPECT_EQ(group->getChildByName("title"), nullptr);
}

TEST_F(CSLoaderTest, EveryFieldIsOptionalWithDefaultsByType)
{
    // Three nodes with almost no fields show which defaults depend on the type: the image view is
    // anchored at its middle, while the plain node and the panel are anchored at zero.
    writeAsset("plain.csb", R"({"children": [{"name": "a"}, {"name": "b", "type": "ImageView"},
                                            {"name": "c", "type": "Panel", "size": [100, 50]}]})");
    Node* root = CSLoader::createNode("plain.csb");
    Node* a = root->getChildByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPosition(), Vec2::ZERO);
    EXPECT_EQ(a->getAnchorPoint(), Vec2::ZERO);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_TRUE(a->isCascadeOpacityEnabled());
    EXPECT_EQ(root->getChildByName("b")->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(root->getChildByName("c")->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(root->getChildByName("c")->getContentSize(), Size(100.0f, 50.0f));
}

TEST_F(CSLoaderTest, LooksAndOrderComeFromTheFile)
{
    writeAsset("looks.csb", R"({"children": [
        {"name": "back", "z": 2, "opacity": 128, "color": "#FF8000", "visible": false, "scale": [2, -1],
         "rotation": 30, "anchor": [1, 1]},
        {"name": "front", "z": -1},
        {"name": "bar", "type": "LoadingBar", "percent": 100.5, "direction": "right"},
        {"name": "digits", "type": "TextAtlas", "text": "120", "charMap": "num.png", "itemSize": [35, 42],
         "startChar": "0"}
    ]})");
    Node* root = CSLoader::createNode("looks.csb");
    Node* back = root->getChildByName("back");
    EXPECT_EQ(back->getOpacity(), 128);
    // The hex pairs are red, green and blue: FF is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(back->getColor(), Color3B(255, 128, 0));
    EXPECT_FALSE(back->isVisible());
    EXPECT_FLOAT_EQ(back->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(back->getScaleY(), -1.0f);
    EXPECT_FLOAT_EQ(back->getRotation(), 30.0f);
    EXPECT_EQ(back->getAnchorPoint(), Vec2(1.0f, 1.0f));
    // Children are kept in z order and not in file order: front has -1 and comes before back with
    // 2, although it is listed second.
    EXPECT_EQ(root->getChildren().front()->getName(), "front");
    auto* bar = root->getChildByName<ui::LoadingBar*>("bar");
    // The percentage is kept as written, and only the filled part is capped: 100.5 fills 1.0 of
    // the bar and not 1.005.
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.5f);
    EXPECT_FLOAT_EQ(bar->getFilledFraction(), 1.0f);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    auto* digits = root->getChildByName<ui::TextAtlas*>("digits");
    // Each character takes one cell of 35 by 42, so the three of "120" are 3 * 35 = 105 wide and
    // 42 high.
    EXPECT_EQ(digits->getContentSize(), Size(105.0f, 42.0f));
}

TEST_F(CSLoaderTest, MissingOrMalformedFilesGiveAnEmptyNodeAndOneLogLine)
{
    writeAsset("broken.csb", R"({"children": [{"name": "a"},)");
    writeAsset("array.csb", R"([1, 2, 3])");
    // The length is passed explicitly because the data starts with a zero byte, at which a string
    // built from the bare literal would end, leaving an empty file.
    writeAsset("binary.csb", std::string("\x00\x01\x02CSB", 6));
    for (const char* name : {"nowhere.csb", "broken.csb", "array.csb", "binary.csb"}) {
        // A fresh capture for each name keeps the count to one file. It is read before
        // createTimeline runs, so only the lines of createNode are counted.
        engine_test::LogCapture log;
        Node* node = CSLoader::createNode(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->getChildrenCount(), 0u) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
        // A file that cannot be read still gives a timeline that can be run and played, so callers
        // need no null check.
        ActionTimeline* timeline = CSLoader::createTimeline(name);
        ASSERT_NE(timeline, nullptr) << name;
        node->runAction(timeline);
        scene->addChild(node);
        timeline->gotoFrameAndPlay(0, 20, false);
    }
    // The four empty timelines play side by side, and 21 steps take them past their end frame of
    // 20. No expectation follows: the steps only have to get through.
    step(21);
}

TEST_F(CSLoaderTest, BadFieldsAreLeftOutAndTheRestLoads)
{
    // Each field of the first node is wrong in its own way: a word for a position, an opacity
    // above 255, a scale with one number, a tag too large for an int and children that are not a
    // list.
    writeAsset("odd.csb", R"({"children": [
        {"name": "a", "position": "left", "opacity": 999, "scale": [1], "tag": 1e30, "children": 5},
        {"name": "b", "type": "Spaceship"},
        "not a node",
        {"name": "c", "position": [1, 2]},
        {"name": "digits", "type": "TextAtlas", "text": "12", "itemSize": [1e39, 3e9]}]})");
    engine_test::LogCapture log;
    Node* root = CSLoader::createNode("odd.csb");
    Node* a = root->getChildByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPosition(), Vec2::ZERO);
    // 255 is both the top of the range and the default, so this holds whether 999 is capped or
    // left out.
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    // An unknown type still gives a node under its name, so lookups in the rest of the layout go
    // on working.
    EXPECT_NE(root->getChildByName("b"), nullptr);
    EXPECT_EQ(root->getChildByName("c")->getPosition(), Vec2(1.0f, 2.0f));
    auto* digits = root->getChildByName<ui::TextAtlas*>("digits");
    ASSERT_NE(digits, nullptr);
    // The two sizes overflow at different points: 1e39 is already beyond a float, while 3e9 fits a
    // float but not an int, whose maximum is 2147483647. Both end at INT_MAX.
    EXPECT_EQ(digits->getItemWidth(), INT_MAX) << "a size beyond the float range is infinite";
    EXPECT_EQ(digits->getItemHeight(), INT_MAX);
    // Of the five entries only the bare string gives no node.
    EXPECT_EQ(root->getChildrenCount(), 4u);
    // Wrong field values are passed over silently, so a log line here points at the type alone.
    EXPECT_EQ(log.lines().size(), 1u) << "the unknown type";
}

TEST_F(CSLoaderTest, ACachedLayoutIsBuiltWithoutLookingAtTheDiskUntilTheCacheStartsOver)
{
    writeAsset("fx/glow.plist", "<plist><dict><key>duration</key><real>0.5</real></dict></plist>");
    writeAsset("cached.csb", R"({"name": "first", "children": [{"name": "glow", "type": "Particle", "file": "fx/glow.plist"}]})");
    // This first build fills the cache, including the particle file that the layout refers to.
    // Both files are then deleted, so a later build that went to the disk would fail.
    EXPECT_EQ(CSLoader::createNode("cached.csb")->getName(), "first");
    ASSERT_EQ(::unlink(folder.file("cached.csb").c_str()), 0);
    ASSERT_EQ(::unlink(folder.file("fx/glow.plist").c_str()), 0);

    // Gone from the disk, yet every build is whole: nothing was looked up again.
    Node* again = CSLoader::createNode("cached.csb");
    EXPECT_EQ(again->getName(), "first");
    auto* glow = again->getChildByName<ParticleSystem*>("glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getDuration(), 0.5f);

    writeAsset("cached.csb", R"({"name": "second"})");
    EXPECT_EQ(CSLoader::createNode("cached.csb")->getName(), "first") << "a changed file is not read again";
    // With other search paths the same name may lead to another file, so the loader must not go on
    // using what it found before. Here the name still leads to the same folder, where the second
    // version now lies.
    FileUtils::getInstance()->addSearchPath(folder.path() + "elsewhere/", true);
    EXPECT_EQ(CSLoader::createNode("cached.csb")->getName(), "second") << "new search paths start the cache over";
    writeAsset("cached.csb", R"({"name": "third"})");
    // Purging is the direct way to have a changed file read again while the search paths stay as
    // they are.
    CSLoader::getInstance()->purgeCache();
    EXPECT_EQ(CSLoader::createNode("cached.csb")->getName(), "third");
}

TEST_F(CSLoaderTest, ALayoutIsFoundThroughARelativeSearchPath)
{
    writeAsset("res/relative.csb", R"({"name": "found", "children": [{"name": "inside"}]})");
    // The search path "res" is relative and depends on the working directory, so this object has
    // to be in place before the lookup and live until the end of the test.
    engine_test::WorkingDirectory cwd(folder.path());
    FileUtils::getInstance()->setSearchPaths({"res"});
    Node* root = CSLoader::createNode("relative.csb");
    EXPECT_EQ(root->getName(), "found");
    EXPECT_NE(root->getChildByName("inside"), nullptr);
}

TEST_F(CSLoaderTest, ScrollViewChildrenLiveInTheInnerContainer)
{
    writeAsset("list.csb", R"({"children": [{"name": "list", "type": "ScrollView", "size": [300, 400],
        "innerSize": [300, 1000], "scrollBar": false, "children": [{"name": "Item_0"}, {"name": "Item_1"}]}]})");
    Node* root = CSLoader::createNode("list.csb");
    auto* list = root->getChildByName<ui::ScrollView*>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isScrollBarEnabled());
    EXPECT_EQ(list->getInnerContainerSize(), Size(300.0f, 1000.0f));
    // The count covers the two items and not the inner container that holds them.
    EXPECT_EQ(list->getChildrenCount(), 2u);
    // Looking up through a plain Node pointer shows that the items are found without knowing that
    // the node is a scroll view, although their parent is the inner container.
    Node* asNode = list;
    ASSERT_NE(asNode->getChildByName("Item_1"), nullptr);
    EXPECT_EQ(asNode->getChildByName("Item_1")->getParent(), list->getInnerContainer());
    EXPECT_EQ(root->findChildByName("Item_0")->getParent(), list->getInnerContainer());
}

TEST_F(CSLoaderTest, ProjectNodesNestOtherFilesAndAFileThatIncludesItselfEnds)
{
    writeAsset("icon.csb", R"({"name": "icon", "children": [{"name": "badge"}]})");
    // The including entry wins over the included file: the node is called icon_left and not icon,
    // and it takes the position given here. Children of both files end up under the same node.
    writeAsset("map.csb", R"({"children": [{"type": "ProjectNode", "file": "icon.csb", "name": "icon_left",
                                           "position": [10, 20], "children": [{"name": "extra"}]}]})");
    writeAsset("loop.csb", R"({"children": [{"type": "ProjectNode", "file": "loop.csb", "name": "again"}]})");
    Node* map = CSLoader::createNode("map.csb");
    Node* icon = map->getChildByName("icon_left");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), Vec2(10.0f, 20.0f));
    EXPECT_NE(icon->getChildByName("badge"), nullptr);
    EXPECT_NE(icon->getChildByName("extra"), nullptr);

    engine_test::LogCapture log;
    Node* loop = CSLoader::createNode("loop.csb");
    int depth = 0;
    // Follows the chain of nested copies to its end, counting the outermost node as 1. The loader
    // has to cut the nesting off itself, and it must leave a log line when it does.
    for (Node* node = loop; node != nullptr; node = node->getChildByName("again")) {
        ++depth;
    }
    EXPECT_LE(depth, 20);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(CSLoaderTest, EffectNodesInLayoutsAreLive)
{
    // The particle file sits in the same asset folder as the layout, and its maxParticles of 40 is
    // the total expected below.
    writeAsset("fx/burst.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>duration</key><real>0.5</real><key>maxParticles</key><integer>40</integer>
        <key>particleLifespan</key><real>0.5</real></dict></plist>)");
    writeAsset("fx.csb", R"({"children": [
        {"name": "burst", "type": "Particle", "file": "fx/burst.plist"},
        {"name": "boss", "type": "Skeleton", "file": "boss.skel", "atlas": "boss.atlas", "animation": "idle"}]})");
    Node* root = CSLoader::createNode("fx.csb");
    auto* burst = root->getChildByName<ParticleSystem*>("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getTotalParticles(), 40);
    auto* boss = root->getChildByName<SkeletonAnimation*>("boss");
    ASSERT_NE(boss, nullptr);
    // This test writes neither boss.skel nor boss.atlas. The node is built all the same and names
    // the animation that the layout asked for.
    EXPECT_EQ(boss->getCurrentAnimationName(0), "idle");
}

} // namespace
} // namespace engine::test
