#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <cjson/cJSON.h>

#include "level_data/JsonArena.h"

// Reading numbers out of cJSON items the way the JSON level formats do: a missing member or one that
// is not a number reads as 0 (or the given default), and a number is its integer part, saturated
// into the int range.
namespace json_values {

// A parsed JSON object and the memory its items live in (not cJSON's own: never cJSON_Delete it).
class Document {
public:
    Document() = default;
    Document(std::unique_ptr<JsonArena> arena, const cJSON* root);
    Document(Document&& other) noexcept = default;
    Document& operator=(Document&& other) noexcept = default;
    ~Document();

    // The object; null when the text gave none.
    const cJSON* get() const { return _root; }

private:
    std::unique_ptr<JsonArena> _arena;
    const cJSON* _root = nullptr;
};

// The parsed text when it is a JSON object; an empty document for text that does not parse or
// another value.
Document parseObject(std::string_view text);

bool isArray(const cJSON* item);
// Member lookup by key, letters compared without regard to case; null for a null object.
const cJSON* member(const cJSON* object, const char* key);
// member() of each of `count` keys, in one pass over the object's members: found[k] for keys[k].
// The keys differ from each other in more than letter case.
void members(const cJSON* object, const char* const* keys, std::size_t count, const cJSON** found);
bool has(const cJSON* object, const char* key);
std::int32_t intOf(const cJSON* item, std::int32_t fallback = 0);
double doubleOf(const cJSON* item, double fallback = 0.0);
std::int32_t memberInt(const cJSON* object, const char* key, std::int32_t fallback = 0);
double memberDouble(const cJSON* object, const char* key, double fallback = 0.0);

} // namespace json_values
