/*
 * Cuts a win into stages and lets a pooled item play them while the balance display counts along.
 * The manager's Play works out the stages with CheckGate, fetches the item, hooks its listeners
 * onto the item's events and only then starts the item, because the first stage is already
 * announced inside that call. NextState plays one stage per call and keeps its place in
 * _currentStage. The item's OnEnd leads back to the manager, which writes the final balance and
 * returns the object to the pool.
 */
#include "slot/present/score/HighScoreEffectManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"

// ---- HighScoreEffectItem ----

void HighScoreEffectItem::Play(bool autoSkip, std::vector<ScoreTimesStruct> stages, const std::string& allKindTitle,
                               bool isGetJackpotWin) {
    OnInitial.Invoke();
    if (_SubAnimator) _SubAnimator->SetInteger("Layout", 0);
    if (!allKindTitle.empty()) {
        if (_SubAnimator) _SubAnimator->SetInteger("Layout", 1);
        _OpenAllKindTitle.Invoke(allKindTitle);
    }
    // Tested after the all-kind title, so when both are present both title events are raised, the
    // jackpot's last.
    if (isGetJackpotWin) {
        if (_SubAnimator) _SubAnimator->SetInteger("Layout", 1);
        _OpenJackpotWinTitle.Invoke();
    }
    _stages = std::move(stages);
    _currentStage = 0;
    _isSkip = false;
    _isInTheEndState = false;
    _isAutoSkip = autoSkip;
    // A pooled animator can still hold the flags and the trigger of an earlier win, which would
    // carry over into this one.
    if (_Animator) {
        _Animator->SetBool("EffectEnd", false);
        _Animator->SetBool("Skip", false);
        _Animator->ResetTrigger("ScoreEnd");
    }
    if (_Counter) {
        _Counter->Clear();
        _Counter->Skip(false);
    }
    NextState();
}

void HighScoreEffectItem::NextState() {
    // The call after the last stage ends here. With no stages at all, as for a win below the first
    // gate, Play itself arrives here at once.
    if (_currentStage >= static_cast<int32_t>(_stages.size())) {
        if (_Animator) _Animator->SetTrigger("ScoreEnd");
        return;
    }
    // A skip jumps over the stages in between: with 3 stages, _currentStage 1 becomes 2, which is
    // also the end state because 2 + 1 == 3.
    if (_isSkip) _currentStage = static_cast<int32_t>(_stages.size()) - 1;
    _isInTheEndState = _currentStage + 1 == static_cast<int32_t>(_stages.size());
    if (_isInTheEndState) StartCoroutine(AutoSkipWait());
    const ScoreTimesStruct stage = _stages[static_cast<size_t>(_currentStage)];
    // Advanced before any event is raised, and stage is a copy, so a listener that calls NextState
    // from within gets the following stage and not this one twice.
    ++_currentStage;
    // a stage's multiple or duration no float holds (a win of 1e300): the animator keeps its multiple, and
    // the stage counts at once, as one without a rate does
    if (const std::optional<float> times = AnswerValue::Float(stage.scoreTimesGate); times && _Animator)
        _Animator->SetFloat("ScoreTimes", *times);
    const float duration = AnswerValue::Float(stage.duration).value_or(0.0f);
    OnAddInfo.Invoke(stage.destinationScore, duration);
    if (_Counter) {
        _Counter->Duration(duration);
        _Counter->Play(stage.destinationScore);
    }
}

platform::Routine HighScoreEffectItem::AutoSkipWait() {
    co_await platform::WaitForSeconds{_AutoSkipInTheEndState};
    // Written as false too, which clears a value left from an earlier win.
    if (_Animator) _Animator->SetBool("AutoSkip", _isAutoSkip);
    co_await platform::NextFrame{};
}

void HighScoreEffectItem::Skip() {
    // Only a skip during the last stage sets EffectEnd. An earlier one leaves _isSkip behind,
    // which the next NextState turns into the jump to the last stage.
    if (_isInTheEndState && _Animator) _Animator->SetBool("EffectEnd", true);
    _isSkip = true;
    if (_Animator) _Animator->SetBool("Skip", true);
    if (_Counter) _Counter->Skip(true);
    OnSkipWashScore.Invoke();
}

// ---- HighScoreEffectManager ----

std::vector<ScoreTimesStruct> HighScoreEffectManager::Stages(const std::vector<::HighScoreStruct>& gates, double m,
                                                             double bet, double totalWin) {
    std::vector<ScoreTimesStruct> stages;
    for (const auto& gate : gates) {
        // The gates must be sorted by their minimum: the first one above m ends the loop, and
        // later ones are not looked at.
        if (m < gate.minScoreTimesGate) break;
        const bool full = gate.maxScoreTimesGate > 0 && m >= gate.maxScoreTimesGate;
        // a rate of 0 or less would make the stage endless: it counts at once
        const double rate = gate.runRate > 0 ? gate.runRate : 0;
        // With m 35 the gate {20, 50, 10} is not full: the span is 35 - 20 = 15 and the time 15 /
        // 10 = 1.5 s. With m 60 it is full: 50 - 20 = 30, so 3 s.
        const double span = (full ? gate.maxScoreTimesGate : m) - gate.minScoreTimesGate;
        stages.push_back({full ? gate.minScoreTimesGate + 0.0001 : m, full ? bet * gate.maxScoreTimesGate : totalWin,
                          rate > 0 ? span / rate : 0});
    }
    return stages;
}

const std::vector<ScoreTimesStruct>& HighScoreEffectManager::CheckGate(double totalWin) {
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0;
    // Without a bet the multiple is 0, so even a huge win leaves auto spin running as long as
    // StopAutoSpinWinScore is above 0.
    const double m = bet > 0 ? totalWin / bet : 0;
    _stages = Stages(HighScoreStruct, m, bet, totalWin);
    if (m >= StopAutoSpinWinScore && GameProxy::IsExist()) GameProxy::Instance()->AutoCurrentCount(0);
    return _stages;
}

void HighScoreEffectManager::Play(double totalWin, bool) {
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0;
    // the win's multiple of the bet in whole units: one past 32 bits stands at the largest, and one beyond 64
    // bits (a win of 1e300) raises no multiple
    const std::optional<int64_t> whole = bet > 0 ? AnswerValue::Whole(std::nearbyint(totalWin / bet)) : int64_t{0};
    // With the default rounding of nearbyint, a win of 3549.9 at a bet of 100 is 35.499 times and
    // raises 35; 34.5 times would go to the even 34.
    if (whole) {
        const int32_t multiple = AnswerValueHeld<int32_t>(*whole);
        _PlayStartEffect.Invoke(multiple);
        _SetBetMultiEffect.Invoke(multiple);
    }
    _isBigWinState = true;
    if (_InfoGold) {
        // Saved because the OnAddInfo listener below overwrites the display's duration at each
        // stage; the end handler puts it back.
        InitialInfoGoldDuration = _InfoGold->Duration();
        _InfoGold->Skip(false);
    }
    // Stage targets count from 0, so the value shown now is the base for all of them: from 10000,
    // a stage target of 2000 counts to 12000.
    const double start = _InfoGold ? _InfoGold->GetCurrentValue() : 0;
    const double end =
        ServerPlatformBackend && ServerPlatformBackend->Gold() ? *ServerPlatformBackend->Gold() : start + totalWin;
    // Has to run before autoSkip is read below: a win that ends auto spin has set the count to 0
    // by then, so its effect is not told to skip itself.
    CheckGate(totalWin);
    platform::SceneObject* object =
        GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(EffectName, _Parent.get(), _Parent.get())
                                  : nullptr;
    HighScoreEffectItem* item = object ? object->GetComponent<HighScoreEffectItem>() : nullptr;
    if (!item) {
        // no effect to show: the win is on the balance at once
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        _isBigWinState = false;
        if (_InfoGold) _InfoGold->Value(end);
        _Stop.Invoke();
        return;
    }
    _item = item;
    platform::Ref<platform::SceneObject> held = object;
    item->OnEnd.AddListener(this, [this, end, held] {
        _isBigWinState = false;
        if (_InfoGold) {
            _InfoGold->Skip(false);
            _InfoGold->Duration(InitialInfoGoldDuration);
            // Replaces whatever the stages counted to, which is less than the win when its
            // multiple lies above the maximum of a closed last gate.
            _InfoGold->Value(end);
        }
        // Each Play adds its own listeners, with its own start and end amounts; left on a reused
        // item, they would answer the next win as well.
        if (_item) {
            _item->OnEnd.RemoveAllListeners();
            _item->OnSkipWashScore.RemoveAllListeners();
            _item->OnAddInfo.RemoveAllListeners();
            _item->_ShowShareBtnEvent.RemoveAllListeners();
        }
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        _Stop.Invoke();
    });
    item->OnSkipWashScore.AddListener(this, [this] {
        if (_InfoGold) _InfoGold->Skip(true);
    });
    item->OnAddInfo.AddListener(this, [this, start](const double& delta, const float& duration) {
        if (!_InfoGold) return;
        _InfoGold->Duration(duration);
        _InfoGold->EffectType(1);
        _InfoGold->Play(start + delta);
    });
    item->_ShowShareBtnEvent.AddListener(this, [this] { _ShowShareBtnEvent.Invoke(); });
    const bool autoSkip = GameProxy::IsExist() && GameProxy::Instance()->AutoCurrentCount() > 0;
    item->Play(autoSkip, _stages, AllPlateTitle(), JackpotTitle());
}

bool HighScoreEffectManager::JackpotTitle() {
    // The response outlives its spin, so the spinning state is asked too; otherwise a jackpot
    // already paid would title a later effect.
    if (!SceneCheck::CheckIsSlotSpinningState(true) || !GameProxy::IsExist()) return false;
    const auto& main = GameProxy::Instance()->SlotModule_Response();
    return main && main->JackpotPayResult.Score > 0;
}

std::string HighScoreEffectManager::AllPlateTitle() {
    if (!ServerPlatformBackend) return {};
    std::string title;
    const int32_t plate = ServerPlatformBackend->MaxAllPlate();
    // Kinds outside 1 to 254 skip the lookup and its error log, but are still reset to 0 below, so
    // that no kind reaches the next win.
    if (plate >= 1 && plate <= 254) {
        std::string key;
        if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_Parameter)
            for (const auto& row : RandEngineProxy::Instance()->_Parameter->KindOfKindTable())
                if (row.KindID == plate) {
                    key = row.ShowText;
                    break;
                }
        // the text comes with its backslash-n pairs as line breaks
        title = MultilanguageManager::GetAllPlateMultiLanguageData(key);
        if (title.empty()) Debug::LogError("All Plate is Not Found :  _Key : [" + key + "]");
    }
    ServerPlatformBackend->MaxAllPlate(0);
    return title;
}

void HighScoreEffectManager::SkipTheHighScoreEffect() {
    // _item stays set after the effect has ended, so the flag and not the reference tells whether
    // there is something to skip.
    if (_isBigWinState && _item) _item->Skip();
}
