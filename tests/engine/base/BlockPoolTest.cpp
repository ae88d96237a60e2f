#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/BlockPool.h"

using engine::BlockPool;

namespace {

class BlockPoolTest : public ::testing::Test {
protected:
    void SetUp() override { BlockPool::trim(); }
    void TearDown() override { BlockPool::trim(); }
};

TEST_F(BlockPoolTest, AFreedBlockServesTheNextOfItsSizeAndNoOther)
{
    if (!BlockPool::keepsBlocks()) {
        GTEST_SKIP() << "every block goes to the allocator in this build";
    }
    void* node = BlockPool::allocate(1056);
    BlockPool::release(node, 1056);
    EXPECT_EQ(BlockPool::keptBlocks(), 1u);
    // A larger size never gets the smaller block, a size that rounds to the same one does.
    void* larger = BlockPool::allocate(1100);
    EXPECT_NE(larger, node);
    void* same = BlockPool::allocate(1050);
    EXPECT_EQ(same, node);
    EXPECT_EQ(BlockPool::keptBlocks(), 0u);
    BlockPool::release(larger, 1100);
    BlockPool::release(same, 1050);

    // Blocks beyond the largest kept size go straight back.
    void* big = BlockPool::allocate(100000);
    BlockPool::release(big, 100000);
    EXPECT_EQ(BlockPool::keptBlocks(), 2u);
    BlockPool::trim();
    EXPECT_EQ(BlockPool::keptBlocks(), 0u);
}

// Blocks of mixed sizes taken, given back and taken again, each filled to its full size: no two
// live blocks overlap and every block holds its whole size, aligned like operator new's.
TEST_F(BlockPoolTest, LiveBlocksOfMixedSizesNeverOverlap)
{
    struct Live {
        unsigned char* block;
        std::size_t size;
        unsigned char fill;
    };
    const std::size_t sizes[] = {1, 15, 16, 17, 304, 480, 896, 1056, 4095, 4096, 4097, 9000};
    std::vector<Live> live;
    unsigned char fill = 1;
    auto take = [&](std::size_t size) {
        auto* block = static_cast<unsigned char*>(BlockPool::allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, fill, size);
        live.push_back({block, size, fill});
        fill = static_cast<unsigned char>(fill % 250 + 1);
    };
    for (int round = 0; round < 3; ++round) {
        for (int copy = 0; copy < 20; ++copy) {
            for (std::size_t size : sizes) {
                take(size);
            }
        }
        // Every other block goes back, to be handed out again next round.
        std::vector<Live> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                BlockPool::release(live[i].block, live[i].size);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
        for (const Live& block : live) {
            for (std::size_t at = 0; at < block.size; ++at) {
                ASSERT_EQ(block.block[at], block.fill) << "a block of " << block.size << " bytes was overwritten";
            }
        }
    }
    for (const Live& block : live) {
        BlockPool::release(block.block, block.size);
    }
}

} // namespace
