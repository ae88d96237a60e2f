#pragma once

// What the parts of the gallery's table share: the saved game's set-up before the game starts,
// and the ways the game opens its screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GalleryScreens.h"
#include "hub/ELayers.h"
#include "stores/EActivitiesType.h"

class HostApp;
class LayerBubbleBoard;
namespace engine {
class Node;
class Scene;
} // namespace engine

namespace gallery {

using Prepare = std::function<void()>;
using Open = std::function<void(HostApp&)>;

// The running scene, and the play layer while a level is played.
engine::Scene* runningScene();
LayerBubbleBoard* board();
// Adds `node` to the running scene (or to `parent`) as the feature that owns it adds it.
void add(engine::Node* node, const std::string& name = "", int z = 0, engine::Node* parent = nullptr);
template <typename Layer>
Open onScene(const std::string& name = "", int z = 0)
{
    return [name, z](HostApp&) { add(Layer::create(), name, z); };
}
void post(const char* notice);
// The play scene of the saved level, as the level-start popup starts it, once the field has
// settled.
void startLevel(HostApp& app);
// Runs the frames an opening needs before the next screen goes on top.
void settle(HostApp& app, int frames = 60);
Open inOrder(std::vector<Open> steps);

// A saved game whose map opens nothing by itself: the day's login reward taken, the map's guides
// seen, no sale due.
void quietMap();
// Starts an event as the rotation starts it: its end time one run of the event ahead, its first
// state.
void runEvent(EActivitiesType type);
// The map of a player well into the game: a few events and sales running, coins, boosters and
// lives to show.
void busyMap();
Prepare both(Prepare first, Prepare second);
void giveItems();
// A quiet map with some items and the event running.
Prepare running(EActivitiesType type);

// The home map's layer request, as the map's icons and popup chain ask for it.
Open request(ELayers layer);
// The host app reports purchases, one after another, as it would after the player bought them.
Open bought(std::vector<int> ids);

} // namespace gallery
