/*
 * Forwards reads and writes to the engine's one shared UserDefault store and keeps no state of its
 * own.
 */
#include "common/SavedSettings.h"

#include "engine/platform/UserDefault.h"

int getSavedInt(const char* key, int defaultValue)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

bool getSavedBool(const char* key, int defaultValue)
{
    // The default comes in as an int: 0 means false, and any other value, negative ones included,
    // means true.
    return engine::UserDefault::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setSavedInt(const char* key, int value)
{
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
}

void setSavedBool(const char* key, bool value)
{
    engine::UserDefault::getInstance()->setBoolForKey(key, value);
}
