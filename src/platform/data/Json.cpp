#include "platform/data/Json.h"

#include <array>
#include <vector>

namespace platform::detail {
namespace {

// A container whose elements are being released: its place in the walk.
struct JsonReleaseFrame {
    Json::array_t* items = nullptr;     // when an array
    Json::object_t* members = nullptr;  // when an object
    Json* owner = nullptr;              // the value that holds it; null for the container the walk began at
    size_t left = 0;                    // elements not yet walked: those before this place

    Json& At(size_t i) const {
        return items ? (*items)[i] : (members->begin() + static_cast<std::ptrdiff_t>(i))->second;
    }

    // Walks the elements from the last to the first, the reverse of the order they were made in, so that
    // the heap takes back each block next to the ones freed before it. Texts and binary values are freed on
    // the way; the next element that is a container with elements is answered, null when none is left.
    // A large answer has left the caches by the time it is released, and each container is found through
    // its parent: the containers some elements ahead are asked for early, in stages (their node, then their
    // elements, then the nodes of the containers among those), so that their memory is on its way.
    Json* NextNonEmptyContainer() {
        constexpr size_t kNodeAhead = 12, kElementsAhead = 6, kInnerAhead = 3;
        while (left > 0) {
            --left;
            if (left >= kNodeAhead) JsonReleasePrefetch(At(left - kNodeAhead), 0);
            if (left >= kElementsAhead) JsonReleasePrefetch(At(left - kElementsAhead), 1);
            if (left >= kInnerAhead) JsonReleasePrefetch(At(left - kInnerAhead), 2);
            Json& element = At(left);
            if (element.is_structured()) {
                if (!element.empty()) return &element;
            } else if (element.is_string() || element.is_binary()) {
                element = nullptr;
            }
        }
        return nullptr;
    }

    // Asks for a container's node (stage 0), the first of its elements (1), or the nodes of the containers
    // among its first elements (2).
    static void JsonReleasePrefetch(const Json& value, int stage) {
        if (!value.is_structured()) return;
        if (stage == 0) {
            __builtin_prefetch(value.is_array() ? static_cast<const void*>(value.get_ptr<const Json::array_t*>())
                                                : value.get_ptr<const Json::object_t*>());
            return;
        }
        constexpr size_t kLooked = 8;
        if (const auto* node = value.get_ptr<const Json::array_t*>()) {
            if (node->empty()) return;
            if (stage == 1) {
                __builtin_prefetch(node->data());
                return;
            }
            for (size_t i = 0; i < node->size() && i < kLooked; ++i) JsonReleasePrefetch((*node)[i], 0);
        } else if (const auto* node = value.get_ptr<const Json::object_t*>()) {
            if (node->empty()) return;
            if (stage == 1) {
                __builtin_prefetch(&*node->begin());
                __builtin_prefetch(reinterpret_cast<const char*>(&*node->begin()) + 64);
                return;
            }
            size_t i = 0;
            for (auto it = node->begin(); it != node->end() && i < kLooked; ++it, ++i)
                JsonReleasePrefetch(it->second, 0);
        }
    }
};

// The frames of the walk: the first levels in place, deeper ones on the heap.
class JsonReleaseStack {
  public:
    bool empty() const { return depth_ == 0; }
    JsonReleaseFrame& top() { return depth_ <= near_.size() ? near_[depth_ - 1] : far_.back(); }
    void push(const JsonReleaseFrame& frame) {
        if (depth_ < near_.size())
            near_[depth_] = frame;
        else
            far_.push_back(frame);
        ++depth_;
    }
    void pop() {
        if (depth_ > near_.size()) far_.pop_back();
        --depth_;
    }

  private:
    std::array<JsonReleaseFrame, 32> near_;
    std::vector<JsonReleaseFrame> far_;
    size_t depth_ = 0;
};

JsonReleaseFrame JsonReleaseFrameOf(Json::array_t* items, Json::object_t* members, Json* owner) {
    JsonReleaseFrame frame;
    frame.items = items;
    frame.members = members;
    frame.owner = owner;
    frame.left = items ? items->size() : members->size();
    return frame;
}

JsonReleaseFrame JsonReleaseFrameOf(Json& value) {
    if (value.is_array()) return JsonReleaseFrameOf(&value.get_ref<Json::array_t&>(), nullptr, &value);
    return JsonReleaseFrameOf(nullptr, &value.get_ref<Json::object_t&>(), &value);
}

// Depth first: a container is emptied once the containers among its elements have been freed, so that
// freeing it frees only texts and numbers and the walk never meets it again.
void JsonReleaseWalk(JsonReleaseFrame first) {
    JsonReleaseStack stack;
    stack.push(first);
    while (!stack.empty()) {
        JsonReleaseFrame& frame = stack.top();
        if (Json* inner = frame.NextNonEmptyContainer()) {
            stack.push(JsonReleaseFrameOf(*inner));
            continue;
        }
        Json* owner = frame.owner;
        if (owner) {
            if (frame.items)
                frame.items->clear();
            else
                frame.members->clear();
            *owner = nullptr;  // frees the now empty container
        }
        stack.pop();
    }
}

}  // namespace

namespace {

template <class T>
void JsonFreeBlock(T* block) noexcept {
    JsonAllocator<T> alloc;
    std::allocator_traits<JsonAllocator<T>>::destroy(alloc, block);
    std::allocator_traits<JsonAllocator<T>>::deallocate(alloc, block, 1);
}

}  // namespace

void FreeJsonArray(Json::array_t* items) noexcept {
    if (!items->empty()) ReleaseJsonItems(*items);
    JsonFreeBlock(items);
}

void FreeJsonObject(Json::object_t* members) noexcept {
    if (!members->empty()) ReleaseJsonMembers(*members);
    JsonFreeBlock(members);
}

void FreeJsonString(Json::string_t* text) noexcept {
    JsonFreeBlock(text);
}

void FreeJsonBinary(Json::binary_t* bytes) noexcept {
    JsonFreeBlock(bytes);
}

void ReleaseJsonItems(Json::array_t& items) noexcept {
    JsonReleaseWalk(JsonReleaseFrameOf(&items, nullptr, nullptr));
}

void ReleaseJsonMembers(Json::object_t& members) noexcept {
    JsonReleaseWalk(JsonReleaseFrameOf(nullptr, &members, nullptr));
}

}  // namespace platform::detail
