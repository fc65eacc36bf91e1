// BlockPool: the memory of scene objects, components and the anchors of their handles. Items of one size
// class are cut from blocks of 64 KiB aligned to their size, so an item finds its block from its address,
// and a freed item goes on its block's own free list: freeing touches only the item and its block's
// header, never the neighbours in the heap (which the system allocator merges with, a trip to memory each
// when a large scene, made long before, is unloaded). A block whose items are all freed goes back to the
// heap, except one kept for each size class, so that memory follows the scenes loaded. Objects of one
// scene, made one after another, stand side by side in few blocks.
//
// Items larger than kLargestItem come from the heap as they are. The pool belongs to the main thread, as
// the objects it holds do.
#pragma once

#include <cstddef>
#include <new>

namespace platform::detail {

class BlockPool {
  public:
    static constexpr size_t kBlockBytes = 64 * 1024;
    static constexpr size_t kGranule = 16;
    static constexpr size_t kLargestItem = 1024;

    // Memory for an item of `bytes` (aligned to 16), freed by Free with the same `bytes`.
    static void* Allocate(size_t bytes);
    static void Free(void* item, size_t bytes);

    // The blocks held (in use or kept empty), for tests.
    static size_t BlocksHeld();
};

// The base of the classes whose objects the pool holds (scene objects, components, anchors). Under the
// address sanitizer they come from the heap instead, so that its watch over freed memory still catches a
// pointer kept past its object's end.
struct PooledObject {
    static void* operator new(size_t bytes);
    static void operator delete(void* item, size_t bytes);
    // Types aligned beyond 16 come from the heap.
    static void* operator new(size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* item, size_t, std::align_val_t align) { ::operator delete(item, align); }
};

}  // namespace platform::detail
