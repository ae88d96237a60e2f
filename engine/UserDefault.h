#pragma once

#include <memory>
#include <string>

namespace engine {

class SettingsDatabase;

// The persistent key-value settings store: the whole saved game. Backed by an SQLite file in the
// writable path ("settings.db"); every set is written through at once, reads come from a cache.
//
// A value read through another getter converts: integers, booleans, floats and doubles are one
// number (an integer getter truncates a double toward zero and saturates at the int range; a
// boolean is false for 0 and true otherwise); a string that does not read as a number gives the
// getter's default, and a number read as a string gives "" (the default).
class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store; the next getInstance() opens it again from the writable path.
    static void destroyInstance();

    int getIntegerForKey(const char* key, int defaultValue = 0);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key);
    void deleteValueForKey(const char* key);
    // Drops every key (tests start from an empty saved game).
    void clear();

    // Reopens the store at another file; tests point it into a temporary folder.
    static void openAt(const std::string& databasePath);
    const std::string& databasePath() const;

    ~UserDefault();

private:
    explicit UserDefault(const std::string& databasePath);
    std::unique_ptr<SettingsDatabase> _database;
};

} // namespace engine
