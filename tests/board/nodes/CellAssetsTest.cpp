// The shipped looks of the cells: every layout the cells load exists with the children they look
// up and a timeline long enough for the frames they play, and every skeleton has a sidecar with
// the animations the cells ask for.

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/CellAssetsSupport.h"

namespace {

using namespace cell_assets;

using CellAssets = board_test::BoardTest;

// When a cell starts to load another layout, look up another child or play to a later frame, its
// row here has to change with it; the table is written by hand and not derived from the cells.
TEST_F(CellAssets, EveryLayoutTheCellsLoadHasWhatTheyLookUp)
{
    // Each row gives path, child paths and last frame. Inner braces form one path: {{e(111),
    // e(1486)}} is a child within a child, while {{e(2787)}, {e(2788)}} are two children of the
    // root. A last frame of 115 needs a timeline at least that long, 0 needs just a timeline, and
    // -1 skips the check. The list is not const because the loops below add to it.
    std::vector<LayoutCase> cases = {
        {e(2766), {}, 115},
        {e(2769), {}, 90},
        {e(2772), {}, 90},
        {e(2774), {}, -1},
        {e(2775), {}, 35},
        {e(2777), {}, -1},
        {e(2778), {}, -1},
        {e(2779), {}, -1},
        {e(2780), {}, 60},
        {e(2782), {}, -1},
        {e(2783), {}, -1},
        {e(2784), {}, 60},
        {e(2786), {{e(2787)}, {e(2788)}}, -1},
        {e(2791), {}, 120},
        {e(2793), {}, -1},
        {e(2796), {}, -1},
        {e(2798), {}, -1},
        {e(2799), {}, -1},
        {e(2800), {{e(2802)}, {e(2803)}}, 20},
        {e(2804), {{e(2226)}, {e(2806)}, {e(2807)}}, -1},
        {e(2808), {}, -1},
        {e(1463), {}, -1},
        {e(2809), {}, -1},
        {e(2811), {}, -1},
        {e(2817), {{e(1172)}, {e(1013)}, {e(1108)}}, -1},
        {e(2821), {{e(1108)}}, -1},
        {e(2822), {{e(1108)}}, -1},
        {e(2824), {{e(111), e(1486)}}, 120},
        {e(2830), {}, -1},
        {e(2831), {}, 40},
        {e(2833), {}, -1},
        {e(2834), {{e(582)}}, -1},
        {e(2836), {}, -1},
        {e(2837), {}, -1},
        {e(2838), {}, -1},
        {e(2839), {}, -1},
        {e(2840), {}, -1},
        {e(2957), {}, -1},
        {e(2863), {}, 155},
        {e(2888), {{e(635)}}, -1},
        {e(2918), {}, 300},
        {e(2922), {{e(1172)}}, -1},
        {e(2950), {}, 85},
        {e(2870), {{e(1172)}, {e(1013)}, {e(1108)}}, 151},
        {e(2876), {{e(1172)}, {e(1013)}, {e(1108)}, {e(2881)}}, 28},
        {e(2882), {{e(1172)}, {e(1013)}, {e(1108)}, {e(2887)}}, 40},
        {e(2924), {{e(1172)}, {e(1013)}, {e(1108)}}, 0},
        {e(2947), {{e(1172)}}, 0},
        {e(2908), {{e(111), e(77)}, {e(111), e(350)}}, 48},
        {e(2929), {{e(2930)}}, -1},
        {e(2916), {}, 0},
        {"nearly/real_salesgirl.csb", {{e(2931), e(2930)}, {e(2933), e(2930)}, {e(2933), e(2937)}}, 29},
        {"nearly/corr_floor.csb", {{e(582)}}, 20},
        {"nearly/real_melon.csb", {}, 60},
        {"nearly/real_rim.csb", {}, 60},
        {"nearly/real_reflection.csb", {}, 29},
        {"nearly/real_height.csb", {}, 29},
        {"nearly/real_high.csb", {}, 60},
        {"nearly/corr_experience.csb", {}, 40},
    };
    // Colors 1 to 8 take the consecutive entries 2841 to 2848, so those entries must stay together
    // and in color order. The timeline file of each color is checked for existing and loading, not
    // for its length.
    for (int color = 1; color <= 8; ++color) {
        cases.push_back({e(2840 + color), {}, -1});
        cases.push_back({NodeBubble::getColorTimelinePath(color), {}, -1});
    }
    // The parts are numbered from 0 and hang directly under the root, so each path holds a single
    // name. The three loops give 12 + 18 + 3 = 33 paths, all checked in one layout.
    std::vector<std::vector<std::string>> rotatorParts;
    for (int i = 0; i < 12; ++i) {
        rotatorParts.push_back({indexed(88, i)});
    }
    for (int i = 0; i < 18; ++i) {
        rotatorParts.push_back({indexed(2955, i)});
    }
    for (int i = 0; i < 3; ++i) {
        rotatorParts.push_back({indexed(2956, i)});
    }
    cases.push_back({e(2952), rotatorParts, 0});

    // An assert inside the check leaves only that call, so one bad layout does not hide the ones
    // after it.
    for (const LayoutCase& c : cases) {
        expectLayoutHolds(c);
    }
}

TEST_F(CellAssets, EverySkeletonHasTheAnimationsTheCellsPlay)
{
    // Names must match the skeleton data exactly, including case. No row lists skins, so just the
    // sidecar and the animations are checked. The four bubble skeletons share one set of animation
    // names, and a name added to one of them is not checked in the others until their rows have it
    // too.
    const SkeletonCase cases[] = {
        {"les_checked/les_tomorrow/Spine_Ball_panda.skel", {"01", "02", "idle01", "idle02"}},
        {"les_checked/les_bird/casque.skel", {"close"}},
        {"les_checked/les_europe/TopFly.skel", {"idle"}},
        {"les_checked/les_boldtype/SnowMonster.skel", {"snow_monster"}},
        {"les_checked/les_boldtype/octopus.skel", {"octopus"}},
        {"les_checked/les_display/golden_beetles.skel", {"idle"}},
        {"les_checked/les_keyboard/alien_monster.skel", {"idle1", "idle2"}},
        {"les_checked/les_configuration/gemstone_light.skel", {"animation"}},
        {"les_checked/les_wonderful/elves.skel", {"idle_2", "idle_3"}},
        {"les_checked/les_secondhand/bubble_panda_1.skel", {"setPopAni", "squeezePopAni", "cryPopAni", "kickPopAni"}},
        {"les_checked/les_byte/skeletonBubble.skel", {"setPopAni", "squeezePopAni", "cryPopAni", "kickPopAni"}},
        {"les_checked/les_nervous/skeletonBubble.skel", {"setPopAni", "squeezePopAni", "cryPopAni", "kickPopAni"}},
        {"les_checked/les_nose/skeletonBubble.skel", {"setPopAni", "squeezePopAni", "cryPopAni", "kickPopAni"}},
        {"les_checked/les_cost/BlackCloud_merge.skel",
         {"circulate2", "circulate3", "start2", "start3", "end2", "end3"}},
        {"les_checked/les_difficult/Spin_Worm.skel", {"idle", "active"}},
        {"les_checked/les_offer/cannon_effect.skel", {"fire", "fire_on", "fire_off"}},
    };
    for (const SkeletonCase& c : cases) {
        expectSkeletonHolds(c);
    }
}

} // namespace
