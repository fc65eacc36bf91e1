// What building one decoded value may still cost in memory, charged element by element by the decoders as
// they build it (see DecodeLimits), so that a hostile input fails with DecodeError before it costs more.
// The charges are what the element takes in its container and on the heap, allocation overhead included;
// containers grow under the decoder's control, so that their spare room is charged too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "platform/data/DecodeError.h"

namespace platform {

class DecodeBudget {
  public:
    // What the allocator keeps beside each block it hands out.
    static constexpr size_t kHeapBlock = 16;
    // Texts up to this many bytes are kept inside std::string, without a block of their own.
    static constexpr size_t kInlineText = 15;

    DecodeBudget(const DecodeLimits& limits, size_t inputBytes, const char* format)
        : left_(std::min(limits.maxMemory, Plus(limits.minMemory, Times(inputBytes, limits.memoryPerInputByte)))),
          format_(format) {}

    void Charge(size_t bytes) {
        if (bytes > left_) Exceeded();
        left_ -= bytes;
    }

    // The heap a text of `size` bytes takes beyond its std::string.
    static size_t TextHeap(size_t size) { return size > kInlineText ? size + 1 + kHeapBlock : 0; }

    // Makes room for one more element in `items` (a std::vector or JsonObjectMap), growing it by half
    // (a spare room of at most a third) and charging `elementCost` for each new place. An old room of up
    // to `keptRoom` bytes is not given back while the value is built (it lies in the answer's region until
    // the answer is released), so its places are charged again.
    template <class Items>
    void Grow(Items& items, size_t elementCost, size_t keptRoom = 0) {
        size_t capacity = items.capacity();
        if (items.size() < capacity) return;
        size_t grown = std::max<size_t>(4, capacity + capacity / 2);
        const bool kept = capacity > 0 && capacity * sizeof(typename Items::value_type) <= keptRoom;
        Charge((grown - capacity + (kept ? capacity : 0)) * elementCost + (capacity == 0 ? kHeapBlock : 0));
        items.reserve(grown);
    }

    // Reserves the `expected` places an input announces for a container, charging them first. No element
    // takes less than one byte of input, so an announcement beyond the input's size is not believed.
    template <class Items>
    void Reserve(Items& items, size_t expected, size_t inputBytes, size_t elementCost) {
        size_t places = std::min(expected, inputBytes);
        if (places == 0) return;
        Charge(places * elementCost + kHeapBlock);
        items.reserve(places);
    }

    const char* format() const { return format_; }

  private:
    [[noreturn, gnu::noinline, gnu::cold]] void Exceeded() const {
        throw DecodeError(std::string(format_) + " input decodes to more than its memory limit");
    }
    static size_t Plus(size_t a, size_t b) {
        return a > std::numeric_limits<size_t>::max() - b ? std::numeric_limits<size_t>::max() : a + b;
    }
    static size_t Times(size_t a, size_t b) {
        return b != 0 && a > std::numeric_limits<size_t>::max() / b ? std::numeric_limits<size_t>::max() : a * b;
    }

    size_t left_;
    const char* format_;
};

}  // namespace platform
