/*
 * Checks that sound is on while the saved "asound" is 0 or unset, and that the settings popup can
 * be created and added to a node by name.
 */
#include "hub/LayerSettings.h"

#include "common/SavedSettings.h"
#include "engine/base/Ref.h"
#include "CommonTestSupport.h"

namespace {

class LayerSettingsSound : public common_test::CommonTest {};

TEST_F(LayerSettingsSound, IsOnUntilThePlayerSwitchesItOff)
{
    EXPECT_TRUE(LayerSettings::isSoundOn());
    setSavedInt("asound", 1);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    // Any value other than 0 switches the sound off, negative ones included.
    setSavedInt("asound", -3);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    setSavedInt("asound", 0);
    EXPECT_TRUE(LayerSettings::isSoundOn());
}

} // namespace

namespace {

TEST(LayerSettingsPopup, IsALayerTheSettingsButtonCanAdd)
{
    engine::Node* holder = engine::Node::create();
    holder->retain();
    LayerSettings::type = 0;
    LayerSettings* popup = LayerSettings::create();
    ASSERT_NE(popup, nullptr);
    holder->addChild(popup, 0, "LayerSetting");
    EXPECT_EQ(holder->getChildByName("LayerSetting"), popup);
    // Releasing the holder drops its child, and the drain frees what create() left in the pool.
    holder->release();
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
