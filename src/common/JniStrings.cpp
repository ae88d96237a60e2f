/*
 * Decodes the UTF-8 text and hands its UTF-16 units to NewString with their count.
 */
#if __has_include(<jni.h>)

#include "common/JniStrings.h"

#include "common/Utf8.h"

jstring newJavaString(JNIEnv* env, const std::string& utf8)
{
    const std::u16string units = encodeUtf16(decodeUtf8Lenient(utf8));
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 code unit");
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    // A failed NewString leaves an OutOfMemoryError pending; with it cleared, callers need only
    // test for null.
    if (!text) {
        env->ExceptionClear();
    }
    return text;
}

#endif // __has_include(<jni.h>)
