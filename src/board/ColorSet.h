#pragma once

#include <cstdint>

// The shootable colours (1 to 8) present somewhere, in ascending order: a set held in one word, as
// cheap to fill on every scan of the field as to ask. Other values are never members.
class ColorSet {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 8;

    static bool isMember(int colour) { return colour >= kFirst && colour <= kLast; }

    void insert(int colour)
    {
        if (isMember(colour)) {
            _bits = static_cast<std::uint16_t>(_bits | (1u << static_cast<unsigned>(colour)));
        }
    }
    void clear() { _bits = 0; }
    bool contains(int colour) const { return isMember(colour) && (_bits >> static_cast<unsigned>(colour) & 1u) != 0; }
    bool empty() const { return _bits == 0; }
    int size() const
    {
        int count = 0;
        for (std::uint16_t bits = _bits; bits != 0; bits = static_cast<std::uint16_t>(bits & (bits - 1))) {
            ++count;
        }
        return count;
    }
    // The colour at `index` in ascending order; 0 past the end.
    int nth(int index) const
    {
        for (int colour = kFirst; colour <= kLast; ++colour) {
            if (contains(colour) && index-- == 0) {
                return colour;
            }
        }
        return 0;
    }
    bool operator==(const ColorSet& other) const { return _bits == other._bits; }
    bool operator!=(const ColorSet& other) const { return _bits != other._bits; }

private:
    std::uint16_t _bits = 0;
};
