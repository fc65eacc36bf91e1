// The state machine behind an animation effect, as AnimationEffect, its numbered members and
// AnimationEffectEvent use it: cached on first use, with the playback speed in its float parameter
// "Boost". Every helper takes no machine as a machine that does nothing.
#pragma once

#include "platform/core/Object.h"

namespace platform {
class Animator;
class Component;
}  // namespace platform

// The cached machine, or the one on `owner`'s scene object when none is cached yet.
platform::Animator* CachedEffectAnimator(const platform::Component& owner, platform::Ref<platform::Animator>& cache);
float EffectBoost(const platform::Animator* animator);
void SetEffectBoost(platform::Animator* animator, float value);
// Runs (Play) or freezes (Stop, and the pool's take notification) the machine.
void SetEffectAnimatorRunning(platform::Animator* animator, bool running);
