#include <jni.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/VideoAdBridge.h"
#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsDatabase.h"
#include "engine/platform/UserDefault.h"
#include "store/PurchaseLedger.h"

#if defined(__SANITIZE_ADDRESS__)
// The virtual machine keeps its memory to the end of the process by design: not the game's leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet.so\n";
}
#endif

namespace {

// One virtual machine for the process, with the host app's class on its class path and JNI
// checking on, so that a misuse of JNI fails the test.
JavaVM* testVm()
{
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + GAME_JAVA_CLASSES;
        std::string library = std::string("-Dgame.library=") + GAME_JNI_LIBRARY;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>(library.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

class HostEntryPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        vm = testVm();
        ASSERT_NE(vm, nullptr) << "the virtual machine did not start";
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        game = env->FindClass("org/quillon/cpp/Game");
        ASSERT_NE(game, nullptr) << "the game library did not load";
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::UserDefault::openAt(folder.file("settings.db"));
        PurchaseLedger::close();
        VideoAdBridge::reset();
    }
    void TearDown() override
    {
        EXPECT_FALSE(env->ExceptionCheck()) << "an entry point left a Java exception pending";
        env->ExceptionClear();
        if (game != nullptr) {
            env->DeleteLocalRef(game);
        }
        PurchaseLedger::close();
        VideoAdBridge::reset();
        engine::UserDefault::destroyInstance();
    }

    void reportFromBillingThreads(const std::vector<int>& ids, int threads)
    {
        jintArray array = env->NewIntArray(static_cast<jsize>(ids.size()));
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(ids.size()), reinterpret_cast<const jint*>(ids.data()));
        jmethodID report = env->GetStaticMethodID(game, "reportPurchases", "([II)V");
        ASSERT_NE(report, nullptr);
        env->CallStaticVoidMethod(game, report, array, threads);
        env->DeleteLocalRef(array);
        ASSERT_FALSE(env->ExceptionCheck());
    }

    void callEveryEntryPoint(int status, int id)
    {
        jmethodID call = env->GetStaticMethodID(game, "callEveryEntryPoint", "(II)V");
        ASSERT_NE(call, nullptr);
        env->CallStaticVoidMethod(game, call, status, id);
        ASSERT_FALSE(env->ExceptionCheck());
    }

    engine_test::ScratchFolder folder;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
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
    EXPECT_FALSE(PurchaseLedger::foldReports());
}

TEST_F(HostEntryPoints, EachEntryPointDoesOnlyItsOwnThing)
{
    struct Case {
        int status;
        bool ready;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        VideoAdBridge::reset();
        VideoAdBridge::requestVideo(kVideoFreeCoins);
        callEveryEntryPoint(c.status, 5);
        EXPECT_EQ(VideoAdBridge::isReady.load(), c.ready) << c.status;
        EXPECT_TRUE(VideoAdBridge::takeWatchedReport()) << c.status;
    }
    EXPECT_EQ(PurchaseLedger::pendingCount(5), 4);
    EXPECT_EQ(engine::UserDefault::getInstance()->database().size(), 2u)
        << "the offer wall and the big ad leave the saved game alone: only the ledger and its position";
}

} // namespace
