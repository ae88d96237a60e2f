#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The memory of one parsed JSON document: cJSON's items and texts are cut from a few large
// blocks and let go all at once, in place of a malloc and a free for each of the tens of
// thousands of items of a large level. Blocks are kept for the next document: reading one level
// after another allocates nothing once the largest has been read.
class JsonArena {
public:
    // Memory for `size` bytes, aligned for any item cJSON keeps there.
    void* allocate(std::size_t size);
    // Every allocation let go; the blocks stay.
    void reset();

private:
    struct Block {
        std::unique_ptr<std::max_align_t[]> memory;
        std::size_t size = 0;
    };
    std::vector<Block> _blocks;
    // The block being cut from, and how much of it is used.
    std::size_t _current = 0;
    std::size_t _used = 0;
};
