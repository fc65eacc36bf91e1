/*
 * Chooses the sounds that go with a spin result and times them with coroutines. The N-of-a-kind
 * step branches on the result, then a routine asks for a symbol sound on each pass while it
 * borrows the pay player's effect delay. The reel controller works apart from it: it turns the
 * response's cell flags into a list of reels, waits for the first of them to stop, and then asks
 * the spin player to skip.
 */
#include "titles/pick_wheel/Razorudi/RazorudiAudio.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/audio/AudioSource.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace SlotModule {

void Razorudi_CheckAllword::Play(Response response) {
    // A null response counts as kind 0, so it still reaches the _Normal listeners, which then
    // receive the null pointer.
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    if (kind >= 1 && kind <= 254) {
        _Allword.Invoke(response);
        StartCoroutine(Beat(response));
        return;
    }
    _Normal.Invoke(response);
}

// Null comes back when the best line's rank has no entry in _SymbolAudios; the other ways out
// without a match keep `current`.
Razorudi_CheckAllword::Clip Razorudi_CheckAllword::BeatClip(const SlotModule_SlotsResponse& response,
                                                            Clip current) const {
    if (!_WinPlayer) return current;
    const auto& sort = _WinPlayer->_SortDescends;
    // _DescendType is a set of bits, so Rank counts even when other bits are set with it.
    const bool byRank =
        (static_cast<int32_t>(sort._DescendType) & static_cast<int32_t>(WinPlayer::DescendType::Rank)) != 0;
    if (!byRank || response.LinePayResults.empty()) return current;
    const SlotModule_LinePayResult* best = nullptr;
    for (const auto& line : response.LinePayResults) {
        // With a smallest prize count of 3, a line of 2 symbols is passed over even if its rank is
        // the highest.
        if (static_cast<int32_t>(line.LineSymbolRanks.size()) < sort._theSmallestPrizeCount) continue;
        // The strict comparison keeps the earlier line when two ranks are equal.
        if (!best || static_cast<int32_t>(line.Rank) > static_cast<int32_t>(best->Rank)) best = &line;
    }
    if (!best) return current;
    for (const auto& pair : sort._SymbolAudios)
        if (pair.SymbolRank == best->Rank) return pair.AudioClip;
    return nullptr;
}

platform::Routine Razorudi_CheckAllword::Beat(Response response) {
    platform::Ref<KindOfKindPayResultPlayer> kind = _KindPayResultPlayer;
    if (!kind) co_return;
    // Saved before the loop, because the loop may set the player's own delay to 0.
    _effectDelayTimeData = kind->_effectDelayTime;
    Clip clip;
    // The player is tested again on each pass, since it may be gone after the wait.
    for (int32_t i = 0; kind && i < kind->PlayEffectTime; ++i) {
        if (_WinPlayer && response) {
            const auto& sort = _WinPlayer->_SortDescends;
            if ((static_cast<int32_t>(sort._DescendType) & static_cast<int32_t>(WinPlayer::DescendType::Rank)) != 0 &&
                !response->LinePayResults.empty()) {
                clip = BeatClip(*response, clip);
                _OnAudio.Invoke(clip);
            }
        }
        // With 3 repetitions this matches at i = 1, ahead of the wait that leads to the last pass;
        // with 1 repetition it never matches and the delay stays as it was.
        if (kind->PlayEffectTime == i + 2) kind->_effectDelayTime = 0;
        co_await platform::WaitForSeconds{_DelayTimeAudio};
    }
    if (kind) kind->_effectDelayTime = _effectDelayTimeData;
}

// Reels 6, 9 and 12 map to clips 0, 1 and 2, and other numbers pass through, so reel 1 shares clip
// 1 with reel 9. ReelListenPlay drops a result beyond its clip list.
int32_t Razorudi_ReelListenAudioController::ReelCountCheck(int32_t reel) {
    switch (reel) {
        case 6:
            return 0;
        case 9:
            return 1;
        case 12:
            return 2;
        default:
            return reel;
    }
}

void Razorudi_ReelListenAudioController::ReelListenPlay(int32_t reelIndex) {
    const int32_t k = ReelCountCheck(reelIndex);
    if (k < 0 || k >= static_cast<int32_t>(_scartterReelListenClip.size()) || !_reelSource) return;
    if (auto& clip = _scartterReelListenClip[static_cast<size_t>(k)]) _reelSource->PlayOneShot(clip);
}

// Reel i owns the flags from i * rows up to, but not including, i * rows + rows. With 3 rows, reel
// 1 owns flags 3 to 5, so a Wild_Row bit in flag 4 leaves reel 1 out.
std::vector<int32_t> Razorudi_ReelListenAudioController::PlainReels(const std::vector<int32_t>& flags, int32_t rows,
                                                                    int32_t reelCount) {
    std::vector<int32_t> out;
    if (rows <= 0) return out;
    // one index per flag entry, as the machine's reels go: indices past the machine's reels have no reel
    for (int32_t i = 0; i < static_cast<int32_t>(flags.size()) && i < reelCount; ++i) {
        bool wild = false;
        // the reel's cells among the flags; a reel whose cells do not fit has none of them
        const std::optional<int32_t> first = AnswerValue::Product(i, rows);
        const std::optional<int32_t> end = first ? AnswerValue::Sum(*first, rows) : std::nullopt;
        // A reel whose cells start past the end of the flags finds no wild and counts as plain.
        for (int32_t j = end ? *first : 0; end && j < *end && j < static_cast<int32_t>(flags.size()); ++j)
            if ((flags[static_cast<size_t>(j)] & static_cast<int32_t>(Scheme::Wild_Row)) != 0) wild = true;
        if (!wild) out.push_back(i);
    }
    return out;
}

void Razorudi_ReelListenAudioController::Play(Response response) {
    StartCoroutine(SkipSound(std::move(response)));
}

platform::Routine Razorudi_ReelListenAudioController::SkipSound(Response response) {
    _OnStart.Invoke();
    reels.clear();
    if (SlotsMachine::IsExist() && response) {
        SlotsMachine* machine = SlotsMachine::Instance();
        const auto* entry = response->GetCurSCRIPT_DATA_ST();
        if (entry && entry->scheme) {
            const auto& all = machine->SlotModule_Reels;
            for (int32_t i : PlainReels(*entry->scheme, static_cast<int32_t>(machine->SlotModule_ReelSymbolCount()),
                                        static_cast<int32_t>(all.size())))
                reels.push_back(all[static_cast<size_t>(i)]);
        }
    }
    if (!reels.empty()) {
        platform::Ref<SlotModule_Reel> first = reels.front();
        bool held = false;
        // A reel that no longer exists counts as stopped. Reaching the time limit is only logged,
        // and the skip below is still tried.
        co_await SlotBoundedWait([first] { return !first || !first->IsSpin(); }, kRazorudiReelWaitLimit, &held);
        if (!held) Debug::LogError("Razorudi_ReelListenAudioController: the first plain reel kept spinning");
        // Skip() runs before the source and clip are tested, so the spin is skipped even without a
        // sound, and the sound needs Skip() to return true.
        if (_spinPlayer && _spinPlayer->Skip() && _reelSource && _reelSkipClip) _reelSource->PlayOneShot(_reelSkipClip);
    }
    reels.clear();
}

}  // namespace SlotModule
