// What the popups of a level sound like as they go: the closing sound once where a popup has one,
// and only the sound of the way out where that way has its own.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LevelFlowTestSupport.h"
#include "common/StringTable.h"
#include "engine/base/RefPtr.h"
#include "level_flow/LayerChestOpen.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerLivesRefill.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/PopupLayer.h"

namespace {

// Reads the effects back from the audio engine's record instead of playing and hearing them. Each
// reading empties the record, so a test calls heard() once to drop what came before and again to
// get what followed.
class PopupSounds : public level_flow_test::LevelFlowTest {
protected:
    // The sound effects played since the last call, by name.
    static std::vector<std::string> heard()
    {
        std::vector<std::string> names;
        for (const auto& record : engine::AudioEngine::getInstance()->records()) {
            if (record.operation == engine::AudioEngine::Operation::PlayEffect) {
                // Keeps the part after the last slash. A name without a slash stays whole, because
                // rfind then gives npos and adding 1 wraps it to 0.
                names.push_back(record.file.substr(record.file.rfind('/') + 1));
            }
        }
        engine::AudioEngine::getInstance()->clear();
        return names;
    }
    static engine::Node* panelButton(const PopupLayer* popup, int entry)
    {
        return popup->panel()->getChildByName(stringTableEntry(entry));
    }
};

// One way for a popup to go: open creates it and adds it to the scene, leave triggers its exit,
// and sounds lists the expected effects in order, without folder or extension.
struct GoingCase {
    const char* what;
    std::function<PopupLayer*(engine::Node* scene)> open;
    // How the player (or the game, for a watched video) sends it away.
    std::function<void(PopupLayer* popup, PopupSounds* test)> leave;
    std::vector<std::string> sounds;
};

class PopupGoing : public PopupSounds, public ::testing::WithParamInterface<GoingCase> {
public:
    // Makes the fixture's tapNode reachable for the free functions and lambdas of the table, which
    // are not members of the fixture.
    void tap(const engine::Node* node) { tapNode(node); }
};

TEST_P(PopupGoing, SoundsItsWayOutOnce)
{
    const GoingCase& c = GetParam();
    // A common start for the rows. It comes before open, so the row that needs an empty life count
    // can still lower it to 0.
    LayerLives::setLivesCount(5);
    // The popup leaves the scene during the test, and this reference keeps it valid for the parent
    // check.
    engine::RefPtr<PopupLayer> popup(c.open(scene));
    step(40);
    // Drops the sounds made while the popup opened, so that the list read later holds those of its
    // exit.
    heard();
    c.leave(popup.get(), static_cast<PopupSounds*>(this));
    step(40);
    EXPECT_EQ(popup->getParent(), nullptr) << "gone";
    std::vector<std::string> sounds = heard();
    // This effect is left out of the comparison wherever it occurs; the remaining sounds must
    // match in number and order.
    sounds.erase(std::remove(sounds.begin(), sounds.end(), "tf_alt_document.ogg"), sounds.end());
    std::vector<std::string> expected;
    for (const std::string& sound : c.sounds) {
        expected.push_back(sound + ".ogg");
    }
    EXPECT_EQ(sounds, expected);
}

// Builds an opener for a popup type. The raw pointer it returns is kept alive by the scene and
// then by the test's own reference.
template <typename Popup>
std::function<PopupLayer*(engine::Node*)> opened()
{
    return [](engine::Node* scene) {
        Popup* popup = Popup::create();
        scene->addChild(popup);
        return popup;
    };
}

std::function<void(PopupLayer*, PopupSounds*)> tapping(int entry)
{
    // The cast relies on the table being run by PopupGoing alone. The entry is captured by value
    // because the lambda outlives this call.
    return [entry](PopupLayer* popup, PopupSounds* test) {
        static_cast<PopupGoing*>(test)->tap(popup->panel()->getChildByName(stringTableEntry(entry)));
    };
}

const GoingCase kGoings[] = {
    {"level start closed", opened<LayerLevelStart>(), tapping(4), {"tf_con_deduction"}},
    {"quit level stayed", opened<LayerQuitLevel>(), tapping(4), {"tf_con_deduction"}},
    {"quit level left after a shot",
     [](engine::Node* scene) {
         // Set before the popup is created, so the quit prompt already finds a shot fired when it
         // is built.
         LayerQuitLevel::hasShot = true;
         return opened<LayerQuitLevel>()(scene);
     },
     tapping(1840), {"tf_win_pet"}},
    {"lost level retried", opened<LayerLevelLose>(),
     [](PopupLayer* popup, PopupSounds* test) {
         static_cast<PopupGoing*>(test)->tap(static_cast<LayerLevelLose*>(popup)->retryButton());
     },
     {"itemtaped"}},
    {"lives refill closed", opened<LayerLivesRefill>(), tapping(4), {"tf_con_deduction"}},
    {"lives refilled",
     [](engine::Node* scene) {
         // With no lives and one item the button can pay at once, and the popup then goes without
         // a sound from this list.
         LayerLives::setLivesCount(0);
         ItemInventory::addItem(kItemLivesRefill, 1);
         return opened<LayerLivesRefill>()(scene);
     },
     [](PopupLayer* popup, PopupSounds* test) {
         static_cast<PopupGoing*>(test)->tap(static_cast<LayerLivesRefill*>(popup)->refillButton());
     },
     {}},
    {"video offer closed", opened<LayerQuitLevelVideoOffer>(), tapping(4), {"tf_con_deduction"}},
    {"video offer after its video", opened<LayerQuitLevelVideoOffer>(),
     [](PopupLayer* popup, PopupSounds*) { static_cast<LayerQuitLevelVideoOffer*>(popup)->closeAfterVideo(); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, PopupGoing, ::testing::ValuesIn(kGoings),
                         [](const ::testing::TestParamInfo<GoingCase>& info) {
                             // Test names may hold letters, digits and underscores but no spaces,
                             // so "quit level stayed" becomes "quit_level_stayed".
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The chest is pressed twice: the first press opens it and the second takes the contents and
// closes it. The waits of 90 and 150 frames carry it through the intro and the opening show, after
// which the button must be visible again.
TEST_F(PopupSounds, TheOpenedChestGoesWithItsPressAlone)
{
    engine::RefPtr<LayerChestOpen> chest(LayerChestOpen::create());
    scene->addChild(chest.get(), 0, "layerChestOpen");
    chest->setChestKind(0);
    step(90);
    tapNode(chest->button());
    step(150);
    ASSERT_TRUE(chest->button()->isVisible());
    // Drops the intro, the first press and the opening show, so the counts below belong to the
    // second press.
    heard();
    tapNode(chest->button());
    step(40);
    EXPECT_EQ(chest->getParent(), nullptr);
    const std::vector<std::string> sounds = heard();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tf_win_pet.ogg"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tf_con_deduction.ogg"), 0) << "no closing sound of its own";
}

} // namespace
