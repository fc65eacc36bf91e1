/*
 * Advances the listed animation components once per frame from a single engine routine. Creating
 * the system starts Drive, which waits for a frame and then calls Tick. Tick walks the four lists
 * in a fixed order and wraps each item's advance in Guarded, so an exception ends that item's
 * advance and not the walk.
 */
#include "platform/anim/AnimationSystem.h"

#include <exception>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform::detail {

namespace {

Routine Drive(AnimationSystem* system) {
    while (true) {
        // Waiting comes first, so nothing is advanced while the constructor is still starting the
        // routine.
        co_await NextFrame{};
        system->Tick();
    }
}

// Runs one item's advance; what it throws is logged with the object it came from.
template <class T, class F>
void Guarded(T* item, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " on \"" + item->sceneObject()->path() + "\" failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " on \"" + item->sceneObject()->path() + "\" failed");
    }
}

}  // namespace

AnimationSystem::AnimationSystem() {
    Engine::Current()->StartRoutine(Drive(this));
}

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current()->Extension<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Find() {
    Engine* e = Engine::Current();
    // Lets destructors and OnDisable ask for the system when the engine may already be gone; Get
    // needs a current engine.
    return e ? &e->Extension<AnimationSystem>() : nullptr;
}

void AnimationSystem::Tick() {
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    animators.ForEach([&](Animator* a) {
        // The clock is chosen per animator on each tick, so a changed update mode counts from the
        // next one.
        Guarded(a, "Animator", [&] { a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : dt); });
    });
    animations.ForEach([&](Animation* a) { Guarded(a, "Animation", [&] { a->Tick(dt); }); });
    directors.ForEach([&](PlayableDirector* d) { Guarded(d, "PlayableDirector", [&] { d->Tick(dt, unscaled); }); });
    particles.ForEach([&](ParticleSystem* p) { Guarded(p, "ParticleSystem", [&] { p->Tick(dt, unscaled); }); });
}

}  // namespace platform::detail
