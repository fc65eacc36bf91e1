/*
 * Voices the reels one by one after a spin, and repeats a feature sound at an interval. Play
 * starts Listen, which collects the reels to voice, waits for the first to stop, asks Calls for a
 * clip per reel and paces them by the spin player's stop duration. StopSpinSetDuration swaps in
 * the longer duration and records the old one, which Listen writes back on each way it runs to an
 * end.
 */
#include "titles/lamp_ring/pan/PanSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace SlotModule {

std::vector<int32_t> Pan_ReelListenAudioController::Calls(const std::vector<SlotModule_SymbolRank>& firstSymbols,
                                                          bool allKind) {
    std::vector<int32_t> calls;
    // Starting from the first symbol makes the first reel whole in any case.
    SlotModule_SymbolRank last = firstSymbols.empty() ? SlotModule_SymbolRank::WildAll : firstSymbols.front();
    for (size_t j = 0; j < firstSymbols.size(); ++j) {
        const SlotModule_SymbolRank c = firstSymbols[j];
        // A symbol also holds across one wild between it and its like: {5, WildAll, 5} gives {0,
        // 1, 2}, while {5, WildAll, 7} gives {0, 1, -1}.
        const bool whole = allKind || c == last || c == SlotModule_SymbolRank::WildAll ||
                           (last == SlotModule_SymbolRank::WildAll && j >= 2 && firstSymbols[j - 2] == c);
        calls.push_back(whole ? static_cast<int32_t>(j) : -1);
        last = c;
    }
    return calls;
}

void Pan_ReelListenAudioController::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // a spin's listen still voicing the last spin's reels gives way to the new one
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(Listen(std::move(response)));
}

platform::Routine Pan_ReelListenAudioController::Listen(std::shared_ptr<SlotModule_SlotsResponse> response) {
    _OnPlay.Invoke();
    reels.clear();
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    const uint32_t n = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelSymbolCount() : 0;
    if (SlotsMachine::IsExist()) {
        const auto& all = SlotsMachine::Instance()->SlotModule_Reels;
        for (size_t i = 0; i < all.size(); ++i) {
            // a reel with no wild cell is listened
            bool anyWild = false;
            // The scheme lies reel after reel, n cells each: with n = 3, reel 2 has cells 6 to 8.
            // One cell with the flag leaves the reel out; without a scheme none is left out.
            for (uint32_t c = 0; entry && entry->scheme && c < n && i * n + c < entry->scheme->size(); ++c)
                anyWild = anyWild || ((*entry->scheme)[i * n + c] & static_cast<int32_t>(Scheme::Wild_Row)) != 0;
            if (!anyWild && all[i]) reels.push_back(all[i]);
        }
    }
    auto restore = [this] {
        if (_spinPlayer) _spinPlayer->_StopSpinDuration = _RecordDuration;
    };
    // The routine works on its own copy, since reels is a public member that can change during the
    // waits below.
    const std::vector<platform::Ref<SlotModule_Reel>> listened = reels;
    if (listened.empty()) {
        // nothing listened: the routine ends as after its last reel
        restore();
        _OnStop.Invoke();
        co_return;
    }
    {
        const double until = platform::Time::time() + _StopWaitLimit;
        while (listened.front() && listened.front()->IsSpin() && platform::Time::time() < until)
            co_await platform::NextFrame{};
    }
    _OnStart.Invoke();
    const bool free = RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::FreeGame;
    // A skipped free spin gets one clip in place of the calls and ends without _OnStop.
    if (free && _spinPlayer && _spinPlayer->Skip()) {
        if (_reelSource) _reelSource->PlayOneShot(_reelSkipClip);
        reels.clear();
        restore();
        co_return;
    }
    std::vector<SlotModule_SymbolRank> first;
    for (const auto& r : listened) {
        const auto finals = r ? r->FinalSymbols() : std::vector<SlotModule_SymbolAndAttachementRank>{};
        // A reel without final symbols still adds a default rank, which keeps first in step with
        // listened.
        first.push_back(finals.empty() ? SlotModule_SymbolRank{} : finals.front().Rank);
    }
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    const std::vector<int32_t> calls = Calls(first, kind >= 1 && kind <= 254);
    rank = first.front();
    for (size_t j = 0; j < calls.size(); ++j) {
        // a reel without a call of its own plays none
        Clip clip = calls[j] < 0 ? _reelLoseClip
                                 : (static_cast<size_t>(calls[j]) < _reelWinClip.size() ? _reelWinClip[j] : nullptr);
        if (_reelSource && clip) _reelSource->PlayOneShot(clip);
        rank = first[j];
        // The duration is read anew for each reel, so a change during the run counts from the next
        // pause. At 0 or less the next clip follows without a wait.
        const float pause = _spinPlayer ? _spinPlayer->_StopSpinDuration : 0;
        if (pause > 0) co_await platform::WaitForSeconds{pause};
    }
    reels.clear();
    restore();
    _OnStop.Invoke();
}

void Pan_ReelListenAudioController::StopSpinSetDuration() {
    if (!_spinPlayer) return;
    // The old value has to be recorded before it is overwritten, as both the reset and the end of
    // Listen write _RecordDuration back.
    _RecordDuration = _spinPlayer->_StopSpinDuration;
    _spinPlayer->_StopSpinDuration = _StopSpinDuration;
}

void Pan_ReelListenAudioController::StopSpinResetDuration() {
    if (_spinPlayer) _spinPlayer->_StopSpinDuration = _RecordDuration;
}

void Pan_FeatureGameAudioController::Play() {
    StartCoroutine(PlayRoutine());
}

platform::Routine Pan_FeatureGameAudioController::PlayRoutine() {
    // The wait also follows the last event, and a count of 0 or less raises none.
    for (int32_t i = 0; i < _audioTime; ++i) {
        _OnPlay.Invoke();
        co_await platform::WaitForSeconds{_audioPlayDuration};
    }
}

}  // namespace SlotModule
