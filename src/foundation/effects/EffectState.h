// The state behaviours that drive the animation effects: attached to states of an animation state machine
// (named by type in the controller asset), they send messages by name to every component of the scene
// object that carries the machine.
//
//   behaviour                 on state enter                  on state exit
//   EffectState               "Begin"                         "End"
//   EffectState2 ... 16       "BeginSecond" ... "BeginSixteenth"   "EndSecond" ... "EndSixteenth"
//   EffectStateEnter          "Begin"                         -
//   EffectStateExit           -                               "End"
//   StateMachineEffectState   "Begin" with its key            "End" with its key
//
// RegisterEffectStateBehaviours puts these types, and AnimatorInfoState, into the fixed table through
// which controller assets name their behaviours.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/effects/NumberedAnimationEffects.h"
#include "platform/anim/StateMachineBehaviour.h"

class EffectState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

  protected:
    virtual const char* BeginMessage() const { return "Begin"; }
    virtual const char* EndMessage() const { return "End"; }
};

template <int N>
class NumberedEffectState : public EffectState {
  protected:
    const char* BeginMessage() const override { return kNumberedEffectMessages[N].begin; }
    const char* EndMessage() const override { return kNumberedEffectMessages[N].end; }
};

class EffectState2 final : public NumberedEffectState<2> {};
class EffectState3 final : public NumberedEffectState<3> {};
class EffectState4 final : public NumberedEffectState<4> {};
class EffectState5 final : public NumberedEffectState<5> {};
class EffectState6 final : public NumberedEffectState<6> {};
class EffectState7 final : public NumberedEffectState<7> {};
class EffectState8 final : public NumberedEffectState<8> {};
class EffectState9 final : public NumberedEffectState<9> {};
class EffectState10 final : public NumberedEffectState<10> {};
class EffectState11 final : public NumberedEffectState<11> {};
class EffectState12 final : public NumberedEffectState<12> {};
class EffectState13 final : public NumberedEffectState<13> {};
class EffectState14 final : public NumberedEffectState<14> {};
class EffectState15 final : public NumberedEffectState<15> {};
class EffectState16 final : public NumberedEffectState<16> {};

class EffectStateEnter : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

class EffectStateExit : public platform::StateMachineBehaviour {
  public:
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// Begins and ends the sub-effect of its key on an AnimationEffectEvent.
class StateMachineEffectState : public platform::StateMachineBehaviour {
  public:
    std::string key;  // editor data ("fields": {"key": ...} in the controller asset)

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

enum class StateMachineKey : int32_t {
    None = 0,
    OnStateEnter = 1,
    OnStateExit = 2,
};

// Describes a keyed message; nothing builds or reads it yet.
struct StateMachineEffectMessageInfo {
    StateMachineKey stateKey = StateMachineKey::None;
};

// Registers the effect and animator-state behaviours under their type names (idempotent).
void RegisterEffectStateBehaviours();
