#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <cjson/cJSON.h>

// Reading numbers out of cJSON items the way the JSON level formats do: a missing member or one that
// is not a number reads as 0 (or the given default), and a number is its integer part, saturated
// into the int range.
namespace json_values {

struct DocumentDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Document = std::unique_ptr<cJSON, DocumentDeleter>;

// The parsed text when it is a JSON object; null for text that does not parse or another value.
Document parseObject(std::string_view text);

bool isArray(const cJSON* item);
// Member lookup by key, letters compared without regard to case; null for a null object.
const cJSON* member(const cJSON* object, const char* key);
bool has(const cJSON* object, const char* key);
std::int32_t intOf(const cJSON* item, std::int32_t fallback = 0);
double doubleOf(const cJSON* item, double fallback = 0.0);
std::int32_t memberInt(const cJSON* object, const char* key, std::int32_t fallback = 0);
double memberDouble(const cJSON* object, const char* key, double fallback = 0.0);

} // namespace json_values
