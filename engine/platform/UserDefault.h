#pragma once

#include <functional>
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
//
// In full: a boolean is the number 0 or 1. A string reads as a number when the whole of it, blanks
// around it aside, is a plain decimal number ("12", "-3.5", "1e3"; not "12abc", "0x10" or ""),
// and then converts as that number does. NaN reads as no number: the numeric getters give their
// default for it. A float getter rounds to the nearest float. getStringForKey gives the default
// for every value that was not set as a string.
//
// Keys are any text; values are bound to SQL as parameters, never spliced into it. A damaged store
// file is moved aside as "settings.db.corrupt-<date>-<time>" and every row still readable in it is
// carried into the new store; see SettingsDatabase for what each kind of damage keeps. Safe to call from any thread; openAt and destroyInstance are for start-up, shutdown
// and tests.
class UserDefault {
public:
    // Keeps together the changes made while it lives: they reach the file as one write, so a
    // crash of the process leaves either all of them or none (a purchase consumed and its goods
    // paid, for example). Batches nest; other threads' calls wait until the outermost one ends.
    // It holds the store it began on: the store must not be closed while a batch lives.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsDatabase* _database;
    };

    static UserDefault* getInstance();
    // True while a batch of this thread is open: what is set now is not in the file yet.
    bool isInBatch() const;
    // True when everything set so far (outside an open batch) will be there at the next start,
    // also after a kill; false while the store keeps changes in memory only.
    bool isSaved() const;
    // Waits until everything set so far is in the store's file (tools and the desktop host that
    // read the file itself); a few seconds at most.
    void flush() const;

    // Tells the host app and the log, once each per run, that the saved game was found damaged
    // and moved aside, or that the game cannot save. The director calls it at the start of every
    // frame; it never opens the store.
    static void tellSavingTrouble();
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

    // False after destroyInstance and before the first getInstance: code that runs while the game
    // shuts down asks first rather than open the store again.
    static bool isOpen();

    // Reopens the store at another file; tests point it into a temporary folder (and may name
    // the SQLite file layer to use, one that makes the disk misbehave).
    static void openAt(const std::string& databasePath, const std::string& vfs = {});
    const std::string& databasePath() const;
    // The file behind the store, for tests and tools that look at how it was opened.
    const SettingsDatabase& database() const { return *_database; }

    // Tests only: called with the key before each set or delete is made, on the thread that makes
    // it, so that a test can end the process at that moment and look at what is left. An empty
    // function removes it.
    using ChangeObserver = std::function<void(const char* key)>;
    static void setChangeObserver(ChangeObserver observer);

    ~UserDefault();

private:
    UserDefault(const std::string& databasePath, const std::string& vfs);
    std::unique_ptr<SettingsDatabase> _database;
};

} // namespace engine
