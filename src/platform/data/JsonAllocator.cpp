#include "platform/data/JsonAllocator.h"

#include <algorithm>
#include <atomic>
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

constinit thread_local JsonRegionCursor jsonRegionCursor;

namespace {

constexpr std::size_t kJsonBlockStep = JsonAllocator<char>::kBlockStep;
constexpr std::size_t kJsonBlockClasses = JsonAllocator<char>::kMaxKeptBlock / kJsonBlockStep;
// Blocks made outside a region are aligned to 16 bytes; a region's are 8 bytes past that, so that the
// address alone tells which a freed block is.
constexpr std::align_val_t kJsonBlockAlign{16};
constexpr std::uintptr_t kJsonRegionMark = 8;

// A region's chunk, aligned to its size, so that a block finds its chunk from its address. The head holds
// the count; the blocks follow it, from kJsonChunkFirst on.
constexpr std::size_t kJsonChunkBytes = JsonAllocator<char>::kRegionChunk;
constexpr std::align_val_t kJsonChunkAlign{kJsonChunkBytes};
constexpr std::size_t kJsonChunkFirst = 64 + kJsonRegionMark;
// Added to the count while a region cuts blocks from the chunk: the blocks it cuts are counted once it
// leaves the chunk, and the count cannot reach zero before.
constexpr int64_t kJsonChunkOpen = int64_t{1} << 40;

struct JsonChunk {
    // The blocks cut from the chunk not freed yet (with kJsonChunkOpen while a region cuts from it).
    std::atomic<int64_t> held;
};

JsonChunk* JsonChunkOf(void* block) {
    return reinterpret_cast<JsonChunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kJsonChunkBytes - 1));
}

// The blocks a thread keeps, one list per size (in steps of 16 bytes), and its emptied chunks. The lists
// hold the blocks' addresses side by side rather than threaded through the blocks: taking a block reads
// the list, not the block, whose memory a large answer released long before has left the caches (a
// chain through the blocks would wait for memory at every allocation).
struct JsonBlockCache {
    std::vector<void*> lists[kJsonBlockClasses];
    std::vector<void*> chunks;
    std::size_t keptBytes = 0;  // the blocks and chunks kept and the room of the lists

    ~JsonBlockCache();

    // Keeps `block` (of `size` bytes) in `list` while the thread's share allows it and its list has room.
    bool Keep(std::vector<void*>& list, void* block, std::size_t size) noexcept {
        // The lists' own room counts in what the thread keeps: it is charged as a list grows.
        const std::size_t room =
            list.size() < list.capacity() ? 0 : std::max<std::size_t>(64, list.capacity()) * sizeof(void*);
        if (keptBytes + size + room > JsonAllocator<char>::kKeptBytes) return false;
        if (room > 0) {
            try {
                list.reserve(list.capacity() + room / sizeof(void*));
            } catch (...) {  // no memory for a longer list
                return false;
            }
            keptBytes += room;
        }
        list.push_back(block);
        keptBytes += size;
        return true;
    }
};

// Set once the thread's cache is gone (a value freed by a later thread-exit destructor goes to the heap).
thread_local bool jsonBlockCacheGone = false;
thread_local JsonBlockCache jsonBlockCache;

// The region open on the thread, if any, and the chunk it cuts from (where: jsonRegionCursor).
struct JsonRegionState {
    bool open = false;
    JsonChunk* chunk = nullptr;
};
thread_local JsonRegionState jsonRegion;

// The run of region blocks the thread has freed from one chunk and not yet counted off it, while a
// JsonFreeRuns is open.
struct JsonFreeRunState {
    bool open = false;
    JsonChunk* chunk = nullptr;
    int64_t freed = 0;
};
thread_local JsonFreeRunState jsonFreeRun;

void JsonChunkEmptied(JsonChunk* chunk) noexcept {
    GLIX_JSON_BLOCK_POISON(chunk, kJsonChunkBytes);
    if (!jsonBlockCacheGone && jsonBlockCache.Keep(jsonBlockCache.chunks, chunk, kJsonChunkBytes)) return;
    GLIX_JSON_BLOCK_UNPOISON(chunk, kJsonChunkBytes);
    ::operator delete(chunk, kJsonChunkAlign);
}

// Counts the run's blocks off their chunk, which goes back when they were the last held.
[[gnu::noinline]] void JsonFreeRunEnd(JsonFreeRunState& run) noexcept {
    if (!run.chunk) return;
    if (run.chunk->held.fetch_sub(run.freed, std::memory_order_acq_rel) == run.freed) JsonChunkEmptied(run.chunk);
    run.chunk = nullptr;
    run.freed = 0;
}

// The region leaves its chunk: the blocks it cut are counted, and a chunk all of whose blocks were freed
// meanwhile goes back at once.
void JsonRegionLeaveChunk(JsonRegionState& region) noexcept {
    if (!region.chunk) return;
    JsonRegionCursor& cursor = jsonRegionCursor;
    const int64_t change = cursor.cut - kJsonChunkOpen;
    if (region.chunk->held.fetch_add(change, std::memory_order_acq_rel) + change == 0) JsonChunkEmptied(region.chunk);
    region.chunk = nullptr;
    cursor.next = cursor.end = nullptr;
    cursor.cut = 0;
}

void JsonRegionTakeChunk(JsonRegionState& region) {
    JsonRegionLeaveChunk(region);
    void* memory = nullptr;
    if (std::vector<void*>& kept = jsonBlockCache.chunks; !jsonBlockCacheGone && !kept.empty()) {
        memory = kept.back();
        kept.pop_back();
        jsonBlockCache.keptBytes -= kJsonChunkBytes;
        GLIX_JSON_BLOCK_UNPOISON(memory, kJsonChunkFirst);
    } else {
        memory = ::operator new(kJsonChunkBytes, kJsonChunkAlign);
        GLIX_JSON_BLOCK_POISON(static_cast<char*>(memory) + kJsonChunkFirst, kJsonChunkBytes - kJsonChunkFirst);
    }
    region.chunk = new (memory) JsonChunk{};
    region.chunk->held.store(kJsonChunkOpen, std::memory_order_relaxed);
    jsonRegionCursor.next = static_cast<char*>(memory) + kJsonChunkFirst;
    jsonRegionCursor.end = static_cast<char*>(memory) + kJsonChunkBytes;
}

JsonBlockCache::~JsonBlockCache() {
    jsonBlockCacheGone = true;
    for (std::size_t c = 0; c < kJsonBlockClasses; ++c) {
        std::size_t size = (c + 1) * kJsonBlockStep;
        for (void* block : lists[c]) {
            GLIX_JSON_BLOCK_UNPOISON(block, size);
            ::operator delete(block, kJsonBlockAlign);
        }
    }
    for (void* chunk : chunks) {
        GLIX_JSON_BLOCK_UNPOISON(chunk, kJsonChunkBytes);
        ::operator delete(chunk, kJsonChunkAlign);
    }
}

}  // namespace

namespace {

// A block of `size` bytes (of list `c`) outside a region: a kept one, else a new one.
[[gnu::noinline]] void* JsonKeptBlockAllocate(std::size_t c, std::size_t size) {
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
    return ::operator new(size, kJsonBlockAlign);
}

}  // namespace

void* JsonBlockAllocate(std::size_t bytes) {
    if (bytes == 0 || bytes > JsonAllocator<char>::kMaxKeptBlock) return ::operator new(bytes);
    std::size_t c = (bytes - 1) / kJsonBlockStep, size = (c + 1) * kJsonBlockStep;
    if (JsonRegionState& region = jsonRegion; region.open) {
        JsonRegionCursor& cursor = jsonRegionCursor;
        if (static_cast<std::size_t>(cursor.end - cursor.next) < size) JsonRegionTakeChunk(region);
        void* block = cursor.next;
        cursor.next += size;
        ++cursor.cut;
        GLIX_JSON_BLOCK_UNPOISON(block, size);
        return block;
    }
    return JsonKeptBlockAllocate(c, size);
}

namespace {

// Gives back a block of `size` bytes (of list `c`) made outside a region: kept, else to the heap.
[[gnu::noinline]] void JsonKeptBlockFree(void* block, std::size_t c, std::size_t size) noexcept {
    if (jsonBlockCacheGone || !jsonBlockCache.Keep(jsonBlockCache.lists[c], block, size)) {
        ::operator delete(block, kJsonBlockAlign);
        return;
    }
    GLIX_JSON_BLOCK_POISON(block, size);
}

// A region's block that is not counted off its chunk in a run.
[[gnu::noinline]] void JsonRegionBlockFree(JsonChunk* chunk) noexcept {
    if (chunk->held.fetch_sub(1, std::memory_order_acq_rel) == 1) JsonChunkEmptied(chunk);
}

}  // namespace

void JsonBlockFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0 || bytes > JsonAllocator<char>::kMaxKeptBlock) {
        ::operator delete(block);
        return;
    }
    std::size_t c = (bytes - 1) / kJsonBlockStep, size = (c + 1) * kJsonBlockStep;
    if (!(reinterpret_cast<std::uintptr_t>(block) & kJsonRegionMark)) return JsonKeptBlockFree(block, c, size);
    GLIX_JSON_BLOCK_POISON(block, size);
    JsonChunk* chunk = JsonChunkOf(block);
    JsonFreeRunState& run = jsonFreeRun;
    if (!run.open) return JsonRegionBlockFree(chunk);
    if (chunk != run.chunk) {
        JsonFreeRunEnd(run);
        run.chunk = chunk;
    }
    ++run.freed;
}

}  // namespace platform::detail

namespace platform {

JsonRegion::JsonRegion(bool wanted) {
    detail::JsonRegionState& region = detail::jsonRegion;
    if (!wanted || region.open || detail::jsonBlockCacheGone) return;
    region.open = true;
    opened_ = true;
}

JsonRegion::~JsonRegion() {
    if (!opened_) return;
    detail::JsonRegionState& region = detail::jsonRegion;
    detail::JsonRegionLeaveChunk(region);
    region.open = false;
}

JsonFreeRuns::JsonFreeRuns() {
    detail::JsonFreeRunState& run = detail::jsonFreeRun;
    if (run.open) return;
    run.open = true;
    opened_ = true;
}

JsonFreeRuns::~JsonFreeRuns() {
    if (!opened_) return;
    detail::JsonFreeRunState& run = detail::jsonFreeRun;
    detail::JsonFreeRunEnd(run);
    run.open = false;
}

}  // namespace platform
