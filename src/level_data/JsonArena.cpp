/*
 * Hands out memory by moving an offset through a list of growing blocks; a reset only rewinds that
 * offset, so memory handed out earlier is then cut again.
 */
#include "level_data/JsonArena.h"

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);
// The first block holds a small level whole; each later block is twice the one before.
constexpr std::size_t kFirstBlock = 64 * 1024;

std::size_t aligned(std::size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

} // namespace

void* JsonArena::allocate(std::size_t size)
{
    const std::size_t wanted = aligned(size == 0 ? 1 : size);
    // The unused tail of a block that is too small for the request stays idle until the next
    // reset.
    while (_current < _blocks.size() && _used + wanted > _blocks[_current].size) {
        ++_current;
        _used = 0;
    }
    if (_current == _blocks.size()) {
        std::size_t blockSize = _blocks.empty() ? kFirstBlock : _blocks.back().size * 2;
        // In an empty arena, a 300 KB request doubles 64 KB up to 512 KB.
        while (blockSize < wanted) {
            blockSize *= 2;
        }
        _blocks.push_back({std::make_unique<std::max_align_t[]>(blockSize / kAlignment), blockSize});
        _used = 0;
    }
    auto* memory = reinterpret_cast<unsigned char*>(_blocks[_current].memory.get()) + _used;
    _used += wanted;
    return memory;
}

void JsonArena::reset()
{
    _current = 0;
    _used = 0;
}
