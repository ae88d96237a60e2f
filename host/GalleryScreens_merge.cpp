/*
 * Adds the screens of the merge board. All entries share one prepare step, mergeRunning, and all
 * but the purchase begin with openMerge, which puts the board on the scene under a fixed name.
 * onMerge then finds the board by that name and adds a popup to it.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "common/StringTable.h"
#include "engine/scene/Scene.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeBuildHelp.h"
#include "merge/LayerMergeBuildOverview.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfo.h"
#include "merge/LayerMergeOrders.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/NodeMergeChest.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "merge";
// openMerge gives the board this name and onMerge looks it up by it, so both must use this
// constant.
constexpr const char* kMergeName = "SceneMerge";
constexpr int kBuildScreenEntry = 3701;
constexpr int kDeliveryFrames = 150;

void mergeRunning()
{
    quietMap();
    giveItems();
    NodeMergeChest::addChests(3, 0);
}

void openMerge(HostApp&)
{
    add(LayerMergeEvent::create(), kMergeName);
}

// A popup of the merge board, added to the board's layer as its buttons add it.
template <typename Popup>
Open onMerge(const std::string& name = "")
{
    // Two steps, since the popup can only be added once the board is on the scene; name is copied
    // into the second because it runs after onMerge has returned.
    return inOrder({&openMerge, [name](HostApp&) {
                        // Without a running scene merge is null, and getChildByName is not called
                        // on a null pointer.
                        engine::Node* merge = runningScene() != nullptr ? runningScene()->getChildByName(kMergeName)
                                                                        : nullptr;
                        add(Popup::create(), name, 0, merge);
                    }});
}

} // namespace

void addMergeScreens(std::vector<GalleryScreen>& screens)
{
    auto screen = [&](const char* name, const char* title, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, &mergeRunning, open, frames});
    };
    screen("merge_board", "Merge board", &openMerge, 120);
    screen("merge_help", "Merge board help", onMerge<LayerMergeHelp>("LayerMergeHelp"));
    screen("merge_store", "Merge shop", onMerge<LayerMergeStore>("LayerMergeStore"));
    screen("merge_orders", "Merge orders", onMerge<LayerMergeOrders>("LayerMergeOrder"));
    screen("merge_storage", "Merge storage", onMerge<LayerMergeStorage>("LayerMergeStorage"));
    screen("merge_collection", "Merge collection", onMerge<LayerMergeCollection>());
    screen("merge_info", "Merge item info", onMerge<LayerMergeInfo>());
    screen("merge_build", "Merge build stages", onMerge<LayerMergeBuild>(stringTableEntry(kBuildScreenEntry)));
    screen("merge_build_help", "Merge build help", onMerge<LayerMergeBuildHelp>("LayerMergeBuildHelp"));
    screen("merge_build_overview", "Merge build overview", onMerge<LayerMergeBuildOverview>("LayerMergeOverView"));
    screen("merge_build_reward", "Merge build reward", onMerge<LayerMergeBuildReward>());
    // Purchase 23 is reported through the host thread with no board opened first; the longer wait
    // gives its delivery time to show.
    screen("merge_chest_bought", "Merge chest bought", [](HostApp& app) { app.hostThread().reportPurchase(23); },
           kDeliveryFrames);
}
