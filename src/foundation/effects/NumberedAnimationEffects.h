// The numbered animation effects AnimationEffect2 ... AnimationEffect16. One scene object with one state
// machine can carry several effects whose status and events run independently: member N begins and ends
// only on its own two messages ("BeginSecond"/"EndSecond" for 2, ... "BeginSixteenth"/"EndSixteenth" for
// 16, spelled as the state behaviours EffectState2 ... EffectState16 send them), never on "Begin"/"End".
//
// They behave like AnimationEffect, except that they only cache the state machine when created (no scale
// capture, so Despawn never restores their scale), Boost uses the cached machine without a lookup, and the
// return to the pool removes the run-time listeners of OnPlay and OnStop only. They have no tag events and
// no animation-end hook.
#pragma once

#include <array>

#include "foundation/effects/Effect.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

// The begin and end message of each numbered member, indexed by its number (2 to 16).
struct NumberedEffectMessages {
    const char* begin;
    const char* end;
};
inline constexpr std::array<NumberedEffectMessages, 17> kNumberedEffectMessages = {{
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"BeginSecond", "EndSecond"},
    {"BeginThird", "EndThird"},
    {"BeginFourth", "EndFourth"},
    {"BeginFifth", "EndFifth"},
    {"BeginSixth", "EndSixth"},
    {"BeginSeventh", "EndSeventh"},
    {"BeginEighth", "EndEighth"},
    {"BeginNineth", "EndNineth"},
    {"BeginTenth", "EndTenth"},
    {"BeginEleventh", "EndEleventh"},
    {"BeginTwelveth", "EndTwelveth"},
    {"BeginThirteenth", "EndThirteenth"},
    {"BeginFourteenth", "EndFourteenth"},
    {"BeginFifteenth", "EndFifteenth"},
    {"BeginSixteenth", "EndSixteenth"},
}};

template <int N>
class NumberedAnimationEffect : public Effect {
    static_assert(N >= 2 && N <= 16, "the numbered effects run from 2 to 16");

  public:
    NumberedAnimationEffect();

    // ---- fields ----
    platform::Ref<platform::Animator> _Animator;

    // ---- properties ----
    // The float parameter "Boost" of the cached state machine (0, and nothing set, without one).
    float Boost() const;
    void setBoost(float value);

    // ---- playing ----
    void Play() override;
    void Stop() override;

    // ---- pool notifications ----
    void OnSpawn();

  protected:
    void Awake() override;
    virtual void OnDespawn();

    // ---- the numbered begin and end hooks ----
    void BeginNumbered() { RaiseBegin(); }
    void EndNumbered() { RaiseEnd(); }
};

class AnimationEffect2 final : public NumberedAnimationEffect<2> {
  public:
    void BeginSecond() { BeginNumbered(); }
    void EndSecond() { EndNumbered(); }
};
class AnimationEffect3 final : public NumberedAnimationEffect<3> {
  public:
    void BeginThird() { BeginNumbered(); }
    void EndThird() { EndNumbered(); }
};
class AnimationEffect4 final : public NumberedAnimationEffect<4> {
  public:
    void BeginFourth() { BeginNumbered(); }
    void EndFourth() { EndNumbered(); }
};
class AnimationEffect5 final : public NumberedAnimationEffect<5> {
  public:
    void BeginFifth() { BeginNumbered(); }
    void EndFifth() { EndNumbered(); }
};
class AnimationEffect6 final : public NumberedAnimationEffect<6> {
  public:
    void BeginSixth() { BeginNumbered(); }
    void EndSixth() { EndNumbered(); }
};
class AnimationEffect7 final : public NumberedAnimationEffect<7> {
  public:
    void BeginSeventh() { BeginNumbered(); }
    void EndSeventh() { EndNumbered(); }
};
class AnimationEffect8 final : public NumberedAnimationEffect<8> {
  public:
    void BeginEighth() { BeginNumbered(); }
    void EndEighth() { EndNumbered(); }
};
class AnimationEffect9 final : public NumberedAnimationEffect<9> {
  public:
    void BeginNineth() { BeginNumbered(); }
    void EndNineth() { EndNumbered(); }
};
class AnimationEffect10 final : public NumberedAnimationEffect<10> {
  public:
    void BeginTenth() { BeginNumbered(); }
    void EndTenth() { EndNumbered(); }
};
class AnimationEffect11 final : public NumberedAnimationEffect<11> {
  public:
    void BeginEleventh() { BeginNumbered(); }
    void EndEleventh() { EndNumbered(); }
};
class AnimationEffect12 final : public NumberedAnimationEffect<12> {
  public:
    void BeginTwelveth() { BeginNumbered(); }
    void EndTwelveth() { EndNumbered(); }
};
class AnimationEffect13 final : public NumberedAnimationEffect<13> {
  public:
    void BeginThirteenth() { BeginNumbered(); }
    void EndThirteenth() { EndNumbered(); }
};
class AnimationEffect14 final : public NumberedAnimationEffect<14> {
  public:
    void BeginFourteenth() { BeginNumbered(); }
    void EndFourteenth() { EndNumbered(); }
};
class AnimationEffect15 final : public NumberedAnimationEffect<15> {
  public:
    void BeginFifteenth() { BeginNumbered(); }
    void EndFifteenth() { EndNumbered(); }
};
class AnimationEffect16 final : public NumberedAnimationEffect<16> {
  public:
    void BeginSixteenth() { BeginNumbered(); }
    void EndSixteenth() { EndNumbered(); }
};
