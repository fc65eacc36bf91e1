#include "platform/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::detail {
namespace {

struct Held {
    void* at;
    size_t bytes;
    uint8_t mark;
};

void Fill(const Held& h) {
    std::memset(h.at, h.mark, h.bytes);
}

bool Intact(const Held& h) {
    const auto* p = static_cast<const uint8_t*>(h.at);
    for (size_t i = 0; i < h.bytes; ++i)
        if (p[i] != h.mark) return false;
    return true;
}

// Items of several sizes, many blocks' worth, freed in an order unlike their making and made again in
// the holes: no item overlaps another (each keeps the bytes written into it), every item is aligned for
// any object, and once all are freed the pool holds no more than one kept block for each size used.
TEST(BlockPool, ItemsStayApartThroughFreesInAnyOrderAndEmptyBlocksGoBack) {
    const size_t before = BlockPool::BlocksHeld();
    const size_t sizes[] = {1, 16, 24, 184, 200, 1000, BlockPool::kLargestItem, BlockPool::kLargestItem + 8};
    std::vector<Held> held;
    uint8_t mark = 1;
    for (int round = 0; round < 2000; ++round)
        for (size_t bytes : sizes) {
            Held h{BlockPool::Allocate(bytes), bytes, mark++};
            ASSERT_EQ(reinterpret_cast<uintptr_t>(h.at) % 16, 0u) << bytes;
            Fill(h);
            held.push_back(h);
        }
    EXPECT_GT(BlockPool::BlocksHeld(), before + 20);

    // every third item freed, then as many made again of the same sizes
    std::vector<Held> kept;
    for (size_t i = 0; i < held.size(); ++i) {
        if (i % 3 == 0)
            BlockPool::Free(held[i].at, held[i].bytes);
        else
            kept.push_back(held[i]);
    }
    for (size_t i = 0; i < held.size(); i += 3) {
        Held h{BlockPool::Allocate(held[i].bytes), held[i].bytes, mark++};
        Fill(h);
        kept.push_back(h);
    }
    for (const Held& h : kept) ASSERT_TRUE(Intact(h)) << h.bytes;

    // freed from the back, the last made first
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) BlockPool::Free(it->at, it->bytes);
    const size_t pooledSizes = 7;  // the largest one comes from the heap
    EXPECT_LE(BlockPool::BlocksHeld(), before + pooledSizes);
}

// A size class used on and off keeps its one empty block instead of taking a new one each time.
TEST(BlockPool, AnItemMadeAndFreedOverAndOverHoldsOneBlock) {
    const size_t before = BlockPool::BlocksHeld();
    for (int i = 0; i < 10'000; ++i) {
        void* p = BlockPool::Allocate(336);
        std::memset(p, 0xAB, 336);
        BlockPool::Free(p, 336);
    }
    EXPECT_LE(BlockPool::BlocksHeld(), before + 1);
}

}  // namespace
}  // namespace platform::detail
