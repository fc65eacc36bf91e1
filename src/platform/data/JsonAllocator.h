// JsonAllocator: the allocator of platform::Json's nodes and lists. Blocks of up to kMaxKeptBlock bytes
// that a value frees are kept, by size, for the next values of the same thread (up to kKeptBytes a
// thread; beyond that they go back to the heap), so that an answer decoded and released once per
// request takes its blocks from the last answer's: the heap's general allocator searches and merges freed
// blocks, which for tens of thousands of small nodes costs more than the decoding itself.
//
// Any thread may free a block that another made (the block then serves the freeing thread). In the
// sanitizer build a kept block is poisoned, so that a value used after it was freed is still caught.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace platform {

namespace detail {
void* JsonBlockAllocate(std::size_t bytes);
void JsonBlockFree(void* block, std::size_t bytes) noexcept;
}  // namespace detail

template <class T>
struct JsonAllocator {
    using value_type = T;

    static constexpr std::size_t kMaxKeptBlock = 512;
    static constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

    JsonAllocator() noexcept = default;
    template <class U>
    JsonAllocator(const JsonAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(detail::JsonBlockAllocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { detail::JsonBlockFree(block, count * sizeof(T)); }

    template <class U>
    friend bool operator==(const JsonAllocator&, const JsonAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace platform
