/*
 * Turns game results and animator states into scene events. The feature of the current spin picks
 * a transition, a named effect is waited for with a time limit, and a win is matched to a table of
 * bet multiples. The state behaviour passes animator callbacks on to a controller component or,
 * failing that, as messages to the animator's object.
 */
#include "slot/present/effects/PlayEffectObject.h"

#include <cmath>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimatorStateEventController.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/BoundedWait.h"

// ---- PlayEffectObject ----

void PlayEffectObject::Play() {
    // Stays 0 when there is no game, no response or no feature at the index, and 0 leads to
    // _OnPass.
    int32_t id = 0;
    if (GameProxy::IsExist())
        if (const auto& r = GameProxy::Instance()->SlotModule_Response()) {
            const int32_t at = r->FeatureGameResultIndex;
            if (at >= 0 && static_cast<size_t>(at) < r->FeatureGameResult.size())
                id = r->FeatureGameResult[static_cast<size_t>(at)].FeatureID;
        }
    if (id == 2) {
        OnPlayBonusGameTrans.Invoke();
    } else if (id == 1) {
        OnPlayFreeGameTrans.Invoke();
        _StopFreeGameEffect.Invoke();
    } else {
        _OnPass.Invoke();
    }
}

void PlayEffectObject::PlayEffectName(const std::string& effectName) {
    StartCoroutine(EffectRoutine(effectName));
}

// The name is taken by value because the caller's string may be gone when the coroutine resumes.
// Without an effect the count stays 0, so there is nothing to wait for.
platform::Routine PlayEffectObject::EffectRoutine(std::string effectName) {
    // Shared with the listener, which may still be called after the wait has timed out and this
    // routine has ended.
    auto running = std::make_shared<int32_t>(0);
    Effect* effect = nullptr;
    if (EffectPool::IsExist())
        effect =
            EffectPool::Instance()->GetEffect(effectName, transform(), _EffectRoot ? _EffectRoot.get() : transform());
    if (effect) {
        ++*running;
        auto done = std::make_shared<bool>(false);
        effect->OnAnimationEnd().AddListener(this, [running, done] {
            // A repeated end report must not lower the count twice.
            if (*done) return;
            *done = true;
            --*running;
        });
        effect->Play();
    }
    bool held = false;
    co_await SlotBoundedWait([running] { return *running <= 0; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("PlayEffectObject: the transition " + effectName + " did not end in time");
    // Raised after a timeout as well, so the scene goes on even if the effect never reports its
    // end.
    _StopBonusGameEffect.Invoke();
}

// ---- ScoreTimesPlayer ----

void ScoreTimesPlayer::Play(double score) {
    _bet = 0;
    if (GameProxy::IsExist())
        if (const auto& r = GameProxy::Instance()->SlotModule_Response()) _bet = r->Bet;
    // no bet: no multiple to compare (a division by 0 would reach every step)
    if (_bet <= 0) return;
    const double multiple = score / _bet;
    ScoreTimesAndEvent* candidate = nullptr;
    // The steps must be in rising order, since the search stops at the first one above the
    // multiple. With steps 5, 10 and 20, a bet of 180 and a score of 2160 give 12, so only step 10
    // is raised; below 5 nothing is.
    for (auto& step : _scoreTimesAndEvents) {
        if (step.ScoreTimes > multiple) break;
        candidate = &step;
    }
    if (candidate) candidate->ScoreTimesEvent.Invoke();
}

// ---- SymbolHitScript ----

void SymbolHitScript::StartPlay() {
    if (auto* animator = GetComponent<platform::Animator>())
        animator->SetTrigger(_HitType ? "OnlyFrame" : "ImageAndFrame");
}

// ---- StateMachineAllState ----

void StateMachineAllState::Register() {
    platform::StateMachineBehaviourRegistry::Register<StateMachineAllState>(kTypeName);
}

// Searches once per behaviour: _gotComponent also records a search that found nothing, so later
// callbacks go straight to the messages. A null animator does not count as a search.
void StateMachineAllState::Lookup(platform::Animator* animator) {
    if (_animatorStateEventController || _gotComponent || !animator) return;
    _animatorStateEventController = animator->GetComponent<AnimatorStateEventController>();
    _gotComponent = true;
}

void StateMachineAllState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                        int layerIndex) {
    Lookup(animator);
    // The loop count starts again with the state; a count left from an earlier visit would hold
    // back the first messages of this one.
    _Turn = 0;
    if (_animatorStateEventController) {
        _animatorStateEventController->Begin(stateInfo, layerIndex);
    } else if (animator) {
        animator->sceneObject()->SendMessage("Begin", {}, false);
    }
}

void StateMachineAllState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    Lookup(animator);
    if (_animatorStateEventController) {
        _animatorStateEventController->Exit(stateInfo, layerIndex);
    } else if (animator) {
        animator->sceneObject()->SendMessage("Exit", {}, false);
    }
}

void StateMachineAllState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                         int) {
    Lookup(animator);
    const int32_t n = static_cast<int32_t>(std::floor(stateInfo.normalizedTime));
    // Sends one message when the whole part of the time rises: 0.9 sends nothing, 1.1 sends one
    // and 1.8 no more. A jump from 0.9 to 2.3 also sends just one.
    if (n > _Turn && animator) {
        _Turn = n;
        animator->sceneObject()->SendMessage("AnimationUpdate", {}, false);
    }
}

// IK and Move are sent as messages even when a controller was found; only enter and exit are
// handed to it.
void StateMachineAllState::OnStateIK(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    Lookup(animator);
    if (animator) animator->sceneObject()->SendMessage("IK", {}, false);
}

void StateMachineAllState::OnStateMove(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    Lookup(animator);
    if (animator) animator->sceneObject()->SendMessage("Move", {}, false);
}
