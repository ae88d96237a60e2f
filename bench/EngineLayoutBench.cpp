#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "board/nodes/NodeBubbleColored.h"
#include "engine/base/Ref.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"

using namespace engine;

namespace {

constexpr int kCells = 1200;
constexpr int kIcons = 10;

// A popup as the screens lay them out: a panel with a picture, texts, two buttons, three stars,
// a bar, a glow and a row of icons.
std::string screenLayout()
{
    std::string icons;
    for (int i = 0; i < kIcons; ++i) {
        icons += std::string(i == 0 ? "" : ",") + R"({"name": "icon)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(60 * i) + R"(, 0], "children": [{"name": "picture", "type": "Sprite", "frame": "icon.png"}]})";
    }
    return R"({"name": "LayerReward", "children": [
        {"name": "panel", "position": [360, 640], "children": [
            {"name": "bg", "type": "ImageView", "image": "bench/popup_bg.png"},
            {"name": "title", "type": "Text", "text": "Level 12", "fontSize": 44, "customProperty": "420*60"},
            {"name": "message", "type": "Text", "text": "Well done", "fontSize": 32},
            {"name": "ok", "type": "Button", "image": "bench/btn.png", "tag": 1,
             "children": [{"name": "Text", "type": "Text", "text": "OK", "fontSize": 36}]},
            {"name": "close", "type": "Button", "image": "bench/btn_close.png", "tag": 2},
            {"name": "star1", "type": "Sprite", "frame": "star.png"},
            {"name": "star2", "type": "Sprite", "frame": "star.png"},
            {"name": "star3", "type": "Sprite", "frame": "star.png"},
            {"name": "bar", "type": "LoadingBar", "image": "bench/bar.png", "percent": 40},
            {"name": "glow", "type": "Particle", "file": "bench/glow.plist"},
            {"name": "icons", "children": [)" + icons + R"(]}
        ]}
    ]})";
}

// The screen's files in a scratch folder at the front of the search paths, read once.
void useScreenFiles()
{
    bench::useShippedResources();
    // Inside the benchmarks' own scratch folder, which goes when they end.
    static const std::string folder = [] {
        std::string path = bench::scratchFolder() + "layout/";
        FileUtils::getInstance()->createDirectory(path + "bench");
        std::ofstream(path + "bench/screen.csb") << screenLayout();
        std::ofstream(path + "bench/glow.plist")
            << R"(<plist><dict><key>maxParticles</key><integer>20</integer><key>duration</key><real>-1</real>)"
               R"(<key>particleLifespan</key><real>0.5</real><key>textureFileName</key><string>bench/spark.png</string>)"
               R"(</dict></plist>)";
        return path;
    }();
    FileUtils::getInstance()->addSearchPath(folder, true);
    Director::getInstance()->reset();
    CSLoader::createNode("bench/screen.csb");
    AutoreleasePool::getInstance().clear();
}

Node* childNamed(Node* parent, const char* name, Node* child)
{
    parent->addChild(child, 0, name);
    return child;
}

// The same screen built by hand, node by node: the least its layout file could cost.
Node* screenByHand()
{
    Node* root = Node::create();
    root->setName("LayerReward");
    Node* panel = childNamed(root, "panel", Node::create());
    panel->setPosition(360, 640);
    childNamed(panel, "bg", ui::ImageView::create("bench/popup_bg.png"));
    auto* title = ui::Text::create();
    title->setFontSize(44);
    title->setString("Level 12");
    title->setCustomProperty("420*60");
    childNamed(panel, "title", title);
    auto* message = ui::Text::create();
    message->setFontSize(32);
    message->setString("Well done");
    childNamed(panel, "message", message);
    auto* ok = ui::Button::create("bench/btn.png");
    ok->setTag(1);
    auto* okText = ui::Text::create();
    okText->setFontSize(36);
    okText->setString("OK");
    childNamed(ok, "Text", okText);
    childNamed(panel, "ok", ok);
    auto* close = ui::Button::create("bench/btn_close.png");
    close->setTag(2);
    childNamed(panel, "close", close);
    for (const char* star : {"star1", "star2", "star3"}) {
        childNamed(panel, star, Sprite::createWithSpriteFrameName("star.png"));
    }
    auto* bar = ui::LoadingBar::create();
    bar->loadTexture("bench/bar.png");
    bar->setPercent(40);
    childNamed(panel, "bar", bar);
    childNamed(panel, "glow", ParticleSystemQuad::create("bench/glow.plist"));
    Node* icons = childNamed(panel, "icons", Node::create());
    for (int i = 0; i < kIcons; ++i) {
        Node* icon = Node::create();
        icon->setPosition(60.0f * i, 0.0f);
        childNamed(icon, "picture", Sprite::createWithSpriteFrameName("icon.png"));
        icons->addChild(icon, 0, "icon" + std::to_string(i));
    }
    return root;
}

} // namespace

// A screen whose layout file was read before: its node tree, built and let go.
static void BM_CachedLayoutTree(benchmark::State& state)
{
    useScreenFiles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CSLoader::createNode("bench/screen.csb"));
        AutoreleasePool::getInstance().clear();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_CachedLayoutTree)->Unit(benchmark::kMicrosecond);

// The baseline of the above: the same tree built by hand.
static void BM_CachedLayoutTreeByHandBaseline(benchmark::State& state)
{
    useScreenFiles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(screenByHand());
        AutoreleasePool::getInstance().clear();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_CachedLayoutTreeByHandBaseline)->Unit(benchmark::kMicrosecond);

// Builds a field of 1,200 cells with `make` into a holder of the running scene; taking the field
// down again and the frame that frees it are not timed.
template <typename Make>
void buildField(benchmark::State& state, Make make)
{
    Node* holder = Node::create();
    bench::freshScene()->addChild(holder);
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            holder->addChild(make(i));
        }
        state.PauseTiming();
        holder->removeAllChildren();
        Director::getInstance()->mainLoop(bench::kFrame);
        state.ResumeTiming();
    }
    state.counters["cells"] = benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate);
    Director::getInstance()->reset();
}

// The nodes of 1,200 plain coloured bubbles made and added as the play layer adds a field's cells,
// without the level's read that comes before them in the play layer.
static void BM_ColouredCellNodes(benchmark::State& state)
{
    bench::useShippedResources();
    LevelData::setCurrentLevel(120);
    buildField(state, [](int i) { return NodeBubbleColored::create(1 + i % 6); });
}
BENCHMARK(BM_ColouredCellNodes)->Unit(benchmark::kMicrosecond);

// The baseline of the above: the same trees of plain nodes and one sprite each, by hand.
static void BM_ColouredCellTreesByHandBaseline(benchmark::State& state)
{
    bench::useShippedResources();
    buildField(state, [](int) {
        Node* cell = Node::create();
        Node* content = childNamed(cell, "ColoredBubble", Node::create());
        childNamed(content, "Picture", Sprite::createWithSpriteFrameName("nearly/active/user_graph.png"));
        childNamed(content, "GemPart", Node::create());
        childNamed(content, "Look", Node::create());
        return cell;
    });
}
BENCHMARK(BM_ColouredCellTreesByHandBaseline)->Unit(benchmark::kMicrosecond);
