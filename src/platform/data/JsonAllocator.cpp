#include "platform/data/JsonAllocator.h"

#include <cstdint>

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

// The blocks a thread keeps, one list per size (in steps of 16 bytes).
struct JsonBlockCache {
    struct Kept {
        Kept* next;
    };
    Kept* lists[kJsonBlockClasses] = {};
    std::size_t keptBytes = 0;

    ~JsonBlockCache();
};

// Set once the thread's cache is gone (a value freed by a later thread-exit destructor goes to the heap).
thread_local bool jsonBlockCacheGone = false;
thread_local JsonBlockCache jsonBlockCache;

JsonBlockCache::~JsonBlockCache() {
    jsonBlockCacheGone = true;
    for (std::size_t c = 0; c < kJsonBlockClasses; ++c) {
        std::size_t size = (c + 1) * kJsonBlockStep;
        while (Kept* block = lists[c]) {
            GLIX_JSON_BLOCK_UNPOISON(block, size);
            lists[c] = block->next;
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
        if (JsonBlockCache::Kept* block = cache.lists[c]) {
            GLIX_JSON_BLOCK_UNPOISON(block, size);
            cache.lists[c] = block->next;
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
    if (cache.keptBytes + size > JsonAllocator<char>::kKeptBytes) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<JsonBlockCache::Kept*>(block);
    kept->next = cache.lists[c];
    cache.lists[c] = kept;
    cache.keptBytes += size;
    GLIX_JSON_BLOCK_POISON(block, size);
}

}  // namespace platform::detail
