/*
 * Adds the screens of the home build, the villa and the level editor to the gallery's table.
 * Nothing is shown while the table is built: an entry only holds a prepare step, which writes
 * saved state before the game starts, and an open step, which runs on the live scene. The home
 * build and villa entries share buildState, which writes the build's progress as one list of
 * words.
 */
#include "GalleryScreens.h"

#include <vector>

#include "GallerySupport.h"
#include "HostApp.h"
#include "build/GameVillaGuide.h"
#include "build/LayerBuildNotEnough.h"
#include "build/LayerBuildReward.h"
#include "build/LayerBuildSelect.h"
#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "build/LayerVillaSelect.h"
#include "build/VillaKeys.h"
#include "common/SavedSettings.h"
#include "editor/SceneLevelEditor.h"
#include "engine/scene/Director.h"
#include "hub/SceneHome.h"
#include "stores/SavedIntList.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "build";
// The home build's saved words: the area, the first-guide mark, one word an item of each area
// (style one when built), the button-guide mark.
constexpr std::size_t kWords = 37;
// Area 0 fills words 2 to 20, which is 19 items, and area 1 words 21 to 35, which is 15.
constexpr std::size_t kFirstArea0Word = 2;
constexpr std::size_t kFirstArea1Word = 21;
constexpr std::size_t kGuideWord = 36;

// The counts must stay within 19 and 15: a twentieth item in area 0 would set word 21, area 1's
// first. With (0, 6, 0) words 2 to 7 are set.
void buildState(int area, int builtInArea0, int builtInArea1)
{
    std::vector<int> words(kWords, 0);
    words[0] = area;
    words[1] = 1;
    words[kGuideWord] = 1;
    for (int i = 0; i < builtInArea0; ++i) {
        words[kFirstArea0Word + static_cast<std::size_t>(i)] = 1;
    }
    for (int i = 0; i < builtInArea1; ++i) {
        words[kFirstArea1Word + static_cast<std::size_t>(i)] = 1;
    }
    saveSavedIntList("build_config", words);
    // Cleared after the save, so that no entry from before stands beside the new list.
    LayerHomeBuild::configs.clear();
}

void homeBuilding()
{
    quietMap();
    buildState(0, 6, 0);
    LayerVilla::setVillaStars(40);
}

// Both areas are complete here, as 19 and 15 are all the words they have.
void villasOpen()
{
    quietMap();
    buildState(1, 19, 15);
    setSavedBool(villa_keys::kGuideDone, true);
    LayerVilla::setVillaStars(40);
}

void enterBuild(HostApp&)
{
    if (SceneHome::instance != nullptr) {
        SceneHome::instance->TaxiBuildUI();
    }
}

void openEditor(HostApp&)
{
    if (engine::Scene* editor = SceneLevelEditor::createScene()) {
        engine::Director::getInstance()->replaceScene(editor);
    }
}

} // namespace

void addBuildScreens(std::vector<GalleryScreen>& screens)
{
    auto screen = [&](const char* name, const char* title, Prepare prepare, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, prepare, open, frames});
    };
    screen("home_build", "Home build", &homeBuilding, &enterBuild, 120);
    // The popup goes up second, over the building view that the first step opened.
    screen("build_select", "Home build: pick an item", &homeBuilding,
           inOrder({&enterBuild, onScene<LayerBuildSelect>(LayerBuildSelect::kNodeName)}));
    screen("build_not_enough", "Home build: not enough stars", &homeBuilding,
           onScene<LayerBuildNotEnough>(LayerBuildNotEnough::kNodeName));
    screen("build_reward", "Home build: an area finished", &homeBuilding,
           onScene<LayerBuildReward>(LayerBuildReward::kNodeName));
    screen("villa", "Villa", &villasOpen, nullptr, 60);
    screen("villa_select", "Villa picker", &villasOpen, onScene<LayerVillaSelect>(LayerVillaSelect::kNodeName));
    screen("villa_guide", "Villa guide", &villasOpen, [](HostApp&) {
        if (GameVillaGuide* guide = GameVillaGuide::create()) {
            add(guide);
            guide->show(1);
        }
    });
    screen("level_editor", "Level editor on level 120", nullptr, &openEditor, 60);
    // The helper fixes level 500, so the entry just pushed is changed afterwards; keep this right
    // behind its screen call.
    screens.back().level = 120;
}
