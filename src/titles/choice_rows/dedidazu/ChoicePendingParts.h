// The pending choices of the choose-your-free-game titles: free games can win further choices (the
// result value HitTimes of the title's store); a counter drum shows them, a flying effect adds one, and
// at the end of a series of free games the title goes back to the choice screen while choices remain,
// else back to the main game. One code for both titles, each with its own classes:
//
//   ChoiceScatterCountEvent<Store, AddPlayer>   animation events of the counter and of the flying effect
//   ChoiceFreeGameTimesController<Store, Count> the counter and the routing after a series
//   ChoiceFreeGameAddPlayer<Self, Count, Times>     the spin-chain player of a won choice (FeatureID 3)
//
// Waits on effects and on the drum's idle state are bounded (_MaxWaitSeconds): an effect that never
// stops, or a drum without its idle state, hands the result on after that time instead of holding the
// chain for good.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/BoundedWait.h"

namespace SlotModule {

template <class Store, class AddPlayer>
class ChoiceScatterCountEvent : public platform::Component {
  public:
    ChoiceScatterCountEvent() {
        RegisterMessage("CheckZero", [this] { CheckZero(); });
        RegisterMessage("Change", [this] { Change(); });
        RegisterMessage("Spawn", [this] { Spawn(); });
        RegisterMessage("PlayAudio", [this] { PlayAudio(); });
        RegisterMessage("PlayAudioBoolSet", [this](const platform::MessageArg& arg) {
            const int* v = std::get_if<int>(&arg);
            PlayAudioBoolSet(v && *v != 0);
        });
    }

    // ---- scene data and state ----
    platform::Ref<platform::Text> Text;
    platform::Ref<platform::AudioSource> AudioSource;
    bool PlayAudioBool = true;
    platform::Ref<AddPlayer> _freeGameAddPlayer;
    void FreeGameAddPlayer(AddPlayer* player) { _freeGameAddPlayer = player; }

    // ---- animation events ----
    void CheckZero() {
        if (Store::HitTimes == 0 && sceneObject()) sceneObject()->SetActive(false);
    }
    void Change() {
        if (Text) Text->setText(std::to_string(Store::HitTimes));
    }
    void Spawn() {
        if (_freeGameAddPlayer) _freeGameAddPlayer->FlyStopEvent();
    }
    void PlayAudio() {
        if (PlayAudioBool && AudioSource) AudioSource->Play();
    }
    void PlayAudioBoolSet(bool Value) { PlayAudioBool = Value; }
};

template <class Store, class CountEvent>
class ChoiceFreeGameTimesController : public platform::Component {
  public:
    // ---- state shared by all instances: the pending choices as last shown ----
    inline static int32_t Times = 0;

    // ---- scene data ----
    platform::Ref<platform::SceneObject> _Object;  // the counter drum (animator, CountEvent)
    platform::Ref<platform::Text> _Text;
    Event<> _OnFinish_M;    // back to the main game
    Event<> _OnFinish_S;    // back to the choice screen
    Event<> _GotoFreeGame;  // on to the next free game
    platform::Coroutine _Coroutine;

    // ---- operations bound in scene data ----
    void TimesCheck(int32_t time) {
        if (_Object) _Object->SetActive(time > 0);
        if (_Text) _Text->setText(std::to_string(time));
        Times = time;
    }
    void CheckTimes() {
        Times = Store::HitTimes;
        TimesCheck(Times);
    }
    void CheckGoTo() {
        TimesCheck(Store::HitTimes);
        const int32_t total = GameProxy::IsExist() ? GameProxy::Instance()->FreeGameTotalCount() : 0;
        if (total < 1) {
            SelectScene(0);
        } else {
            _GotoFreeGame.Invoke();
        }
    }
    void SelectScene(float waitSec) {
        if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
        if (Times < 1) {
            _Coroutine = {};
            _OnFinish_M.Invoke();
            return;
        }
        _Coroutine = StartCoroutine(SceneRoutine(waitSec));
    }
    void TimesSub() {
        if (Times <= 0) return;
        Store::HitTimes -= 1;
        Times -= 1;
        if (auto* count = CountOnObject()) count->PlayAudioBool = false;
        if (auto* animator = AnimatorOnObject()) animator->SetTrigger("Change");
    }
    void TimesAdd() {
        Times = Store::HitTimes;
        if (Times == 1) {
            if (_Object) _Object->SetActive(true);
            if (_Text) _Text->setText(std::to_string(Times));
            if (auto* animator = AnimatorOnObject()) animator->SetTrigger("Spawn");
        } else if (auto* animator = AnimatorOnObject()) {
            animator->SetTrigger("Change");
        }
    }

  private:
    platform::Routine SceneRoutine(float waitSec) {
        co_await platform::WaitForSeconds{waitSec};
        _OnFinish_S.Invoke();
        co_await platform::NextFrame{};
        _Coroutine = {};
    }
    CountEvent* CountOnObject() const { return _Object ? _Object->template GetComponent<CountEvent>() : nullptr; }
    platform::Animator* AnimatorOnObject() const {
        return _Object ? _Object->template GetComponent<platform::Animator>() : nullptr;
    }
};

template <class Derived, class CountEvent, class TimesController>
class ChoiceFreeGameAddPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr const char* kDrumIdleState = "A_Drum_Idle";

    // ---- scene data and state ----
    platform::Ref<platform::Transform> _EffectPos;
    platform::Ref<platform::Transform> _EffectRoot;
    std::string _WildFreeSpinEffect;
    platform::Ref<TimesController> FGTC;
    float _MaxWaitSeconds = 10;  // the longest wait on the effect and on the drum's idle state
    Event<> _FlyStop;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    platform::Coroutine _Coroutine;

    // ---- the player ----
    void Play() { Play(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr); }
    void Play(Response response) {
        if (!response) return;
        bool won = false;
        for (const auto& f : response->FeatureGameResult) won = won || f.FeatureID == 3;
        if (!won) {
            _OnPass.Invoke(response);
            return;
        }
        _Coroutine = StartCoroutine(AddRoutine(std::move(response)));
    }
    // Called by the flying effect's count event when it reaches the drum.
    void FlyStopEvent() { _FlyStop.Invoke(); }

  private:
    platform::Routine AddRoutine(Response r) {
        auto stopped = std::make_shared<bool>(false);
        Effect* effect = EffectPool::IsExist() ? EffectPool::Instance()->GetEffect(_WildFreeSpinEffect,
                                                                                   _EffectPos.get(), _EffectRoot.get())
                                               : nullptr;
        if (!effect) {
            Debug::LogError("ChoiceFreeGameAddPlayer: no effect \"" + _WildFreeSpinEffect +
                            "\"; the choice is not shown");
            *stopped = true;
        } else {
            effect->OnStop().AddListener(this, [stopped] { *stopped = true; });
            if (auto* count = effect->template GetComponent<CountEvent>())
                count->FreeGameAddPlayer(static_cast<Derived*>(this));
            effect->Play();
        }
        bool held = false;
        co_await SlotBoundedWait([stopped] { return *stopped; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("ChoiceFreeGameAddPlayer: the effect did not stop in time");
        co_await SlotBoundedWait([this] { return DrumIsIdle(); }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("ChoiceFreeGameAddPlayer: the counter drum did not come back to its idle state");
        _Coroutine = {};
        _OnStop.Invoke(r);
    }
    bool DrumIsIdle() const {
        if (!FGTC || !FGTC->sceneObject()) return true;
        platform::Transform* t = FGTC->sceneObject()->transform();
        if (!t || t->childCount() < 1) return true;
        platform::Transform* child = t->GetChild(0);
        auto* animator =
            child && child->sceneObject() ? child->sceneObject()->template GetComponent<platform::Animator>() : nullptr;
        if (!animator) return true;
        return animator->GetCurrentAnimatorStateInfo(0).IsName(kDrumIdleState);
    }
};

}  // namespace SlotModule
