// Subscription: the handle of one running subscription to a stream. Disposing it stops the values and
// releases what the stream holds for it (timers, the place in a subject's list; a routine behind the
// stream sees its cancellation token set). A subscription can be tied to the life of a component or a
// scene object (AddTo): it is disposed once that object is destroyed, and no value reaches its handlers
// after that, even before the frame loop has noticed.
//
// CancellationToken: what a routine behind a stream checks to learn that its subscriber has gone.
//
// Main thread only, like everything of the streams.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Component;
class Object;
class SceneObject;

class Subscription {
    struct State;

  public:
    // An empty subscription: disposing it does nothing, and it counts as disposed.
    Subscription() = default;
    // A subscription whose disposal runs `onDispose` once.
    static Subscription Make(std::function<void()> onDispose = {});

    // ---- life cycle ----
    // Stops the subscription; later calls do nothing.
    void Dispose() const;
    bool isDisposed() const;
    // Not disposed, and not tied to an object that has been destroyed.
    bool isLive() const;
    // Sets what disposal runs (for streams that make the handle before their own resources). When the
    // subscription was disposed meanwhile, `onDispose` runs at once.
    void SetOnDispose(std::function<void()> onDispose) const;

    // ---- tied to an object's life ----
    // Disposed when `owner` is destroyed (at once when it is null).
    const Subscription& AddTo(Component* owner) const;
    const Subscription& AddTo(SceneObject* owner) const;

    // ---- a handle that does not keep the subscription alive (held by the stream's own side) ----
    class Weak {
      public:
        Weak() = default;
        // Everyone who could dispose the subscription has let it go.
        bool expired() const { return state_.expired(); }
        Subscription Lock() const { return Subscription(state_.lock()); }

      private:
        friend class Subscription;
        explicit Weak(std::weak_ptr<State> state) : state_(std::move(state)) {}
        std::weak_ptr<State> state_;
    };
    Weak weak() const { return Weak(state_); }

  private:
    explicit Subscription(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void TieTo(Object* owner) const;

    std::shared_ptr<State> state_;
};

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return flag_ && *flag_; }

    // A token and the function that cancels it.
    static std::pair<CancellationToken, std::function<void()>> Make();

  private:
    explicit CancellationToken(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<bool> flag_;
};

}  // namespace platform
