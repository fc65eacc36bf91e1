/*
 * Ends a bonus step or the whole feature through coroutines that wait first and then raise an
 * event. The next player picks between _OnNext and _OnFinish from the response. The finish reads
 * the total from the game state, shows it on a pooled card and passes on the scene name once
 * _TransitionEffectStop is set.
 */
#include "titles/lamp_ring/LampRingBonusFinish.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"

namespace SlotModule {

void LampRingBonusNextPlayer::Play(const std::shared_ptr<SlotModule_BonusResponse>& response) {
    _EffectStop = !HasEffect;
    StartCoroutine(_Play(response));
}

// The response is taken by value so that it outlives the delay. A null response or a Next below 1
// finishes; otherwise the round count drops before _OnNext, so its listeners already see the lower
// number.
platform::Routine LampRingBonusNextPlayer::_Play(std::shared_ptr<SlotModule_BonusResponse> response) {
    co_await platform::WaitForSeconds{_DelayTime};
    if (!response || response->BonusChooseData.Next < 1) {
        _OnFinish.Invoke(response);
    } else {
        if (GameProxy::IsExist())
            GameProxy::Instance()->BonusGameCurrentCount(GameProxy::Instance()->BonusGameCurrentCount() - 1);
        _OnNext.Invoke(response);
    }
    co_await platform::NextFrame{};
}

double LampRingFeatureGameFinish::TotalScore() {
    if (!GameProxy::IsExist()) return 0.0;
    const auto& r = GameProxy::Instance()->SlotModule_Response();
    return r ? r->TotalScore : 0.0;
}

void LampRingFeatureGameFinish::Play() {
    SetScoreZero();
    StartCoroutine(_Play());
}

// The event carries the current total, not 0; TotalScore itself is left unchanged.
void LampRingFeatureGameFinish::SetScoreZero() {
    _SetScoreZero.Invoke(TotalScore());
}

void LampRingFeatureGameFinish::DoubleGameFinish() {
    _OnPlayerChip.Invoke(TotalScore());
}

// Although const, this changes the shared spin response. After the second row is chosen the first
// FeatureID is 0, so asking again for the same spin gives the first row.
std::string LampRingFeatureGameFinish::NextScene() const {
    if (!_PayTableParameter) return {};
    const auto& rows = _PayTableParameter->FeatureGameSceneTable();
    const SlotType kind = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
    const auto& spin = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (kind != SlotType::MainGame && spin && spin->FeatureGameResult.size() == 2 &&
        spin->FeatureGameResult[0].FeatureID == 1) {
        for (auto& f : spin->FeatureGameResult) {
            f.FeatureID = 0;
            f.LineSymbolRanks.clear();
        }
        return rows.size() > 1 ? rows[1].FeatureGameScene : std::string();
    }
    return rows.empty() ? std::string() : rows[0].FeatureGameScene;
}

platform::Routine LampRingFeatureGameFinish::_Play() {
    _OnStart.Invoke();
    // Set before the first wait, so that a stop arriving early is not lost. Without a transition
    // effect it is true from the start and the card's end is not waited for.
    _TransitionEffectStop = !HasTransitionEffect;
    OnRoutineStart();
    co_await platform::WaitForSeconds{_duration};
    const double total = TotalScore();
    if (HasBasicEffect) {
        platform::Transform* root = _effectRoot ? _effectRoot.get() : sceneObject()->transform();
        platform::SceneObject* card =
            GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(kFinishCard, root, root) : nullptr;
        auto* effect = card ? card->GetComponent<FeatureGameFinishEffect>() : nullptr;
        if (!effect) {
            // no card to wait for: the finish goes on
            Debug::LogError(std::string("FeatureGameFinish: no pooled \"") + kFinishCard + "\" card");
            _TransitionEffectStop = true;
        } else {
            // The listener may run after either object is gone, so it holds references that it can
            // test instead of plain pointers.
            platform::Ref<platform::SceneObject> cardRef = card;
            platform::Ref<LampRingFeatureGameFinish> self = this;
            effect->OnEffectStop().AddListener([cardRef, self] {
                if (cardRef && GameObjectPool::IsExist())
                    GameObjectPool::Instance()->DesGameObject(cardRef.get(), 0.0f);
                if (self) self->_TransitionEffectStop = true;
            });
            effect->Play(total, Title);
        }
    }
    const std::string next = NextScene();
    _OnPlayEffect.Invoke();
    co_await platform::WaitUntil{[this] { return _TransitionEffectStop; }};
    _OnFinish.Invoke(next);
}

// The flag lets the SetScoreZero() below through without a double-up game in the scene. That call
// uses it up, so later calls depend on CanDouble().
void DozevUvoradFeatureGameFinish::Play() {
    _SetBetScoreZero.Invoke(TotalScore());
    _IsDoubleGameOver = true;
    SetScoreZero();
    StartCoroutine(_Play());
}

void DozevUvoradFeatureGameFinish::SetScoreZero() {
    if (_IsDoubleGameOver) {
        _SetScoreZero.Invoke(TotalScore());
        _IsDoubleGameOver = false;
    } else if (_doubleGame && _doubleGame->CanDouble()) {
        _SetScoreZero.Invoke(TotalScore());
    }
}

// Runs at the start of _Play(), before its delay; a total of 0 raises no score effect.
void DozevUvoradFeatureGameFinish::OnRoutineStart() {
    const double total = TotalScore();
    if (total > 0) _OnScoreEffect.Invoke(total);
}

}  // namespace SlotModule
