#pragma once

// Tests against the JDK's virtual machine, for programs made with game_jvm_test (cmake/GameJni.cmake).
// One virtual machine for the process (a process can create only one), with -Xcheck:jni on and
// everything it prints collected: a test fails on a pending Java exception and on any warning the
// checks print. The helpers check every call they make, so that they print none themselves.

#include <jni.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "common/Utf8.h"

#if defined(__SANITIZE_ADDRESS__)
// The virtual machine keeps its memory to the end of the process by design: not the game's leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet.so\n";
}
#endif

namespace jvm_test {

struct VmOutput {
    std::mutex mutex;
    std::string text;
};

inline VmOutput& vmOutput()
{
    static VmOutput output;
    return output;
}

// The virtual machine's printing hook: everything it prints, its checks' warnings too.
inline jint JNICALL collectOutput(FILE* stream, const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    char line[4096];
    const int length = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(vmOutput().mutex);
        vmOutput().text.append(line, length > 0 ? std::min<std::size_t>(static_cast<std::size_t>(length), sizeof line - 1) : 0);
    }
    return std::vfprintf(stream, format, args);
}

inline std::string vmOutputFrom(std::size_t from)
{
    std::lock_guard<std::mutex> lock(vmOutput().mutex);
    return from < vmOutput().text.size() ? vmOutput().text.substr(from) : std::string();
}

inline std::size_t vmOutputSize()
{
    std::lock_guard<std::mutex> lock(vmOutput().mutex);
    return vmOutput().text.size();
}

// The launcher on the class path, the host app's classes behind their own class loader, the game's
// library where System.loadLibrary looks.
inline JavaVM* testVm()
{
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + GAME_LAUNCHER_CLASSES;
        std::string hostClasses = std::string("-Dhost.classes=") + GAME_APP_CLASSES;
        std::string libraryPath = std::string("-Djava.library.path=") + GAME_LIBRARY_DIR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>(hostClasses.c_str()), nullptr},
            {const_cast<char*>(libraryPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collectOutput)},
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

class JvmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vm = testVm();
        ASSERT_NE(vm, nullptr) << "the virtual machine did not start";
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        _outputMark = vmOutputSize();
        hostApp = env->FindClass("org/quillon/test/HostApp");
        ASSERT_TRUE(checked("finding the launcher") && hostApp != nullptr);
        _find = env->GetStaticMethodID(hostApp, "find", "(Ljava/lang/String;)Ljava/lang/Class;");
        ASSERT_TRUE(checked("finding HostApp.find") && _find != nullptr);
    }

    void TearDown() override
    {
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
        for (jobject held : _held) {
            env->DeleteGlobalRef(held);
        }
        _held.clear();
        if (hostApp != nullptr) {
            env->DeleteLocalRef(hostApp);
        }
        const std::string printed = vmOutputFrom(_outputMark);
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << "the virtual machine warned:\n" << printed;
    }

    // False, and the test fails, when the last call left a Java exception; it is cleared.
    bool checked(const char* what)
    {
        if (!env->ExceptionCheck()) {
            return true;
        }
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "Java exception while " << what;
        return false;
    }

    // A class of the host app (by its dotted name), held until the test ends; null when missing.
    jclass hostClass(const char* name)
    {
        jstring javaName = env->NewStringUTF(name);
        if (!checked("making a class name")) {
            return nullptr;
        }
        jobject found = env->CallStaticObjectMethod(hostApp, _find, javaName);
        env->DeleteLocalRef(javaName);
        if (!checked(name) || found == nullptr) {
            return nullptr;
        }
        jobject held = env->NewGlobalRef(found);
        env->DeleteLocalRef(found);
        _held.push_back(held);
        return static_cast<jclass>(held);
    }

    jmethodID staticMethod(jclass owner, const char* name, const char* signature)
    {
        jmethodID method = owner != nullptr ? env->GetStaticMethodID(owner, name, signature) : nullptr;
        return checked(name) ? method : nullptr;
    }

    // A Java string as UTF-8, read from its UTF-16 form (the VM's own UTF-8 would hide surrogate
    // pairs); deletes the reference.
    std::string utf8Of(jstring text)
    {
        if (text == nullptr) {
            return std::string();
        }
        const jsize length = env->GetStringLength(text);
        const jchar* units = env->GetStringChars(text, nullptr);
        std::u32string codePoints;
        for (jsize i = 0; i < length; ++i) {
            char32_t c = units[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < length) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
            }
            codePoints += c;
        }
        env->ReleaseStringChars(text, units);
        env->DeleteLocalRef(text);
        return encodeUtf8(codePoints);
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass hostApp = nullptr;

private:
    jmethodID _find = nullptr;
    std::size_t _outputMark = 0;
    std::vector<jobject> _held;
};

} // namespace jvm_test
