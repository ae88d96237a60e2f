/*
 * Keeps the saved progress of the home build and answers questions about it: which items stand,
 * what they cost and how many the stars can buy. All of it rests on one shared list of words,
 * loaded on first use and changed in memory before being saved. Item words are reached through a
 * bounds check and an index built from area and item. Payment ties the parts together: it takes
 * the stars, marks the item, and settles a finished area within one batch of saved writes.
 */
#include "build/LayerHomeBuild.h"

#include <algorithm>

#include "build/LayerBuildReward.h"
#include "build/LayerVilla.h"
#include "engine/platform/UserDefault.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "build_config";
constexpr std::size_t kAreaWord = 0;
constexpr std::size_t kFirstGuideWord = 1;
// Follows directly on area 1's last item word, 21 + 14 = 35. A further item in either area would
// shift the words behind it and misread lists already saved.
constexpr std::size_t kButtonGuideWord = 36;
// The first item word of each area.
constexpr std::array<std::size_t, LayerHomeBuild::kAreaCount> kFirstItemWord{2, 21};

// Style pictures of every item, by area, item and style.
const char* const kStylePictures[LayerHomeBuild::kAreaCount][LayerHomeBuild::kMaxItems][LayerHomeBuild::kStyleCount] = {
    {
        {"appear/coach/can_late.png", "appear/coach/can_schema.png", "appear/coach/mosc_container.png"},
        {"appear/coach/can_inner.png", "appear/coach/mosc_concept.png", "appear/coach/mosc_iterative.png"},
        {"appear/coach/can_cotton.png", "appear/coach/mosc_drawing.png", "appear/coach/mosc_minkowski.png"},
        {"appear/coach/can_dustbin.png", "appear/coach/mosc_wrapper.png", "appear/coach/mosc_vendor.png"},
        {"appear/coach/can_everywhere.png", "appear/coach/mosc_company.png", "appear/coach/mosc_eai.png"},
        {"appear/coach/can_unchecked.png", "appear/coach/mosc_cold.png", "appear/coach/mosc_hundred.png"},
        {"appear/coach/can_menu.png", "appear/coach/mosc_jeep.png", "appear/coach/mosc_yip.png"},
        {"appear/coach/can_schoolboy.png", "appear/coach/mosc_those.png", "appear/coach/mosc_base.png"},
        {"appear/coach/can_for.png", "appear/coach/mosc_classify.png", "appear/coach/mosc_expensive.png"},
        {"appear/coach/can_each.png", "appear/coach/can_static.png", "appear/coach/mosc_monitor.png"},
        {"appear/coach/can_if.png", "appear/coach/can_finalization.png", "appear/coach/mosc_message.png"},
        {"appear/coach/can_integer.png", "appear/coach/can_exception_safe.png", "appear/coach/mosc_qualifier.png"},
        {"appear/coach/can_fall.png", "appear/coach/can_allocate.png", "appear/coach/mosc_command.png"},
        {"appear/coach/can_terrific.png", "appear/coach/can_interprocess.png", "appear/coach/mosc_contract.png"},
        {"appear/coach/can_constructor.png", "appear/coach/can_relay.png", "appear/coach/mosc_xslt.png"},
        {"appear/coach/can_south.png", "appear/coach/can_universiade.png", "appear/coach/mosc_file.png"},
        {"appear/coach/can_wildcard.png", "appear/coach/can_readonly.png", "appear/coach/mosc_undersea.png"},
        {"appear/coach/can_routine.png", "appear/coach/can_dislike.png", "appear/coach/mosc_argument.png"},
        {"appear/coach/can_transaction.png", "appear/coach/mosc_scope.png", "appear/coach/mosc_shelf.png"},
    },
    {
        {"appear/coach/mosc_geography.png", "appear/coach/mosc_port.png", "appear/coach/mosc_graduate.png"},
        {"appear/coach/mosc_save.png", "appear/coach/mosc_steep.png", "appear/coach/mosc_farming.png"},
        {"appear/coach/mosc_loudspeaker.png", "appear/coach/mosc_resolution.png", "appear/coach/mosc_match.png"},
        {"appear/coach/mosc_parse.png", "appear/coach/mosc_write.png", "appear/coach/mosc_trigger.png"},
        {"appear/coach/mosc_cascading.png", "appear/coach/mosc_access.png", "appear/coach/mosc_macro.png"},
        {"appear/coach/mosc_isolation.png", "appear/coach/mosc_pair.png", "appear/coach/mosc_candidate.png"},
        {"appear/coach/mosc_software.png", "appear/coach/mosc_thread.png", "appear/coach/mosc_cache.png"},
        {"appear/coach/mosc_quite.png", "appear/coach/mosc_employee.png", "appear/coach/mosc_vee.png"},
        {"appear/coach/mosc_race.png", "appear/coach/mosc_game.png", "appear/coach/mosc_earlier.png"},
        {"appear/coach/mosc_rubbish.png", "appear/coach/mosc_operator.png", "appear/coach/mosc_teamwork.png"},
        {"appear/coach/mosc_boating.png", "appear/coach/mosc_restless.png", "appear/coach/mosc_brightly.png"},
        {"appear/coach/mosc_mechanism.png", "appear/coach/mosc_stir.png", "appear/coach/mosc_equality.png"},
        {"appear/coach/mosc_wsdl.png", "appear/coach/mosc_third.png", "appear/coach/mosc_interface.png"},
        {"appear/coach/mosc_february.png", "appear/coach/mosc_grey.png", "appear/coach/mosc_green.png"},
        {"appear/coach/mosc_wave.png", "appear/coach/mosc_yellow.png", "appear/coach/mosc_daughter.png"},
    },
};

// An empty list means not loaded yet. The code below indexes words up to 36 without checking the
// size, so it relies on the loaded list having at least the minimum length.
void loadOnce()
{
    if (LayerHomeBuild::configs.empty()) {
        LayerHomeBuild::loadConfigs();
    }
}

// Area 0 item 18 gives 2 + 18 = 20, and area 1 item 0 gives 21. There is no range check here, so
// callers must ask hasItem first: item 19 of area 0 would land on area 1's first word.
std::size_t wordIndex(int area, int item)
{
    return kFirstItemWord[static_cast<std::size_t>(area)] + static_cast<std::size_t>(item);
}

} // namespace

// These counts bound the item loops and hasItem, so they must agree with the cost lists, the
// picture table and the word layout above.
const std::array<int, LayerHomeBuild::kAreaCount> LayerHomeBuild::itemCouns{19, 15};
const std::array<int, 19> LayerHomeBuild::buildItemNeedStars{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
const std::array<int, 15> LayerHomeBuild::buildItemNeedStars2{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};

std::vector<int> LayerHomeBuild::configs;

void LayerHomeBuild::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kMinWords);
}

// Loads first, so that saving before any read cannot replace the stored progress with an empty
// list.
void LayerHomeBuild::saveConfigs()
{
    loadOnce();
    saveSavedIntList(kConfigKey, configs);
}

int LayerHomeBuild::currentArea()
{
    loadOnce();
    // A saved 5 reads as area 1 and a saved -2 as area 0, so the result can index the area tables
    // directly.
    return std::clamp(configs[kAreaWord], 0, kAreaCount - 1);
}

void LayerHomeBuild::setCurrentArea(int area)
{
    loadOnce();
    configs[kAreaWord] = area;
    saveConfigs();
}

// The item limit depends on the area: item 15 exists in area 0 but not in area 1.
bool LayerHomeBuild::hasItem(int area, int item)
{
    return area >= 0 && area < kAreaCount && item >= 0 && item < itemCouns[static_cast<std::size_t>(area)];
}

int LayerHomeBuild::itemWord(int area, int item)
{
    loadOnce();
    return hasItem(area, item) ? configs[wordIndex(area, item)] : 0;
}

// Changes the list in memory only; the caller must save. An unknown item is ignored, so no
// neighbouring word is overwritten.
void LayerHomeBuild::setItemWord(int area, int item, int word)
{
    loadOnce();
    if (hasItem(area, item)) {
        configs[wordIndex(area, item)] = word;
    }
}

bool LayerHomeBuild::isItemBuilt(int area, int item)
{
    // An item the area lacks has word 0 and so counts as unbuilt; callers that need the difference
    // must ask hasItem.
    return itemWord(area, item) > 0;
}

int LayerHomeBuild::builtItemCount(int area)
{
    if (area < 0 || area >= kAreaCount) {
        return 0;
    }
    int built = 0;
    for (int item = 0; item < itemCouns[static_cast<std::size_t>(area)]; ++item) {
        built += isItemBuilt(area, item) ? 1 : 0;
    }
    return built;
}

int LayerHomeBuild::itemCost(int area, int item)
{
    if (!hasItem(area, item)) {
        return 0;
    }
    return area == 1 ? buildItemNeedStars2[static_cast<std::size_t>(item)]
                     : buildItemNeedStars[static_cast<std::size_t>(item)];
}

// Spends a local copy of the stars item by item; nothing is paid. With 8 stars in area 0, two
// items at 3 each fit and 2 stars remain, so the result is 2. Costs within an area are equal, so
// the order of the walk does not change the count.
int LayerHomeBuild::affordableItemCount()
{
    const int area = currentArea();
    int stars = LayerVilla::villaStars();
    int count = 0;
    for (int item = 0; item < itemCouns[static_cast<std::size_t>(area)]; ++item) {
        const int cost = itemCost(area, item);
        if (!isItemBuilt(area, item) && stars >= cost) {
            stars -= cost;
            ++count;
        }
    }
    return count;
}

bool LayerHomeBuild::isFirstGuideShown()
{
    loadOnce();
    return configs[kFirstGuideWord] > 0;
}

void LayerHomeBuild::setFirstGuideShown()
{
    loadOnce();
    configs[kFirstGuideWord] = 1;
    saveConfigs();
}

bool LayerHomeBuild::isButtonGuideShown()
{
    loadOnce();
    return configs[kButtonGuideWord] > 0;
}

void LayerHomeBuild::setButtonGuideShown()
{
    loadOnce();
    configs[kButtonGuideWord] = 1;
    saveConfigs();
}

bool LayerHomeBuild::needsButtonGuide()
{
    // In area 0 this takes at least 6 stars and two unbuilt items, in area 1 at least 12 stars.
    return !isButtonGuideShown() && affordableItemCount() > 1;
}

std::string LayerHomeBuild::stylePicturePath(int area, int item, int style)
{
    // The check also guards the table's unfilled rows: area 1 has pictures for 15 of the 19 rows,
    // and the rest are null pointers that must not become a string.
    if (!hasItem(area, item) || style < 0 || style >= kStyleCount) {
        return "";
    }
    return kStylePictures[area][item][style];
}

// The price comes from the caller and is not compared with itemCost. The area is read once at the
// start, so the whole payment refers to the same area even when it moves the player on.
bool LayerHomeBuild::payForItem(int item, int cost)
{
    const int area = currentArea();
    const int stars = LayerVilla::villaStars();
    // Every refusal happens before the first change, so a false result leaves stars and words as
    // they were.
    if (!hasItem(area, item) || isItemBuilt(area, item) || cost < 0 || stars < cost) {
        return false;
    }
    // Must be opened before the stars are written and lives to the end of the function, so the
    // stars, the reward and the build words fall into the same batch.
    engine::UserDefault::Batch batch;
    LayerVilla::setVillaStars(stars - cost);
    // Word 1 stands for style 0, since a word holds the style plus one; this makes the item built
    // before the player has chosen a look.
    setItemWord(area, item, 1);
    // Counted after the item is marked, so the last purchase sees 19 of 19. An item already built
    // is refused above, so the area cannot be completed, and rewarded, a second time this way.
    if (builtItemCount(area) == itemCouns[static_cast<std::size_t>(area)]) {
        LayerBuildReward::grantAreaReward();
        if (area == 0) {
            // Set directly in the list, as the save below writes it along with the item. Area 1
            // has no successor, so its word stays.
            configs[kAreaWord] = 1;
        }
    }
    saveConfigs();
    return true;
}
