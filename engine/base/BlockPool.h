#pragma once

#include <cstddef>

namespace engine {

// Memory for objects that come and go by the thousand (the nodes of a field of bubbles, of a
// popup's tree): a freed block is kept, by its size, for the next object of that size, so that
// building a scene does not walk the allocator's slow paths once per node. Blocks are kept per
// thread, up to a bound per size and in all; larger sizes and the rest go to the allocator.
// Under the address sanitizer every block goes to the allocator, so that a use after free is
// still caught.
class BlockPool {
public:
    // Aligned for any fundamental type, like operator new.
    static void* allocate(std::size_t size);
    // `size` must be the size the block was allocated with.
    static void release(void* block, std::size_t size) noexcept;
    // False where every block goes to the allocator (the address sanitizer's builds).
    static bool keepsBlocks();
    // The blocks kept for later on this thread, of every size.
    static std::size_t keptBlocks();
    // Hands every kept block of this thread back to the allocator.
    static void trim() noexcept;
};

} // namespace engine
