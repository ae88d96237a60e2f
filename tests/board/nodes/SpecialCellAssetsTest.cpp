// The shipped looks of the special cells and of the lightning layer: each layout with the
// children the cells look up and a timeline long enough for the frames they play, each skeleton
// with the animations and skins they ask for, and the particles of the skull.

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/CellAssetsSupport.h"
#include "engine/platform/FileUtils.h"

namespace {

using namespace cell_assets;

using SpecialCellAssets = board_test::BoardTest;

// Cells find children by name and play fixed frame ranges. A renamed child or a shortened timeline
// in a layout is caught here by a table, without building the cells.
TEST_F(SpecialCellAssets, EveryLayoutHasWhatTheCellsLookUp)
{
    // A case names the layout, the paths of children to look up and the last frame needed. An
    // inner list is one path from parent to child: {e(1489), e(417), e(7)} goes three levels down,
    // while {e(1489)} and {e(1490)} are two separate lookups.
    std::vector<LayoutCase> cases = {
        {e(2857), {}, 35},  {e(2859), {}, 35},  {e(2890), {}, -1}, {e(2891), {}, 25},  {e(2893), {}, 25},
        {e(2895), {}, 35},  {e(2897), {}, -1},  {e(2898), {}, -1}, {e(2816), {}, -1},  {e(2861), {}, -1},
        {e(2862), {}, -1},  {e(2921), {}, -1},  {e(3004), {}, 250}, {e(3006), {}, 1450}, {e(3008), {}, 36},
        {e(3012), {{e(1172)}}, 330},           {e(2958), {}, 60}, {e(2960), {}, 30},   {e(2962), {}, 0},
        {e(2993), {{e(111), e(1172)}}, 0},     {e(2978), {}, 0},  {e(2938), {}, -1},  {e(2939), {}, -1},
        {e(2940), {}, -1},  {e(2964), {{e(1172)}}, 100},          {e(2970), {{e(111), e(1172)}}, 196},
        {e(2899), {}, 850}, {e(2868), {}, 720}, {e(2901), {}, -1}, {e(2902), {}, 200}, {e(2865), {}, -1},
        {e(2866), {}, 60},  {e(2906), {}, 0},   {e(2914), {}, 0},  {e(2968), {}, 0},   {e(2997), {}, 0},
        {e(2999), {}, 850}, {e(3001), {{e(1172)}}, 850},          {e(3010), {}, 0},   {e(2904), {}, 0},
        {e(1427), {}, 20},  {e(1430), {}, 33},
        {e(2980),
         {{e(1489)}, {e(1490)}, {e(1489), e(417), e(7)}, {e(1490), e(417), e(7)}},
         170},
    };
    // The numbered children are added in a loop: the base name followed by 0 to 19, next to the
    // one fixed child. Frame 70 is also where the blowing loop checked in OrientedCellsTest.cpp
    // ends.
    LayoutCase fan{e(2974), {{e(2977)}}, 70};
    for (int i = 0; i < 20; ++i) {
        fan.children.push_back({e(2976) + std::to_string(i)});
    }
    cases.push_back(fan);
    // Layout 2964 is already in the table for another child. This second case asks for its six
    // numbered children, which count from 1 and not from 0 as the fan's do.
    LayoutCase crystal{e(2964), {}, 100};
    for (int i = 1; i <= 6; ++i) {
        crystal.children.push_back({e(1544) + std::to_string(i)});
    }
    cases.push_back(crystal);

    // The cases are independent, so a layout needed by several cells can simply be listed again
    // with other children.
    for (const LayoutCase& c : cases) {
        expectLayoutHolds(c);
    }
}

// Skeletons are asked for animations by name, so a name missing from an exported file would
// surface only when a cell plays it. Checking the names here ties the files to the code.
TEST_F(SpecialCellAssets, EverySkeletonHasItsAnimationsAndSkins)
{
    // The second list holds animations and the optional third one skins. Spelling and case have to
    // match the file: some skeletons use "Wait", others "idle". The skins "1" to "8" are names,
    // not indices.
    const SkeletonCase cases[] = {
        {"les_checked/les_bcl/prop_green.skel", {"animation"}},
        {"les_checked/les_connection/leaf.skel", {"idle"}},
        {"les_checked/les_calendar/BossElementEffect.skel",
         {"Wait"},
         {"UnActive", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"les_checked/les_calendar/BossMirrorEffect.skel", {"Light", "Wait1", "Wait2", "Wait3"}},
        {"les_checked/les_song/villain.skel", {"idle", "lose1", "hit1", "hit2", "win1", "faqiu1", "faqiu2", "faqiu3"}},
        {"les_checked/les_song/skull.skel", {"skull_idle", "skull_open", "skull_go", "skull_close"}},
        {"les_checked/les_care/black_hole.skel", {"star_idle", "idle"}},
        {"les_checked/les_critical/ManEater.skel", {"idle", "open_mouth"}},
        {"les_checked/les_discover/monster_head.skel", {"idle1", "idle2", "idle3", "open_mouth"}},
        {"les_checked/les_daytime/cauldron.skel", {"idle", "move"}},
        {"les_checked/les_subobject/PaintEffect.skel", {"Wait"}},
        {"les_checked/les_theatre/bubblifier.skel", {"animation"}},
        {"les_checked/les_litter/villain.skel", {"idle"}},
        {"les_checked/les_import/fairy_bunch.skel", {"animation"}},
        {"les_checked/les_piano/bottle_elves.skel", {"idle"}},
        {"les_checked/les_afraid/ice_ball.skel", {"idle"}},
        {"les_checked/les_begin/bee.skel", {"idle"}},
        {"les_checked/les_device/broom.skel", {"idle"}},
    };
    for (const SkeletonCase& c : cases) {
        expectSkeletonHolds(c);
    }
    // The particle files have no layout or skeleton to check. An empty map would mean that nothing
    // could be read from the file.
    for (const char* sparks : {"nearly/terrorist/eart_meeting.plist", "nearly/terrorist/eart_beeper.plist"}) {
        EXPECT_FALSE(engine::FileUtils::getInstance()->getValueMapFromFile(sparks).empty()) << sparks;
    }
}

} // namespace
