#include "GalleryScreens.h"

#include "HostApp.h"
#include "board/LayerBubbleBoard.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/ScenePlay.h"

namespace {

constexpr const char* kGroup = "level";
constexpr int kOutOfMovesNameEntry = 1456;
// The field slides in and settles.
constexpr int kPlayFrames = 240;

LayerBubbleBoard* board()
{
    auto* play = dynamic_cast<ScenePlay*>(engine::Director::getInstance()->getRunningScene());
    return play != nullptr ? play->playLayer() : nullptr;
}

// The play scene of the saved level, as the level-start popup starts it.
void startLevel(HostApp& app)
{
    if (engine::Scene* play = ScenePlay::createScene()) {
        engine::Director::getInstance()->replaceScene(play);
    }
    app.stepFrames(kPlayFrames);
}

void post(const char* notice)
{
    engine::NotificationCenter::getInstance()->postNotification(notice);
}

} // namespace

void addLevelFlowScreens(std::vector<GalleryScreen>& screens)
{
    screens.push_back({kGroup, "play_level1", "Level 1 in play, its first guide", 1, nullptr, nullptr, kPlayFrames});
    screens.push_back({kGroup, "play_level850", "Level 850 in play", 850, nullptr, &startLevel, 30});
    screens.push_back({kGroup, "level_start", "Level-start popup on the map", 500, nullptr,
                       [](HostApp&) { SceneHome::requestLayer(kLayerLevelStart); }});
    screens.push_back({kGroup, "out_of_moves", "Out of moves: the offer of more bubbles", 850, nullptr,
                       [](HostApp& app) {
                           startLevel(app);
                           if (LayerBubbleBoard* layer = board()) {
                               layer->getParent()->addChild(LayerOutOfMoves::create(), 0,
                                                            stringTableEntry(kOutOfMovesNameEntry));
                           }
                       }});
    screens.push_back({kGroup, "level_lost", "Level lost", 850, nullptr, [](HostApp& app) {
                           startLevel(app);
                           post("show_lose");
                       }});
    screens.push_back({kGroup, "coin_store", "Coin store over a level", 850, nullptr, [](HostApp& app) {
                           startLevel(app);
                           post("show_coins_store");
                       }});
}
