#pragma once

#include <jni.h>

#include <string>

// A new local Java string from UTF-8 text. The text goes through UTF-16 rather than
// NewStringUTF, which expects the VM's modified UTF-8 and aborts on some VMs when a text holds
// a four-byte sequence or an invalid byte; such bytes become U+FFFD here. Null when out of memory.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
