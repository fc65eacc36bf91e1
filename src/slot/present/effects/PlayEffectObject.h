// Small scene components of the slot presentation:
//
//   PlayEffectObject    the transition of the feature a spin opened: Play() raises OnPlayFreeGameTrans and
//                       _StopFreeGameEffect (free game), OnPlayBonusGameTrans (bonus game) or _OnPass;
//                       PlayEffectName(name) plays a pooled transition and raises _StopBonusGameEffect at
//                       its end (bounded by _MaxWaitSeconds).
//   ScoreTimesPlayer    the event of the highest score-multiple step a win reaches (win / bet).
//   SymbolHitScript     a hit frame's look: trigger "OnlyFrame" or "ImageAndFrame".
//   StateMachineAllState  an animation state's relay: entry and exit to the animated object's
//                       AnimatorStateEventController (else the messages "Begin" and "Exit"), each
//                       completed loop as "AnimationUpdate", the IK and move passes as "IK" and "Move".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class AnimatorStateEventController;

class PlayEffectObject : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    Event<> _OnPass;
    Event<> OnPlayFreeGameTrans;
    Event<> OnPlayBonusGameTrans;
    Event<> _StopBonusGameEffect;
    Event<> _StopFreeGameEffect;
    float _MaxWaitSeconds = 15;  // the longest wait on a transition's end

    void Play();
    void PlayEffectName(const std::string& effectName);

  private:
    platform::Routine EffectRoutine(std::string effectName);
};

struct ScoreTimesAndEvent {
    double ScoreTimes = 0;  // a multiple of the bet
    Event<> ScoreTimesEvent;
};

class ScoreTimesPlayer : public platform::Component {
  public:
    std::vector<ScoreTimesAndEvent> _scoreTimesAndEvents;  // ascending ScoreTimes
    double _bet = 0;

    void Play(double score);
    void Play(int32_t) {}
    void Play(float) {}
};

class SymbolHitScript : public platform::Component {
  public:
    bool _HitType = false;

    bool HitType() const { return _HitType; }
    void HitType(bool v) { _HitType = v; }
    void StartPlay();
};

class StateMachineAllState : public platform::StateMachineBehaviour {
  public:
    static constexpr const char* kTypeName = "StateMachineAllState";
    // Makes the type known to animator controller assets.
    static void Register();

    int32_t _Turn = 0;
    bool _gotComponent = false;
    platform::Ref<AnimatorStateEventController> _animatorStateEventController;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateIK(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

  private:
    void Lookup(platform::Animator* animator);
};
