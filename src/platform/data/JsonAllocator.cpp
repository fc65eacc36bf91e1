#include "platform/data/JsonAllocator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define GLIX_JSON_BLOCK_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define GLIX_JSON_BLOCK_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#endif
#endif
#ifndef GLIX_JSON_BLOCK_POISON
#define GLIX_JSON_BLOCK_POISON(block, bytes) ((void)(block), (void)(bytes))
#define GLIX_JSON_BLOCK_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace platform::detail {
namespace {

constexpr std::size_t kJsonBlockStep = 16;
constexpr std::size_t kJsonBlockClasses = JsonAllocator<char>::kMaxKeptBlock / kJsonBlockStep;

// The blocks a thread keeps, one list per size (in steps of 16 bytes). The lists hold the blocks'
// addresses side by side rather than threaded through the blocks: taking a block reads the list, not the
// block, whose memory a large answer released long before has left the caches (a chain through the
// blocks would wait for memory at every allocation).
struct JsonBlockCache {
    std::vector<void*> lists[kJsonBlockClasses];
    std::size_t keptBytes = 0;  // the blocks kept and the room of the lists

    ~JsonBlockCache();
};

// Set once the thread's cache is gone (a value freed by a later thread-exit destructor goes to the heap).
thread_local bool jsonBlockCacheGone = false;
thread_local JsonBlockCache jsonBlockCache;

JsonBlockCache::~JsonBlockCache() {
    jsonBlockCacheGone = true;
    for (std::size_t c = 0; c < kJsonBlockClasses; ++c) {
        std::size_t size = (c + 1) * kJsonBlockStep;
        for (void* block : lists[c]) {
            GLIX_JSON_BLOCK_UNPOISON(block, size);
            ::operator delete(block);
        }
    }
}

}  // namespace

void* JsonBlockAllocate(std::size_t bytes) {
    if (bytes == 0 || bytes > JsonAllocator<char>::kMaxKeptBlock) return ::operator new(bytes);
    std::size_t c = (bytes - 1) / kJsonBlockStep, size = (c + 1) * kJsonBlockStep;
    if (!jsonBlockCacheGone) {
        JsonBlockCache& cache = jsonBlockCache;
        if (std::vector<void*>& list = cache.lists[c]; !list.empty()) {
            // the block a few takes ahead is asked for now, so that it is at hand when written
            constexpr std::size_t kAhead = 4;
            if (list.size() > kAhead) __builtin_prefetch(list[list.size() - 1 - kAhead], 1);
            void* block = list.back();
            list.pop_back();
            GLIX_JSON_BLOCK_UNPOISON(block, size);
            cache.keptBytes -= size;
            return block;
        }
    }
    // Made at the size of its list, so that any block of the list serves any request of that size.
    return ::operator new(size);
}

void JsonBlockFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0 || bytes > JsonAllocator<char>::kMaxKeptBlock || jsonBlockCacheGone) {
        ::operator delete(block);
        return;
    }
    std::size_t c = (bytes - 1) / kJsonBlockStep, size = (c + 1) * kJsonBlockStep;
    JsonBlockCache& cache = jsonBlockCache;
    std::vector<void*>& list = cache.lists[c];
    // The lists' own room counts in what the thread keeps: it is charged as a list grows.
    const std::size_t room = list.size() < list.capacity() ? 0 : std::max<std::size_t>(64, list.capacity()) * sizeof(void*);
    if (cache.keptBytes + size + room > JsonAllocator<char>::kKeptBytes) {
        ::operator delete(block);
        return;
    }
    if (room > 0) {
        try {
            list.reserve(list.capacity() + room / sizeof(void*));
        } catch (...) {  // no memory for a longer list: the block goes back to the heap
            ::operator delete(block);
            return;
        }
        cache.keptBytes += room;
    }
    list.push_back(block);
    cache.keptBytes += size;
    GLIX_JSON_BLOCK_POISON(block, size);
}

}  // namespace platform::detail
