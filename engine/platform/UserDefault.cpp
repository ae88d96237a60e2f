/*
 * Puts typed get and set calls on top of a single SettingsDatabase shared by the whole process.
 * Setters pack the value into an Entry and pass it through store(), while numeric getters let
 * numberForKey() reduce the stored type to one Number and then narrow that. The instance sits in
 * instanceSlot(), and instanceMutex() must be held to touch the slot. Gets and sets run after that
 * lock is released, so a pointer from getInstance() dangles once destroyInstance() or openAt() has
 * run.
 */
#include "engine/platform/UserDefault.h"

#include <cmath>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/SettingsDatabase.h"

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

std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// The number every numeric getter starts from. False when the entry holds none (a string that
// does not read as a number, or NaN), so that the getter answers its default.
struct Number {
    bool isInteger = false;
    long long integer = 0;
    double real = 0.0;
};

// On false the caller must ignore `number`, which may already be partly filled: a stored NaN is
// copied to `real` before it is refused.
bool numberForKey(const SettingsDatabase& database, const char* key, Number& number)
{
    Entry entry;
    if (key == nullptr || !database.find(key, entry)) {
        return false;
    }
    switch (entry.type) {
    case Type::Integer:
    case Type::Boolean:
        // Marks that `integer` holds the exact value; `real` is only its nearest double, which can
        // differ above 2^53.
        number.isInteger = true;
        number.integer = entry.integer;
        number.real = static_cast<double>(entry.integer);
        return true;
    case Type::Float:
    case Type::Double:
        number.real = entry.real;
        return !std::isnan(entry.real);
    case Type::String:
        // A numeric string fills only `real`, so even "12" takes the floating-point path in the
        // getters.
        return parseWholeNumber(entry.text, number.real);
    }
    return false;
}

UserDefault::ChangeObserver& changeObserver()
{
    static UserDefault::ChangeObserver observer;
    return observer;
}

void store(SettingsDatabase& database, const char* key, const Entry& entry)
{
    if (key == nullptr) {
        log("Settings: a value set without a key was dropped");
        return;
    }
    // The observer runs before put(), so during the call the database still holds the key's
    // previous value.
    if (changeObserver()) {
        changeObserver()(key);
    }
    database.put(key, entry);
}

Entry integerEntry(Type type, long long value)
{
    Entry entry;
    entry.type = type;
    entry.integer = value;
    return entry;
}

Entry realEntry(Type type, double value)
{
    Entry entry;
    entry.type = type;
    entry.real = value;
    return entry;
}

} // namespace

// getInstance() opens the store if needed and has released instanceMutex() again before
// beginBatch() runs, so a long batch does not hold that mutex.
UserDefault::Batch::Batch() : _database(UserDefault::getInstance()->_database.get())
{
    _database->beginBatch();
}

UserDefault::Batch::~Batch()
{
    // There is no rollback: a scope left by an exception ends its batch the same way, and changes
    // made before the throw are kept.
    _database->endBatch();
}

UserDefault::UserDefault(const std::string& databasePath, const std::string& vfs)
    : _database(std::make_unique<SettingsDatabase>(databasePath, vfs))
{
}

// Defined here because the header only forward-declares SettingsDatabase, and unique_ptr needs the
// complete type to delete it.
UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::unique_ptr<UserDefault>& instance = instanceSlot();
    if (!instance) {
        // Opening under the lock keeps two first callers from opening the file twice. The mutex is
        // not recursive, so nothing called from here may come back to getInstance().
        instance.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + kDatabaseFileName, {}));
    }
    return instance.get();
}

void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

bool UserDefault::isOpen()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    return instanceSlot() != nullptr;
}

void UserDefault::openAt(const std::string& databasePath, const std::string& vfs)
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::unique_ptr<UserDefault>& instance = instanceSlot();
    // The old store closes first: two connections to one file would each keep their own cache.
    instance.reset();
    // Passing the new store straight to one reset() would construct it before the old one is
    // deleted, hence the two steps.
    instance.reset(new UserDefault(databasePath, vfs));
}

bool UserDefault::isInBatch() const
{
    return _database->inBatch();
}

bool UserDefault::isSaved() const
{
    return _database->isSaved();
}

void UserDefault::flush() const
{
    _database->flush();
}

void UserDefault::tellSavingTrouble()
{
    std::string text;
    {
        // The message is built under the lock because the paths belong to the instance, which
        // another thread could destroy as soon as the lock is free. `text` is a copy that outlives
        // it.
        std::lock_guard<std::mutex> lock(instanceMutex());
        UserDefault* instance = instanceSlot().get();
        if (instance == nullptr) {
            return;
        }
        switch (instance->_database->takeTrouble()) {
        case SettingsDatabase::Trouble::None:
            return;
        case SettingsDatabase::Trouble::MovedAside:
            text = "Settings: the saved game \"" + instance->databasePath() + "\" was damaged; it was moved aside to \"" +
                   instance->_database->movedAsidePath() + "\" and what could be read of it was kept";
            break;
        case SettingsDatabase::Trouble::CannotSave:
            text = "Settings: the game cannot save in \"" + instance->databasePath() +
                   "\"; its changes are kept in memory until it can";
            break;
        }
    }
    // Outside the store's lock: the host app may take its time, or call back in.
    log("%s", text.c_str());
    HostBridge::currentShared()->logString(text);
}

const std::string& UserDefault::databasePath() const
{
    return _database->path();
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    Number number;
    if (!numberForKey(*_database, key, number)) {
        return defaultValue;
    }
    // A stored double of -2.7 gives -2, and 3e9 gives 2147483647.
    return number.isInteger ? saturatingInt(number.integer) : saturatingInt(number.real);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    Number number;
    if (!numberForKey(*_database, key, number)) {
        return defaultValue;
    }
    // Tests the unrounded value: a stored 0.5 is true here although getIntegerForKey() gives 0 for
    // it.
    return number.isInteger ? number.integer != 0 : number.real != 0.0;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue)
{
    Number number;
    return numberForKey(*_database, key, number) ? static_cast<float>(number.real) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue)
{
    Number number;
    return numberForKey(*_database, key, number) ? number.real : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    Entry entry;
    if (key == nullptr || !_database->find(key, entry) || entry.type != Type::String) {
        return defaultValue;
    }
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the text would be copied.
    return std::move(entry.text);
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    store(*_database, key, integerEntry(Type::Integer, value));
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    store(*_database, key, integerEntry(Type::Boolean, value ? 1 : 0));
}

void UserDefault::setFloatForKey(const char* key, float value)
{
    // Widening to double is exact, so 0.1f enters the entry as about 0.10000000149, not as 0.1.
    store(*_database, key, realEntry(Type::Float, value));
}

void UserDefault::setDoubleForKey(const char* key, double value)
{
    store(*_database, key, realEntry(Type::Double, value));
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    Entry entry;
    entry.type = Type::String;
    entry.text = value;
    store(*_database, key, entry);
}

bool UserDefault::hasKey(const char* key)
{
    // True for a stored value of whatever type, so a key can exist while a numeric getter still
    // answers its default, as with the text "abc".
    return key != nullptr && _database->contains(key);
}

void UserDefault::deleteValueForKey(const char* key)
{
    if (key == nullptr) {
        return;
    }
    // Told before the erase, and also when the key is not in the store.
    if (changeObserver()) {
        changeObserver()(key);
    }
    _database->erase(key);
}

void UserDefault::setChangeObserver(ChangeObserver observer)
{
    changeObserver() = std::move(observer);
}

void UserDefault::clear()
{
    _database->clear();
}

} // namespace engine
