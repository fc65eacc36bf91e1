#include "platform/rx/Subscription.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace platform {

struct Subscription::State {
    bool disposed = false;
    bool tied = false;
    Ref<Object> owner;
    std::function<void()> onDispose;
};

namespace {

// The subscriptions of one engine that are tied to objects. Once per frame those whose object has gone
// are disposed, so that their timers and routines end even when no further value comes to find out.
struct TiedSubscriptions {
    std::vector<Subscription> items;
    int hook = 0;
};

void Sweep(TiedSubscriptions& tied) {
    // Disposal may tie new subscriptions: work on the list as it was.
    std::vector<Subscription> items;
    items.swap(tied.items);
    std::vector<Subscription> kept;
    kept.reserve(items.size());
    for (auto& s : items) {
        if (s.isDisposed()) continue;
        if (!s.isLive()) {
            s.Dispose();
            continue;
        }
        kept.push_back(std::move(s));
    }
    for (auto& s : tied.items) kept.push_back(std::move(s));
    tied.items.swap(kept);
}

}  // namespace

Subscription Subscription::Make(std::function<void()> onDispose) {
    auto state = std::make_shared<State>();
    state->onDispose = std::move(onDispose);
    return Subscription(std::move(state));
}

void Subscription::Dispose() const {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    state_->owner = nullptr;
    std::function<void()> run = std::move(state_->onDispose);
    state_->onDispose = nullptr;
    if (run) run();
}

bool Subscription::isDisposed() const {
    return !state_ || state_->disposed;
}

bool Subscription::isLive() const {
    if (!state_ || state_->disposed) return false;
    return !state_->tied || static_cast<bool>(state_->owner);
}

void Subscription::SetOnDispose(std::function<void()> onDispose) const {
    if (!state_ || state_->disposed) {
        if (onDispose) onDispose();
        return;
    }
    state_->onDispose = std::move(onDispose);
}

const Subscription& Subscription::AddTo(Component* owner) const {
    TieTo(owner);
    return *this;
}

const Subscription& Subscription::AddTo(SceneObject* owner) const {
    TieTo(owner);
    return *this;
}

void Subscription::TieTo(Object* owner) const {
    if (!state_ || state_->disposed) return;
    if (!owner) {
        Dispose();
        return;
    }
    state_->tied = true;
    state_->owner = owner;
    Engine* engine = Engine::Current();
    if (!engine) return;  // no frame loop: the check on every value still applies
    auto& tied = engine->Extension<TiedSubscriptions>();
    if (tied.hook == 0) {
        TiedSubscriptions* list = &tied;
        tied.hook = engine->AddFrameHook([list] { Sweep(*list); });
    }
    tied.items.push_back(*this);
}

std::pair<CancellationToken, std::function<void()>> CancellationToken::Make() {
    auto flag = std::make_shared<bool>(false);
    return {CancellationToken(flag), [flag] { *flag = true; }};
}

}  // namespace platform
