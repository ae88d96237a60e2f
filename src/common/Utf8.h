#pragma once

#include <string>

// UTF-8 text as code points and back, for line breaking by characters and for Java strings.

// Strict decoding: false on a malformed, overlong or surrogate sequence (`out` is then empty).
bool decodeUtf8(const std::string& text, std::u32string& out);
// Lenient decoding: every malformed sequence becomes U+FFFD, so any bytes give a text.
std::u32string decodeUtf8Lenient(const std::string& text);
std::string encodeUtf8(const std::u32string& codePoints);
std::u16string encodeUtf16(const std::u32string& codePoints);
