#include "engine/base/BlockPool.h"

#include <new>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_POOL_OFF 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestKept = 4096;
constexpr std::size_t kSizes = kLargestKept / kGrain;
// The caps, unused where the pool is off (under AddressSanitizer).
[[maybe_unused]] constexpr std::size_t kMostPerSize = 1u << 14;
[[maybe_unused]] constexpr std::size_t kMostBytes = std::size_t{32} << 20;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible on purpose: a thread's lists are never torn down, so a node freed while
// the program's statics go still finds them. Nodes live on the main thread, whose kept blocks
// stay reachable to its end.
struct Lists {
    FreeBlock* heads[kSizes];
    std::size_t counts[kSizes];
    std::size_t bytes;
    std::size_t blocks;
};
static_assert(std::is_trivially_destructible<Lists>::value, "the lists must outlive every static");

thread_local Lists lists{};

// The index of the list of a size, rounded up to the grain; kSizes when it is not kept.
[[maybe_unused]] std::size_t listOf(std::size_t size)
{
    if (size == 0 || size > kLargestKept) {
        return kSizes;
    }
    return (size + kGrain - 1) / kGrain - 1;
}

} // namespace

void* BlockPool::allocate(std::size_t size)
{
#ifndef ENGINE_BLOCK_POOL_OFF
    const std::size_t list = listOf(size);
    if (list < kSizes) {
        if (FreeBlock* block = lists.heads[list]) {
            lists.heads[list] = block->next;
            --lists.counts[list];
            --lists.blocks;
            lists.bytes -= (list + 1) * kGrain;
            return block;
        }
        // Every block of a list has the size of the list, whichever size in it asked first.
        return ::operator new((list + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

void BlockPool::release(void* block, std::size_t size) noexcept
{
    if (block == nullptr) {
        return;
    }
#ifndef ENGINE_BLOCK_POOL_OFF
    const std::size_t list = listOf(size);
    if (list < kSizes) {
        const std::size_t bytes = (list + 1) * kGrain;
        if (lists.counts[list] < kMostPerSize && lists.bytes + bytes <= kMostBytes) {
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = lists.heads[list];
            lists.heads[list] = freed;
            ++lists.counts[list];
            ++lists.blocks;
            lists.bytes += bytes;
            return;
        }
        ::operator delete(block);
        return;
    }
#endif
    ::operator delete(block);
}

bool BlockPool::keepsBlocks()
{
#ifdef ENGINE_BLOCK_POOL_OFF
    return false;
#else
    return true;
#endif
}

std::size_t BlockPool::keptBlocks()
{
    return lists.blocks;
}

void BlockPool::trim() noexcept
{
    for (std::size_t list = 0; list < kSizes; ++list) {
        while (FreeBlock* block = lists.heads[list]) {
            lists.heads[list] = block->next;
            ::operator delete(block);
        }
        lists.counts[list] = 0;
    }
    lists.bytes = 0;
    lists.blocks = 0;
}

} // namespace engine
