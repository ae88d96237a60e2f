#pragma once

#include <string>

// Completed purchases that are not yet delivered, counted per purchase id in the saved game
// ("item_bought" followed by the id). The host app reports a purchase on a thread of its own and
// may take the report as done as soon as the entry point returns, so a report is appended to a
// journal file beside the saved game before it returns: a process killed just after still has
// it. The main thread folds the journal into the saved counters in one settings batch together
// with the last folded report's number, so a kill during the fold neither loses nor repeats a
// report; a delivery then consumes its counter in the batch that pays its goods. The journal
// keeps its reports until the saved game keeps what they counted: while the saved game lives in
// memory (a file that can only be read, a full disk) they stay, and the next start counts them
// again. A report that found no journal it could be written to is counted for the run and goes
// into the journal as soon as the journal takes it, unless the saved game keeps its count first.
//
// Only the ids that the purchase poll delivers are taken: any other id is logged and dropped, so
// a report of an unknown id never waits in the saved game for a delivery that cannot come.
class PurchaseLedger {
public:
    // The ids the poll knows: the coin packs 1..6 and the offers 12..46.
    static bool isKnownId(int id);
    // "item_bought" followed by the id in decimal.
    static std::string ledgerKey(int id);

    // Any thread: one completed purchase of `id`. False when the id was dropped.
    static bool report(int id);

    // Main thread. The count after folding the reports that came since the last fold.
    static int pendingCount(int id);
    // One unit of `id` delivered: the counter goes down by one, never below 0, and is written
    // also when it held nothing. Callers ask pendingCount first and consume inside the settings
    // batch that pays the goods.
    static void consume(int id);
    // Moves the journal's reports into the saved counters; true when there were any. Inside a
    // batch the folded reports stay in the journal until a fold outside one, since the batch
    // might yet be lost with the process.
    static bool foldReports();

    // Closes the journal; the next use opens it again in the writable path of that time (a new
    // saved game in tests, the next start of the app).
    static void close();

    // The journal's file in the writable path, and the settings key of the last report folded
    // ("<journal number>*<report number>").
    static constexpr const char* kJournalFileName = "purchases.journal";
    static constexpr const char* kFoldedPositionKey = "purchase_journal_folded";
};
