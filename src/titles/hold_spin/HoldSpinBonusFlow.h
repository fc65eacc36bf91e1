// The hold-and-spin bonus flow of ZORadav and ZiriroDoror and its pay display.
//
// The flow player, given a main result with the bonus feature: shows the spin counters, sets the bonus
// machine up, starts one bonus spin per count (each answered by a spin of the bonus machine, which the
// scene reports back through IsBonusSpinStopState), ends when the stage's "times" runs out, shows the pay
// display, restores the result's feature entries and adds the stage's bonus total to its score once.
// ZORadav counts a first pass of the feature's spins and a second pass of the spins its time-add pick
// grants; ZiriroDoror counts its own spins left (the stage's LastTimes), reset to 3 when "times" reads 3.
//
// Every wait on a flag the scene sets is bounded (hold_spin::kHoldSpinWaitLimit): a display that never
// reports its end is logged and the bonus goes on. A bonus spin that the server refuses (the request
// layer has resent it and shown the refusal by then) ends the bonus with what it has won: a server that
// refuses every spin would otherwise keep the bonus spinning for good.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

template <class Self, class T>
class HoldSpinBonusGamePlayer : public MonoSingleton<Self> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- fields ----
    int32_t _reconnectBgRemainder = 0;
    int32_t _reconnectBgTotalTimes = 0;
    bool isBonusGamePlaying = false;  // ZiriroDoror: set and cleared by the bonus entry
    Response _CurrentFeatureGameResult;
    int32_t _featureId = 2;
    platform::Ref<platform::SceneObject> _HintEffectRoot;
    IntEvent _SetTotalTimes;
    IntEvent _SetCurrentTimes;
    Event<> _BonusGameInit;
    Event<> _OnTimeAddSelect;  // ZORadav only
    SlotModule_SlotsResponseEvent _OnScoreEffectPlay;
    Event<> _OnEffectDespawn;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    IntEvent _OnBonusStart;  // one bonus spin; the count shown as left
    double _OriLineTotalWin = 0;
    std::vector<SlotModule_FeatureGameResult> _OriFeatureGameResult;
    bool _ShouldBonusGameInit = false;
    bool _IsTimeAddSelectStop = false;
    bool _IsTimeSetStop = false;
    bool _IsBonusSpinStop = false;
    bool _IsSecBgSpin = false;
    bool _IsScoreEffectStop = false;
    bool _isBonusSpinRefused = false;  // the running bonus ends after the spin that was refused
    platform::Coroutine _Routine;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;  // longest wait on one of the flags above

    // ---- properties ----
    int32_t ReconnectBgRemainder() const { return _reconnectBgRemainder; }
    void ReconnectBgRemainder(int32_t v) { _reconnectBgRemainder = v; }
    int32_t ReconnectBgTotalTimes() const { return _reconnectBgTotalTimes; }
    void ReconnectBgTotalTimes(int32_t v) { _reconnectBgTotalTimes = v; }
    bool IsBonusGamePlaying() const { return isBonusGamePlaying; }
    void IsBonusGamePlaying(bool v) { isBonusGamePlaying = v; }
    bool ShouldBonusGameInit() const { return _ShouldBonusGameInit; }
    const std::vector<SlotModule_FeatureGameResult>& OriFeatureGameResult() const { return _OriFeatureGameResult; }
    Response CurrentResponse() {
        if (_CurrentFeatureGameResult) return _CurrentFeatureGameResult;
        if (!GameProxy::IsExist() || !T::Stage::IsExist()) return {};
        _CurrentFeatureGameResult = T::Stage::Instance()->ExitSlotType() != SlotType::MainGame
                                        ? GameProxy::Instance()->SlotModule_FreeGameResponse()
                                        : GameProxy::Instance()->SlotModule_Response();
        return _CurrentFeatureGameResult;
    }

    // ---- the chain ----
    void Play(Response response) {
        if (!response) return;
        if (_Routine.isRunning()) return;  // a bonus is under way
        const bool bonus = std::any_of(response->FeatureGameResult.begin(), response->FeatureGameResult.end(),
                                       [this](const SlotModule_FeatureGameResult& f) {
                                           return f.FeatureID == (T::kZiriroDoror ? _featureId : 2);
                                       });
        if (!bonus) {
            _OnPass.Invoke(response);
            return;
        }
        _Routine = this->StartCoroutine(FlowRoutine(std::move(response)));
    }
    void Play() {
        if (!GameProxy::IsExist()) return;
        const bool main =
            !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
        Play(main ? GameProxy::Instance()->SlotModule_Response()
                  : GameProxy::Instance()->SlotModule_FreeGameResponse());
    }
    // The bonus machine becomes current; it spins for free while the bonus runs.
    void BonusGameIntoInit() {
        if (RandEngineProxy::IsExist() && T::Stage::IsExist())
            RandEngineProxy::Instance()->GameSlotType(T::Stage::Instance()->IntoSlotType());
        if (T::Machine::IsExist()) {
            machineWasFree_ = T::Machine::Instance()->FreeSpin();
            T::Machine::Instance()->FreeSpin(true);
        }
    }
    void BonusGameExit() {
        if (RandEngineProxy::IsExist() && T::Stage::IsExist())
            RandEngineProxy::Instance()->GameSlotType(T::Stage::Instance()->ExitSlotType());
        if (T::Machine::IsExist()) T::Machine::Instance()->FreeSpin(machineWasFree_);
        _CurrentFeatureGameResult.reset();
        _IsTimeSetStop = false;
        _IsScoreEffectStop = false;
        _IsSecBgSpin = false;
    }
    void RevertFeatureGameResult(const Response& response) {
        if (!response) return;
        std::vector<SlotModule_FeatureGameResult> kept;
        if (_OriFeatureGameResult.size() == 1 && _OriFeatureGameResult.front().FeatureID == 2) {
            kept.clear();  // the bonus alone: no feature remains
        } else {
            for (const auto& f : _OriFeatureGameResult)
                if (f.FeatureID != 2) kept.push_back(f);
        }
        response->FeatureGameResult = std::move(kept);
        const double win = T::Stage::IsExist() ? static_cast<double>(T::Stage::Instance()->win()) : 0.0;
        response->CurrentScore = _OriLineTotalWin + win;
    }
    bool CheckCurrentTimes() {
        if (!T::Stage::IsExist()) return true;
        auto* stage = T::Stage::Instance();
        if (stage->Times() < 1) return true;
        if constexpr (T::kZiriroDoror) {
            if (stage->Times() == 3) {
                _IsTimeSetStop = false;
                stage->LastTimes(3);
                _SetCurrentTimes.Invoke(3);
            }
        }
        return false;
    }

    // The server refused the bonus spin under way (the backend's error event): no answer comes for it, so
    // the bonus goes straight on to its pay display with what the stage holds.
    void BonusSpinRefused() {
        if (!_Routine.isRunning()) return;
        _isBonusSpinRefused = true;
        _IsBonusSpinStop = true;
    }

    // ---- flags set by the scene ----
    void ShouldBonusGameInitState(bool v) { _ShouldBonusGameInit = v; }
    void IsTimeSetStopState(bool v) { _IsTimeSetStop = v; }
    void IsTimeAddSelectStopState(bool v) { _IsTimeAddSelectStop = v; }
    void IsBonusSpinStopState(bool v) { _IsBonusSpinStop = v; }
    void IsScoreEffectStopState(bool v) { _IsScoreEffectStop = v; }

  private:
    int32_t FeatureSum(const Response& r) const { return hold_spin::FeaturePlays(r.get(), _featureId); }
    platform::Routine WaitFlag(bool& flag, const char* what) {
        bool* f = &flag;
        co_await hold_spin::WaitBounded([f] { return *f; }, _WaitLimit,
                                        std::string(T::kName) + "_BonusGamePlayer: " + what);
    }
    platform::Routine BonusSpin() {
        _IsBonusSpinStop = false;
        int32_t n = 0;
        if constexpr (T::kZiriroDoror) {
            auto* stage = T::Stage::Instance();
            stage->LastTimes(stage->LastTimes() - 1);
            n = stage->LastTimes() + 1;
        } else {
            if (!_IsSecBgSpin) {
                n = FeatureSum(CurrentResponse());
                _IsSecBgSpin = true;
            } else {
                n = T::Stage::IsExist() ? T::Stage::Instance()->Times() : 0;
            }
        }
        _OnBonusStart.Invoke(n - 1);
        co_await WaitFlag(_IsBonusSpinStop, "the bonus spin");
    }
    platform::Routine FlowRoutine(Response response) {
        _OriLineTotalWin = 0;
        _isBonusSpinRefused = false;
        const int32_t sum = FeatureSum(response);
        const bool local =
            !SlotsMachine::IsExist() || SlotsMachine::Instance()->GetBackendType() != BackendType::Server;
        int32_t total = sum, shown = sum;
        const int32_t remainder = _reconnectBgRemainder;
        if (!local) {
            total = _reconnectBgTotalTimes >= 1 ? _reconnectBgTotalTimes : sum;
            shown = _reconnectBgRemainder >= 1 ? _reconnectBgRemainder : sum;
            _reconnectBgRemainder = 0;
            _reconnectBgTotalTimes = 0;
        }
        int32_t plays = sum;
        if constexpr (T::kZiriroDoror) {
            if (T::Stage::IsExist()) T::Stage::Instance()->LastTimes(local || remainder < 1 ? sum : remainder);
        }
        _OriFeatureGameResult = response->FeatureGameResult;
        _OriLineTotalWin = response->CurrentScore;
        _CurrentFeatureGameResult = response;  // the triggering result, whatever the bonus spins store
        _IsTimeSetStop = false;
        _SetTotalTimes.Invoke(total);
        _SetCurrentTimes.Invoke(shown);
        co_await WaitFlag(_IsTimeSetStop, "the spin counters");
        _BonusGameInit.Invoke();
        _ShouldBonusGameInit = false;
        Debug::Log("第一次BG SPIN流程開始");

        if constexpr (T::kZiriroDoror) {
            while (T::Stage::IsExist() && T::Stage::Instance()->LastTimes() > 0) {
                co_await BonusSpin();
                if (_isBonusSpinRefused || CheckCurrentTimes()) break;
                co_await WaitFlag(_IsTimeSetStop, "the spin counters");
            }
            Debug::Log("第一次BG SPIN流程結束");
        } else {
            for (int32_t i = plays; i > 0;) {
                co_await BonusSpin();
                if (_isBonusSpinRefused || CheckCurrentTimes()) {
                    plays = 0;
                    break;
                }
                --i;
                --plays;
            }
            Debug::Log("第一次BG SPIN流程結束");
            const int32_t added = !_isBonusSpinRefused && T::Stage::IsExist() ? T::Stage::Instance()->Added_Times() : 0;
            if (added > 0) {
                _IsTimeAddSelectStop = false;
                _IsTimeSetStop = false;
                _OnTimeAddSelect.Invoke();
                co_await WaitFlag(_IsTimeAddSelectStop, "the time-add pick");
                AnswerValue::Add(total, added, "the bonus spins in all");
                AnswerValue::Add(plays, added, "the bonus spins to play");
                _SetTotalTimes.Invoke(total);
                _SetCurrentTimes.Invoke(added);
                co_await WaitFlag(_IsTimeSetStop, "the spin counters");
                for (int32_t i = plays; i > 0; --i) {
                    co_await BonusSpin();
                    if (_isBonusSpinRefused || CheckCurrentTimes()) break;
                }
            }
        }
        _IsScoreEffectStop = false;
        _OnScoreEffectPlay.Invoke(CurrentResponse());
        co_await WaitFlag(_IsScoreEffectStop, "the bonus pay display");

        _Routine = {};
        RevertFeatureGameResult(response);
        _OnEffectDespawn.Invoke();
        platform::Ref<platform::SceneObject> root = _HintEffectRoot;
        co_await hold_spin::WaitBounded(
            [root] {
                if (!root) return true;
                for (auto* e : root->template GetComponentsInChildren<AnimationEffect>(false))
                    if (e->isActiveAndEnabled()) return false;
                return true;
            },
            _WaitLimit, std::string(T::kName) + "_BonusGamePlayer: the hint effects");
        _OnStop.Invoke(response);
    }

    bool machineWasFree_ = false;
};

template <class Self, class T>
class HoldSpinBonusGamePayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    Event<> _AllBonusWin, _AllBonusWinStop;
    Event<> _OnStart;
    Event<> _OnScoreInit;
    IntEvent _OnScorePlay;  // one cell's amount (64-bit amounts pass as their clamp; see LongScorePlay)
    LongEvent _OnScorePlayLong;
    IntEvent _OnLightStart;
    DoubleEvent _OnTotalWinStart;
    Event<> _OnTotalWinStop;  // ZORadav only
    SlotModule_SlotsResponseEvent _OnStop;
    float _IsAllBonusWinWaitSec = 0;
    float _LightSpeed = 0;
    float _BGTotalWinShowTimes = 3;  // ZORadav only
    std::vector<platform::Ref<platform::SceneObject>> _LightRoot;
    std::vector<platform::Ref<platform::Animator>> _LightAnimatorRoot;
    bool _IsTotalWinEffectStop = false;
    bool _IsExplodEffectStop = false;
    bool _IsSecEffectStart = false;
    bool IsFirstScoreSet = false;
    platform::Coroutine _Routine;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;

    void Player(Response Response) { _Routine = this->StartCoroutine(Display(std::move(Response))); }
    // The amount of cell `index`: money below roll 2, the jackpot amount from 2 on; 0 for a cell past
    // the end of its list. Raised on both the 32-bit event (clamped) and the 64-bit one.
    void ScorePlay(int32_t index) {
        if (!T::Stage::IsExist()) return;
        if (IsFirstScoreSet) {
            IsFirstScoreSet = false;
            _OnScoreInit.Invoke();
        }
        auto* stage = T::Stage::Instance();
        const int32_t roll = stage->RollAt(index);
        const int64_t amount = !hold_spin::IsItemRoll(roll) ? 0
                               : roll < 2                   ? stage->PrizeAt(index)
                                                            : stage->JpPrizeAt(index).value_or(0);
        _OnScorePlay.Invoke(AnswerValueHeld<int32_t>(amount));
        _OnScorePlayLong.Invoke(amount);
    }
    void IsExplodEffectStopState(bool v) { _IsExplodEffectStop = v; }
    void IsTotalWinEffectStopState(bool v) { _IsTotalWinEffectStop = v; }

  private:
    platform::Routine WaitFlag(bool& flag, const char* what) {
        bool* f = &flag;
        co_await hold_spin::WaitBounded([f] { return *f; }, _WaitLimit,
                                        std::string(T::kName) + "_BonusGamePayResultPlayer: " + what);
    }
    void Light(size_t i, bool withAmount) {
        if (i < _LightRoot.size() && _LightRoot[i]) _LightRoot[i]->SetActive(true);
        if (i < _LightAnimatorRoot.size() && _LightAnimatorRoot[i]) {
            _LightAnimatorRoot[i]->SetFloat("Speed", _LightSpeed);
            _LightAnimatorRoot[i]->SetTrigger("Start");
        }
        if (withAmount) _OnLightStart.Invoke(static_cast<int32_t>(i));
    }
    void Off(size_t i) {
        if (i < _LightRoot.size() && _LightRoot[i]) _LightRoot[i]->SetActive(false);
    }
    platform::Routine Display(Response response) {
        std::vector<int32_t> roll;
        if (T::Stage::IsExist() && T::Stage::Instance()->Roll()) roll = *T::Stage::Instance()->Roll();
        const bool all = !roll.empty() && std::all_of(roll.begin(), roll.end(), hold_spin::IsItemRoll);
        IsFirstScoreSet = true;
        if (all) {
            _AllBonusWin.Invoke();
            co_await platform::WaitForSeconds{_IsAllBonusWinWaitSec};
            _AllBonusWinStop.Invoke();
        }
        _OnStart.Invoke();
        for (size_t i = 0; i < roll.size(); ++i) {
            _IsExplodEffectStop = false;
            if ((roll[i] == 1 && !all) || (roll[i] >= 2 && hold_spin::IsItemRoll(roll[i]))) {
                Light(i, true);
                co_await WaitFlag(_IsExplodEffectStop, "a cell light");
                Off(i);
            } else if (roll[i] == 1 && all) {
                _IsSecEffectStart = false;
                Light(i, false);
                co_await WaitFlag(_IsExplodEffectStop, "a cell light");
                _IsExplodEffectStop = false;
                _IsSecEffectStart = true;
                Light(i, true);
                co_await WaitFlag(_IsExplodEffectStop, "a cell light");
                Off(i);
            }
        }
        _IsTotalWinEffectStop = false;
        _OnTotalWinStart.Invoke(T::Stage::IsExist() ? static_cast<double>(T::Stage::Instance()->win()) : 0.0);
        if constexpr (!T::kZiriroDoror) {
            co_await platform::WaitForSeconds{_BGTotalWinShowTimes};
            _OnTotalWinStop.Invoke();
        }
        co_await WaitFlag(_IsTotalWinEffectStop, "the bonus total");
        _Routine = {};
        _OnStop.Invoke(response);
    }
};

}  // namespace SlotModule
