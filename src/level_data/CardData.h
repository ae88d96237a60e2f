#pragma once

#include <cstdint>
#include <vector>

#include "level_data/FieldPoint.h"

// One card of a card-layout level, each field from the key of the same name.
struct CardData {
    std::int32_t id = 0;
    std::int32_t special = -1; // "special"."num", with -1 read as 100
    std::int32_t t = 0;
    std::int32_t r = 0;
    std::int32_t z = 0;
    std::int32_t i = 0;
    std::int32_t l = 0;
    std::int32_t b = 0;
    std::int32_t s = 0;
    std::int32_t g = 0;
    std::int32_t fl = 0;
    std::int32_t st = 0;
    std::int32_t reserved1 = 0; // never filled
    std::int32_t var = 0;
    std::int32_t w = 0;
    std::int32_t reserved2 = 0; // never filled
    std::vector<std::int32_t> o;
    FieldPoint position;
};
