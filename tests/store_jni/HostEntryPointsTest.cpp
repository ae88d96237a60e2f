/*
 * Calls the game's native entry points from Java, as the host app does, and checks what reaches
 * the purchase ledger, the video bridge and the saved game. The helpers call static methods of the
 * host class, which go on to the entry points, in one case from several threads. Each test has its
 * own scratch folder, so the ledger and the settings can be closed and read back from disk.
 */
#include <string>
#include <vector>

#include "common/VideoAdBridge.h"
#include "common_jni/JvmTestSupport.h"
#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsDatabase.h"
#include "engine/platform/UserDefault.h"
#include "store/PurchaseLedger.h"

namespace {

class HostEntryPoints : public jvm_test::JvmTest {
protected:
    void SetUp() override
    {
        JvmTest::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it must be checked before
        // the Java side is used.
        if (HasFatalFailure()) {
            return;
        }
        game = hostClass("org.quillon.cpp.Game");
        ASSERT_NE(game, nullptr) << "the game library did not load";
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::UserDefault::openAt(folder.file("settings.db"));
        // Comes after the new paths are set, so that a ledger left open from before is not used
        // and the next one opens in this folder.
        PurchaseLedger::close();
        VideoAdBridge::reset();
    }
    void TearDown() override
    {
        // The ledger is closed while the settings it works with still exist.
        PurchaseLedger::close();
        VideoAdBridge::reset();
        engine::UserDefault::destroyInstance();
        JvmTest::TearDown();
    }

    void reportFromBillingThreads(const std::vector<int>& ids, int threads)
    {
        jintArray array = env->NewIntArray(static_cast<jsize>(ids.size()));
        // The ids are copied into the Java array, and the cast relies on int and jint both having
        // 32 bits.
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(ids.size()), reinterpret_cast<const jint*>(ids.data()));
        jmethodID report = staticMethod(game, "reportPurchases", "([II)V");
        ASSERT_NE(report, nullptr);
        env->CallStaticVoidMethod(game, report, array, threads);
        // JNI allows this call with an exception pending, so the array is released before the
        // check below can return.
        env->DeleteLocalRef(array);
        ASSERT_TRUE(checked("reporting purchases"));
    }

    void callEveryEntryPoint(int status, int id)
    {
        jmethodID call = staticMethod(game, "callEveryEntryPoint", "(II)V");
        ASSERT_NE(call, nullptr);
        env->CallStaticVoidMethod(game, call, status, id);
        ASSERT_TRUE(checked("calling every entry point"));
    }

    engine_test::ScratchFolder folder;
    jclass game = nullptr;
};

TEST_F(HostEntryPoints, PurchasesReportedFromBillingThreadsWaitInTheLedgerOneUnitEach)
{
    std::vector<int> ids;
    for (int round = 0; round < 50; ++round) {
        for (int id : {1, 4, 12, 18, 30, 46}) {
            ids.push_back(id);
        }
    }
    // 50 rounds of six ids make 300 reports over 4 threads. Two threads overwriting each other's
    // report would leave some id below 50.
    reportFromBillingThreads(ids, 4);
    for (int id : {1, 4, 12, 18, 30, 46}) {
        EXPECT_EQ(PurchaseLedger::pendingCount(id), 50) << id;
    }
    // The reports are on disk before the entry point returns: a new run finds them.
    PurchaseLedger::close();
    engine::UserDefault::openAt(folder.file("settings.db"));
    EXPECT_EQ(PurchaseLedger::pendingCount(30), 50);
}

TEST_F(HostEntryPoints, AnIdNoPollDeliversIsDroppedAtTheEntryPoint)
{
    reportFromBillingThreads({0, -3, 7, 11, 47, 99}, 2);
    for (int id : {0, -3, 7, 11, 47, 99}) {
        EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey(PurchaseLedger::ledgerKey(id).c_str())) << id;
    }
    // No key was written above, and no report is left waiting to be folded in either.
    EXPECT_FALSE(PurchaseLedger::foldReports());
}

TEST_F(HostEntryPoints, EachEntryPointDoesOnlyItsOwnThing)
{
    struct Case {
        int status;
        bool ready;
    };
    // Only status 1 means ready; 2 and -1 show that a value other than zero is not enough.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // The bridge starts anew for each status, so a ready flag from the round before cannot
        // pass for this one. The ledger is not reset.
        VideoAdBridge::reset();
        VideoAdBridge::requestVideo(kVideoFreeCoins);
        callEveryEntryPoint(c.status, 5);
        EXPECT_EQ(VideoAdBridge::isReady.load(), c.ready) << c.status;
        EXPECT_TRUE(VideoAdBridge::takeWatchedReport()) << c.status;
    }
    // One report of id 5 from each of the four rounds.
    EXPECT_EQ(PurchaseLedger::pendingCount(5), 4);
    EXPECT_EQ(engine::UserDefault::getInstance()->database().size(), 2u)
        << "the offer wall and the big ad leave the saved game alone: only the ledger and its position";
}

} // namespace
