// JsonAllocator: the allocator of platform::Json's nodes and lists. Blocks of up to kMaxKeptBlock bytes
// that a value frees are kept, by size, for the next values of the same thread (up to kKeptBytes a
// thread; beyond that they go back to the heap), so that an answer decoded and released once per
// request takes its blocks from the last answer's: the heap's general allocator searches and merges freed
// blocks, which for tens of thousands of small nodes costs more than the decoding itself.
//
// While a JsonRegion is open on a thread (a decoder building a large answer), the thread's small blocks
// are instead cut one after another from chunks of kRegionChunk bytes taken for that answer: taking a
// block moves a pointer, the answer lies in memory in the order it was read, and releasing it walks that
// memory in order. A chunk counts the blocks cut from it that are still held, and goes back (to the
// thread's kept chunks, else to the heap) when the last of them is freed, by whichever thread frees it: a
// part of the answer that outlives it (moved out of it) holds only the chunks it lies in. Values made
// outside a region, copies and what a decoded value takes when changed later, come from the kept blocks.
//
// Any thread may free a block that another made (the block then serves the freeing thread). In the
// sanitizer build a kept block, and a chunk's room not handed out, are poisoned, so that a value used
// after it was freed is still caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace platform {

// The sanitizer build poisons a region's room until it is handed out: its blocks are all cut out of line.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIX_JSON_REGION_POISONED 1
#endif
#endif

namespace detail {
void* JsonBlockAllocate(std::size_t bytes);
void JsonBlockFree(void* block, std::size_t bytes) noexcept;

// Where the region open on the thread cuts its next block, up to `end` (both null while none is open or
// before it takes its first chunk), and how many blocks it has cut from its chunk.
struct JsonRegionCursor {
    char* next = nullptr;
    char* end = nullptr;
    std::int64_t cut = 0;
};
extern constinit thread_local JsonRegionCursor jsonRegionCursor;
}  // namespace detail

template <class T>
struct JsonAllocator {
    using value_type = T;

    static constexpr std::size_t kMaxKeptBlock = 512;
    static constexpr std::size_t kBlockStep = 16;  // small blocks' sizes are multiples of it
    static constexpr std::size_t kKeptBytes = std::size_t{32} << 20;
    static constexpr std::size_t kRegionChunk = std::size_t{64} << 10;

    JsonAllocator() noexcept = default;
    template <class U>
    JsonAllocator(const JsonAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        // A region's blocks are aligned to 8 bytes (the 16 beside them tells them from the kept ones).
        static_assert(alignof(T) <= 8, "JsonAllocator hands out blocks aligned to 8 bytes");
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
#ifndef GLIX_JSON_REGION_POISONED
        // A small block while the region has room for it: cut here (most of a large answer's blocks).
        if (bytes - 1 < kMaxKeptBlock) {
            detail::JsonRegionCursor& region = detail::jsonRegionCursor;
            const std::size_t size = (bytes + kBlockStep - 1) / kBlockStep * kBlockStep;
            if (size <= static_cast<std::size_t>(region.end - region.next)) {
                void* block = region.next;
                region.next += size;
                ++region.cut;
                return static_cast<T*>(block);
            }
        }
#endif
        return static_cast<T*>(detail::JsonBlockAllocate(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        detail::JsonBlockFree(block, count * sizeof(T));
    }

    template <class U>
    friend bool operator==(const JsonAllocator&, const JsonAllocator<U>&) noexcept {
        return true;
    }
};

// While one is open, the thread's new Json blocks come from chunks of the region's own (see above). A
// region opened while another is open on the thread adds nothing: the blocks go on into the first.
class JsonRegion {
  public:
    // Opens the region when `wanted`; else the object does nothing.
    explicit JsonRegion(bool wanted = true);
    ~JsonRegion();
    JsonRegion(const JsonRegion&) = delete;
    JsonRegion& operator=(const JsonRegion&) = delete;

    bool open() const { return opened_; }

  private:
    bool opened_ = false;
};

// While one is open on a thread, the region blocks the thread frees are counted off their chunks in runs:
// one change of a chunk's count for the blocks freed one after another from it, instead of one for each
// block (a large answer's release frees its blocks chunk by chunk, in the order they lie). A run ends when
// a block of another chunk is freed, and at the latest when the object ends; a chunk all of whose blocks
// were freed goes back then. One opened while another is open on the thread adds nothing.
class JsonFreeRuns {
  public:
    JsonFreeRuns();
    ~JsonFreeRuns();
    JsonFreeRuns(const JsonFreeRuns&) = delete;
    JsonFreeRuns& operator=(const JsonFreeRuns&) = delete;

  private:
    bool opened_ = false;
};

}  // namespace platform
