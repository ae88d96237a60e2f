#include "common/JniHostBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "common/PlatformBridge.h"
#include "common/Utf8.h"
#include "common/VideoAdBridge.h"
#include "engine/platform/HostBridge.h"

#if defined(__SANITIZE_ADDRESS__)
// The virtual machine keeps its memory to the end of the process by design: not the game's leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet.so\n";
}
#endif

namespace {

// One virtual machine for the process (a process can create only one), with the test host app
// on its class path and JNI checking on, so that a misuse of JNI fails the test.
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

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        vm = testVm();
        ASSERT_NE(vm, nullptr) << "the virtual machine did not start";
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        recorder = env->FindClass("org/quillon/cpp/CJni");
        ASSERT_NE(recorder, nullptr);
        takeCalls();
    }
    void TearDown() override
    {
        engine::HostBridge::setCurrent(nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << "the bridge left a Java exception pending";
        env->ExceptionClear();
    }

    // Every call the Java side saw since the last look, one line each.
    std::string takeCalls()
    {
        jmethodID take = env->GetStaticMethodID(recorder, "takeCalls", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(recorder, take));
        // Read as UTF-16, what Java holds: the VM's own UTF-8 form would hide surrogate pairs.
        const jchar* units = env->GetStringChars(text, nullptr);
        std::u32string codePoints;
        const jsize length = env->GetStringLength(text);
        for (jsize i = 0; i < length; ++i) {
            char32_t unit = units[i];
            if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
            }
            codePoints += unit;
        }
        env->ReleaseStringChars(text, units);
        env->DeleteLocalRef(text);
        return encodeUtf8(codePoints);
    }

    void setAnswer(int which, int answer)
    {
        jmethodID set = env->GetStaticMethodID(recorder, "setAnswer", "(II)V");
        env->CallStaticVoidMethod(recorder, set, which, answer);
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass recorder = nullptr;
};

TEST_F(JniBridge, TheFourCallsReachTheStaticMethodsOfTheBridgeClass)
{
    JniHostBridge bridge(vm);
    setAnswer(1, 1);
    setAnswer(3, 21);
    EXPECT_EQ(bridge.getValue(1), 1);
    EXPECT_EQ(bridge.getValue(3), 21);
    EXPECT_EQ(bridge.getValue(7), 0);
    bridge.sendMessage(8);
    bridge.sendEvent("a_game_install", "lang@21#screen1");
    bridge.logString("hello host");
    EXPECT_EQ(takeCalls(),
        "tovoGetValue 1\ntovoGetValue 3\ntovoGetValue 7\ntovoSendMessage 8\n"
        "onEventNew a_game_install | lang@21#screen1\nlogString hello host");
}

TEST_F(JniBridge, GameCallsGoThroughTheInstalledBridge)
{
    JniHostBridge::install(vm);
    setAnswer(1, 1);
    setTallScreen(getPlatformValue(1));
    EXPECT_TRUE(isTallScreen());
    sendPlatformMessage(8);
    sendAnalyticsEvent("a_test_bubble", "2");
    EXPECT_EQ(takeCalls(), "tovoGetValue 1\ntovoSendMessage 8\nonEventNew a_test_bubble | 2");
    setTallScreen(0);
}

TEST_F(JniBridge, TextsArriveAsJavaStringsWhateverTheirBytes)
{
    JniHostBridge bridge(vm);
    // Four-byte characters need surrogate pairs in Java; an invalid byte becomes U+FFFD.
    bridge.sendEvent("a_event", "caf\xC3\xA9 \xF0\x9F\x98\x80 \xFF end");
    bridge.sendEvent("a_event", "");
    EXPECT_EQ(takeCalls(), "onEventNew a_event | caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD end\nonEventNew a_event | ");
}

TEST_F(JniBridge, AMissingClassOrMethodMakesTheCallANoOp)
{
    for (const char* className : {"org/quillon/cpp/CJniPartial", "org/quillon/cpp/NoSuchBridge"}) {
        JniHostBridge bridge(vm, className);
        EXPECT_EQ(bridge.getValue(1), -1) << className;
        bridge.sendMessage(3);
        bridge.sendEvent("a_game_start", "x");
        bridge.logString("line");
        EXPECT_FALSE(env->ExceptionCheck()) << className;
    }
    jclass partial = env->FindClass("org/quillon/cpp/CJniPartial");
    ASSERT_NE(partial, nullptr);
    jfieldID calls = env->GetStaticFieldID(partial, "calls", "I");
    EXPECT_EQ(env->GetStaticIntField(partial, calls), 0);
    env->DeleteLocalRef(partial);

    // The missing answer is not a tall screen.
    engine::HostBridge::setCurrent(std::make_shared<JniHostBridge>(vm, "org/quillon/cpp/NoSuchBridge"));
    setTallScreen(getPlatformValue(1));
    EXPECT_FALSE(isTallScreen());
}

TEST_F(JniBridge, AnExceptionOfTheHostAppStaysOnItsSide)
{
    JniHostBridge bridge(vm);
    bridge.sendMessage(999);
    EXPECT_FALSE(env->ExceptionCheck());
    bridge.sendMessage(8);
    EXPECT_EQ(takeCalls(), "tovoSendMessage 999\ntovoSendMessage 8");
}

TEST_F(JniBridge, CallsFromAThreadTheVirtualMachineDoesNotKnowAttachIt)
{
    JniHostBridge bridge(vm);
    setAnswer(3, 5);
    int answer = 0;
    std::thread other([&] { answer = bridge.getValue(3); });
    other.join();
    EXPECT_EQ(answer, 5);
    EXPECT_EQ(takeCalls(), "tovoGetValue 3");
}

TEST_F(JniBridge, TheHostAppsEntryPointsReachTheVideoFlags)
{
    VideoAdBridge::reset();
    engine::HostBridge::setCurrent(std::make_shared<JniHostBridge>(vm));
    jclass game = env->FindClass("org/quillon/cpp/Game");
    ASSERT_NE(game, nullptr) << "the game library did not load";
    jmethodID report = env->GetStaticMethodID(game, "reportFromHostThread", "(IZ)V");
    ASSERT_NE(report, nullptr);

    env->CallStaticVoidMethod(game, report, 1, JNI_FALSE);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(VideoAdBridge::isReady.load());

    // Watched with nothing requested: not paid.
    env->CallStaticVoidMethod(game, report, 1, JNI_TRUE);
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());

    VideoAdBridge::requestVideo(kVideoThreeBubbles);
    EXPECT_EQ(takeCalls(), "tovoSendMessage 8");
    env->CallStaticVoidMethod(game, report, 0, JNI_TRUE);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(VideoAdBridge::isReady.load());
    EXPECT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoThreeBubbles);
    env->DeleteLocalRef(game);
    VideoAdBridge::reset();
}

} // namespace
