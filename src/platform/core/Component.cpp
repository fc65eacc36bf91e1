/*
 * Gives a component its run-time side: enabled state, routines, named messages and delayed calls.
 * Life-cycle changes are passed to detail::Lifecycle, while routines and invokes run on the
 * current engine's scheduler and are traced back to the component through routineSlots_.
 * Coroutines and invokes share those slots and differ only by isInvoke, so the methods that stop
 * or query them filter on that flag. Once destroyed_ is set, no new coroutine or invoke is
 * accepted.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/ShownChanges.h"
#include "platform/core/Transform.h"

namespace platform {

// The owner is picked up before a derived constructor's body runs, which is why that body can
// already use sceneObject().
Component::Component() : sceneObject_(detail::ConstructingOwner()) {}

Component::~Component() {
    detail::NoteShownChange();
    // The ordinary way out (Destroy) has already taken it off the frame loop's lists and stopped its
    // routines; this covers objects freed without it, and a component freed before its Start.
    if (updateSlot_ >= 0 || lateUpdateSlot_ >= 0 || fixedUpdateSlot_ >= 0 || startSlot_ >= 0 ||
        !routineSlots_.empty()) {
        // Set before the routines are stopped, so that StartCoroutine and Invoke refuse anything
        // new for an object on its way out.
        destroyed_ = true;
        if (Engine::Current()) {
            Engine::Current()->state().scheduler.StopOwned(this);
            detail::Lifecycle::Forget(this);
        }
    }
}

Transform* Component::transform() const {
    return sceneObject_ ? sceneObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return sceneObject_ ? sceneObject_->name() : Object::name();
}

void Component::setName(std::string name) {
    if (sceneObject_)
        sceneObject_->setName(std::move(name));
    else
        Object::setName(std::move(name));
}

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::NoteShownChange();
    // Runs after enabled_ has its new value, since isActiveAndEnabled reads that field. The early
    // return above keeps a repeated call from reaching the life cycle at all.
    detail::Lifecycle::Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && sceneObject_ && sceneObject_->activeInHierarchy();
}

// The base versions mark the class as not having its own and take the component off the frame loop's
// list of the hook, so that the loop stops calling them without looking at each component after its
// call.
void Component::FixedUpdate() {
    noFixedUpdate_ = true;
    // The two member pointers pick the list and the matching slot field; they must name the same
    // hook, or the component would be dropped from the wrong list.
    detail::Lifecycle::DropHook(&detail::EngineState::fixedUpdaters, this, &Component::fixedUpdateSlot_);
}
void Component::Update() {
    noUpdate_ = true;
    detail::Lifecycle::DropHook(&detail::EngineState::updaters, this, &Component::updateSlot_);
}
void Component::LateUpdate() {
    noLateUpdate_ = true;
    detail::Lifecycle::DropHook(&detail::EngineState::lateUpdaters, this, &Component::lateUpdateSlot_);
}

void Component::DestroyObject() {
    detail::Lifecycle::DestroyComponent(this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // With a null buffer, __cxa_demangle allocates the result with malloc, so it is released with
    // free once copied. On failure the mangled name is used instead, and free(nullptr) does
    // nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Without namespaces or template arguments' namespaces: "platform::Transform" -> "Transform".
    size_t angle = name.find('<');
    // The search runs backwards from the first '<', so a "::" inside template arguments is never
    // the cut. For "platform::Transform" the match is at 8 and the name starts at 10.
    size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (cut != std::string::npos) name = name.substr(cut + 2);
    return name;
}

// ---- routines ----

Coroutine Component::StartCoroutine(Routine routine) {
    // An invalid routine gives an empty handle without a log entry; only an inactive or destroyed
    // owner is reported.
    if (!routine.valid()) return {};
    if (destroyed_ || !sceneObject_ || !sceneObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the object '" + name() + "' is inactive");
        return {};
    }
    return detail::Scheduler::Current().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    auto& scheduler = detail::Scheduler::Current();
    const detail::RoutineState* s = scheduler.Find(routine);
    // The handle may be stale, belong to another component or name an invoke; each of these is
    // ignored. Invokes are ended through CancelInvoke.
    if (s && s->owner == this && !s->isInvoke) scheduler.Stop(routine);
}

void Component::StopAllCoroutines() {
    if (routineSlots_.empty()) return;
    detail::Scheduler::Current().StopOwned(this, [](const detail::RoutineState& s) { return !s.isInvoke; });
}

// ---- messages ----

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    // The wrapper adapts a handler without arguments to the common signature. An empty handler is
    // still registered: the name counts as handled and the call does nothing.
    RegisterMessage(std::move(name), MessageHandler([h = std::move(handler)](const MessageArg&) {
                        if (h) h();
                    }));
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    // A name occurs at most once: registering it again replaces the handler in place.
    // ReceiveMessage relies on this when it stops at the first match.
    for (auto& m : messages_) {
        if (m.name == name) {
            m.handler = std::move(handler);
            return;
        }
    }
    messages_.push_back({std::move(name), std::move(handler)});
}

void Component::UnregisterMessage(std::string_view name) {
    std::erase_if(messages_, [&](const NamedHandler& m) { return m.name == name; });
}

bool Component::HandlesMessage(std::string_view name) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const NamedHandler& m) { return m.name == name; });
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    for (auto& m : messages_) {
        if (m.name != name) continue;
        MessageHandler handler = m.handler;  // it may replace or remove itself
        if (handler) detail::Lifecycle::Guard(this, m.name.c_str(), [&] { handler(arg); });
        // True means the name is registered, even when its handler is empty and nothing was
        // called.
        return true;
    }
    return false;
}

void Component::SendMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) const {
    // Without a scene object the message is dropped silently, even if requireReceiver is true.
    if (sceneObject_) sceneObject_->SendMessage(name, arg, requireReceiver);
}

void Component::BroadcastMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) const {
    if (sceneObject_) sceneObject_->BroadcastMessage(name, arg, requireReceiver);
}

void Component::SendMessageUpwards(std::string_view name, const MessageArg& arg, bool requireReceiver) const {
    if (sceneObject_) sceneObject_->SendMessageUpwards(name, arg, requireReceiver);
}

// ---- invokes ----

namespace {
// The body of both kinds of invoke. The name is taken by value because the coroutine outlives the
// caller's string. The handler is looked up at each call, so it may be registered after Invoke; a
// missing one is logged and a repeating invoke carries on. With delay 2 and rate 0.5 it waits 2 s,
// calls, then waits 0.5 s before each further call.
Routine InvokeLater(Component* target, std::string name, float delay, float rate, bool repeat) {
    co_await WaitForSeconds{delay};
    while (true) {
        if (!target->ReceiveMessage(name)) Log::Error("Trying to Invoke method " + name + " couldn't be called");
        if (!repeat) co_return;
        co_await WaitForSeconds{rate};
    }
}
}  // namespace

void Component::Invoke(std::string name, float delaySeconds) {
    if (destroyed_) return;
    // Copied first because the name itself is moved into the coroutine within the same call
    // expression. The copy is what CancelInvoke and IsInvoking compare by name.
    std::string key = name;
    detail::Scheduler::Current().Start(this, InvokeLater(this, std::move(name), delaySeconds, 0, false), false, true,
                                       std::move(key));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatRateSeconds) {
    // Unlike StartCoroutine, only destruction is checked here, so an inactive object can still
    // schedule calls.
    if (destroyed_) return;
    std::string key = name;
    detail::Scheduler::Current().Start(this, InvokeLater(this, std::move(name), delaySeconds, repeatRateSeconds, true),
                                       false, true, std::move(key));
}

void Component::CancelInvoke() {
    if (routineSlots_.empty()) return;
    detail::Scheduler::Current().StopOwned(this, [](const detail::RoutineState& s) { return s.isInvoke; });
}

void Component::CancelInvoke(std::string_view name) {
    auto& scheduler = detail::Scheduler::Current();
    // Works on a copy, since stopping a slot may change routineSlots_ during the loop.
    std::vector<uint32_t> slots = routineSlots_;
    for (uint32_t slot : slots) {
        const detail::RoutineState* s = scheduler.Slot(slot);
        if (s && s->isInvoke && s->invokeName == name) scheduler.StopSlot(slot);
    }
}

bool Component::IsInvoking() const {
    if (routineSlots_.empty()) return false;
    auto& scheduler = detail::Scheduler::Current();
    return std::any_of(routineSlots_.begin(), routineSlots_.end(), [&](uint32_t slot) {
        const detail::RoutineState* s = scheduler.Slot(slot);
        // An invoke that was asked to stop can still occupy its slot; it no longer counts as
        // pending.
        return s && s->isInvoke && !scheduler.StopRequested(slot);
    });
}

bool Component::IsInvoking(std::string_view name) const {
    if (routineSlots_.empty()) return false;
    auto& scheduler = detail::Scheduler::Current();
    return std::any_of(routineSlots_.begin(), routineSlots_.end(), [&](uint32_t slot) {
        const detail::RoutineState* s = scheduler.Slot(slot);
        return s && s->isInvoke && !scheduler.StopRequested(slot) && s->invokeName == name;
    });
}

}  // namespace platform
