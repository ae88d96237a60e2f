#include "level_data/JsonValues.h"

#include <vector>

#include "level_data/LevelText.h"

namespace json_values {

namespace {

// Arenas of documents read before, for the next documents to cut from.
std::vector<std::unique_ptr<JsonArena>>& spareArenas()
{
    static std::vector<std::unique_ptr<JsonArena>> spare;
    return spare;
}

// cJSON takes its memory through two plain functions: they cut from the arena of the parse under
// way and let nothing go one by one.
JsonArena* parsingInto = nullptr;

void* allocateInArena(std::size_t size)
{
    return parsingInto->allocate(size);
}

void freeInArena(void*)
{
}

} // namespace

Document::Document(std::unique_ptr<JsonArena> arena, const cJSON* root) : _arena(std::move(arena)), _root(root)
{
}

Document::~Document()
{
    if (_arena) {
        _arena->reset();
        spareArenas().push_back(std::move(_arena));
    }
}

Document parseObject(std::string_view text)
{
    std::vector<std::unique_ptr<JsonArena>>& spare = spareArenas();
    std::unique_ptr<JsonArena> arena;
    if (spare.empty()) {
        arena = std::make_unique<JsonArena>();
    } else {
        arena = std::move(spare.back());
        spare.pop_back();
    }
    // The hooks are cJSON's, for every caller: they stand only while this text is parsed (on the
    // main thread, which is the only one that parses), and cJSON's own are back before any other
    // caller can parse or free.
    parsingInto = arena.get();
    cJSON_Hooks hooks{allocateInArena, freeInArena};
    cJSON_InitHooks(&hooks);
    const cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    cJSON_InitHooks(nullptr);
    parsingInto = nullptr;
    if (root == nullptr || !cJSON_IsObject(root)) {
        return Document(std::move(arena), nullptr);
    }
    return Document(std::move(arena), root);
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

void members(const cJSON* object, const char* const* keys, std::size_t count, const cJSON** found)
{
    std::size_t left = count;
    for (std::size_t k = 0; k < count; ++k) {
        found[k] = nullptr;
    }
    if (!object || !cJSON_IsObject(object)) {
        return;
    }
    for (const cJSON* item = object->child; item != nullptr && left > 0; item = item->next) {
        if (item->string == nullptr) {
            continue;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (found[k] == nullptr && sameKey(item->string, keys[k])) {
                found[k] = item;
                --left;
                break;
            }
        }
    }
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
