/*
 * Runs the JNI side of the host bridge against a Java virtual machine in both directions. Outgoing
 * calls go through JniHostBridge to static Java methods, and a Java recorder returns them as lines
 * of text to compare; incoming ones start in a Java method of the game class and end in the
 * VideoAdBridge flags. The fixture loads the game class first, keeps the bridge which that loading
 * installed, empties the recorder before a test and clears the current bridge after it.
 */
#include "common/JniHostBridge.h"

#include <memory>
#include <string>
#include <thread>

#include "common/PlatformBridge.h"
#include "common/VideoAdBridge.h"
#include "common_jni/JvmTestSupport.h"
#include "engine/platform/HostBridge.h"

namespace {

// The bridge that the library's JNI_OnLoad installed when the host app's game class loaded it:
// the first look at the game class loads it.
std::shared_ptr<engine::HostBridge>& bridgeAfterLoading()
{
    static std::shared_ptr<engine::HostBridge> bridge;
    return bridge;
}

class JniBridge : public jvm_test::JvmTest {
protected:
    void SetUp() override
    {
        JvmTest::SetUp();
        static bool loaded = false;
        // The library is loaded once for the process, so its bridge can be caught just this once.
        // Clearing the current bridge first means that what is found afterwards came from the
        // load, and the shared pointer keeps it alive when TearDown clears the current one.
        if (!loaded) {
            loaded = true;
            engine::HostBridge::setCurrent(nullptr);
            game = hostClass("org.quillon.cpp.Game");
            bridgeAfterLoading() = engine::HostBridge::currentShared();
        }
        // JvmTest drops its class references when a test ends, so they are looked up again for the
        // next.
        game = hostClass("org.quillon.cpp.Game");
        ASSERT_NE(game, nullptr) << "the game library did not load";
        recorder = hostClass("org.quillon.cpp.CJni");
        ASSERT_NE(recorder, nullptr);
        // Throws away lines that an earlier test may have left in the recorder.
        takeCalls();
    }
    void TearDown() override
    {
        engine::HostBridge::setCurrent(nullptr);
        JvmTest::TearDown();
    }

    // Every call the Java side saw since the last look, one line each.
    std::string takeCalls()
    {
        jmethodID take = staticMethod(recorder, "takeCalls", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(recorder, take));
        // The check comes first because utf8Of makes JNI calls that are not allowed while an
        // exception is pending.
        return checked("taking the calls") ? utf8Of(text) : std::string();
    }

    // The first number is the one later passed to getValue, and the second is what it gives back.
    void setAnswer(int which, int answer)
    {
        env->CallStaticVoidMethod(recorder, staticMethod(recorder, "setAnswer", "(II)V"), which, answer);
        checked("setting an answer");
    }

    jclass game = nullptr;
    jclass recorder = nullptr;
};

TEST_F(JniBridge, LoadingTheLibraryInstallsTheHostAppsBridge)
{
    ASSERT_NE(dynamic_cast<JniHostBridge*>(bridgeAfterLoading().get()), nullptr) << "JNI_OnLoad installed no bridge";
    // The TearDown of an earlier test may have cleared the current bridge, which the free
    // functions below go through.
    engine::HostBridge::setCurrent(bridgeAfterLoading());
    setAnswer(1, 1);
    setTallScreen(getPlatformValue(1));
    EXPECT_TRUE(isTallScreen());
    sendPlatformMessage(8);
    sendAnalyticsEvent("a_test_bubble", "2");
    // The game's own thread, which the virtual machine never started, reaches the host app's
    // classes through the loader the library kept.
    std::thread gameThread([] { sendPlatformMessage(30); });
    // Joining before the recorder is read makes 30 the last line.
    gameThread.join();
    EXPECT_EQ(takeCalls(), "tovoGetValue 1\ntovoSendMessage 8\nonEventNew a_test_bubble | 2\ntovoSendMessage 30");
    // The tall screen setting is global, so it is put back by hand for the tests that follow.
    setTallScreen(0);
}

TEST_F(JniBridge, TheFourCallsReachTheStaticMethodsOfTheBridgeClass)
{
    JniHostBridge bridge(vm);
    setAnswer(1, 1);
    setAnswer(3, 21);
    EXPECT_EQ(bridge.getValue(1), 1);
    EXPECT_EQ(bridge.getValue(3), 21);
    // 0 is the Java side's reply for a number with no answer set, unlike the -1 that the bridge
    // itself returns when it cannot make the call.
    EXPECT_EQ(bridge.getValue(7), 0);
    bridge.sendMessage(8);
    bridge.sendEvent("a_game_install", "lang@21#screen1");
    bridge.logString("hello host");
    EXPECT_EQ(takeCalls(),
        "tovoGetValue 1\ntovoGetValue 3\ntovoGetValue 7\ntovoSendMessage 8\n"
        "onEventNew a_game_install | lang@21#screen1\nlogString hello host");
}

// The recorded text comes back through utf8Of, which joins surrogate pairs, so a four-byte
// character must return as the same four bytes, while the lone invalid byte returns as the three
// bytes of U+FFFD. An empty text still makes a line, ending right after the bar and space.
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
    // The first class exists and the second does not, which covers a missing method and a missing
    // class. The constructor takes names with slashes, whereas hostClass takes them with dots.
    for (const char* className : {"org/quillon/cpp/CJniPartial", "org/quillon/cpp/NoSuchBridge"}) {
        JniHostBridge bridge(vm, className);
        EXPECT_EQ(bridge.getValue(1), -1) << className;
        bridge.sendMessage(3);
        bridge.sendEvent("a_game_start", "x");
        bridge.logString("line");
        EXPECT_FALSE(env->ExceptionCheck()) << className;
    }
    jclass partial = hostClass("org.quillon.cpp.CJniPartial");
    ASSERT_NE(partial, nullptr);
    jfieldID calls = env->GetStaticFieldID(partial, "calls", "I");
    ASSERT_TRUE(checked("finding the call count"));
    // A count of 0 means that none of the calls above got through to the class that does exist.
    EXPECT_EQ(env->GetStaticIntField(partial, calls), 0);

    // The missing answer is not a tall screen.
    engine::HostBridge::setCurrent(std::make_shared<JniHostBridge>(vm, "org/quillon/cpp/NoSuchBridge"));
    setTallScreen(getPlatformValue(1));
    EXPECT_FALSE(isTallScreen());
}

TEST_F(JniBridge, AnExceptionOfTheHostAppStaysOnItsSide)
{
    JniHostBridge bridge(vm);
    // The recorder has already noted 999 when the exception comes, so both lines are expected. The
    // bridge must clear the exception itself: left pending, it would get in the way of the next
    // JNI call and fail TearDown.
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
    // A new std::thread has no JNIEnv until it is attached, so getValue has to see to that. The
    // join orders the write of the plain int before the read.
    std::thread other([&] { answer = bridge.getValue(3); });
    other.join();
    EXPECT_EQ(answer, 5);
    EXPECT_EQ(takeCalls(), "tovoGetValue 3");
}

TEST_F(JniBridge, TheHostAppsEntryPointsReachTheVideoFlags)
{
    VideoAdBridge::reset();
    engine::HostBridge::setCurrent(std::make_shared<JniHostBridge>(vm));
    jmethodID report = staticMethod(game, "reportFromHostThread", "(IZ)V");
    ASSERT_NE(report, nullptr);

    // The int is the readiness status and the boolean says whether a video was watched. The flags
    // are read as soon as the call returns, so the report must be complete by then.
    env->CallStaticVoidMethod(game, report, 1, JNI_FALSE);
    ASSERT_TRUE(checked("reporting readiness"));
    EXPECT_TRUE(VideoAdBridge::isReady.load());

    // Watched with nothing requested: not paid.
    env->CallStaticVoidMethod(game, report, 1, JNI_TRUE);
    ASSERT_TRUE(checked("reporting a video"));
    EXPECT_FALSE(VideoAdBridge::takeWatchedReport());

    VideoAdBridge::requestVideo(kVideoThreeBubbles);
    EXPECT_EQ(takeCalls(), "tovoSendMessage 8");
    // One call carries both: status 0 lowers isReady while the watched report still pays the
    // outstanding request.
    env->CallStaticVoidMethod(game, report, 0, JNI_TRUE);
    ASSERT_TRUE(checked("reporting a video"));
    EXPECT_FALSE(VideoAdBridge::isReady.load());
    EXPECT_TRUE(VideoAdBridge::takeWatchedReport());
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoThreeBubbles);
    VideoAdBridge::reset();
}

} // namespace
