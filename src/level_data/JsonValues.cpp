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

const cJSON* member(const cJSON* object, const char* key)
{
    if (!object || !cJSON_IsObject(object)) {
        return nullptr;
    }
    return cJSON_GetObjectItem(object, key);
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
