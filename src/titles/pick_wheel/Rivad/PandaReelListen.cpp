/*
 * Stops the reels one after another and holds back those that "listen", meaning reels that spin on
 * faster for a while before they stop. Play counts the full wild columns and starts the routine,
 * which computes a flag per reel and then runs _Listen and _Stop in reel order. WildRowCount and
 * _allStopped steer the short cut in which all reels stop together. The other classes stop or
 * announce reels by their scheme and play sounds.
 */
#include "titles/pick_wheel/Rivad/PandaReelListen.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;

namespace {

std::vector<SlotsMachineOutFrame*> PandaReelListenOutFrames(const SlotsMachine& machine) {
    std::vector<SlotsMachineOutFrame*> out;
    for (const auto& f : machine.ThisGameOutFrames())
        if (f) out.push_back(f.get());
    return out;
}

}  // namespace

void PandaReelListen::Awake() {
    _SpinPlayer = GetComponent<SpinPlayer>();
}

void PandaReelListen::ResetRank(int32_t orderIndex) {
    if (!SlotsMachine::IsExist() || orderIndex < 0) return;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (static_cast<size_t>(orderIndex) >= reels.size() || !reels[static_cast<size_t>(orderIndex)]) return;
    reels[static_cast<size_t>(orderIndex)]->_ResetOutFrame();
}

void PandaReelListen::Play(Response response) {
    // Must be set before the coroutine starts, because the flags and _Stop both depend on it. A
    // null response counts as having no schemes.
    WildRowCount = RivadFullWildColumns(response ? response->Scheme : std::vector<Scheme>{});
    StartCoroutine(ReelListen(std::move(response)));
}

// Flags reel j for a symbol kind when enough earlier reels hold it and j lies in the kind's range,
// whose bounds count from 1. With start 1, end 5, at least 2, ListenContinuou and count 2, end
// becomes min(5, 4) = 4. If reels 0 and 2 hold the symbol, only reel 3 is flagged; without
// ListenContinuou reel 4 is flagged too.
std::vector<bool> PandaReelListen::ReelListen() {
    if (!SlotsMachine::IsExist()) return {};
    const SlotsMachine& machine = *SlotsMachine::Instance();
    const size_t reels = machine.SlotModule_Reels.size();
    std::vector<bool> flags(reels, false);
    Response current = RivadCurrentResponse();
    const auto* entry = current ? current->GetCurSCRIPT_DATA_ST() : nullptr;
    if (entry && entry->scatter_count) {
        const auto& counts = *entry->scatter_count;
        for (size_t i = 0; i < counts.size(); ++i) {
            const int32_t c = counts[i];
            // a kind without a listen entry changes nothing
            if (c <= 0 || i >= _ListenSymbolRankList.size()) continue;
            const ListenSymbolRankStruct& L = _ListenSymbolRankList[i];
            int32_t end = L.EndReelIndex;
            if (L.ListenContinuou) end = std::min(L.EndReelIndex, c + L.StartReelIndex + 1);
            int32_t seen = 0;
            for (size_t j = 0; j < reels; ++j) {
                const int32_t jj = static_cast<int32_t>(j);
                // Tested before reel j's own symbols are counted, so the reel that completes the
                // required number does not listen itself.
                if (L.StartReelIndex - 1 <= jj && jj <= end - 1 && seen >= L.AtLeastScatterCount &&
                    c >= L.AtLeastScatterCount)
                    flags[j] = true;
                const SlotModule_Reel* reel = RivadReelOfOrder(machine, jj);
                if (!reel) continue;
                for (const auto& cell : reel->FinalSymbols())
                    if (cell.Rank == L.ListenSymbolRank) {
                        ++seen;
                        // A reel counts once, however many of its cells show the symbol.
                        break;
                    }
            }
        }
    }
    // These reels listen whatever the scatter counts say. Unless the spin is skipped, reel 0 waits
    // out _ListenDuration and _Stop then stops all the reels.
    if (WildRowCount >= 3)
        for (size_t j : {0u, 1u, 2u, 12u, 13u, 14u})
            if (j < reels) flags[j] = true;
    return flags;
}

platform::Routine PandaReelListen::ReelListen(Response response) {
    (void)response;
    _listenFlags = ReelListen();
    _allStopped = false;
    const int32_t reels =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_Reels.size()) : 0;
    for (int32_t i = 0; i < reels && !_allStopped; ++i) {
        // Checked again on each turn because the machine may have gone during the waits of the
        // previous one.
        if (!SlotsMachine::IsExist()) co_return;
        platform::Ref<SlotModule_Reel> reel = RivadReelOfOrder(*SlotsMachine::Instance(), i);
        if (_SpinPlayer && _SpinPlayer->Skip()) {
            // A skip also stops reels that are still starting up. Nothing is awaited in this
            // branch, so while the skip holds, the remaining reels stop in the same frame.
            if (reel && (RivadKeepSpinning(reel.get()) || RivadInState(reel.get(), "ReelBasic_StartSpin"))) {
                reel->StopSpin();
                _StopReelSpin.Invoke(reel->_OrderIndex);
            }
            continue;
        }
        const bool listens = static_cast<size_t>(i) < _listenFlags.size() && _listenFlags[static_cast<size_t>(i)];
        if (listens) {
            // The event needs a reel that is still spinning, but the listening time is waited out
            // either way.
            if (RivadKeepSpinning(reel.get())) _ReelListenPlay.Invoke(i);
            co_await _Listen(i);
        }
        co_await _Stop(reel, i);
    }
}

platform::Routine PandaReelListen::_Listen(int32_t ReelIndex) {
    if (SlotsMachine::IsExist()) {
        SlotsMachine& machine = *SlotsMachine::Instance();
        if (ListenReelOneSelf) {
            if (SlotModule_Reel* reel = RivadReelOfOrder(machine, ReelIndex))
                SpinPlayer::SetReelBoost(reel, SpinPlayer::ReelBoost(reel) * ReelMulti);
            for (auto* f : PandaReelListenOutFrames(machine)) f->ReelListenUp(ReelIndex, ReelMulti);
        } else {
            const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
            const int32_t reels = static_cast<int32_t>(machine.SlotModule_Reels.size());
            for (int32_t j = ReelIndex; j < reels; ++j) {
                SlotModule_Reel* reel = RivadReelOfOrder(machine, j);
                // Only reels still at the initial speed are raised, so a later listening reel does
                // not multiply them again: with initial 2 and ReelMulti 1.5 a reel goes to 3 and
                // stays there.
                if (reel && SpinPlayer::ReelBoost(reel) == initial)
                    SpinPlayer::SetReelBoost(reel, SpinPlayer::ReelBoost(reel) * ReelMulti);
            }
            for (auto* f : PandaReelListenOutFrames(machine)) f->AllReelListenUp(ReelMulti);
        }
    }
    co_await platform::WaitForSecondsRealtime{_ListenDuration};
}

platform::Routine PandaReelListen::_Stop(platform::Ref<SlotModule_Reel> reel, int32_t i) {
    if (WildRowCount >= 3 && SlotsMachine::IsExist()) {
        // three or more full wild columns: every reel stops together and the sequence ends after
        // this step, whose own reel is reported once more below
        for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels) {
            if (!r || !RivadKeepSpinning(r.get())) continue;
            r->StopSpin();
            _StopReelSpin.Invoke(r->_OrderIndex);
        }
        _PlayListenAudio.Invoke();
        _allStopped = true;
    }
    // Stays zero for a reel that had already stopped, which then costs one frame instead of the
    // full stop interval.
    float wait = 0.0f;
    // the reel that the stop of all reels just stopped is still in "ReelKeepSpin" in this frame
    if (reel && RivadKeepSpinning(reel.get())) {
        reel->StopSpin();
        // Raised for every reel stopped at this point, listening or not. It carries the loop's
        // index, while _StopReelSpin carries the reel's own _OrderIndex.
        _ReelListenStop.Invoke(i);
        _StopReelSpin.Invoke(reel->_OrderIndex);
        if (WildRowCount <= 2 && _SpinPlayer) wait = _SpinPlayer->_StopSpinDuration;
    }
    if (_allStopped) co_return;  // the final wait of the stop of all reels never resumes
    if (wait > 0.0f)
        co_await platform::WaitForSeconds{wait};
    else
        co_await platform::NextFrame{};
}

// ---- PandaStopReel ----

void PandaStopReel::StopReel() {
    if (!SlotsMachine::IsExist()) return;
    Response current = RivadCurrentResponse();
    const auto scheme = RivadEntryScheme(current.get());
    const SlotsMachine& machine = *SlotsMachine::Instance();
    const int32_t reels = static_cast<int32_t>(machine.SlotModule_Reels.size());
    for (int32_t i = 0; i < reels; ++i) {
        SlotModule_Reel* reel = RivadReelOfOrder(machine, i);
        // Stops the matching reels at once and raises no stop events, unlike PandaReelListen.
        if (reel && RivadKeepSpinning(reel) && RivadCarries(scheme, i, _Scheme)) reel->StopSpin();
    }
}

void PandaStopReel::PlayReelAudio(int32_t a) {
    Response current = RivadCurrentResponse();
    // Announces exactly the indices that do not carry _Scheme, the complement of those StopReel
    // picks.
    if (!RivadCarries(RivadEntryScheme(current.get()), a, _Scheme)) ReelIndexNotSkip.Invoke(a);
}

// ---- sounds ----

void PandaSpinAudioPlayer::PlaySpinAudio() {
    if (_audionClip.empty()) return;
    // An index out of range restarts the cycle, so three clips play as 0, 1, 2, 0. The index moves
    // on even when there is no audio source.
    if (audioindex < 0 || static_cast<size_t>(audioindex) >= _audionClip.size()) audioindex = 0;
    if (_audio) _audio->PlayOneShot(_audionClip[static_cast<size_t>(audioindex)]);
    audioindex = (audioindex + 1) % static_cast<int32_t>(_audionClip.size());
}

platform::Routine PandaPlayEffectAudio::PlayAudio(int32_t index) {
    if (index < 1 || static_cast<size_t>(index) > _audionClip.size()) co_return;
    // The index counts from 1, so 1 plays the first clip and 0 plays nothing. The clip is copied
    // so that the repeat two seconds later uses the same sound even if the list has changed.
    const auto clip = _audionClip[static_cast<size_t>(index - 1)];
    if (_audio) _audio->PlayOneShot(clip);
    co_await platform::WaitForSecondsRealtime{2.0f};
    if (_audio) _audio->PlayOneShot(clip);
}

}  // namespace Rivad
