#include "platform/core/BlockPool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIX_POOLED_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLIX_POOLED_FROM_HEAP 1
#endif

namespace platform::detail {

// Besides scene objects and components, the anchors of their handles come from here (Anchor is a
// PooledObject too). The system allocator, once a freed piece merged with its neighbours is large,
// sweeps every small piece freed before it; with an object's anchors and parts scattered among the small
// pieces, unloading a large scene spent most of its time in those sweeps.

namespace {

struct SizeClass;

// A block's header stands at its start; its items follow, one cache line in.
struct Block {
    Block* prev;  // in its size class's list of blocks with room
    Block* next;
    void* freed;      // items freed, each holding the address of the next
    char* untouched;  // the items never handed out start here
    char* end;
    SizeClass* owner;
    uint32_t live;  // items handed out and not freed
    uint32_t itemBytes;
    bool listed;  // in its class's list of blocks with room
};

struct SizeClass {
    Block* withRoom;  // the blocks that have a free item, the most recently freed into first
    Block* spare;     // one empty block kept, so that a class used on and off does not take and give back
};

constexpr size_t kHeaderBytes = 64;
static_assert(sizeof(Block) <= kHeaderBytes, "a block's header fits its first cache line");
constexpr size_t kClasses = BlockPool::kLargestItem / BlockPool::kGranule;

SizeClass classes[kClasses];  // zero-initialized before any code runs
size_t blocksHeld = 0;

void Reset(Block* b) {
    b->prev = b->next = nullptr;
    b->freed = nullptr;
    b->untouched = reinterpret_cast<char*>(b) + kHeaderBytes;
    b->end = reinterpret_cast<char*>(b) + BlockPool::kBlockBytes;
    b->live = 0;
    b->listed = false;
}

Block* NewBlock(SizeClass& sc, uint32_t itemBytes) {
    void* memory = std::aligned_alloc(BlockPool::kBlockBytes, BlockPool::kBlockBytes);
    if (!memory) throw std::bad_alloc();
    ++blocksHeld;
    auto* b = static_cast<Block*>(memory);
    b->owner = &sc;
    b->itemBytes = itemBytes;
    Reset(b);
    return b;
}

bool HasRoom(const Block& b) {
    return b.freed || b.untouched + b.itemBytes <= b.end;
}

void Link(Block* b, Block*& head) {
    b->prev = nullptr;
    b->next = head;
    if (head) head->prev = b;
    head = b;
    b->listed = true;
}

void Unlink(Block* b, Block*& head) {
    if (b->prev)
        b->prev->next = b->next;
    else
        head = b->next;
    if (b->next) b->next->prev = b->prev;
    b->prev = b->next = nullptr;
    b->listed = false;
}

}  // namespace

void* BlockPool::Allocate(size_t bytes) {
    if (bytes > kLargestItem) return ::operator new(bytes);
    size_t index = bytes == 0 ? 0 : (bytes - 1) / kGranule;
    auto itemBytes = static_cast<uint32_t>((index + 1) * kGranule);
    SizeClass& sc = classes[index];
    Block* b = sc.withRoom;
    if (!b) {
        b = sc.spare ? sc.spare : NewBlock(sc, itemBytes);
        sc.spare = nullptr;
        Link(b, sc.withRoom);
    }
    void* item;
    if (b->freed) {
        item = b->freed;
        b->freed = *static_cast<void**>(item);
    } else {
        item = b->untouched;
        b->untouched += itemBytes;
    }
    ++b->live;
    if (!HasRoom(*b)) Unlink(b, sc.withRoom);
    return item;
}

void BlockPool::Free(void* item, size_t bytes) {
    if (!item) return;
    if (bytes > kLargestItem) {
        ::operator delete(item);
        return;
    }
    auto* b = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(item) & ~(uintptr_t{kBlockBytes} - 1));
    SizeClass& sc = *b->owner;
    *static_cast<void**>(item) = b->freed;
    b->freed = item;
    if (--b->live == 0) {
        if (b->listed) Unlink(b, sc.withRoom);
        if (!sc.spare) {
            Reset(b);
            sc.spare = b;
        } else {
            std::free(b);
            --blocksHeld;
        }
        return;
    }
    if (!b->listed) Link(b, sc.withRoom);
}

size_t BlockPool::BlocksHeld() {
    return blocksHeld;
}

#ifdef GLIX_POOLED_FROM_HEAP
void* PooledObject::operator new(size_t bytes) {
    return ::operator new(bytes);
}
void PooledObject::operator delete(void* item, size_t) {
    ::operator delete(item);
}
#else
void* PooledObject::operator new(size_t bytes) {
    return BlockPool::Allocate(bytes);
}
void PooledObject::operator delete(void* item, size_t bytes) {
    BlockPool::Free(item, bytes);
}
#endif

}  // namespace platform::detail
