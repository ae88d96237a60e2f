#include "hub/LayerSettings.h"

#include "common/SavedSettings.h"
#include "CommonTestSupport.h"

namespace {

class LayerSettingsSound : public common_test::CommonTest {};

TEST_F(LayerSettingsSound, IsOnUntilThePlayerSwitchesItOff)
{
    EXPECT_TRUE(LayerSettings::isSoundOn());
    setSavedInt("asound", 1);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    setSavedInt("asound", -3);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    setSavedInt("asound", 0);
    EXPECT_TRUE(LayerSettings::isSoundOn());
}

} // namespace
