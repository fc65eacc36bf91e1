// Subject: a stream that its owner pushes into by hand; every subscriber gets what is pushed after it
// subscribed. Completion and errors end it for everyone (a later subscriber is told at once). Dispose
// drops every subscriber without telling them anything and refuses later subscribers; so does destroying
// the subject.
//
//   Subject<std::string> received;
//   Subscription s = received.Subscribe([](const std::string& text) { ... });
//   received.OnNext("hello");
//   received.Dispose();                    // s hears nothing more, not even a completion
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace platform {

template <class T>
class Subject {
  public:
    Subject() : state_(std::make_shared<State>()) {}
    ~Subject() { Dispose(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // ---- pushing ----
    void OnNext(const T& value) {
        if (state_->ended || state_->disposed) return;
        auto nodes = state_->nodes;  // subscribers may come and go meanwhile
        for (auto& node : nodes)
            if (node->active) node->observer.OnNext(value);
    }
    void OnError(std::exception_ptr error) {
        if (state_->ended || state_->disposed) return;
        state_->ended = true;
        state_->error = error;
        auto nodes = std::move(state_->nodes);
        state_->nodes.clear();
        for (auto& node : nodes)
            if (node->active) node->observer.OnError(error);
    }
    void OnCompleted() {
        if (state_->ended || state_->disposed) return;
        state_->ended = true;
        auto nodes = std::move(state_->nodes);
        state_->nodes.clear();
        for (auto& node : nodes)
            if (node->active) node->observer.OnCompleted();
    }

    // ---- life cycle ----
    // Drops every subscriber without a completion; later pushes and subscriptions do nothing.
    void Dispose() {
        if (state_->disposed) return;
        state_->disposed = true;
        for (auto& node : state_->nodes) node->active = false;
        state_->nodes.clear();
    }
    bool isDisposed() const { return state_->disposed; }
    bool HasObservers() const {
        for (auto& node : state_->nodes)
            if (node->active && !node->observer.isStopped()) return true;
        return false;
    }

    // ---- subscribing ----
    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = state_;
        return Observable<T>([weak](const Observer<T>& observer) -> Subscription {
            auto state = weak.lock();
            if (!state || state->disposed) return Subscription::Make();
            if (state->ended) {
                if (state->error) {
                    observer.OnError(state->error);
                } else {
                    observer.OnCompleted();
                }
                return Subscription::Make();
            }
            auto node = std::make_shared<Node>(Node{observer, true});
            state->nodes.push_back(node);
            std::weak_ptr<Node> weakNode = node;
            return Subscription::Make([weak, weakNode] {
                auto n = weakNode.lock();
                if (!n) return;
                n->active = false;
                if (auto s = weak.lock()) std::erase(s->nodes, n);
            });
        });
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                           std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

  private:
    struct Node {
        Observer<T> observer;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Node>> nodes;
        std::exception_ptr error;
        bool ended = false;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
