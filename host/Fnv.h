#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The 64-bit FNV-1a hash the host's digests are made of: a replay's digest, the player's digest
// of what it sees. Fast, the same on every machine, no table.
namespace fnv {

constexpr std::uint64_t kStart = 14695981039346656037ull;

inline std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

// A text and its end, so that "ab" + "c" differs from "a" + "bc".
inline std::uint64_t mixText(std::uint64_t hash, const std::string& text)
{
    return mix(mix(hash, text.data(), text.size()), "\0", 1);
}

} // namespace fnv
