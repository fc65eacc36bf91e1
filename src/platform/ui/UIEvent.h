// UIEvent: the listeners of a widget's event (a button's click, a slider's value change). Code adds
// listeners and gets an id to remove them by; raising calls them in the order they were added.
// Listeners added while the event is raised wait for the next raise; listeners removed meanwhile are
// skipped.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        entries_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.fn = nullptr;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        struct Depth {
            UIEvent& e;
            explicit Depth(UIEvent& ev) : e(ev) { ++e.depth_; }
            ~Depth() {
                --e.depth_;
                e.Compact();
            }
        } depth(*this);
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].fn) continue;
            Listener fn = entries_[i].fn;  // a listener may remove itself
            fn(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace platform
