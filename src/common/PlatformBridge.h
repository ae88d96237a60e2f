#pragma once

#include <string>

// The game's side of the host-app bridge: numbered device values, numbered requests, analytics
// events and log lines, all sent through engine::HostBridge::current() (the JNI bridge on the
// phone, the recording bridge on the desktop and in tests). Nothing here waits for an answer.

// The host app's answer, or -1 when the host app lacks the call.
int getPlatformValue(int number);
// Sends the request; an interstitial ad (3) is dropped below level 10 and when "no_ad" is 100.
void sendPlatformMessage(int number);
void sendAnalyticsEvent(const std::string& name, const char* parameters);
void platformLog(const std::string& text);

// The tall-screen flag, set once at start-up from device value 1. Only a positive answer means
// tall: -1 is the host app's "no such value", not a screen shape.
void setTallScreen(int value);
bool isTallScreen();

// True from level 10 on.
bool adsAllowed();
