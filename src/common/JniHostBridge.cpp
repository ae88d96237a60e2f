#if __has_include(<jni.h>)

#include "common/JniHostBridge.h"

#include <memory>
#include <utility>

#include "common/JniStrings.h"

namespace {

// Detaches, at its exit, a thread that the bridge attached itself; a thread that ends attached
// keeps the virtual machine from shutting down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread()
    {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread attachedThread;

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string bridgeClass)
    : _vm(vm)
    , _bridgeClass(std::move(bridgeClass))
{
}

void JniHostBridge::install(JavaVM* vm)
{
    engine::HostBridge::setCurrent(std::make_shared<JniHostBridge>(vm));
}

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
        attachedThread.vm = _vm;
        return env;
    }
    return nullptr;
}

JniHostBridge::StaticMethod JniHostBridge::findStaticMethod(const char* name, const char* signature) const
{
    StaticMethod found;
    found.env = environment();
    if (!found.env) {
        return found;
    }
    JNIEnv* env = found.env;
    found.owner = env->FindClass(_bridgeClass.c_str());
    if (!found.owner) {
        // A failed lookup leaves a NoClassDefFoundError pending, which would poison the next call.
        env->ExceptionClear();
        return found;
    }
    found.method = env->GetStaticMethodID(found.owner, name, signature);
    if (!found.method) {
        env->ExceptionClear();
    }
    return found;
}

void JniHostBridge::release(const StaticMethod& found)
{
    if (found.env && found.owner) {
        found.env->DeleteLocalRef(found.owner);
    }
}

namespace {

// A Java exception thrown by the host app must not stay pending on the game's thread.
bool clearException(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

} // namespace

int JniHostBridge::getValue(int which)
{
    constexpr int kNoAnswer = -1;
    const StaticMethod found = findStaticMethod("tovoGetValue", "(I)I");
    int answer = kNoAnswer;
    if (found) {
        answer = found.env->CallStaticIntMethod(found.owner, found.method, static_cast<jint>(which));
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
        clearException(found.env);
        found.env->DeleteLocalRef(javaText);
    }
    release(found);
}

#endif // __has_include(<jni.h>)
