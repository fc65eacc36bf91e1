#include "platform/data/Json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace platform::detail {
namespace {

// A container whose elements are being released: its place in the walk. Its elements' values lie `stride`
// bytes apart from `first` on (the values of an object's members lie beside their keys).
struct JsonReleaseFrame {
    char* first = nullptr;
    size_t stride = 0;
    size_t left = 0;                    // elements not yet walked: those before this place
    Json* owner = nullptr;              // the value that holds it; null for the container the walk began at
    Json::array_t* items = nullptr;     // when an array
    Json::object_t* members = nullptr;  // when an object

    Json& At(size_t i) const { return *reinterpret_cast<Json*>(first + i * stride); }
};

JsonReleaseFrame JsonReleaseFrameOf(Json::array_t* items, Json::object_t* members, Json* owner) {
    JsonReleaseFrame frame;
    frame.items = items;
    frame.members = members;
    frame.owner = owner;
    if (items) {
        frame.first = reinterpret_cast<char*>(items->data());
        frame.stride = sizeof(Json);
        frame.left = items->size();
    } else {
        frame.first = members->empty() ? nullptr : reinterpret_cast<char*>(&members->begin()->second);
        frame.stride = sizeof(Json::object_t::value_type);
        frame.left = members->size();
    }
    return frame;
}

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

// The node of a container or text, else null.
const void* JsonNodeOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::array:
            return value.get_ptr<const Json::array_t*>();
        case Json::value_t::object:
            return value.get_ptr<const Json::object_t*>();
        case Json::value_t::string:
            return value.get_ptr<const Json::string_t*>();
        default:
            return nullptr;
    }
}

// How many elements ahead of the walk their memory is asked for.
constexpr size_t kJsonReleaseAhead = 8;

// A large answer has left the caches by the time it is released, and the walk finds each block through its
// parent: the memory of the element `i` (ahead of the walk) is asked for now, so that it is on its way.
// A decoded answer's blocks were cut in the order they were read, so an element's blocks lie from its
// node up to the node of the element after it: that span is asked for (up to kSpan bytes), else its node.
void JsonReleasePrefetch(const JsonReleaseFrame& frame, size_t i) {
    constexpr std::ptrdiff_t kLine = 64, kSpan = 1024;
    const char* node = static_cast<const char*>(JsonNodeOf(frame.At(i)));
    if (!node) return;
    std::ptrdiff_t span = kLine;
    if (const char* next = static_cast<const char*>(JsonNodeOf(frame.At(i + 1))); next > node)
        span = std::min(next - node, kSpan);
    for (std::ptrdiff_t at = 0; at < span; at += kLine) __builtin_prefetch(node + at);
}

// Depth first: a container is emptied once the containers among its elements have been freed, so that
// freeing it frees only texts and numbers and the walk never meets it again. Its elements are walked from
// the last to the first, the reverse of the order they were made in, so that the heap takes back each
// block next to the ones freed before it; texts and binary values are freed on the way.
[[gnu::flatten]] void JsonReleaseWalk(JsonReleaseFrame first) {
    JsonFreeRuns runs;
    JsonReleaseStack stack;
    stack.push(first);
    while (!stack.empty()) {
        JsonReleaseFrame& frame = stack.top();
        Json* inner = nullptr;
        while (frame.left > 0) {
            --frame.left;
            if (frame.left >= kJsonReleaseAhead) JsonReleasePrefetch(frame, frame.left - kJsonReleaseAhead);
            Json& element = frame.At(frame.left);
            switch (element.type()) {
                case Json::value_t::array:
                    if (!element.get_ref<Json::array_t&>().empty()) inner = &element;
                    break;
                case Json::value_t::object:
                    if (!element.get_ref<Json::object_t&>().empty()) inner = &element;
                    break;
                case Json::value_t::string:
                case Json::value_t::binary:
                    element = nullptr;
                    break;
                default:
                    break;
            }
            if (inner) break;
        }
        if (inner) {
            if (inner->is_array())
                stack.push(JsonReleaseFrameOf(&inner->get_ref<Json::array_t&>(), nullptr, inner));
            else
                stack.push(JsonReleaseFrameOf(nullptr, &inner->get_ref<Json::object_t&>(), inner));
            continue;
        }
        if (Json* owner = frame.owner) {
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
