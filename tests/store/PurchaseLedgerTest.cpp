/*
 * Follows a purchase from a host report into the journal, from there by a fold into the saved
 * game's item_bought keys, and out again through consume. The tests call the ledger directly, or
 * go through LayerCoinStore and the polls of a base scene, and compare pending counts, saved keys
 * and coins. Kills and failing disks are staged between those steps by restarting, by putting back
 * or damaging journal bytes, and by switching the mode of FaultyDisk. The rule behind them is that
 * a unit sits in the journal, the saved game or both, yet is counted once.
 */
#include "store/PurchaseLedger.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/platform/FaultyDisk.h"
#include "engine/platform/SettingsDatabase.h"
#include "stores/ItemCoins.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "store/LayerCoinStore.h"

namespace {

using engine_test::LogCapture;

class PurchaseLedgerTest : public store_test::StoreTest {
protected:
    std::string journalPath() const { return folder.file(PurchaseLedger::kJournalFileName); }
};

TEST_F(PurchaseLedgerTest, EveryIdThePollDeliversIsCountedUnderItsOwnKey)
{
    // The known ids are 1 to 6 and 12 to 46, 41 in all; the gap from 7 to 11 is covered by the
    // next test.
    std::vector<int> known;
    for (int id = 1; id <= 6; ++id) {
        known.push_back(id);
    }
    for (int id = 12; id <= 46; ++id) {
        known.push_back(id);
    }
    for (int id : known) {
        ASSERT_TRUE(PurchaseLedger::isKnownId(id)) << id;
        EXPECT_TRUE(PurchaseLedger::report(id));
    }
    // A second report of one id has to add to its count, not overwrite it, so 17 ends at 2 while
    // the others stay at 1.
    EXPECT_TRUE(PurchaseLedger::report(17));
    for (int id : known) {
        EXPECT_EQ(PurchaseLedger::pendingCount(id), id == 17 ? 2 : 1) << id;
        // No test line called foldReports, so this also shows that the count reaches the saved key
        // without an explicit fold.
        EXPECT_EQ(getSavedInt(("item_bought" + std::to_string(id)).c_str(), -1), id == 17 ? 2 : 1) << id;
    }
}

TEST_F(PurchaseLedgerTest, AnIdNoPollKnowsIsLoggedAndNeverReachesTheSavedGame)
{
    LogCapture log;
    // 0, 7, 11 and 47 lie right beside the known ranges, so a bound that is off by one shows here.
    // Each of the 13 ids must log exactly one line.
    for (int id : {0, -1, 7, 8, 9, 10, 11, 47, 50, 96, 1000, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(PurchaseLedger::report(id)) << id;
        EXPECT_FALSE(settings()->hasKey(PurchaseLedger::ledgerKey(id).c_str())) << id;
    }
    EXPECT_EQ(log.lines().size(), 13u);
    EXPECT_FALSE(PurchaseLedger::foldReports()) << "dropped reports must leave nothing to fold";
}

TEST_F(PurchaseLedgerTest, AConsumeTakesOneUnitAndNeverLeavesLessThanNothing)
{
    struct Case {
        int stored;
        int after;
    };
    // Stored values at or below zero all end at 0. INT_MIN is included because subtracting 1 from
    // it would overflow an int, so the value has to be checked before the subtraction.
    for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{-5, 0}, Case{INT_MIN, 0}}) {
        setSavedInt("item_bought3", c.stored);
        PurchaseLedger::consume(3);
        // The default of -99 matches none of the expected results, so a missing key can't pass as
        // a correct count.
        EXPECT_EQ(getSavedInt("item_bought3", -99), c.after) << c.stored;
    }
    // Consuming what was never pending still writes the key.
    PurchaseLedger::consume(5);
    EXPECT_TRUE(settings()->hasKey("item_bought5"));
    EXPECT_EQ(getSavedInt("item_bought5", -1), 0);
}

TEST_F(PurchaseLedgerTest, TwoReportsOfOnePackAreTwoUnitsToConsume)
{
    // With true the call adds a unit and with false it takes one: the count goes 1, 2, then 1, 0,
    // and the pack stays pending until the second take.
    LayerCoinStore::recordPurchase(3, true);
    LayerCoinStore::recordPurchase(3, true);
    EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(3));
    LayerCoinStore::recordPurchase(3, false);
    EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(3));
    LayerCoinStore::recordPurchase(3, false);
    EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(3));
    EXPECT_EQ(ledger(3), 0);
}

TEST_F(PurchaseLedgerTest, AReportOutlivesAKillBeforeAnyFold)
{
    PurchaseLedger::report(18);
    PurchaseLedger::report(2);
    restartApp();
    EXPECT_EQ(PurchaseLedger::pendingCount(18), 1);
    EXPECT_EQ(PurchaseLedger::pendingCount(2), 1);
    // The counts read above have already taken the reports into the saved game, so this second
    // restart checks that the journal doesn't add them again.
    restartApp();
    EXPECT_EQ(PurchaseLedger::pendingCount(18), 1) << "a folded report must not fold again after a restart";
}

TEST_F(PurchaseLedgerTest, AKillBetweenTheFoldAndTheJournalsFreshStartFoldsNothingTwice)
{
    PurchaseLedger::report(30);
    PurchaseLedger::report(30);
    // The journal as it was before the fold, put back as if the run had died before replacing it.
    PurchaseLedger::foldReports();
    // Reported after the first fold, so the copy taken next holds a report not yet counted, while
    // both units of 30 already are.
    PurchaseLedger::report(4);
    const std::string before = engine_test::readFile(journalPath());
    PurchaseLedger::foldReports();
    // The second fold has counted the 4 by now. With the old bytes back, a restart that trusted
    // the journal blindly would count it again and give 2 instead of 1.
    engine_test::writeFile(journalPath(), before);
    restartApp();
    EXPECT_EQ(PurchaseLedger::pendingCount(30), 2);
    EXPECT_EQ(PurchaseLedger::pendingCount(4), 1);

    // A report made after that restart is new, in the same journal.
    PurchaseLedger::report(4);
    // Whatever makes the ledger pass over reports already counted must not swallow a later one: 1
    // from before plus 1 new gives 2.
    EXPECT_EQ(PurchaseLedger::pendingCount(4), 2);
}

TEST_F(PurchaseLedgerTest, DamagedJournalRecordsAreSkippedAndTheWholeOnesKept)
{
    PurchaseLedger::report(5);
    PurchaseLedger::report(6);
    PurchaseLedger::close();
    std::string bytes = engine_test::readFile(journalPath());
    // Guards the offset used below: 16 bytes come before the first report and each of the two
    // reports takes 16, so 16 + 2 * 16 = 48. Byte 16 + 5 therefore lies inside the report of 5. If
    // the layout changes, the test stops here instead of damaging some other field.
    ASSERT_EQ(bytes.size(), 48u);
    bytes[16 + 5] ^= 0x40;                    // the report of 5 overwritten
    bytes += std::string("\x50\x55\x52", 3); // a tail torn by a kill inside a write
    engine_test::writeFile(journalPath(), bytes);
    restartApp();
    EXPECT_EQ(PurchaseLedger::pendingCount(5), 0);
    EXPECT_EQ(PurchaseLedger::pendingCount(6), 1);
    // A journal with a damaged record and a torn tail must still take new reports. The count is 1,
    // not 2, because the damaged report stays lost.
    PurchaseLedger::report(5);
    EXPECT_EQ(PurchaseLedger::pendingCount(5), 1);
}

TEST_F(PurchaseLedgerTest, AJournalThatCannotBeWrittenStillDeliversWithinTheRun)
{
    LogCapture log;
    // A file where the folder should be.
    engine_test::writeFile(folder.file("blocked"), "");
    engine::FileUtils::getInstance()->setWritablePath(folder.file("blocked/"));
    // Closing after the path has changed makes the next report open its journal under the blocked
    // path, where a regular file stands in for the folder.
    PurchaseLedger::close();
    EXPECT_TRUE(PurchaseLedger::report(13));
    EXPECT_EQ(PurchaseLedger::pendingCount(13), 1);
    EXPECT_FALSE(log.lines().empty());
}

// A saved game whose file can only be read, in a folder that can be written: the three purchases
// are paid in the run, but the file never takes the payment, so the journal keeps them.
TEST_F(PurchaseLedgerTest, AReportStaysInTheJournalUntilWhatItCountedIsKeptByTheSavedGame)
{
    const char* vfs = engine_test::FaultyDisk::install();
    // The 1000 coins are saved before the disk turns read-only, since they are the balance the
    // last part of the test expects to find in the file. The database is then closed and opened
    // again through the faulty layer, so that the mode is in force from the opening on.
    setSavedInt("goldCount", 1000);
    PurchaseLedger::close();
    engine::UserDefault::destroyInstance();
    engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::ReadOnlyFile;
    engine::UserDefault::openAt(folder.file("settings.db"), vfs);
    // Without this state the payments below would reach the file and the test would prove nothing
    // about the journal.
    ASSERT_FALSE(settings()->isSaved());
    SceneBase* base = runBaseScene();
    // Two of pack 3 and one of pack 1 pay 2 * 100000 + 15000 = 215000. A poll pays one unit, so
    // three of the four polls pay and the last finds nothing.
    for (int id : {3, 3, 1}) {
        PurchaseLedger::report(id);
    }
    for (int poll = 0; poll < 4; ++poll) {
        base->grantPurchases();
    }
    EXPECT_EQ(ItemCoins::coins(), 1000 + 215000) << "paid in the run";
    // The run ends with the file still read-only; the next one finds it writable.
    PurchaseLedger::close();
    engine::UserDefault::destroyInstance();
    engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::Normal;
    restartApp();
    // The payment lived in memory alone, so the balance is back at 1000 and the three units are
    // pending again. Coins and pending units have to go back together, or a purchase would be lost
    // or paid twice.
    EXPECT_EQ(ItemCoins::coins(), 1000);
    EXPECT_EQ(PurchaseLedger::pendingCount(3), 2);
    EXPECT_EQ(PurchaseLedger::pendingCount(1), 1);
}

// The disk is full as the game starts: neither the saved game nor the journal can be written, and
// the purchases reported meanwhile are paid in memory. Space comes back; whichever of the two can
// be written again first keeps them, and after a kill every purchase is paid exactly once.
TEST_F(PurchaseLedgerTest, PurchasesReportedWhileADiskIsFullAtStartAreNotLostWhenSpaceComesBack)
{
    const char* vfs = engine_test::FaultyDisk::install();
    // A short pause lets the saved game retry its writes well within the wait below. The setting
    // outlives the test, so the last line puts it back.
    engine::SettingsDatabase::setRetryPause(std::chrono::milliseconds(20));
    for (const bool storeFirst : {false, true}) {
        SCOPED_TRACE(storeFirst ? "the saved game can be written first" : "the journal can be written first");
        engine::UserDefault::getInstance()->clear();
        setSavedInt("goldCount", 0);
        SceneBase* base = runBaseScene();
        PurchaseLedger::close();
        const std::string database = folder.file("settings.db");
        // A file where the journal's folder should be: the journal cannot start.
        const std::string journalFolder = folder.file("journal");
        ::unlink((journalFolder + "/" + PurchaseLedger::kJournalFileName).c_str());
        ::rmdir(journalFolder.c_str());
        // The first pass leaves a real folder with a journal at this path, which is why it is
        // cleared away before the file takes its place.
        engine_test::writeFile(journalFolder, "x");
        engine::FileUtils::getInstance()->setWritablePath(journalFolder + "/");
        ASSERT_TRUE(engine_test::killedAfter([&] {
            engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::Full;
            engine::UserDefault::openAt(database, vfs);
            // Five reports arrive while nothing can be written. The six polls pay all five in
            // memory, and the last has nothing to pay.
            for (int i = 0; i < 5; ++i) {
                PurchaseLedger::report(1);
            }
            for (int poll = 0; poll < 6; ++poll) {
                base->grantPurchases();
            }
            engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::Normal;
            if (storeFirst) {
                // Waits up to 500 * 10 ms = 5 s for a retry to succeed, and stops as soon as the
                // saved game reports itself saved.
                for (int wait = 0; wait < 500 && !settings()->isSaved(); ++wait) {
                    ::usleep(10000);
                }
            } else {
                // Only the journal's folder: the saved game's disk stays full.
                engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::Full;
                ::unlink(journalFolder.c_str());
                ::mkdir(journalFolder.c_str(), 0755);
            }
            // The sixth purchase comes once one of the two stores is writable, giving the ledger
            // an occasion to keep the earlier five as well.
            PurchaseLedger::report(1);
            for (int poll = 0; poll < 3; ++poll) {
                base->grantPurchases();
            }
        }));
        engine_test::FaultyDisk::mode() = engine_test::FaultyDisk::Mode::Normal;
        restartApp();
        // Eight polls are more than the six units that can still be pending, so a unit counted
        // twice would be paid and show up in the balance of 6 * 15000 = 90000.
        for (int poll = 0; poll < 8; ++poll) {
            base->grantPurchases();
        }
        EXPECT_EQ(ItemCoins::coins(), 6 * 15000) << "six purchases, each paid once";
        EXPECT_EQ(ledger(1), 0);
        for (engine::Node* popup : childrenOfType<engine::Layer>(base)) {
            popup->removeFromParent();
        }
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
    }
    engine::SettingsDatabase::setRetryPause(std::chrono::milliseconds(1000));
}

TEST_F(PurchaseLedgerTest, ReportsFromManyHostThreadsWhileThePollConsumesAreEachDeliveredOnce)
{
    constexpr int kThreads = 6;
    constexpr int kReportsEach = 400;
    const std::vector<int> ids = {1, 2, 6, 12, 18, 26, 30, 34, 46};
    std::map<int, int> reported;
    // Each host thread counts in its own map and the vector is never resized, so the counts need
    // no lock. They are merged after the joins.
    std::vector<std::map<int, int>> perThread(kThreads);
    std::atomic<int> running{kThreads};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([&, t] {
            std::mt19937 random(static_cast<unsigned>(t + 1));
            for (int i = 0; i < kReportsEach; ++i) {
                const int id = ids[random() % ids.size()];
                PurchaseLedger::report(id);
                ++perThread[static_cast<std::size_t>(t)][id];
            }
            --running;
        });
    }
    std::map<int, int> delivered;
    auto pollOnce = [&] {
        for (int id : ids) {
            if (PurchaseLedger::pendingCount(id) > 0) {
                engine::UserDefault::Batch batch;
                PurchaseLedger::consume(id);
                ++delivered[id];
            }
        }
    };
    while (running.load() > 0) {
        pollOnce();
    }
    for (std::thread& host : hosts) {
        host.join();
    }
    // A round takes at most one unit per id. 6 * 400 = 2400 rounds are enough even if every report
    // was for the same id and none had been consumed while the hosts ran.
    for (int round = 0; round < kThreads * kReportsEach; ++round) {
        pollOnce();
    }
    for (const auto& counts : perThread) {
        for (const auto& [id, count] : counts) {
            reported[id] += count;
        }
    }
    // Neither map gets an entry without a unit, so comparing them whole also catches an id that
    // was delivered but never reported.
    EXPECT_EQ(delivered, reported);
    for (int id : ids) {
        EXPECT_EQ(ledger(id), 0) << id;
    }
}

} // namespace
