#include "level_data/JsonValues.h"

#include "level_data/LevelText.h"

namespace json_values {

Document parseObject(std::string_view text)
{
    Document document(cJSON_ParseWithLength(text.data(), text.size()));
    if (!document || !cJSON_IsObject(document.get())) {
        return nullptr;
    }
    return document;
}

bool isArray(const cJSON* item)
{
    return item && cJSON_IsArray(item);
}

namespace {

// cJSON's own lookup without regard to case lowers both texts a character at a time through the C
// library; level objects are read key by key, cell after cell, so this one compares in place.
bool sameKey(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a);
        const unsigned char y = static_cast<unsigned char>(*b);
        if (x != y) {
            const unsigned char lowerX = (x >= 'A' && x <= 'Z') ? static_cast<unsigned char>(x + 32) : x;
            const unsigned char lowerY = (y >= 'A' && y <= 'Z') ? static_cast<unsigned char>(y + 32) : y;
            if (lowerX != lowerY) {
                return false;
            }
        }
        if (x == '\0') {
            return true;
        }
    }
}

} // namespace

const cJSON* member(const cJSON* object, const char* key)
{
    if (!object || !cJSON_IsObject(object)) {
        return nullptr;
    }
    for (const cJSON* item = object->child; item != nullptr; item = item->next) {
        if (item->string != nullptr && sameKey(item->string, key)) {
            return item;
        }
    }
    return nullptr;
}

bool has(const cJSON* object, const char* key)
{
    return member(object, key) != nullptr;
}

std::int32_t intOf(const cJSON* item, std::int32_t fallback)
{
    if (!item || !cJSON_IsNumber(item)) {
        return fallback;
    }
    return level_text::truncToInt(item->valuedouble);
}

double doubleOf(const cJSON* item, double fallback)
{
    if (!item || !cJSON_IsNumber(item)) {
        return fallback;
    }
    return item->valuedouble;
}

std::int32_t memberInt(const cJSON* object, const char* key, std::int32_t fallback)
{
    return intOf(member(object, key), fallback);
}

double memberDouble(const cJSON* object, const char* key, double fallback)
{
    return doubleOf(member(object, key), fallback);
}

} // namespace json_values
