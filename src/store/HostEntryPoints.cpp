// The native methods of the host app's game class: the only way the host app calls the game. The
// host app calls them on a thread of its own; they touch no scene, post nothing and play nothing.
// The video reports set the bridge's atomics, which the main thread polls; a purchase report is
// written to the purchase journal before it returns, for the polls to deliver.
#if __has_include(<jni.h>)

#include <jni.h>

#include "common/VideoAdBridge.h"
#include "store/LayerCoinStore.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoWatched(JNIEnv* /*env*/, jclass /*owner*/)
{
    VideoAdBridge::reportVideoWatched();
}

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendVideoStatus(JNIEnv* /*env*/, jclass /*owner*/, jint status)
{
    VideoAdBridge::reportVideoStatus(status);
}

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_notifyItemBought(JNIEnv* /*env*/, jclass /*owner*/, jint id)
{
    LayerCoinStore::recordPurchase(id, true);
}

// The offer wall and the big ad are the host app's own business; the game has nothing to do.
JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_sendOfferwallStatus(JNIEnv* /*env*/, jclass /*owner*/,
                                                                     jint /*status*/)
{
}

JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_notifyShowOurBigAd(JNIEnv* /*env*/, jclass /*owner*/,
                                                                    jint /*status*/)
{
}

} // extern "C"

#endif // __has_include(<jni.h>)
