/*
 * Shows given wilds through two separate entries, WildPlay for the expand effects and AllWildPlay
 * for the wide one. Each counts the flagged reels first and either raises its skip event, _OnPass
 * or _OnContinue, or runs a routine from _OnStart to _OnStop. Both routines end in _Stop, which
 * holds the final pause, and the same response travels through every event. ChangeFinalReel works
 * at once and apart from these routines.
 */
#include "classic_slot/titles/WildPlayControl.h"

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Transform.h"

namespace {

constexpr float kWildPlayNothingWait = 0.5f;  // the pause before passing a spin without wild columns
constexpr size_t kWildPlayColumns = 5;

// Any nonzero entry counts as one, whatever its size: {0, 2, 1, 0, 0} gives 2. Entries past the
// fifth are ignored.
int32_t WildPlayFlags(const std::optional<std::vector<int32_t>>& list) {
    int32_t n = 0;
    if (!list) return 0;
    for (size_t i = 0; i < kWildPlayColumns && i < list->size(); ++i) n += (*list)[i] != 0 ? 1 : 0;
    return n;
}

Effect* WildPlayEffectUnder(const std::string& name, platform::Transform* parent) {
    if (name.empty() || !parent || !EffectPool::IsExist()) return nullptr;
    Effect* effect = EffectPool::Instance()->GetEffect(name, parent, parent);
    if (effect) effect->transform()->setLocalPosition(platform::Vector3{});
    return effect;
}

}  // namespace

int32_t WildPlayControl::GetNormalWildReelCount(const SlotsResponse& response) {
    return WildPlayFlags(response.GiveWildIndices);
}

int32_t WildPlayControl::GetWildReelCount(const SlotsResponse& response) {
    return WildPlayFlags(response.GiveWildIndices) + WildPlayFlags(response.GiveWildIndices2);
}

void WildPlayControl::WildPlay(Response response) {
    if (response) _Coroutine = StartCoroutine(_Play(std::move(response)));
}

platform::Routine WildPlayControl::_Play(Response response) {
    // The second list is not looked at here, and this path raises neither _OnStart nor _OnStop.
    if (GetNormalWildReelCount(*response) == 0) {
        co_await platform::WaitForSeconds{kWildPlayNothingWait};
        _OnPass.Invoke(response);
        co_return;
    }
    _OnStart.Invoke(response);
    // The handle is dropped while the routine goes on, so _Coroutine does not tell whether the
    // play has ended.
    _Coroutine = {};
    ClassicLiveEffects live;
    for (size_t p = 0; p < 3 && p < response->WildPosInRow.size(); ++p) {
        const int32_t v = response->WildPosInRow[p];
        // A value of -1 marks a position without a wild.
        if (v == -1 || p >= _WildObjPos.size() || _ExpandEffectName.empty()) continue;
        // The remainder of a negative number is negative in C++, so 3 is added before the second
        // remainder: 7 gives row 1, and -2 gives row 1 as well.
        const size_t row = static_cast<size_t>(((v % 3) + 3) % 3);
        if (row >= _ExpandEffectName.size()) continue;
        Effect* effect = WildPlayEffectUnder(_ExpandEffectName[row], _WildObjPos[p].get());
        if (!effect) continue;
        live.Track(effect, this);
        effect->Play();
    }
    if (_LoopDuration > 0) co_await platform::WaitForSeconds{_LoopDuration};
    _OnChange.Invoke(response);
    // _OnChange has already gone out while effects may still be running; _OnStop has to wait for
    // the tracked ones.
    co_await platform::WaitUntil{[live] { return live.Empty(); }};
    co_await _Stop(response);
}

void WildPlayControl::AllWildPlay(Response response) {
    if (!response) return;
    // Both lists are added up: two flags and one flag make 3 and play the wide effect, while a sum
    // of 2 continues.
    if (GetWildReelCount(*response) <= 2) {
        _OnContinue.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(_AllWildPlay(std::move(response)));
}

platform::Routine WildPlayControl::_AllWildPlay(Response response) {
    _OnStart.Invoke(response);
    _Coroutine = {};
    _OnAllWildPlay.Invoke(response);
    // This effect is not tracked, so the two durations alone decide when _OnStop comes.
    if (Effect* effect = WildPlayEffectUnder(_AllWideEffectName, _AllWideObjPos.get())) effect->Play();
    if (_LoopDuration > 0) co_await platform::WaitForSeconds{_LoopDuration};
    co_await _Stop(response);
}

void WildPlayControl::WildStop(Response response) {
    // This starts a routine of its own and leaves a running play untouched.
    if (response) StartCoroutine(_Stop(std::move(response)));
}

platform::Routine WildPlayControl::_Stop(Response response) {
    if (_FinalDuration > 0) co_await platform::WaitForSeconds{_FinalDuration};
    _OnStop.Invoke(response);
}

void WildPlayControl::ChangeFinalReel(Response response) {
    if (!response || !response->FinalWindowSymbolAndAttachementRanks) return;
    const auto& ranks = *response->FinalWindowSymbolAndAttachementRanks;
    const auto window = ClassicWindowSymbols();
    // Only the rank is written, and the shorter of the two lists sets the end.
    for (size_t i = 0; i < window.size() && i < ranks.size(); ++i) window[i]->Rank(ranks[i].Rank);
}
