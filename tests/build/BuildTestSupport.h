#pragma once

// Shared by the tests of the home build and the villas: the home map's fixture (a running scene,
// a fresh saved game, the shipped layouts and texts, a fixed clock, every static of the map put
// back) with the statics of the home build and the villas reset too, and helpers to set up a
// build state or a villa and to read what is saved.

#include <string>
#include <vector>

#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "build/VillaKeys.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "hub/HubTestSupport.h"
#include "stores/ItemInventory.h"
#include "stores/ItemVillaButton.h"
#include "stores/SavedIntList.h"

namespace build_test {

inline void resetBuildStatics()
{
    LayerHomeBuild::configs.clear();
    LayerVilla::villaOpen = false;
    LayerVilla::villaIndex = 0;
    LayerVilla::instance = nullptr;
    ItemVillaButton::showVillaGift = false;
    engine::SkeletonAnimation::purgeDataCache();
}

class BuildTest : public hub_test::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        resetBuildStatics();
        // A level without events, so that the map's popup chain stays quiet.
        setLevel(12);
    }
    void TearDown() override
    {
        HubTest::TearDown();
        resetBuildStatics();
    }

    // --- the home build's saved words -----------------------------------------------------
    static std::vector<int> savedWords() { return parseIntList(savedConfig()); }
    static std::string savedConfig()
    {
        return engine::UserDefault::getInstance()->getStringForKey("build_config", "");
    }
    static void saveWords(const std::vector<int>& words)
    {
        saveSavedIntList("build_config", words);
        LayerHomeBuild::configs.clear();
    }
    // A saved state: the area, the built items of each area in style one, both guides shown.
    static void saveBuildState(int area, int builtInArea0, int builtInArea1 = 0)
    {
        std::vector<int> words(37, 0);
        words[0] = area;
        words[1] = 1;
        words[36] = 1;
        for (int i = 0; i < builtInArea0; ++i) {
            words[static_cast<std::size_t>(2 + i)] = 1;
        }
        for (int i = 0; i < builtInArea1; ++i) {
            words[static_cast<std::size_t>(21 + i)] = 1;
        }
        saveWords(words);
    }
    static void setStars(int stars) { LayerVilla::setVillaStars(stars); }
    static int stars() { return LayerVilla::villaStars(); }

    // --- the villas --------------------------------------------------------------------------
    // Area 1 finished: the next home map shows the villa. The guide has run unless asked.
    static void openVillas(bool guideDone = true)
    {
        saveBuildState(1, 19, 15);
        setSavedBool(villa_keys::kGuideDone, guideDone);
    }
    static void setFurniture(int villa, int pieces) { setSavedInt(villa_keys::furniture(villa).c_str(), pieces); }
    static int furniture(int villa) { return getSavedInt(villa_keys::furniture(villa).c_str(), 0); }
    static bool savedBool(const std::string& key) { return getSavedBool(key.c_str(), false); }

    // The app is killed and started again: the saved game is read back from its file, and the
    // build state's copy of it is gone with the process.
    void killAndRestart()
    {
        restartSavedGame();
        LayerHomeBuild::configs.clear();
    }

    // A home map whose popup chain has run, so the map takes touches.
    SceneHome* runQuietHome()
    {
        SceneHome* home = runHome();
        stepSeconds(0.6f);
        return home;
    }

    template <typename T>
    T* child(engine::Node* parent, const std::string& name)
    {
        return parent != nullptr ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    }
};

} // namespace build_test
