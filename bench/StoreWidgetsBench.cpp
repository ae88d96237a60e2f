#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <string>

#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/base/Clock.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"
#include "stores/ItemBoosterSelect.h"
#include "stores/ItemCoins.h"
#include "stores/ItemDoubleCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemLives.h"
#include "stores/ItemSettingsButton.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemStars.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayerLives.h"

namespace {

using bench::kBenchTime;
using bench::kFrame;
using bench::kFramesPerSecond;

template <typename Widget>
Widget* attachWidget(engine::Scene* scene, int layoutEntry)
{
    engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(layoutEntry));
    scene->addChild(layout);
    Widget* widget = Widget::create();
    widget->attachToLayout(layout, scene);
    return widget;
}

// One second of the home map with every widget that refreshes once a second on screen: the
// lives (a regeneration clock running), double coins (the buff running), the level quest, both
// chests, the villa button, the stars, the settings button and the coin counter, plus the four
// booster pick buttons of a level-start popup refreshed once. The second carries one balance
// change and one chest perk notice, as a reward paid on the map would.
void BM_HomeMapSecondOfStoreWidgets(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    LevelData::setCurrentLevel(120);
    LayerLives::setLivesCount(3);
    ItemInventory::addItem(kItemDoubleCoins, 600);
    setSavedInt("furnitureIndex_1", 7);
    engine::Scene* scene = bench::freshScene();
    engine::Director* director = engine::Director::getInstance();

    attachWidget<ItemLives>(scene, 590);
    attachWidget<ItemDoubleCoins>(scene, 657);
    attachWidget<ItemLevelQuest>(scene, 661);
    attachWidget<ItemStarChest>(scene, 631);
    attachWidget<ItemLevelChest>(scene, 631);
    attachWidget<ItemStars>(scene, 695);
    attachWidget<ItemSettingsButton>(scene, 596);
    attachWidget<ItemCoins>(scene, 586);
    engine::Node* villaLayout = engine::CSLoader::createNode(stringTableEntry(698));
    scene->addChild(villaLayout);
    ItemVillaButton* villa = ItemVillaButton::create();
    villa->attachToLayout(villaLayout, 1, scene);
    ItemBoosterSelect* picks[4] = {};
    for (int kind = 3; kind <= 6; ++kind) {
        engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(505));
        scene->addChild(layout);
        picks[kind - 3] = ItemBoosterSelect::create();
        picks[kind - 3]->setKind(kind);
        picks[kind - 3]->attachToLayout(layout, scene);
    }

    for (auto _ : state) {
        engine::Clock::advance(1.0);
        ItemCoins::addCoins(1);
        ItemInventory::addItem(kItemPerkStarChest, 0);
        villa->refreshProgress(false);
        for (ItemBoosterSelect* pick : picks) {
            pick->refresh();
        }
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            director->mainLoop(kFrame);
        }
    }
    director->reset();
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_HomeMapSecondOfStoreWidgets)->Unit(benchmark::kMicrosecond);

} // namespace
