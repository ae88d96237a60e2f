// The phone's host app loads the game as a shared library; the virtual machine then calls this
// once, on the thread that loaded it, with the host app's class loader in reach. From then on the
// game's requests go to the host app's bridge class.
#if __has_include(<jni.h>)

#include <jni.h>

#include "common/JniHostBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    JniHostBridge::install(vm);
    return JNI_VERSION_1_6;
}

#endif // __has_include(<jni.h>)
