/*
 * Forwards the game's calls to whichever host bridge is current at the time of the call, and keeps
 * the tall-screen flag in memory. Interstitial requests are the one kind filtered here.
 */
#include "common/PlatformBridge.h"

#include "common/PlatformMessages.h"
#include "common/SavedSettings.h"
#include "engine/platform/HostBridge.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kFirstLevelWithAds = 10;
// "no_ad" is never written by the game itself; 100 switches interstitials off for good.
constexpr const char* kNoAdKey = "no_ad";
constexpr int kNoAdValue = 100;

bool tallScreen = false;

} // namespace

int getPlatformValue(int number)
{
    return engine::HostBridge::current().getValue(number);
}

void sendPlatformMessage(int number)
{
    // At level 9 an interstitial is dropped, at level 10 it is sent unless the saved value is
    // exactly 100. The caller gets no sign of a drop; other numbers pass unchecked.
    if (number == kMessageInterstitialAd && (!adsAllowed() || getSavedInt(kNoAdKey, 0) == kNoAdValue)) {
        return;
    }
    engine::HostBridge::current().sendMessage(number);
}

void sendAnalyticsEvent(const std::string& name, const char* parameters)
{
    engine::HostBridge::current().sendEvent(name, parameters ? parameters : "");
}

void platformLog(const std::string& text)
{
    engine::HostBridge::current().logString(text);
}

void setTallScreen(int value)
{
    tallScreen = value > 0;
}

bool isTallScreen()
{
    return tallScreen;
}

bool adsAllowed()
{
    return LevelData::currentLevel() >= kFirstLevelWithAds;
}
