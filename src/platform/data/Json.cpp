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

    // Walks the elements from the last to the first, the reverse of the order they were made in, so that
    // the heap takes back each block next to the ones freed before it. Texts and binary values are freed on
    // the way; the next element that is a container with elements is answered, null when none is left.
    Json* NextNonEmptyContainer() {
        while (left > 0) {
            --left;
            Json& element = items ? (*items)[left] : (members->begin() + static_cast<std::ptrdiff_t>(left))->second;
            if (element.is_structured()) {
                if (!element.empty()) return &element;
            } else if (element.is_string() || element.is_binary()) {
                element = nullptr;
            }
        }
        return nullptr;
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

void ReleaseJsonItems(Json::array_t& items) noexcept {
    JsonReleaseWalk(JsonReleaseFrameOf(&items, nullptr, nullptr));
}

void ReleaseJsonMembers(Json::object_t& members) noexcept {
    JsonReleaseWalk(JsonReleaseFrameOf(nullptr, &members, nullptr));
}

}  // namespace platform::detail
