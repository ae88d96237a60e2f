#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/HostBridge.h"

// The host-app bridge of the phone: the four static methods of the host app's bridge class,
// called through JNI. Every call looks its method up first and does nothing when the host app
// lacks it, so an older or trimmed host app never crashes the game.
//
// The host app's classes belong to its own class loader, which a thread the virtual machine did
// not start (the game's thread) does not see through FindClass. The library's JNI_OnLoad, which
// runs on the thread that loads it, installs the bridge and keeps that loader; every lookup goes
// through it from then on.
class JniHostBridge : public engine::HostBridge {
public:
    static constexpr const char* kBridgeClass = "org/quillon/cpp/CJni";

    // `vm` is the host app's virtual machine, which outlives the game. `bridgeClass` is the
    // class path of the host app's bridge class.
    explicit JniHostBridge(JavaVM* vm, std::string bridgeClass = kBridgeClass);

    // Makes the host app's bridge the one the game calls, and keeps the class loader of the host
    // app's bridge class as the current thread sees it. The library's JNI_OnLoad calls it (the
    // desktop and the tests keep the recording bridge unless they load the library).
    static void install(JavaVM* vm);

    // The host app's answer, or -1 when the method is missing or threw.
    int getValue(int which) override;
    void sendMessage(int message) override;
    void sendEvent(const std::string& name, const std::string& params) override;
    void logString(const std::string& text) override;

private:
    struct StaticMethod {
        JNIEnv* env = nullptr;
        jclass owner = nullptr;
        jmethodID method = nullptr;
        explicit operator bool() const { return method != nullptr; }
    };

    JNIEnv* environment() const;
    // A local reference to the class of that name, or null (no exception left pending).
    jclass findClass(JNIEnv* env, const std::string& slashedName) const;
    StaticMethod findStaticMethod(const char* name, const char* signature) const;
    static void release(const StaticMethod& found);

    JavaVM* _vm = nullptr;
    std::string _bridgeClass;
};
