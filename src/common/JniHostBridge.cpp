/*
 * Turns each request of the game into one call of a static Java method. findStaticMethod gets an
 * environment for the current thread, then the class, then the method; the request makes the call
 * and clears what it threw, and release drops the class reference. All lookups share
 * hostClassLoader, which install fills, so install has to finish before other threads make
 * requests.
 */
#if __has_include(<jni.h>)

#include "common/JniHostBridge.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/JniStrings.h"

namespace {

// Detaches, at its exit, a thread that the bridge attached itself; a thread that ends attached
// keeps the virtual machine from shutting down.
struct AttachedThread {
    // Stays null on threads that were already attached when the bridge first ran on them, so their
    // attachment is left to whoever made it.
    JavaVM* vm = nullptr;
    ~AttachedThread()
    {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread attachedThread;

// The host app's class loader as JNI_OnLoad's thread saw it, and its loadClass.
struct HostClassLoader {
    // Global because a local reference would be valid only on the thread that made it, and only
    // until its native method returns.
    jobject loader = nullptr; // global reference
    jmethodID loadClass = nullptr;
};
HostClassLoader hostClassLoader;

// A Java exception (a failed lookup, or one the host app threw) must not stay pending on the
// game's thread: the next call would fail on it.
bool clearException(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// The method of a class given by name, looked up with every exception checked; null when missing.
jmethodID methodOf(JNIEnv* env, const char* className, const char* name, const char* signature)
{
    jclass owner = env->FindClass(className);
    if (clearException(env) || owner == nullptr) {
        return nullptr;
    }
    jmethodID method = env->GetMethodID(owner, name, signature);
    if (clearException(env)) {
        method = nullptr;
    }
    // A method ID is not a reference, so it stays usable after the class reference is dropped.
    env->DeleteLocalRef(owner);
    return method;
}

// Any failed step leaves hostClassLoader as it was; while it is still empty, findClass falls back
// to plain FindClass.
void keepClassLoaderOf(JNIEnv* env, const char* slashedName)
{
    jclass owner = env->FindClass(slashedName);
    if (clearException(env) || owner == nullptr) {
        return;
    }
    jmethodID getClassLoader = methodOf(env, "java/lang/Class", "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = methodOf(env, "java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = getClassLoader != nullptr ? env->CallObjectMethod(owner, getClassLoader) : nullptr;
    // clearException stands first so that it runs whatever the other two values are.
    if (!clearException(env) && loader != nullptr && loadClass != nullptr) {
        if (hostClassLoader.loader != nullptr) {
            env->DeleteGlobalRef(hostClassLoader.loader);
        }
        hostClassLoader.loader = env->NewGlobalRef(loader);
        hostClassLoader.loadClass = loadClass;
    }
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(owner);
}

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string bridgeClass)
    : _vm(vm)
    , _bridgeClass(std::move(bridgeClass))
{
}

// The loader is kept before the bridge becomes current, so a request that arrives through the new
// bridge already finds it. The bridge is installed even without an environment or a loader.
void JniHostBridge::install(JavaVM* vm)
{
    auto bridge = std::make_shared<JniHostBridge>(vm);
    if (JNIEnv* env = bridge->environment()) {
        keepClassLoaderOf(env, kBridgeClass);
    }
    engine::HostBridge::setCurrent(bridge);
}

jclass JniHostBridge::findClass(JNIEnv* env, const std::string& slashedName) const
{
    if (hostClassLoader.loader == nullptr) {
        jclass found = env->FindClass(slashedName.c_str());
        // A failed lookup leaves a NoClassDefFoundError pending, which would poison the next call.
        return clearException(env) ? nullptr : found;
    }
    // loadClass expects the dotted form of the name where FindClass takes slashes:
    // "org/quillon/cpp/CJni" becomes "org.quillon.cpp.CJni".
    std::string dotted = slashedName;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = newJavaString(env, dotted);
    jobject found = name != nullptr ? env->CallObjectMethod(hostClassLoader.loader, hostClassLoader.loadClass, name) : nullptr;
    env->DeleteLocalRef(name);
    if (clearException(env)) {
        env->DeleteLocalRef(found);
        return nullptr;
    }
    return static_cast<jclass>(found);
}

// A JNIEnv belongs to one thread, so it is asked for on each request and not stored in the bridge.
// Null means that there is no virtual machine or that the thread could not be attached.
JNIEnv* JniHostBridge::environment() const
{
    if (!_vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return env;
    }
    if (state == JNI_EDETACHED
        && _vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        // Noted only after a successful attach, for the detach at thread exit. Until then the
        // thread stays attached, and later requests on it return at the JNI_OK branch.
        attachedThread.vm = _vm;
        return env;
    }
    return nullptr;
}

// The result may be filled only in part: an environment without a class, or a class without a
// method. The method is set last, so a result that tests true has all three members.
JniHostBridge::StaticMethod JniHostBridge::findStaticMethod(const char* name, const char* signature) const
{
    StaticMethod found;
    found.env = environment();
    if (!found.env) {
        return found;
    }
    JNIEnv* env = found.env;
    found.owner = findClass(env, _bridgeClass);
    if (!found.owner) {
        return found;
    }
    found.method = env->GetStaticMethodID(found.owner, name, signature);
    // A failed lookup leaves a NoSuchMethodError pending, which has to go before the next JNI
    // call.
    if (!found.method) {
        env->ExceptionClear();
    }
    return found;
}

// Needed after each lookup, also one that found the class but not the method: on a thread the
// bridge attached, no return to Java frees local references, and they would pile up.
void JniHostBridge::release(const StaticMethod& found)
{
    if (found.env && found.owner) {
        found.env->DeleteLocalRef(found.owner);
    }
}

// A host app that itself answers -1 can't be told apart from a missing or throwing method.
int JniHostBridge::getValue(int which)
{
    constexpr int kNoAnswer = -1;
    const StaticMethod found = findStaticMethod("tovoGetValue", "(I)I");
    int answer = kNoAnswer;
    if (found) {
        answer = found.env->CallStaticIntMethod(found.owner, found.method, static_cast<jint>(which));
        // The value returned by a call that threw means nothing, so it is replaced.
        if (clearException(found.env)) {
            answer = kNoAnswer;
        }
    }
    release(found);
    return answer;
}

void JniHostBridge::sendMessage(int message)
{
    const StaticMethod found = findStaticMethod("tovoSendMessage", "(I)V");
    if (found) {
        found.env->CallStaticVoidMethod(found.owner, found.method, static_cast<jint>(message));
        clearException(found.env);
    }
    release(found);
}

void JniHostBridge::sendEvent(const std::string& name, const std::string& params)
{
    const StaticMethod found = findStaticMethod("onEventNew", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (found) {
        jstring javaName = newJavaString(found.env, name);
        jstring javaParams = newJavaString(found.env, params);
        // If either string could not be made, the event is dropped whole, and the one that was
        // made is still released below.
        if (javaName && javaParams) {
            found.env->CallStaticVoidMethod(found.owner, found.method, javaName, javaParams);
        }
        clearException(found.env);
        found.env->DeleteLocalRef(javaName);
        found.env->DeleteLocalRef(javaParams);
    }
    release(found);
}

void JniHostBridge::logString(const std::string& text)
{
    const StaticMethod found = findStaticMethod("logString", "(Ljava/lang/String;)V");
    if (found) {
        jstring javaText = newJavaString(found.env, text);
        if (javaText) {
            found.env->CallStaticVoidMethod(found.owner, found.method, javaText);
        }
        // Whatever the Java method threw ends here; the caller is not told that the text was lost.
        clearException(found.env);
        found.env->DeleteLocalRef(javaText);
    }
    release(found);
}

#endif // __has_include(<jni.h>)
