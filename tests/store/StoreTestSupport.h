#pragma once

// Shared by the tests of the store and the offers: the widget fixture (a running scene on the
// shipped layouts, a fresh saved game, the language table, a fixed clock and touch helpers), with
// the purchase journal, the random pool and the video bridge fresh for every test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "hub/SceneHome.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerFreeCoins.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerPurchaseBig.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "store/PurchaseLedger.h"
#include "store/SceneBase.h"
#include "stores/StoresTestSupport.h"
#include "stores/WidgetTestSupport.h"

namespace store_test {

// The statics the store and the offers keep for a run, back to what a new run starts with.
inline void resetStoreStatics()
{
    PurchaseLedger::close();
    LayerBubbleBoard::rands.clear();
    SceneBase::elapsedFrameTime = 0.0f;
    VideoAdBridge::reset();
    SceneHome::layerToShow = static_cast<ELayers>(-1);
    SceneHome::fromType = kEnterAtStartUp;
    SceneHome::showLayerTimes = 0;
    stores_test::resetEventStatics();
    LayerTreasureWheel::rewardIndexLeft = 0;
    LayerTreasureWheel::rewardIndexRight = 0;
    LayerPurchaseBig::type = 0;
    LayerFlowerSaleComplete::buyIndex = 0;
    LayerMonkeyRunBuyComplete::type = 1;
    LayerFreeCoins::items = {kItemCoins, kItemCoins, kItemCoins};
    LayerFreeCoins::counts = {1000, 1000, 1000};
}

class StoreTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        resetStoreStatics();
        stores_test::WidgetTest::SetUp();
    }
    void TearDown() override
    {
        stores_test::WidgetTest::TearDown();
        resetStoreStatics();
    }

    // The app is killed and started again: the journal and the settings store are read back
    // from their files, and nothing of the old run's memory is left.
    void restartApp()
    {
        PurchaseLedger::close();
        restartSavedGame();
    }

    // A base scene replaces the running one and becomes the fixture's scene.
    SceneBase* runBaseScene()
    {
        auto* base = static_cast<SceneBase*>(SceneBase::createScene());
        engine::Director::getInstance()->replaceScene(base);
        step();
        scene = base;
        return base;
    }

    // The scene's child of a string-table entry's name.
    engine::Node* childNamed(int entry) const { return scene->getChildByName(stringTableEntry(entry)); }
    engine::Node* childNamed(const std::string& name) const { return scene->getChildByName(name); }

    template <typename T>
    std::vector<T*> childrenOfType(const engine::Node* parent = nullptr) const
    {
        std::vector<T*> found;
        for (engine::Node* child : (parent != nullptr ? parent : scene)->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    static std::string labelText(const engine::Node* node)
    {
        if (auto* label = dynamic_cast<const engine::ui::Text*>(node)) {
            return label->getString();
        }
        auto* bitmapLabel = dynamic_cast<const engine::ui::TextBMFont*>(node);
        return bitmapLabel != nullptr ? bitmapLabel->getString() : std::string("<no label>");
    }

    // The clock moves on without any frame (a frame after it lets the schedules see it).
    static void advance(double seconds) { engine::Clock::advance(seconds); }
    static int now() { return gameClockSeconds(); }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static int ledger(int id) { return getSavedInt(PurchaseLedger::ledgerKey(id).c_str(), 0); }
};

} // namespace store_test
