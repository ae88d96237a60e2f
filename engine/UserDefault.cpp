/*
 * Keeps one process-wide settings store in a mutex-guarded slot and turns typed reads and writes
 * into entries of a SettingsDatabase. The setters fill an entry with its type and value and pass
 * it to store, which drops a null key. The numeric getters look the entry up, reduce it with
 * entryNumber and narrow the result to their own type; a null key, an absent key or an entry
 * without a number gives the caller's default. Strings take a separate path without conversion.
 */
#include "engine/UserDefault.h"

#include <cmath>
#include <mutex>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/SettingsDatabase.h"

namespace engine {

namespace {

constexpr const char* kDatabaseFileName = "settings.db";

using Entry = SettingsDatabase::Entry;
using Type = SettingsDatabase::Type;

std::mutex& instanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The slot owns the store, and callers hold instanceMutex while they touch it. Because they take
// the mutex first, it is constructed before this static and so outlives it at exit.
std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// The one number every numeric getter starts from; false when the entry holds none (a string
// that does not read as a number, or NaN), so that the getter answers its default.
bool entryNumber(const Entry& entry, double& number, bool& isInteger, long long& integer)
{
    switch (entry.type) {
    case Type::Integer:
    case Type::Boolean:
        // The integer is handed out beside the double because a double is exact only up to 2^53.
        // The other cases leave it untouched, so callers must test isInteger before using it.
        isInteger = true;
        integer = entry.integer;
        number = static_cast<double>(entry.integer);
        return true;
    case Type::Float:
    case Type::Double:
        isInteger = false;
        number = entry.real;
        // NaN compares unequal to 0, so without this test a boolean read of it would come out
        // true.
        return !std::isnan(number);
    case Type::String:
        isInteger = false;
        return parseWholeNumber(entry.text, number);
    }
    return false;
}

} // namespace

UserDefault::UserDefault(const std::string& databasePath)
    : _database(std::make_unique<SettingsDatabase>(databasePath))
{
}

// Defined here because the header only declares SettingsDatabase, and unique_ptr needs the
// complete type to delete it.
UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::unique_ptr<UserDefault>& instance = instanceSlot();
    if (!instance) {
        instance.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + kDatabaseFileName));
    }
    // The lock covers lookup and creation, not later use: the slot keeps ownership, so this
    // pointer dangles after destroyInstance or openAt.
    return instance.get();
}

void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

void UserDefault::openAt(const std::string& databasePath)
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::unique_ptr<UserDefault>& instance = instanceSlot();
    // The old store closes first: two connections to one file would each keep their own cache.
    instance.reset();
    instance.reset(new UserDefault(databasePath));
}

const std::string& UserDefault::databasePath() const
{
    return _database->path();
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    Entry entry;
    double number = 0.0;
    bool isInteger = false;
    long long integer = 0;
    if (key == nullptr || !_database->find(key, entry) || !entryNumber(entry, number, isInteger, integer)) {
        return defaultValue;
    }
    return isInteger ? saturatingInt(integer) : saturatingInt(number);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    Entry entry;
    double number = 0.0;
    bool isInteger = false;
    long long integer = 0;
    if (key == nullptr || !_database->find(key, entry) || !entryNumber(entry, number, isInteger, integer)) {
        return defaultValue;
    }
    // The double is compared directly, not cut to an int first, so a stored 0.5 reads as true.
    return isInteger ? integer != 0 : number != 0.0;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue)
{
    Entry entry;
    double number = 0.0;
    bool isInteger = false;
    long long integer = 0;
    if (key == nullptr || !_database->find(key, entry) || !entryNumber(entry, number, isInteger, integer)) {
        return defaultValue;
    }
    return static_cast<float>(number);
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue)
{
    Entry entry;
    double number = 0.0;
    bool isInteger = false;
    long long integer = 0;
    if (key == nullptr || !_database->find(key, entry) || !entryNumber(entry, number, isInteger, integer)) {
        return defaultValue;
    }
    return number;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    Entry entry;
    if (key == nullptr || !_database->find(key, entry) || entry.type != Type::String) {
        return defaultValue;
    }
    // A member of a local is not moved implicitly on return, so std::move spares a copy of the
    // text.
    return std::move(entry.text);
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    Entry entry;
    entry.type = Type::Integer;
    entry.integer = value;
    store(key, entry);
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    Entry entry;
    entry.type = Type::Boolean;
    // Kept in the integer field as 1 or 0, which lets getIntegerForKey read a stored true as 1.
    entry.integer = value ? 1 : 0;
    store(key, entry);
}

void UserDefault::setFloatForKey(const char* key, float value)
{
    Entry entry;
    entry.type = Type::Float;
    entry.real = value;
    store(key, entry);
}

void UserDefault::setDoubleForKey(const char* key, double value)
{
    Entry entry;
    entry.type = Type::Double;
    entry.real = value;
    store(key, entry);
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    Entry entry;
    entry.type = Type::String;
    entry.text = value;
    store(key, entry);
}

void UserDefault::store(const char* key, const SettingsDatabase::Entry& entry)
{
    if (key == nullptr) {
        log("Settings: a value set without a key was dropped");
        return;
    }
    _database->put(key, entry);
}

bool UserDefault::hasKey(const char* key)
{
    return key != nullptr && _database->contains(key);
}

void UserDefault::deleteValueForKey(const char* key)
{
    if (key != nullptr) {
        _database->erase(key);
    }
}

void UserDefault::clear()
{
    _database->clear();
}

} // namespace engine
