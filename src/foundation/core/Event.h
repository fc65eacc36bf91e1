// Event<Args...>: the typed event through which components hand data to each other. A component exposes
// an event field; the scene data binds persistent listeners to it (a target object and one of its
// operations, a property setter, or an operation with a fixed argument), and code adds run-time
// listeners. Raising calls the persistent listeners in the order they were bound, then the run-time ones
// in the order they were added. A listener whose target object has been destroyed is skipped; it still
// counts as a persistent listener. Removing all listeners removes the run-time ones only.
//
//   class ScoreLabel : public platform::Component { public: void SetText(const std::string& t); };
//   StringEvent _OnScore;                                     // a field of some component
//   _OnScore.AddPersistentListener(label, &ScoreLabel::SetText);   // scene builder
//   _OnScore.AddPersistentListener(panel, &Panel::Show, true);     // ... with a fixed argument
//   _OnScore.AddPersistentListener(effect, "Play");                // an operation by message name
//   int id = _OnScore.AddListener([](const std::string& t) { ... });  // code
//   _OnScore.Invoke("1,200");
//   _OnScore.RemoveListener(id);
//
// Listeners may add and remove listeners while the event is raised: a raise calls the listeners that
// were there when it began, except those removed before their turn. Run-time listeners that belong to an
// object (AddListener(target, &C::Method) or AddListener(owner, callable)) are skipped once that object
// is destroyed, so a listener never reaches a component that is gone.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"

namespace event_detail {

// The bytes of a member function pointer, so that a listener added as (target, method) can be removed by
// the same pair.
template <class M>
std::string MethodKey(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

template <class C>
const platform::Object* AsObject(C* target) {
    if constexpr (std::is_base_of_v<platform::Object, C>) {
        return target;
    } else {
        return nullptr;
    }
}

// A payload value as the argument of a message by name (which carries at most one int, float, text or
// object).
template <class A>
platform::MessageArg ToMessageArg(const A& value) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool>) {
        return platform::MessageArg(static_cast<int>(value ? 1 : 0));
    } else if constexpr (std::is_enum_v<V>) {
        return platform::MessageArg(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(sizeof(V) <= 4, "a message by name carries 32-bit whole numbers only");
        return platform::MessageArg(static_cast<int>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        return platform::MessageArg(value);
    } else if constexpr (std::is_convertible_v<V, std::string>) {
        return platform::MessageArg(std::string(value));
    } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<platform::Object, std::remove_pointer_t<V>>) {
        return platform::MessageArg(static_cast<platform::Object*>(value));
    } else {
        static_assert(sizeof(V) == 0, "this payload cannot be the argument of a message by name");
    }
}

}  // namespace event_detail

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    virtual ~Event() = default;

    // ---- raising ----
    void Invoke(const Args&... args) {
        if (persistent_.empty() && runtime_.empty()) return;
        // A snapshot: listeners may change the lists while they run.
        std::vector<std::shared_ptr<Entry>> persistent = persistent_;
        std::vector<std::shared_ptr<Entry>> runtime = runtime_;
        for (const auto& e : persistent) {
            if (e->Callable() && !muted_) e->call(args...);
        }
        for (const auto& e : runtime) {
            if (e->Callable()) e->call(args...);
        }
    }

    // ---- run-time listeners ----
    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return AddRuntime(nullptr, {}, std::move(listener)); }
    // A listener that belongs to `owner`: skipped once the owner is destroyed.
    int AddListener(const platform::Object* owner, Listener listener) {
        return AddRuntime(owner, {}, std::move(listener));
    }
    // An operation of `target`, removable by the same pair.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    int AddListener(T* target, M method) {
        static_assert(std::is_invocable_v<M, T*, const Args&...>, "the operation takes the event's payload");
        return AddRuntime(
            event_detail::AsObject(target), event_detail::MethodKey(method),
            [target, method](const Args&... args) { std::invoke(method, target, args...); }, target);
    }
    void RemoveListener(int id) {
        Remove(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void RemoveListener(T* target, M method) {
        std::string key = event_detail::MethodKey(method);
        const void* t = target;
        Remove(runtime_, [&](const Entry& e) { return e.key == t && e.methodKey == key; });
    }
    // Removes every run-time listener; the persistent listeners of the scene data stay.
    void RemoveAllListeners() {
        for (auto& e : runtime_) e->removed = true;
        runtime_.clear();
    }
    int GetListenerCount() const { return static_cast<int>(runtime_.size()); }

    // ---- persistent listeners (bound by scene builders) ----
    // An operation of the target, called with the payload.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void AddPersistentListener(T* target, M method) {
        static_assert(std::is_base_of_v<platform::Object, T>,
                      "a persistent listener targets a scene object or component");
        static_assert(std::is_invocable_v<M, T*, const Args&...>, "the operation takes the event's payload");
        AddPersistent(target, [target, method](const Args&... args) { std::invoke(method, target, args...); });
    }
    // An operation of the target with a fixed argument, called whatever the payload.
    template <class T, class M, class A>
    requires std::is_member_function_pointer_v<M>
    void AddPersistentListener(T* target, M method, A&& fixed) {
        static_assert(std::is_base_of_v<platform::Object, T>,
                      "a persistent listener targets a scene object or component");
        static_assert(std::is_invocable_v<M, T*, const std::decay_t<A>&>, "the operation takes the fixed argument");
        AddPersistent(target, [target, method, value = std::decay_t<A>(std::forward<A>(fixed))](const Args&...) {
            std::invoke(method, target, value);
        });
    }
    // A callable on behalf of the target (a property setter, a small adapter): called with the payload,
    // or with the target and the payload, while the target lives.
    template <class C, class F>
    requires(std::is_base_of_v<platform::Object, C> && !std::is_member_function_pointer_v<std::decay_t<F>> &&
             !std::is_convertible_v<F, std::string>) void AddPersistentListener(C* target, F&& call) {
        if constexpr (std::is_invocable_v<F&, C&, const Args&...>) {
            AddPersistent(target,
                          [target, f = std::forward<F>(call)](const Args&... args) mutable { f(*target, args...); });
        } else {
            static_assert(std::is_invocable_v<F&, const Args&...>, "the callable takes the event's payload");
            AddPersistent(target, Listener(std::forward<F>(call)));
        }
    }
    // An operation of the target by its message name, called with the payload as the message's argument
    // (an event without payload sends none).
    void AddPersistentListener(platform::Component* target, std::string operation) {
        AddPersistent(
            target,
            [target, operation](const Args&... args) {
                if constexpr (sizeof...(Args) == 0) {
                    target->ReceiveMessage(operation);
                } else {
                    static_assert(sizeof...(Args) == 1, "a message by name carries at most one argument");
                    target->ReceiveMessage(operation, event_detail::ToMessageArg(args...));
                }
            },
            operation);
    }
    // An operation of the target by its message name, with a fixed argument.
    void AddPersistentListener(platform::Component* target, std::string operation, platform::MessageArg fixed) {
        AddPersistent(
            target, [target, operation, fixed](const Args&...) { target->ReceiveMessage(operation, fixed); },
            operation);
    }
    // Persistent listeners, those whose target was destroyed included.
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    // Switches the persistent listeners off (a raise skips them) and back on; the run-time ones still
    // hear every raise. Lets a component change a value silently for the scene's listeners.
    void MutePersistentListeners() { muted_ = true; }
    void UnmutePersistentListeners() { muted_ = false; }
    bool PersistentListenersMuted() const { return muted_; }
    // The target of a persistent listener (null once destroyed or out of range).
    platform::Object* GetPersistentTarget(int index) const {
        if (index < 0 || index >= GetPersistentEventCount()) return nullptr;
        return persistent_[static_cast<size_t>(index)]->target.get();
    }
    // The message name of a persistent listener bound by name; "" for the others.
    std::string GetPersistentMethodName(int index) const {
        if (index < 0 || index >= GetPersistentEventCount()) return {};
        return persistent_[static_cast<size_t>(index)]->methodKey;
    }

  private:
    struct Entry {
        int id = 0;
        platform::Ref<platform::Object> target;  // liveness of the listener's object
        bool hasTarget = false;
        const void* key = nullptr;  // the target of an (object, operation) run-time listener
        std::string methodKey;      // that operation, or a persistent listener's message name
        Listener call;
        bool removed = false;

        bool Callable() const { return !removed && (!hasTarget || target) && call; }
    };

    void AddPersistent(const platform::Object* target, Listener call, std::string name = {}) {
        auto e = std::make_shared<Entry>();
        e->target = const_cast<platform::Object*>(target);
        e->hasTarget = true;
        e->methodKey = std::move(name);
        e->call = std::move(call);
        persistent_.push_back(std::move(e));
    }

    int AddRuntime(const platform::Object* owner, std::string methodKey, Listener call, const void* key = nullptr) {
        auto e = std::make_shared<Entry>();
        e->id = ++lastId_;
        if (owner) {
            e->target = const_cast<platform::Object*>(owner);
            e->hasTarget = true;
        }
        e->key = key;
        e->methodKey = std::move(methodKey);
        e->call = std::move(call);
        runtime_.push_back(std::move(e));
        return lastId_;
    }

    template <class Match>
    static void Remove(std::vector<std::shared_ptr<Entry>>& list, Match match) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (match(**it)) {
                (*it)->removed = true;
                list.erase(it);
                return;
            }
        }
    }

    void CopyFrom(const Event& other) {
        persistent_.clear();
        runtime_.clear();
        for (const auto& e : other.persistent_) persistent_.push_back(std::make_shared<Entry>(*e));
        for (const auto& e : other.runtime_) runtime_.push_back(std::make_shared<Entry>(*e));
        lastId_ = other.lastId_;
        muted_ = other.muted_;
    }

    std::vector<std::shared_ptr<Entry>> persistent_;
    std::vector<std::shared_ptr<Entry>> runtime_;
    int lastId_ = 0;
    bool muted_ = false;
};
