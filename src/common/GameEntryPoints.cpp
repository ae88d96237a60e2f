// The native methods of the host app's game class that answer the game's requests. The host app
// calls them on its own thread: they only set atomics that the main thread polls.
#if __has_include(<jni.h>)

#include <jni.h>

#include "common/VideoAdBridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoWatched(JNIEnv* env, jclass owner)
{
    VideoAdBridge::reportVideoWatched();
}

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoStatus(JNIEnv* env, jclass owner, jint status)
{
    VideoAdBridge::reportVideoStatus(status);
}

} // extern "C"

#endif // __has_include(<jni.h>)
