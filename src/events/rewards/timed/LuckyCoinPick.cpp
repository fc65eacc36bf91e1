/*
 * Sends the player's coin choice to the server, checks and converts the answer, and hands it on as
 * one pick record for the presentation to show. The presentation fans that record out to texts,
 * events and animators, and raises its exit event once the pick's last animation state is left.
 * Its points row and prize live in a stored record under the lobby's own key, loaded by Initialize
 * and written back on destruction. Separate coroutines fly a coin to its target and wait out its
 * selection animation.
 */
#include "events/rewards/timed/LuckyCoinPick.h"

#include <cmath>
#include <optional>

#include "events/rewards/RewardJson.h"
#include "events/rewards/timed/LobbyLuckyCoin.h"
#include "events/rewards/timed/LuckyCoinTimer.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- the request ----

void LuckyCoinRequest::PickUpCoin(int32_t index) {
    // The flag is set before the coroutine starts and cleared by it one frame later, so it spans
    // the frame of the tap, not the whole request.
    if (_picking) return;
    _picking = true;
    StartCoroutine(PickRoutine(index));
}

// Without a requester nothing is sent and neither the success nor the failure event follows, but
// the flag is still released on the next frame. The callbacks hold their own reference and test
// it, because the answer may arrive well after this routine has ended.
platform::Routine LuckyCoinRequest::PickRoutine(int32_t index) {
    if (_rpcRequester) {
        platform::Ref<LuckyCoinRequest> self = this;
        _rpcRequester->Request(
            kPickPath, "POST", Json{{"choice", std::to_string(index)}}, Json::object(),
            [self, index](const Json& answer) {
                if (self) self->SetPick(index, answer);
            },
            [self](const ErrorInfo&) {
                if (self) self->_requestFail.Invoke();
            });
    }
    co_await platform::NextFrame{};
    _picking = false;
}

// Every number is read and checked before the first event, so a listener sees either a lone
// failure or the full sequence of selected index, pick info and success. For a total of 1250, a
// default of 1000 and a bonus of 0.25, the record carries a value of 250 and a bonus of 25.
void LuckyCoinRequest::SetPick(int32_t index, const Json& answer) {
    // chips or a bonus that are there but no number that fits, or that do not fit together: the pick is
    // taken as failed, before any coin turns
    LuckyCoinPickInfo info;
    // Both stay empty when any read in the chain fails, so the single test below covers unreadable
    // fields as well as results that do not fit.
    std::optional<double> bonus, value;
    if (AnswerValue::ReadOr(answer, "chipTotal", 0.0, info.chipTotal) &&
        AnswerValue::ReadOr(answer, "chipDefault", 0.0, info.chipDef) &&
        AnswerValue::ReadOr(answer, "chipBonus", 0.0, info.chipBonus) &&
        AnswerValue::ReadOr(answer, "vip", int32_t(0), info.vip)) {
        bonus = AnswerValue::Product(info.chipBonus, 100.0);
        value = AnswerValue::Difference(info.chipTotal, info.chipDef);
    }
    if (!bonus || !value) {
        _requestFail.Invoke();
        return;
    }
    info.chipBonus = *bonus;
    info.chipValue = *value;
    _selectCoinIndex.Invoke(index);
    info.pickIndex = index;
    // An answer without a result list keeps the record's five empty strings, which blank the coin
    // texts. Entries may be numbers or text; both end up as text.
    if (const Json* results = S::List(answer, "result")) {
        info.results.clear();
        for (const auto& r : *results) info.results.push_back(RewardJson::Text(r));
    }
    info.chip = AnswerValue::Read<double>(answer, "chip");
    _OnLuckyCoinPickInfoEvent.Invoke(info);
    _requestSuccess.Invoke();
}

// ---- the presentation ----

void LuckyCoinManager::AnimatorInt(platform::Animator* animator, const char* name, int32_t value) {
    if (animator && animator->hasController()) animator->SetInteger(name, value);
}

// A new value is a fraction again, so the flag is reset to let the next AddVipPlus convert it.
void LuckyCoinManager::VipBonus(double value) {
    _vipBonus = value;
    _vipPlusApplied = false;
}

void LuckyCoinManager::Initialize() {
    if (auto stored = PlayerPrefsUtility::LoadData<LuckyCoinData>(LobbyLuckyCoinManager::kDataName))
        _luckyCoinData = *stored;
    _OnPlay.Invoke();
}

// Stops at the shorter of the two lists; texts beyond the given values keep what they show.
void LuckyCoinManager::SetChip(const std::vector<std::string>& array) {
    for (size_t i = 0; i < _coinArray.size() && i < array.size(); ++i)
        if (_coinArray[i]) _coinArray[i]->setText(array[i]);
}

void LuckyCoinManager::SetRequestInfo(const LuckyCoinPickInfo& info) {
    _OnEnableChip.Invoke();
    platform::Ref<LuckyCoinManager> self = this;
    _LuckyCoinExit = _luckyCoinAni ? _luckyCoinAni->GetBehaviour<LuckyCoinExit>() : nullptr;
    if (_LuckyCoinExit) {
        // The behaviour stays on the state machine between picks, so the old listener is removed
        // first; otherwise a second pick would raise the exit event twice.
        _LuckyCoinExit->OnExitEvent.RemoveAllListeners();
        _LuckyCoinExit->OnExitEvent.AddListener([self] {
            if (self) self->ExitLuckyCoin();
        });
    }
    SetChip(info.results);
    _OnChipDef.Invoke(info.chipDef);
    _OnChipTotal.Invoke(info.chipTotal);
    _OnChipBonus.Invoke(info.chipBonus);
    _OnBounsValue.Invoke(info.chipValue);
    _OnVip.Invoke(info.vip);
    AnimatorInt(_luckyCoinAni.get(), "Target", info.pickIndex);
    if (_luckyCoinAni && _luckyCoinAni->hasController()) _luckyCoinAni->SetTrigger("Click");
    for (size_t i = 0; i < _coinAni.size(); ++i) {
        // Picks count from 1 and the vector from 0: pick 2 sets Choose to 1 on element 1 and to 0
        // on the rest. Choose is set before the Click trigger so that a transition testing both
        // sees the new value.
        AnimatorInt(_coinAni[i].get(), "Choose", info.pickIndex == static_cast<int32_t>(i) + 1 ? 1 : 0);
        if (_coinAni[i] && _coinAni[i]->hasController()) _coinAni[i]->SetTrigger("Click");
    }
    _totalChip = info.chipTotal;
}

void LuckyCoinManager::PlayCoinAnimation(int32_t index) {
    // The lower bound is checked first, so a negative index never reaches the unsigned cast.
    if (index < 1 || static_cast<size_t>(index) > _coinAni.size()) return;
    platform::Animator* coin = _coinAni[static_cast<size_t>(index - 1)].get();
    AnimatorInt(coin, "Choose", 1);
    if (coin && coin->hasController()) coin->SetTrigger("Click");
}

void LuckyCoinExit::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo&, int) {
    OnExitEvent.Invoke();
}

void LuckyCoinExit::Register() {
    platform::StateMachineBehaviourRegistry::Register<LuckyCoinExit>(kTypeName);
}

// The percent replaces the fraction in _vipBonus itself: after VipBonus(0.25) and this call, the
// getter returns 25.
void LuckyCoinManager::AddVipPlus() {
    // the display's percent: a second call shows the same figure, not the figure times 100 again
    if (!_vipPlusApplied) {
        _vipBonus = std::trunc(_vipBonus * 100.0);
        _vipPlusApplied = true;
    }
    _OnVipPlus.Invoke(_vipBonus);
}

void LuckyCoinManager::ClearTimer() {
    PlayerPrefsUtility::SaveData(LuckyCoinTimer::LuckyCoinTimerData{}, LuckyCoinTimer::kTimerDataName);
}

// Empties the points row and records the win in memory only; it reaches storage in OnDestroy,
// where the next lobby visit can load it. The timer's record is overwritten at once, with a zero
// TimeStamp that means no count-down has started.
void LuckyCoinManager::AddResult() {
    ClearTimer();
    _luckyCoinData.CurrentPoint = 0;
    _luckyCoinData.Prize = _resultChip;
    _OnResult.Invoke(_resultChip);
}

void LuckyCoinManager::OnDestroy() {
    PlayerPrefsUtility::SaveData(_luckyCoinData, LobbyLuckyCoinManager::kDataName);
    Component::OnDestroy();
}

// ---- a flying coin ----

void CoinController::Play() {
    StartCoroutine(Fly());
}

// Moves in a straight line by frame count, not by time. The start is captured once, since
// measuring from the moving position would bend the even steps. With 60 frames, f = 30 is halfway
// and f = 60 is exactly the target, which stays up to the end of that frame before _OnStop. A
// count of zero or less is treated as 1.
platform::Routine CoinController::Fly() {
    platform::Transform* t = transform();
    const platform::Vector3 start = t->localPosition();
    _originPos = start;
    const float frames = _endFrameCount > 0 ? _endFrameCount : 1;
    for (int64_t f = 0;; ++f) {
        const float k = std::min(static_cast<float>(f) / frames, 1.0f);
        t->setLocalPosition(start + (_targetPos - start) * k);
        co_await platform::EndOfFrame{};
        if (static_cast<float>(f) >= frames) break;
    }
    _OnStop.Invoke();
}

void CoinController::Select() {
    StartCoroutine(Selected());
}

platform::Routine CoinController::Selected() {
    // Without an animator or controller the length stays 0, so _OnSelected is still raised after a
    // wait of no length.
    float length = 0;
    if (_animator && _animator->hasController()) length = _animator->GetCurrentAnimatorStateInfo(0).length;
    co_await platform::WaitForSeconds{length};
    _OnSelected.Invoke();
}
